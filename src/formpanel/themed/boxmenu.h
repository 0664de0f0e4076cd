#pragma once

#include "widgets/controls/accelerators.h"
#include "widgets/controls/menu.h"

#include <functional>

/// The context menu of a box. Beside actions that live elsewhere it holds commands of its own, which run once it has
/// closed. The texts are plain: an "&" in a name shows as it is.
class CCmnBoxMenu : public CCmnMenu
{
public:
    using CCmnMenu::CCmnMenu;

    void AddCommand(const QString& text, std::function<void()> command)
    {
        m_commands.insert(addAction(CmnLiteralCaption(text)), std::move(command));
    }
    void AddMirror(const QString& text, QAction* source) { AddActionCopy(CmnLiteralCaption(text), source); }

    /// Does nothing for any entry but a command.
    void RunCommand(const QAction* chosen) const
    {
        if (const auto command = m_commands.value(chosen))
            command();
    }

private:
    QHash<const QAction*, std::function<void()>> m_commands;
};
