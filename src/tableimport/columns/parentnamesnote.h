#pragma once

#include "tableimport/columns/importcols.h"

/// For the Columns page: which user fields give the parents by name where their IDs are empty, as the columns mark
/// them; empty for none.
QString BioImportParentNamesNote(const CBioImportCols& cols, const QStringList& headers);
