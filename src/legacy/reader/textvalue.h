#pragma once

#include "legacy/reader/containers.h"
#include "legacy/reader/fieldvalues.h"
#include "legacy/reader/recordbytes.h"

/// Takes one text value from a record: token-coded when the field has a token store, else raw or packed. A field
/// without a value gives an empty text. Nothing is returned for a malformed value.
std::optional<CBioLegacyDataImport_TextFieldVal>
BioLegacyDataImport_ReadTextVal(CBioLegacyRecordBytes& bytes, const CBioLegacyDataImport_TokenStore* tokens);
