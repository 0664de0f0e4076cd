#pragma once

#include "breeding/fieldcontexts.h"
#include "legacy/import/params.h"

class CBioLegacyDataImport_OvDoc;

/// Fills new options for the document that was opened last: offers the fields that its animals have, under the titles
/// that its user gave them, and includes the standard ones and those that hold data.
void BioLegacyDataImportBuildDefaultParams(CBioLegacyDataImportParams& params, CBioLegacyDataImport_OvDoc& doc,
                                           const CBioUsageGroupMasks& masks);
