#pragma once

#include "forms/themedform/config.h"
#include "forms/themes/theme.h"

// The theme elements of the boxes of the breeding forms. The two logos are shared between the forms.

inline const auto kBioLeftLogoBox = SCmnThemedBox::FromStem("CMN-LEFTHEADERORNAMENT", "Logo");
inline const auto kBioRightLogoBox = SCmnThemedBox::FromStem("CMN-RIGHTHEADERORNAMENT", "Right Logo");

inline const auto kBioCoverSheetTitleBox = SCmnThemedBox::FromStem("COVERSHEET-TITLE");
inline const auto kBioCoverSheetReverseBox = SCmnThemedBox::FromStem("COVERSHEET-REVERSE");
inline const auto kBioCoverSheetFlapBox = SCmnThemedBox::FromStem("COVERSHEET-FLAP");
inline const auto kBioCoverSheetPicBox = SCmnThemedBox::FromStem("COVERSHEET-PIC");

inline const auto kBioPedigreeRootBox = SCmnThemedBox::FromStem("PEDIGREE-ROOT", "Background");
inline const auto kBioPedigreeTitleBox = SCmnThemedBox::FromStem("PEDIGREE-TITLE");
inline const auto kBioPedigreeDetailsBox = SCmnThemedBox::FromStem("PEDIGREE-DETAILS");
inline const auto kBioPedigreePicBox = SCmnThemedBox::FromStem("PEDIGREE-PIC");
inline const auto kBioPedigreeSignatureBox = SCmnThemedBox::FromStem("PEDIGREE-LEFTFOOTERORNAMENT", "Signature");
inline const QString kBioPedigreePanelKey = "PEDIGREE-ANCESTORSPANEL0";

inline const auto kBioTrialMatingRootBox = SCmnThemedBox::FromStem("TRIALMATING-ROOT", "Background");
inline const auto kBioTrialMatingTitleBox = SCmnThemedBox::FromStem("TRIALMATING-TITLE");
inline const auto kBioTrialMatingSirePicBox = SCmnThemedBox::FromStem("TRIALMATING-SIREPIC");
inline const auto kBioTrialMatingSireDetailsBox = SCmnThemedBox::FromStem("TRIALMATING-SIREDETAILS");
inline const auto kBioTrialMatingDamPicBox = SCmnThemedBox::FromStem("TRIALMATING-DAMPIC");
inline const auto kBioTrialMatingDamDetailsBox = SCmnThemedBox::FromStem("TRIALMATING-DAMDETAILS");
inline const QString kBioTrialMatingPanelKey = "TRIALMATING-ANCESTORSPANEL0";

/// The theme that new documents start with, and the fallback of all others: it has an element for every key, and so
/// fixes each key's class.
const CCmnTheme& BioRegDefaultTheme();
