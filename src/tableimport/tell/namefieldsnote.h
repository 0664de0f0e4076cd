#pragma once
// The Columns page's note on the user fields that give the parents by name.

#include "tableimport/decide/record/columns.h"

/// For the Columns page: which user fields give the parents by name where their IDs are empty, as the columns mark
/// them; empty for none.
QString BioImportParentNamesNote(const CBioImportCols& cols, const QStringList& headers);
