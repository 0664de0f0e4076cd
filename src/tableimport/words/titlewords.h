#pragma once
// The titles that shows and trials award, as breeders write them before an animal's name.

#include <QStringView>

/// Where the cell begins with one or more titles and a space, as "CH Rex", "GCH Rex", "Int. Ch. Rex" or "Dual CH Rex":
/// the rest, trimmed. Empty where it begins with none, or nothing follows them.
QStringView BioImportWithoutLeadingTitles(QStringView cell);
