#include "formpanel/themed/boxmenu.h"
#include "formpanel/themed/themedforminterface.h"
#include "foundation/text/fill.h"

void CCmnThemedFormInterface::ThemedFormInterface_UpdateFormMenus()
{
    const CCmnThemedFormConfig& config = m_form->Config();
    m_defaultsAction->setText((ActiveComponentText().isEmpty() ? "Form" : ActiveComponentText()) + " Defaults");
    m_rootAction->setText(CmnFill("%1 Settings...", config.root.name));
    m_rootAction->setToolTip(CmnFill("Customize the %1", config.root.name.toLower()));
    for (const ECmnOrnament ornament : kCmnOrnaments) {
        const QString& name = config.ornaments[ornament].name;
        m_ornaments[ornament].settings->setText(CmnFill("%1 Settings...", name));
        m_ornaments[ornament].shown->setText(name);
        m_ornaments[ornament].shown->setToolTip(CmnFill("Hide or show the %1 Box", name));
    }
}

bool CCmnThemedFormInterface::ThemedFormInterface_BoxEvent(const CCmnFormBoxEvent& event)
{
    for (const ECmnOrnament ornament : kCmnOrnaments) {
        if (event.boxId == m_form->OrnamentBoxId(ornament)) {
            OnOrnamentBoxEvent(event, ornament);
            return true;
        }
    }
    if (event.type != CCmnFormBoxEvent::EType::ContextMenu)
        return false;
    if (event.boxId == m_form->RootBoxId())
        ExecBoxMenu(event.screenPos, [](QMenu&) {});
    else if (event.boxId == m_form->HeaderBoxId())
        ExecBoxMenu(event.screenPos, [this](QMenu& menu) { menu.addAction(m_headerAction); });
    else if (event.boxId == m_form->FooterBoxId())
        ExecBoxMenu(event.screenPos, [this](QMenu& menu) { menu.addAction(m_footerAction); });
    else
        return false;
    return true;
}

void CCmnThemedFormInterface::OnOrnamentBoxEvent(const CCmnFormBoxEvent& event, ECmnOrnament ornament)
{
    if (event.type == CCmnFormBoxEvent::EType::MousePress) {
        DoProps_Ornament(event.screenPos, ornament);
        return;
    }
    ExecBoxMenu(event.screenPos, [&](QMenu& menu) {
        menu.addAction(m_ornaments[ornament].settings);
        if (CmnIsHeaderOrnament(ornament))
            AddHeaderSettingsAction(menu);
        else if (m_form->Config().footerInherits)
            menu.addAction(m_footerAction);
    });
}

void CCmnThemedFormInterface::ExecBoxMenu(const QPoint& point, const std::function<void(CCmnBoxMenu&)>& fill)
{
    CCmnBoxMenu menu(Interface_ContentWidget(), point);
    fill(menu);
    AddBoxMenuTail(menu);
    const QAction* chosen = [&] {
        const CCmnSlotUnblocker unblocker(this);
        return menu.ExecAt();
    }();
    menu.RunCommand(chosen);
}

void CCmnThemedFormInterface::AddHeaderSettingsAction(QMenu& menu) const
{
    if (m_form->Config().headerInherits)
        menu.addAction(m_headerAction);
}

void CCmnThemedFormInterface::AddBoxMenuTail(QMenu& menu) const
{
    if (!menu.isEmpty())
        menu.addSeparator();
    if (m_form->Config().root.Exists())
        menu.addAction(m_rootAction);
    menu.addAction(m_defaultsAction);
}
