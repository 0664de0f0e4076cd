#pragma once
// A column whose cells hold both parents of the row, as "Rex x Bella", which no column of a parent can read.

#include "tableimport/decide/record/columns.h"

#include <QList>
#include <QStringList>

/// Where the columns have no sire's or no dam's column, and most filled cells of another column hold two texts
/// joined by " x " or " × ", as a litter's parents are written: the sentence that names that column, its shape and
/// its first such cell, to stand in place of the refusal of a missing parent's column. Empty where none does.
QString BioImportBothParentsInOneCellText(const CBioImportCols& cols, const QStringList& labels,
                                          const QList<QStringList>& rows);
