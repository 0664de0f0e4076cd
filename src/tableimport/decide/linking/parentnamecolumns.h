#pragma once
// Which columns give the sires' and the dams' names beside their IDs.

#include "tableimport/decide/record/columns.h"

#include <functional>

// Which columns give the sires' and the dams' names beside their IDs, as their headings say: decided here alone, for
// the facts that automatic gathers and for every set of columns that an import is handed.

/// The heading of a column as written, by its position; empty past the headings.
using BioImportHeadingAt = std::function<QString(qsizetype)>;

/// How much a user field's heading must say to be the parent's names.
enum class EBioImportNamesHeading {
    /// It holds the parent's name ("Sire Name", "Sire Owner Name"): enough to tell that the table gives the parents
    /// by names beside their IDs.
    HoldsTheName,
    /// It says no more than that ("Sire Name", not "Sire Owner Name"): enough to read its cells as the parent's names.
    IsTheNameAlone,
};

/// The column headed as the parent's names, where `idKind` is SireId or DamId: the column of those names, or else the
/// column of the parent's IDs where it is headed as the names ("Sire Name" with no other column for them), or else
/// the first user field headed so; -1 for none.
qsizetype BioImportParentNamesByHeading(const QList<CBioImportCols::CElt>& columns, const BioImportHeadingAt& heading,
                                        EBioImportColKind idKind, EBioImportNamesHeading userField);

/// Marks the user fields that also give a parent's name where the parent's ID cell of a row is empty, by their labels:
/// one headed as that parent's names beside a column of its IDs that is not headed so, where no column of the parent's
/// names stands.
void BioImportMarkParentNames(CBioImportCols& cols);
/// The column that gives the parent's name beside its IDs (`idKind` SireId or DamId), as the columns say: that of the
/// parent's names, or else the user field marked so; -1 for none.
qsizetype BioImportParentNamesBesideIds(const CBioImportCols& cols, EBioImportColKind idKind);
