#include "widgets/dialogs/systemsettingstab.h"

#include "foundation/dates/datetext.h"
#include "foundation/settings/systemsettings.h"
#include "widgets/choosers/datecontrols.h"
#include "widgets/controls/buttons.h"
#include "widgets/controls/label.h"
#include "widgets/exchange/exchange.h"
#include "widgets/messages/messagebox.h"

#include <QGridLayout>

CCmnSystemSettingsTab::CCmnSystemSettingsTab(CCmnSystemSettings* settings, QWidget* parent)
    : CCmnTab(parent), m_settings(settings)
{
    SetHelpPage("CCmnSystemSettingsTab.html");
}

void CCmnSystemSettingsTab::CreateTabLayout()
{
    auto* grid = new QGridLayout;
    int row = 0;
    BuildGrid(grid, row);
    TabLayout()->addLayout(grid);
    TabLayout()->addStretch(1);
    FinalizeLayout();
}

bool CCmnSystemSettingsTab::DoDataExchange(CCmnDataExchange* dx)
{
    return CmnExchangeComboBoxText(dx, m_settings->inputDateFormat, m_dateFormatBox, ECmnExchangeFlag::ByItemData) &&
           CmnExchangeEnumComboBox(dx, m_settings->measurementUnit, m_unitBox) && MixinDoDataExchange(dx);
}

void CCmnSystemSettingsTab::BuildGrid(QGridLayout* grid, int& row)
{
    const auto addRow = [&](const QString& caption, QWidget* control, const QString& whatsThisId) {
        if (!caption.isEmpty())
            grid->addWidget(CmnNewBuddyLabel(caption, control), row, 0);
        grid->addWidget(control, row++, 1);
        ApplyWhatsThis(control, whatsThisId);
    };
    m_dateFormatBox = CmnFillDateFormatComboBox(CmnDateInputPatterns());
    m_unitBox = CmnCreateMeasurementUnitComboBox();
    auto* reset = new CCmnPushButton("Reset \"Don't Ask Again\" Prompts");
    connect(reset, &QPushButton::clicked, this, &CCmnSystemSettingsTab::Slot_clicked_ResetMessagePrompts);

    addRow("Date format:", m_dateFormatBox, "DateFormat");
    addRow("Measurement units:", m_unitBox, "MeasurementUnit");
    addRow({}, reset, "ResetMessagePrompts");
    grid->setColumnStretch(1, 1);
}

void CCmnSystemSettingsTab::Slot_clicked_ResetMessagePrompts()
{
    m_settings->rememberedAnswers.clear();
    CmnShowMessage(QMessageBox::Information, this, {},
                   "The \"Don't Ask Again\" preferences will now be reset to their defaults.");
}
