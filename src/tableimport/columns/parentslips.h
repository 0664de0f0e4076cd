#pragma once

#include <QString>

// How breeders write a parent otherwise than the row that it names: with a note or a slip of the pen, or with more
// than the row's ID. A parent cell that names no row as written may name one so; the import and the Columns page link
// it to that row only where it names exactly one.

/// The cell with a breeder's notes and slips set aside, under which it is held against the rows written so: a note in
/// brackets ("Rex (AI)"), a ? or * at the end, the case, white space, invisible characters (zero-width spaces, soft
/// hyphens, direction marks), typographic apostrophes and a spreadsheet's leading apostrophe. Empty where nothing is
/// left.
/// With `inCase`, the case is kept, as where the IDs are told apart by it.
QString BioImportWithoutSlips(QStringView cell, bool inCase = false);
/// A hash of the same, made without a copy of the cell, as a column of a million names is weighed.
size_t BioImportWithoutSlipsHash(QStringView cell);

/// Where the cell begins with an ID that holds a digit, followed by a separator and more text, as a breed society
/// writes a parent "SR12345 - Ch. Glenmoor Rex": the ID. Empty where it does not.
QStringView BioImportLeadingId(QStringView cell);
