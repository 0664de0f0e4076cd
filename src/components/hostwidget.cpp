#include "components/hostwidget.h"

#include <QLabel>
#include <QMenu>

namespace {

constexpr int kMaxVisibleSelectorItems = 20;

} // namespace

template<class Operation, class... Arguments>
void CCmnInterfaceHostWidget::Broadcast(Operation operation, const Arguments&... arguments)
{
    const CCmnSlotBlocker blocker(this);
    for (const SHostedInterface& hosted : m_interfaces)
        std::invoke(operation, *hosted.object, arguments...);
}

void CCmnInterfaceHostWidget::AddComponent(const QString& text, const QString& interfaceKey, const QString& name)
{
    if (!m_stack)
        m_components.append({text, interfaceKey, name});
}

void CCmnInterfaceHostWidget::CreateWidgets(const QList<CCmnWidgetOrLayout>& leadingItems)
{
    m_stack = new QStackedWidget;
    for (const CComponent& component : std::as_const(m_components)) {
        if (!FindInterface(component.interfaceKey))
            HostInterface(component.interfaceKey);
    }
    m_placeholder = new QLabel;
    m_stack->addWidget(m_placeholder);
    m_stack->setCurrentWidget(m_placeholder);
    if (m_components.size() > 1)
        CreateSelector();
    setLayout(CmnBoxLayout(ECmnLayoutFlag::Vertical, CreateTopRow(leadingItems), SCmnLayoutHint{1}, m_stack));
}

void CCmnInterfaceHostWidget::HostInterface(const QString& key)
{
    const std::shared_ptr<CCmnInterface> object = CreateInterface(key, m_stack);
    if (!object)
        return;
    object->Interface_PostConstructionInitialization();
    if (QWidget* content = object->Interface_ContentWidget())
        m_stack->addWidget(content);
    m_interfaces.push_back({key, object, object->Interface_ClientWidgetCells(), object->Interface_AppMenuItemGroups()});
}

const CCmnInterfaceHostWidget::SHostedInterface* CCmnInterfaceHostWidget::FindInterface(const QString& key) const
{
    const auto found = std::ranges::find(m_interfaces, key, &SHostedInterface::key);
    return found == m_interfaces.end() ? nullptr : &*found;
}

void CCmnInterfaceHostWidget::CreateSelector()
{
    m_selector = new CCmnComboBox;
    m_selector->setEnabled(false);
    m_selector->setToolTip("Select the type of form shown");
    m_selector->setMaxVisibleItems(kMaxVisibleSelectorItems);
    for (const CComponent& component : std::as_const(m_components))
        m_selector->addItem(component.text);
    connect(m_selector, &QComboBox::currentIndexChanged, this,
            &CCmnInterfaceHostWidget::Slot_currentIndexChanged_ComboBox_ComponentSelector);
}

QLayout* CCmnInterfaceHostWidget::CreateTopRow(const QList<CCmnWidgetOrLayout>& leadingItems)
{
    constexpr ECmnLayoutFlags kTightRow = ECmnLayoutFlag::Horizontal | ECmnLayoutFlag::ZeroMargins;
    QBoxLayout* leadingLayout = CmnBoxLayout(kTightRow, m_selector);
    CmnAddWidgetsOrLayoutsToBoxLayout(leadingLayout, leadingItems);
    auto* leading = new CCmnWidget;
    leading->setLayout(leadingLayout);

    QBoxLayout* row = CmnBoxLayout(kTightRow, leading);
    AddCells(row, false);
    row->addStretch(1);
    AddCells(row, true);
    return row;
}

void CCmnInterfaceHostWidget::AddCells(QBoxLayout* row, bool right)
{
    for (const SHostedInterface& hosted : m_interfaces) {
        for (const CCmnComponentWidgetCell& cell : hosted.cells) {
            if (cell.right == right) {
                cell.widget->hide();
                row->addWidget(cell.widget);
            }
        }
    }
}

void CCmnInterfaceHostWidget::SetAppMenus(const CCmnAppMenus& menus, const CCmnAppMenuItems& ownItems)
{
    m_appMenus = menus;
    m_appMenuItems = ownItems;
}

bool CCmnInterfaceHostWidget::EnableComponents(bool enable)
{
    if (enable == m_enabled)
        return false;
    m_enabled = enable;
    if (m_selector)
        m_selector->setEnabled(enable);
    m_stack->setEnabled(enable);
    if (!enable)
        FillMenus(nullptr, {});
    ShowCells(nullptr, {});
    for (const SHostedInterface& hosted : m_interfaces) {
        if (hosted.object->IsEnabled() != enable)
            hosted.object->Interface_SetEnabled(enable);
    }
    if (!enable)
        ShowPage(nullptr);
    return true;
}

void CCmnInterfaceHostWidget::SetActiveComponent(const QString& name, bool fallBackToFirst, bool force)
{
    const SHostedInterface* current = FindInterface(m_currentInterfaceKey);
    if (!force && current && current->object->ActiveComponent() == name)
        return;
    const CCmnSlotBlocker blocker(this);
    int index = ActivateComponent(name);
    if (index < 0 && fallBackToFirst && !m_components.isEmpty())
        index = ActivateComponent(m_components.constFirst().name);
    if (m_selector && index >= 0)
        m_selector->setCurrentIndex(index);
}

int CCmnInterfaceHostWidget::ActivateComponent(const QString& name)
{
    const auto component = std::ranges::find(std::as_const(m_components), name, &CComponent::name);
    if (component == m_components.cend())
        return -1;
    const SHostedInterface* hosted = FindInterface(component->interfaceKey);
    if (!hosted || !hosted->object->Interface_SetActiveComponent(name, component->text))
        return -1;

    m_currentInterfaceKey = hosted->key;
    ShowCells(hosted, name);
    FillMenus(hosted, name);
    ShowPage(hosted);
    HostWidgetCallback_OnComponentActivated(m_currentInterfaceKey, name);
    return int(component - m_components.cbegin());
}

void CCmnInterfaceHostWidget::ShowCells(const SHostedInterface* active, const QString& name)
{
    for (const SHostedInterface& hosted : m_interfaces) {
        for (const CCmnComponentWidgetCell& cell : hosted.cells)
            cell.widget->setVisible(&hosted == active && cell.MatchesComponentName(name));
    }
}

void CCmnInterfaceHostWidget::FillMenus(const SHostedInterface* active, const QString& name)
{
    const auto groups = active ? active->menuItemGroups : QList<CCmnComponentAppMenuItemGroup>();
    for (const auto& [key, menu] : m_appMenus.asKeyValueRange()) {
        if (!menu)
            continue;
        menu->clear();
        for (const CCmnComponentAppMenuItemGroup& group : groups) {
            if (group.second == key && group.MatchesComponentName(name))
                CmnAddMenuItems(menu, group.third, true);
        }
        CmnAddMenuItems(menu, m_appMenuItems.value(key), true);
    }
}

void CCmnInterfaceHostWidget::ShowPage(const SHostedInterface* active)
{
    QWidget* content = active ? active->object->Interface_ContentWidget() : nullptr;
    m_stack->setCurrentWidget(content ? content : m_placeholder);
    for (const SHostedInterface& hosted : m_interfaces) {
        const bool visible = &hosted == active;
        if (hosted.object->IsVisible() != visible)
            hosted.object->Interface_SetVisible(visible);
    }
}

void CCmnInterfaceHostWidget::ClearActiveComponent()
{
    Broadcast(&CCmnInterface::Interface_ClearActiveComponent);
    m_currentInterfaceKey.clear();
}

void CCmnInterfaceHostWidget::UpdateWidgets()
{
    const CCmnSlotBlocker blocker(this);
    if (const SHostedInterface* current = FindInterface(m_currentInterfaceKey))
        current->object->Interface_UpdateWidgets();
}

void CCmnInterfaceHostWidget::TakeNoteOfPreferenceSettings()
{
    Broadcast(&CCmnInterface::Interface_TakeNoteOfPreferenceSettings);
}

void CCmnInterfaceHostWidget::SetPrintParams(const std::shared_ptr<CCmnPrintParams>& params)
{
    Broadcast(&CCmnInterface::Interface_SetPrintParams, params);
}

void CCmnInterfaceHostWidget::SetThemes(const std::shared_ptr<CCmnThemes>& themes)
{
    Broadcast(&CCmnInterface::Interface_SetThemes, themes);
}

void CCmnInterfaceHostWidget::DiscardComponentStickyStates()
{
    Broadcast(&CCmnInterface::Interface_DiscardComponentStickyStates);
}

void CCmnInterfaceHostWidget::AddComponentStickyState(const std::shared_ptr<CCmnComponentStickyState>& state)
{
    Broadcast(&CCmnInterface::Interface_AddComponentStickyState, state);
}

void CCmnInterfaceHostWidget::DiscardComponentSettings()
{
    Broadcast(&CCmnInterface::Interface_DiscardComponentSettings);
}

void CCmnInterfaceHostWidget::AddComponentSettings(const std::shared_ptr<CCmnComponentSettings>& settings)
{
    Broadcast(&CCmnInterface::Interface_AddComponentSettings, settings);
}

void CCmnInterfaceHostWidget::RecordNotification(const CCmnReg* reg, ECmnRegNotification code, int recNo)
{
    Broadcast(&CCmnInterface::Interface_RecordNotification, reg, code, recNo);
}

void CCmnInterfaceHostWidget::Slot_currentIndexChanged_ComboBox_ComponentSelector(int index)
{
    if (AreSlotsBlocked() || index < 0 || index >= m_components.size())
        return;
    const CCmnSlotBlocker blocker(this);
    ActivateComponent(m_components.at(index).name);
}
