#pragma once

#include <QAction>

/// A menu command that belongs to `owner` and calls `slot`, a member function of the owner or a callable.
template<class Owner, class Slot>
QAction* CmnNewAction(Owner* owner, const QString& text, const QString& statusTip, Slot slot,
                      QKeySequence::StandardKey shortcut = QKeySequence::UnknownKey)
{
    auto* action = new QAction(text, owner);
    action->setStatusTip(statusTip);
    action->setShortcuts(shortcut);
    QObject::connect(action, &QAction::triggered, owner, slot);
    return action;
}
