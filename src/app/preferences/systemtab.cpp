#include "app/preferences/systemtab.h"

#include "app/preferences/appsettings.h"
#include "foundation/application/appinfo.h"
#include "foundation/text/fill.h"
#include "widgets/exchange/buttonexchange.h"
#include "widgets/messages/messagebox.h"

#include <QGridLayout>

CSystemSettingsTab::CSystemSettingsTab(CSystemSettings* settings, CCmnSystemSettings* frameworkSettings,
                                       QWidget* parent)
    : CCmnSystemSettingsTab(frameworkSettings, parent), m_appSettings(settings)
{
    SetHelpPage("CSystemSettingsTab.html");
}

void CSystemSettingsTab::CreateTabLayout()
{
    auto* grid = new QGridLayout;
    int row = 0;
    BuildGrid(grid, row);
    m_foldAccentsBox = new CCmnCheckBox("Ignore accents within index");
    ApplyWhatsThis(m_foldAccentsBox, "IgnoreAccentsInIndex");
    grid->addWidget(m_foldAccentsBox, row, 0, 1, 2);
    grid->setColumnStretch(2, 1);
    TabLayout()->addLayout(grid);
    TabLayout()->addStretch(1);
    FinalizeLayout();
}

bool CSystemSettingsTab::DoDataExchange(CCmnDataExchange* dx)
{
    if (!CCmnSystemSettingsTab::DoDataExchange(dx))
        return false;
    bool& foldAccents = m_appSettings->foldAccentsInIndexes;
    if (dx->IsLoading())
        m_initialFoldAccents = foldAccents;
    CmnExchangeCheckBox(dx, foldAccents, m_foldAccentsBox);
    if (foldAccents != m_initialFoldAccents) {
        CmnShowMessage(QMessageBox::Warning, this, {},
                       CmnFill("Please restart %1 for the change to the 'Ignore accents within index' setting to "
                               "properly take effect.",
                               CmnGetAppInfo().applicationTitle));
    }
    return true;
}
