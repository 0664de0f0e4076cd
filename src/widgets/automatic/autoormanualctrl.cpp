#include "widgets/automatic/autoormanualctrl.h"

#include "foundation/text/fill.h"
#include "widgets/controls/buttons.h"
#include "widgets/dialogs/pagemixin.h"
#include "widgets/layouts/gridlayout.h"

#include <QButtonGroup>

CCmnWidgetOrLayout CCmnAutoOrManualCtrl::CreateWidgets(const QString& propertyWord, ECmnAutoOrManualFlags flags,
                                                       const CCmnLayoutEntries& inlineItems,
                                                       const QList<CAssemblyItem>& gridItems)
{
    m_flags = flags;
    CreateSwitch(propertyWord);

    int switchSpan = 1;
    for (const CAssemblyItem& entry : gridItems)
        switchSpan = std::max(switchSpan, entry.column + entry.columnSpan - 1);

    auto* grid = new CCmnGridLayoutEx;
    int firstRow = 0;
    for (const CCmnWidgetOrLayout& row : SwitchRows(inlineItems))
        grid->Add(row, firstRow++, 0, 1, switchSpan);
    for (const CAssemblyItem& entry : gridItems)
        grid->Add(entry.item, firstRow + entry.row, entry.column, entry.rowSpan, entry.columnSpan, entry.alignment);
    grid->setRowStretch(grid->LastUsedRow() + 1, 1);

    m_managedWidgets = CmnLayoutWidgets(grid);
    m_managedWidgets.removeOne(m_automaticButton);
    m_managedWidgets.removeOne(m_customButton);
    if (flags.testFlag(ECmnAutoOrManualFlag::GroupBox))
        return CmnGroupBox(grid, propertyWord);
    return grid;
}

void CCmnAutoOrManualCtrl::CreateSwitch(const QString& propertyWord)
{
    const bool isShort = m_flags.testFlag(ECmnAutoOrManualFlag::GroupBox);
    const QString automaticCaption = isShort ? "Automatic" : CmnFill("Automatic %1", propertyWord);
    auto* group = new QButtonGroup(this);
    if (m_flags.testFlag(ECmnAutoOrManualFlag::RadioButtons)) {
        m_automaticButton = new CCmnRadioButton(automaticCaption);
        m_customButton = new CCmnRadioButton(isShort ? "Custom:" : CmnFill("Custom %1:", propertyWord));
        group->addButton(m_customButton);
    } else {
        m_automaticButton = new CCmnCheckBox(automaticCaption);
        group->setExclusive(false);
    }
    group->addButton(m_automaticButton);
    connect(group, &QButtonGroup::buttonClicked, this, &CCmnAutoOrManualCtrl::Slot_Automatic_Clicked);
}

QList<CCmnWidgetOrLayout> CCmnAutoOrManualCtrl::SwitchRows(const CCmnLayoutEntries& inlineItems) const
{
    constexpr auto kRow = ECmnLayoutFlag::Horizontal | ECmnLayoutFlag::TrailingStretch | ECmnLayoutFlag::ZeroMargins;
    if (!m_customButton)
        return {CmnBoxLayoutFromHints(kRow, CCmnLayoutEntries{m_automaticButton} + inlineItems)};

    QList<CCmnWidgetOrLayout> rows{m_automaticButton, m_customButton};
    if (!inlineItems.isEmpty())
        rows.append(CmnBoxLayoutFromHints(kRow, inlineItems));
    return rows;
}

bool CCmnAutoOrManualCtrl::HasSwitch() const
{
    return m_flags.testAnyFlags(ECmnAutoOrManualFlag::RadioButtons | ECmnAutoOrManualFlag::CheckBox);
}

void CCmnAutoOrManualCtrl::SetAutomatic(bool automatic)
{
    if (!HasSwitch() || automatic == m_automatic)
        return;
    if (m_running && !m_automatic)
        Exchange(ECmnExchangeDirection::Save);
    m_automatic = automatic;
    if (m_running) {
        Exchange(ECmnExchangeDirection::Load);
        UpdateCtrlsEnabled();
    }
}

void CCmnAutoOrManualCtrl::Exchange(ECmnExchangeDirection direction)
{
    CCmnDataExchange dx(direction, m_automaticButton->window());
    DoDataExchange(&dx);
}

bool CCmnAutoOrManualCtrl::DoDataExchange(CCmnDataExchange* dx)
{
    if (dx->IsLoading() && HasSwitch()) {
        const CCmnSlotBlocker blocker(this);
        m_automaticButton->setChecked(m_automatic);
        if (m_customButton)
            m_customButton->setChecked(!m_automatic);
        UpdateCtrlsEnabled();
    }
    return true;
}

void CCmnAutoOrManualCtrl::UpdateCtrlsEnabled()
{
    for (QWidget* widget : std::as_const(m_managedWidgets))
        widget->setEnabled(!ShowsAutomaticValue() && IsCtrlEnabled(widget));
}

void CCmnAutoOrManualCtrl::SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key) const
{
    for (QWidget* button : {m_automaticButton, m_customButton})
        if (button)
            page->ApplyWhatsThis(button, key + "Automatic");
}

void CCmnAutoOrManualCtrl::Slot_Automatic_Clicked()
{
    if (!AreSlotsBlocked())
        SetAutomatic(m_automaticButton->isChecked());
}
