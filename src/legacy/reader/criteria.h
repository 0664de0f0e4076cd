#pragma once

#include "legacy/reader/archive.h"

// Sort and selection criteria, and the structures made of them. The import needs none of them, but the format stores no
// lengths by which to step over them, so each is read item by item and discarded.

/// One criterion with its kind. With `noneAllowed`, the kind may be 0, which stands for no criterion.
bool BioLegacyDataImport_ReadFieldCompareData(CBioLegacyDataImport_Archive& archive, bool noneAllowed);
bool BioLegacyDataImport_ReadFieldMatchData(CBioLegacyDataImport_Archive& archive, bool noneAllowed);

/// A sort order.
struct CBioLegacyDataImport_EntCompareData
{
    static bool Read(CBioLegacyDataImport_Archive& archive);
};

/// A selection.
struct CBioLegacyDataImport_EntMatchData
{
    static bool Read(CBioLegacyDataImport_Archive& archive);
};

struct CBioLegacyDataImport_RegIndex
{
    static bool Read(CBioLegacyDataImport_Archive& archive);
};

struct CBioLegacyDataImport_SavedSearch
{
    static bool Read(CBioLegacyDataImport_Archive& archive);
};

bool BioLegacyDataImport_SkipUserHighlight(CBioLegacyDataImport_Archive& archive);
