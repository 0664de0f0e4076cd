#include "breeding/dialogs/phototab.h"

#include "breeding/terminology.h"
#include "foundation/text/fill.h"
#include "widgets/pictures/picctrl.h"

CBioRegRecordPhotoTab::CBioRegRecordPhotoTab(CCmnPic* photo, QWidget* parent) : CCmnTab(parent), m_photo(photo)
{
    SetHelpPage("CBioRegRecordPhotoTab.html");
}

void CBioRegRecordPhotoTab::CreateTabLayout()
{
    constexpr int kPreviewWidth = 40;
    constexpr int kPreviewLines = 14;
    m_ctrl = new CCmnPicCtrl(this, kPreviewWidth, kPreviewLines);
    m_ctrl->SetWhatsThisCtrl(this, "Photo");
    TabLayout()->addLayout(m_ctrl->Layout());
    FinalizeLayout();
}

bool CBioRegRecordPhotoTab::DoDataExchange(CCmnDataExchange* dx)
{
    return m_ctrl->DoDataExchange(dx, m_photo) && MixinDoDataExchange(dx);
}

void CBioRegRecordPhotoTab::AdviseOnNewPhoto()
{
    if (m_ctrl->IsPictureNewlyAdded())
        CmnWarnPictureCropping(this, {-1, -1}, "design_croppingpics.html",
                               CmnFill("a %1 for the %2", "photo", BioTerm(EBioTerm::Animal, EBioTermFlag::LowerCase)),
                               "the box in which it is displayed");
}
