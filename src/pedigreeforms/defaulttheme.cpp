#include "pedigreeforms/defaulttheme.h"

#include "breeding/terminology.h"
#include "foundation/text/fill.h"
#include "pedigreeforms/ancestry/celltheme.h"

namespace {

void AddBox(CCmnTheme& theme, const SCmnThemedBox& box, const QString& text = {})
{
    theme.AddElt(std::make_unique<CCmnThemedFormBoxGenericLayoutElt>(box.layoutKey));
    theme.AddElt(
        std::make_unique<CCmnThemedFormBoxGenericDataElt>(box.dataKey, CCmnThemedFormBoxGenericData::FromText(text)));
}

void AddPanel(CCmnTheme& theme, const QString& panelKey)
{
    const SBioPanelKeys keys(panelKey);
    AddBox(theme, SCmnThemedBox::FromStem(panelKey));
    theme.AddElt(std::make_unique<CBioThemedFormWithAncestryPanelsCellLayoutElt>(keys.cellLayoutKey));
    theme.AddElt(std::make_unique<CBioThemedFormWithAncestryPanelsCellDataElt>(keys.cellDataKey));
}

QString PresetWord(EBioTerm term)
{
    return BioTerm(term, EBioTermFlag::Preset);
}

void AddSharedElts(CCmnTheme& theme)
{
    for (const QString& key : {kCmnDefaultKey, kCmnHeaderKey, kCmnFooterKey})
        theme.AddElt(std::make_unique<CCmnThemedFormBoxGenericLayoutElt>(key));
    AddBox(theme, kBioRightLogoBox);
    AddBox(theme, kBioLeftLogoBox);
    theme.EditValue<CCmnThemedFormBoxGenericLayout>(kBioLeftLogoBox.layoutKey, theme)
        .Set(CCmnFormBoxPropTextsize(";24;"));
}

void AddCoverSheetElts(CCmnTheme& theme)
{
    AddBox(theme, kBioCoverSheetTitleBox,
           CmnFill("{S 120}Pedigree Of{/S}\n{S 150}[#%1]{/S}\n{S 50}[$b * L]{/S}", PresetWord(EBioTerm::Name)));
    AddBox(theme, kBioCoverSheetReverseBox, "Click to edit reverse (back page) text");
    AddBox(theme, kBioCoverSheetFlapBox, "Click to edit inside flap text");
    AddBox(theme, kBioCoverSheetPicBox);
}

void AddPedigreeElts(CCmnTheme& theme)
{
    AddBox(theme, kBioPedigreeRootBox);
    AddBox(theme, kBioPedigreeTitleBox,
           CmnFill("Pedigree Of\n{S 120}[#%1]{/S}\n{S 40}[$b * L]{/S}", PresetWord(EBioTerm::Name)));
    AddBox(theme, kBioPedigreeDetailsBox, "[$b * T]");
    AddPanel(theme, kBioPedigreePanelKey);
    AddBox(theme, kBioPedigreePicBox);
    AddBox(theme, kBioPedigreeSignatureBox, "I certify this pedigree to be true.  Signed: ......................");
}

void AddTrialMatingElts(CCmnTheme& theme)
{
    AddBox(theme, kBioTrialMatingRootBox);
    AddBox(theme, kBioTrialMatingTitleBox,
           CmnFill("{S 120}Trial Mating Of{/S}\n{S 150}[#%1]{/S}\nx\n{S 150}[#%2]{/S}\n{S 50}[$b * L]{/S}",
                   PresetWord(EBioTerm::Sire), PresetWord(EBioTerm::Dam)));
    AddPanel(theme, kBioTrialMatingPanelKey);
    AddBox(theme, kBioTrialMatingSirePicBox);
    AddBox(theme, kBioTrialMatingDamPicBox);
    for (const SCmnThemedBox& details : {kBioTrialMatingSireDetailsBox, kBioTrialMatingDamDetailsBox})
        AddBox(theme, details, "[#Name]:\n[$b * T]");
}

} // namespace

const CCmnTheme& BioRegDefaultTheme()
{
    static const CCmnTheme defaultTheme = [] {
        CCmnTheme theme;
        AddSharedElts(theme);
        AddCoverSheetElts(theme);
        AddPedigreeElts(theme);
        AddTrialMatingElts(theme);
        return theme;
    }();
    return defaultTheme;
}
