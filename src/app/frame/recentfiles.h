#pragma once

#include <QObject>

class QAction;
class QMenu;

/// The files used last, newest first, kept in the settings store and offered in a menu.
class CCmnRecentFiles : public QObject
{
    Q_OBJECT

public:
    static QStringList Paths();
    /// Stores the absolute path.
    void Add(const QString& path);
    /// Appends the entries after a separator; what is not needed is hidden.
    void AddToMenu(QMenu* menu);

signals:
    void SignalChosen(const QString& path);

private:
    void UpdateRecentFileActions();

    QList<QAction*> m_actions;
    QAction* m_separator = nullptr;
};
