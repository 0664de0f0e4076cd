#pragma once

#include <QList>

#include <optional>

class QAction;
class QMenu;
class QWidget;

/// One entry of a menu to be built: an action, a separator or a submenu. It owns nothing.
struct CCmnMenuItem
{
    CCmnMenuItem() = default;
    CCmnMenuItem(QAction* action) : action(action) {}
    CCmnMenuItem(QMenu* submenu) : submenu(submenu) {}
    static CCmnMenuItem Separator();

    QAction* action = nullptr;
    QMenu* submenu = nullptr;
    bool separator = false;
};

/// With `separatorFirst`, a separator parts the items from what the menu already holds. A null menu is ignored.
void CmnAddMenuItems(QMenu* menu, const QList<CCmnMenuItem>& items, bool separatorFirst = false);
/// 0 for a null widget.
int CmnWidgetActionCount(const QWidget* widget);

/// One state for a group of widgets and actions; null ones are skipped.
struct CCmnUpdateUI
{
    explicit CCmnUpdateUI(QWidget* widget) : widgets{widget} {}
    explicit CCmnUpdateUI(const QList<QWidget*>& widgets) : widgets(widgets) {}
    explicit CCmnUpdateUI(QAction* action) : actions{action} {}

    QList<QWidget*> widgets;
    QList<QAction*> actions;
    /// For the widgets only.
    bool visible = true;
    bool enabled = true;
    /// For check boxes and actions; without a value they stay as they are.
    std::optional<bool> check;
};

/// Applies the state to its widgets and actions.
void CmnSyncCheckBoxWithAction(const CCmnUpdateUI& state);
