#include "analysis/inbreedingtab.h"

#include "foundation/text/numbertext.h"
#include "widgets/controls/factories.h"
#include "widgets/controls/label.h"
#include "widgets/exchange/exchange.h"
#include "widgets/layouts/boxlayout.h"

#include <QGridLayout>

CBioPreferenceInbreedingSettingsTab::CBioPreferenceInbreedingSettingsTab(CBioInbreedingSettings* settings,
                                                                         QWidget* parent)
    : CCmnTab(parent), m_settings(settings)
{
    SetHelpPage("CBioPreferenceInbreedingSettingsTab.html");
}

void CBioPreferenceInbreedingSettingsTab::CreateTabLayout()
{
    m_generations = new CCmnComboBox;
    m_generations->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (const int count : {2, 3, 4, 6, 8, 10, 12, 14, 16, 20, 24})
        m_generations->addItem(CmnIntToText(count) + " G", count);
    ApplyWhatsThis(m_generations, "Generations");
    m_precision = CmnNewSpinBox(0, CBioInbreedingSettings::kMaxDecimals);
    ApplyWhatsThis(m_precision, "Precision");

    constexpr ECmnLayoutFlags kRow = ECmnLayoutFlag::Horizontal | ECmnLayoutFlag::TrailingStretch;
    auto* grid = new QGridLayout;
    grid->addWidget(CmnNewBuddyLabel("Inbreeding #generations:", m_generations), 0, 0);
    grid->addLayout(CmnBoxLayout(kRow, m_generations), 0, 1);
    grid->addWidget(CmnNewBuddyLabel("Inbreeding precision:", m_precision), 1, 0);
    grid->addLayout(CmnBoxLayout(kRow, m_precision, new CCmnLabel("decimal places")), 1, 1);
    TabLayout()->addLayout(grid);
    TabLayout()->addStretch(1);
    FinalizeLayout();
}

bool CBioPreferenceInbreedingSettingsTab::DoDataExchange(CCmnDataExchange* dx)
{
    return CmnExchangeComboBox(dx, m_settings->generations, m_generations, ECmnExchangeFlag::ByItemData) &&
           CmnExchangeSpinBoxInt(dx, m_settings->decimals, m_precision) && MixinDoDataExchange(dx);
}
