#pragma once

#include "legacy/reader/archive.h"

/// The working state with which a stored register ends. It is verified and discarded.
struct CBioLegacyDataImport_RegTransientState
{
    static bool Read(CBioLegacyDataImport_Archive& archive);
};

/// That of the animal register goes on with what was computed for inbreeding.
struct CBioLegacyDataImport_AnimalRegTransientState
{
    static bool Read(CBioLegacyDataImport_Archive& archive);
};
