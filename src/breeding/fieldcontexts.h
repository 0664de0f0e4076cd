#pragma once

#include "register/fields/contextdefs.h"
#include "register/fields/fieldssettings.h"

#include <array>

/// The boxes of the three forms that a field can be shown in: bit numbers of its usage mask.
enum EBioFieldContext : int {
    kBioPedigreeTitleContext = 33,
    kBioPedigreePicContext = 34,
    kBioCoverSheetTitleContext = 35,
    kBioCoverSheetReverseContext = 36,
    kBioCoverSheetFlapContext = 37,
    kBioCoverSheetPicContext = 38,
    kBioTrialMatingTitleContext = 39,
    kBioTrialMatingSirePicContext = 40,
    kBioTrialMatingDamPicContext = 41,
    kBioFirstAncestorsContext = 50, ///< One for each of six generations.
    kBioPedigreeDetailsContext = 60,
    kBioTrialMatingSireDetailsContext = 61,
    kBioTrialMatingDamDetailsContext = 62,
};

/// Generation 0 is the parents.
constexpr int BioRegAncestorsGenFieldContext(int generation)
{
    return kBioFirstAncestorsContext + generation;
}

/// Sets of contexts from which the default usage of fields is made.
enum class EBioUsageGroup { Titles = 0, Details = 1, TrialMatingTitle = 2, TrialMatingDetails = 3, NearAncestors = 4 };
/// By EBioUsageGroup.
using CBioUsageGroupMasks = std::array<CCmnRegUsageMask, 5>;

CCmnRegUsageMask BioRegFieldContextMask(EBioUsageGroup group);
const CBioUsageGroupMasks& BioRegFieldContextMasks();

/// The labels keep the words of the terminology at the first call.
const CCmnRegFieldContextDefs* BioRegFormFieldContextDefs();

const CCmnRegFieldsSettings& BioRegDefaultFieldsSettings();
/// Brings the inbuilt fields of stored settings, and their template for new fields, in line with the defaults.
void BioRegApplyDefaultFieldsSettings(CCmnRegFieldsSettings& settings);

// The steps from which the default settings are built.
void BioRegAddComputedSystemFields(CCmnRegFieldsSettings& settings, const CBioUsageGroupMasks& masks);
void BioRegAddStoredSystemFields(CCmnRegFieldsSettings& settings, const CBioUsageGroupMasks& masks);
void BioRegAddFieldConfCopy(CCmnRegFieldsSettings& settings, const CBioUsageGroupMasks& masks);
QList<int> BioRegDefaultFormFieldOrder();
