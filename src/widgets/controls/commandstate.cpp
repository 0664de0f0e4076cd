#include "widgets/controls/commandstate.h"

#include <QCheckBox>
#include <QMenu>

CCmnMenuItem CCmnMenuItem::Separator()
{
    CCmnMenuItem item;
    item.separator = true;
    return item;
}

void CmnAddMenuItems(QMenu* menu, const QList<CCmnMenuItem>& items, bool separatorFirst)
{
    if (!menu || items.isEmpty())
        return;
    if (separatorFirst && CmnWidgetActionCount(menu) > 0)
        menu->addSeparator();
    for (const CCmnMenuItem& item : items) {
        if (item.action)
            menu->addAction(item.action);
        else if (item.separator)
            menu->addSeparator();
        else if (item.submenu)
            menu->addMenu(item.submenu);
    }
}

int CmnWidgetActionCount(const QWidget* widget)
{
    return widget ? int(widget->actions().size()) : 0;
}

void CmnSyncCheckBoxWithAction(const CCmnUpdateUI& state)
{
    for (QWidget* widget : state.widgets) {
        if (!widget)
            continue;
        widget->setEnabled(state.enabled);
        widget->setVisible(state.visible);
        if (auto* box = qobject_cast<QCheckBox*>(widget); box && state.check)
            box->setChecked(*state.check);
    }
    for (QAction* action : state.actions) {
        if (!action)
            continue;
        action->setEnabled(state.enabled);
        if (state.check)
            action->setChecked(*state.check);
    }
}
