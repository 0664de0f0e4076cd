#pragma once

#include "widgets/controls/widgets.h"

#include <QDockWidget>

/// The main window's panel that lists what loading or importing a file had to say.
class CCmnMessagesDock : public CCmnDockWidget
{
public:
    explicit CCmnMessagesDock(QWidget* parent);

    /// Show or hide, copy, and save.
    QList<QAction*> MenuActions() const { return {toggleViewAction(), m_copyAction, m_saveAction}; }
    void Clear();
    void Append(const QStringList& lines);

private:
    QStringList Lines() const;
    void UpdateActions();
    void Action_CopyMessages_Triggered();
    void Action_SaveMessages_Triggered();

    CCmnListWidget* m_list;
    QAction* m_copyAction;
    QAction* m_saveAction;
};
