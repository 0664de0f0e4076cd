#pragma once
// Why a heading was not taken, as a clause for the Columns page.

#include "tableimport/decide/deduction/headingsnottaken.h"

/// Why a heading was not taken, as "'EID' writes '826 001' in two rows" or "'Sire's Dam' names a grandparent".
QString BioImportHeadingRefusalText(const SBioImportHeadingRefusal& refusal);
