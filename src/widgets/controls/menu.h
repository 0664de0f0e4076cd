#pragma once

#include "widgets/controls/widgets.h"

#include <QHash>
#include <QMenu>
#include <QPointer>

/// A context menu that opens at a screen point and can carry copies of actions which live elsewhere.
class CCmnMenu : public TCmnWidget<QMenu>
{
    Q_OBJECT

public:
    /// A point with a negative coordinate means none.
    explicit CCmnMenu(QWidget* parent = nullptr, const QPoint& openPoint = {-1, -1});

    QPoint OpenPoint() const { return m_openPoint; }

    /// The copy takes the source's checked and enabled states as they are now.
    QAction* AddActionCopy(const QString& caption, QAction* source);
    /// Null when the action is no copy, or its source is gone.
    QAction* SourceOf(const QAction* copy) const { return m_sources.value(copy); }
    bool HasSource(const QAction* copy) const { return SourceOf(copy) != nullptr; }
    bool TriggerSource(const QAction* copy) const;

    /// Runs the menu and returns the chosen action, or null; a chosen copy triggers its source first.
    QAction* ExecAt();

    /// Where CmnLastPositionedMenu opened, so that a command can put its dialog there; (-1, -1) without such a menu.
    static QPoint CurrentExecPoint();

private:
    QHash<const QAction*, QPointer<QAction>> m_sources;
    QPoint m_openPoint;
};

/// The menu last opened at a point, for as long as it exists.
CCmnMenu* CmnLastPositionedMenu();
