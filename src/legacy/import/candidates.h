#pragma once

#include "legacy/import/params.h"

#include <span>

/// A legacy animal field that can become a user field, if the file's configuration has it.
struct SBioLegacyCandidate
{
    enum class ERank {
        Optional,  ///< Pre-selected when it holds data.
        Prominent, ///< The same, and kept on the first tab of the details window.
        Standard,  ///< Prominent, and always pre-selected.
    };
    /// Where the forms show the field at first.
    enum class EShownIn { Nowhere, DetailsOnly, Details, Titles, TitlesAndAncestors };

    struct SExtras
    {
        int lines = 0;
        const char* sharedList = "";
        EBioLegacyDataImport_Field supersedes = 0;
        const char* titleKey = "";  ///< The string pair of the register that holds the user's own title.
        const char* condition = ""; ///< See BioLegacyDataImport_HoldsCondition().
    };

    EBioLegacyDataImport_Field field;
    CBioLegacyDataImport::FieldDataType type;
    const char* title; ///< %1 is the locale's word for colour.
    ERank rank;
    int column;
    int row;
    EShownIn shownIn;
    ECmnRegPrecursorFlags flags;
    SExtras extras;
};

/// Those of the product whose file was opened last.
std::span<const SBioLegacyCandidate> BioLegacyDataImportCandidates();
