#pragma once
// Why the cells of a table prove no parents' columns.

#include <QStringList>

/// The rule by which the cells prove no parents' columns.
enum class EBioImportCellRefusal {
    NoColumnDiffersInEveryRow, ///< No column holds a different value in every row, for the IDs.
    NoColumnNamesRows,         ///< No column names rows of the best candidate for the IDs.
    OneColumnNamesRows,        ///< Only one does.
    OneBesideARelative,        ///< Only one does as a parent; another does, but its heading names a relative.
    SexesTellNoParents,        ///< Several do, but the sexes of the rows that they name do not tell them apart.
};

/// Why the cells prove no parents' columns: the rule, and the columns that it read, as the page names them.
struct SBioImportCellRefusal
{
    bool operator==(const SBioImportCellRefusal&) const = default;

    EBioImportCellRefusal rule = EBioImportCellRefusal::NoColumnDiffersInEveryRow;
    QString ids;         ///< The candidate for the IDs; empty for NoColumnDiffersInEveryRow.
    QStringList parents; ///< The columns that name rows of it, but for those that name relatives.
    QString relative;    ///< For OneBesideARelative: the column whose heading names a relative.
};
