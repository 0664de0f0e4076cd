#pragma once

/// The inbuilt fields of the animal register. Files depend on these numbers.
enum EBioFieldId : int {
    kBioNameField = -101, ///< A key field.
    kBioSexField = -102,
    kBioBirthField = -103,
    kBioDeathField = -104,
    kBioSireField = -105,
    kBioDamField = -106,
    kBioTitleField = -107,
    kBioNameSuffixField = -108,
    kBioInbreedingField = -109,
};
