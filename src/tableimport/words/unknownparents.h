#pragma once
// Whether a parent cell says that the parent is unknown.

#include <QStringView>

// The words and marks that breeders, registries and their programs write where a parent is not known. A parent cell
// means "no animal" only where it says so: any other cell that names no row is a parent without a row of its own.

// A cell says the parent is unknown where, in upper case and with single spaces, it is one of the vocabulary's words
// for unknown, alone or beside a word for the sire, the dam or either parent in either order ("Unknown Sire", "Dam not
// known").

/// The cell, trimmed, says that the parent is not known.
bool BioImportSaysParentIsUnknown(QStringView cell);

/// The cell is a spreadsheet's error, such as #REF! or #N/A, which holds no animal.
bool BioImportIsSpreadsheetError(QStringView cell);
