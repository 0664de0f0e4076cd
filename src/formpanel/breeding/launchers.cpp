#include "formpanel/breeding/breedinginterface.h"
#include "formpanel/themed/themedialog.h"
#include "foundation/text/fill.h"
#include "pedigreeforms/defaulttheme.h"
#include "pedigreeforms/dialogs/boxdialogs.h"
#include "pedigreeforms/dialogs/celldialogs.h"

namespace {

using CPicDialog = CBioRegThemedFormIndividualPicBoxPropertiesDialog;

constexpr char kTitleSettings[] = "Title Settings";

SCmnThemedBox CellKeys(const CBioRegThemedFormWithAncestryPanels& form)
{
    return {{}, form.PanelKeys().cellLayoutKey, form.PanelKeys().cellDataKey};
}

} // namespace

void CBioRegThemedFormInterface::CoverSheet_TitleBoxProperties(const QPoint& point)
{
    RunBoxDialog<CBioRegCoverSheetTitleBoxPropertiesDialog>(kBioCoverSheetTitleBox, {point, kTitleSettings});
}

void CBioRegThemedFormInterface::CoverSheet_ReverseBoxProperties(const QPoint& point)
{
    RunBoxDialog<CBioRegCoverSheetReverseBoxPropertiesDialog>(kBioCoverSheetReverseBox,
                                                              {point, "Reverse (Back Page) Settings"});
}

void CBioRegThemedFormInterface::CoverSheet_FlapBoxProperties(const QPoint& point)
{
    RunBoxDialog<CBioRegCoverSheetFlapBoxPropertiesDialog>(kBioCoverSheetFlapBox, {point, "Inside Flap Settings"});
}

void CBioRegThemedFormInterface::CoverSheet_PicBoxProperties(const QPoint& point)
{
    RunBoxDialog<CPicDialog>(kBioCoverSheetPicBox, {point, CmnFill("%1 Settings", kPhoto)});
}

void CBioRegThemedFormInterface::Pedigree_TitleBoxProperties(const QPoint& point)
{
    RunBoxDialog<CBioRegPedigreeTitleBoxPropertiesDialog>(kBioPedigreeTitleBox, {point, kTitleSettings});
}

void CBioRegThemedFormInterface::Pedigree_DetailsBoxProperties(const QPoint& point)
{
    RunBoxDialog<CBioRegPedigreeDetailsBoxPropertiesDialog>(kBioPedigreeDetailsBox, {point, "Details Settings"});
}

void CBioRegThemedFormInterface::Pedigree_PicBoxProperties(const QPoint& point)
{
    RunBoxDialog<CPicDialog>(kBioPedigreePicBox, {point, CmnFill("%1 Settings", kPhoto)});
}

void CBioRegThemedFormInterface::TrialMating_TitleBoxProperties(const QPoint& point)
{
    RunBoxDialog<CBioRegTrialMatingTitleBoxPropertiesDialog>(kBioTrialMatingTitleBox, {point, kTitleSettings});
}

void CBioRegThemedFormInterface::TrialMating_SirePicBoxProperties(const QPoint& point)
{
    RunBoxDialog<CPicDialog>(kBioTrialMatingSirePicBox, {point, CmnFill("%1 %2 Settings", m_sire.Term(), kPhoto)});
}

void CBioRegThemedFormInterface::TrialMating_DamPicBoxProperties(const QPoint& point)
{
    RunBoxDialog<CPicDialog>(kBioTrialMatingDamPicBox, {point, CmnFill("%1 %2 Settings", m_dam.Term(), kPhoto)});
}

void CBioRegThemedFormInterface::TrialMating_SireDetailsBoxProperties(const QPoint& point)
{
    RunBoxDialog<CBioRegTrialMatingSireDetailsBoxPropertiesDialog>(
        kBioTrialMatingSireDetailsBox, {point, CmnFill("%1 Details Settings", m_sire.Term())});
}

void CBioRegThemedFormInterface::TrialMating_DamDetailsBoxProperties(const QPoint& point)
{
    RunBoxDialog<CBioRegTrialMatingDamDetailsBoxPropertiesDialog>(
        kBioTrialMatingDamDetailsBox, {point, CmnFill("%1 Details Settings", m_dam.Term())});
}

void CBioRegThemedFormInterface::ThemedFormWithAncestryPanels_PanelProperties(const QPoint& point)
{
    const SBioPanelKeys& keys = PanelsForm()->PanelKeys();
    RunBoxDialog<CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog>({{}, keys.layoutKey, keys.dataKey},
                                                                         {.point = point,
                                                                          .title = "Ancestors Box Settings",
                                                                          .hint = kBioAllCellsDetail,
                                                                          .picture = "a photo for the ancestor"});
}

void CBioRegThemedFormInterface::ThemedFormWithAncestryPanels_CellDefaultProperties(const QPoint& point)
{
    RunBoxDialog<CBioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog>(
        CellKeys(*PanelsForm()), {.point = point, .hint = kBioAllCellsDetail});
}

void CBioRegThemedFormInterface::ThemedFormWithAncestryPanels_SpecificGensProperties(const QPoint& point)
{
    const int count = PanelsForm()->PanelSettings().GenerationCount();
    RunBoxDialog<CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog>(
        CellKeys(*PanelsForm()), {.point = point, .hint = kBioSpecificGensDetail, .generationCount = count});
}

void CBioRegThemedFormInterface::ThemedFormWithAncestryPanels_SpecificGenOfGensProperties(const QPoint& point,
                                                                                          int generation)
{
    const int count = PanelsForm()->PanelSettings().GenerationCount();
    RunBoxDialog<CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog>(
        CellKeys(*PanelsForm()),
        {.point = point, .hint = generation, .generationCount = count, .generation = generation});
}
