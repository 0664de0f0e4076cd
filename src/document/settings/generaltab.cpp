#include "document/settings/generaltab.h"

#include "document/settings/generalsettings.h"
#include "widgets/controls/label.h"
#include "widgets/exchange/buttonexchange.h"
#include "widgets/highlights/highlightctrl.h"
#include "widgets/layouts/boxlayout.h"

CDocumentGeneralSettingsTab::CDocumentGeneralSettingsTab(CDocumentGeneralSettings* settings, QWidget* parent)
    : CCmnTab(parent), m_settings(settings)
{
    SetHelpPage("CDocumentGeneralSettingsTab.html");
}

void CDocumentGeneralSettingsTab::CreateTabLayout()
{
    m_highlight = new CCmnHighlightCtrl(this, ECmnHighlightFlag::HideDecoration | ECmnHighlightFlag::HideHatch,
                                        "CH. Bonzo", ECmnHighlightLayout::SampleRight, "E.g.");
    m_includeSuffix = new CCmnCheckBox("Include suffix in names");
    m_embedPhotos = new CCmnCheckBox("Embed photos in data file");

    m_highlight->SetWhatsThisCtrl(this, "TitleHighlighting");
    ApplyWhatsThis(m_includeSuffix, "IncludeSuffixInNames");
    ApplyWhatsThis(m_embedPhotos, "EmbedPics");

    CmnAddHintsToBoxLayout(
        TabLayout(), new CCmnLabel("Title highlighting:"),
        CmnBoxLayout(ECmnLayoutFlag::Horizontal | ECmnLayoutFlag::TrailingStretch, m_highlight->Layout()),
        m_includeSuffix, m_embedPhotos);
    TabLayout()->addStretch();
    FinalizeLayout();
}

bool CDocumentGeneralSettingsTab::DoDataExchange(CCmnDataExchange* dx)
{
    return m_highlight->DoDataExchange(dx, &m_settings->nameFormat.titleHighlight) &&
           CmnExchangeCheckBox(dx, m_settings->nameFormat.includeSuffix, m_includeSuffix) &&
           CmnExchangeCheckBox(dx, m_settings->embedPhotos, m_embedPhotos) && MixinDoDataExchange(dx);
}
