#pragma once
// Why the cells prove no parents' columns, as a clause for the Columns page.

#include "tableimport/decide/deduction/cellrefusal.h"

/// Why the cells prove no parents' columns, as a clause for the Columns page, such as "only 'Vater' names rows of
/// 'Nr'".
QString BioImportCellRefusalText(const SBioImportCellRefusal& refusal);
