#pragma once
// Why a heading that could have named the IDs, the sires or the dams was not taken for them.

#include "tableimport/decide/record/columns.h"

/// The rule by which a heading that could have named the IDs, the sires or the dams was not taken for them.
enum class EBioImportHeadingRefusal {
    EmptyCell,         ///< The column of a heading with an ID word has an empty cell.
    CellInTwoRows,     ///< It writes a cell in two rows.
    NotNamedByParents, ///< No cell of the parents' columns names one of its cells.
    NoIdsNamed,        ///< No column whose cells differ in every row is named by the parents' cells.
    ParentHoldsDates,  ///< A parent's column, of which no cell names a row, holds dates.
    ParentNamesNoRow,  ///< A parent's column of which no cell names a row.
    NamesAGrandparent, ///< A heading with a parent's word names a grandparent.
    ParentsWordAlone,  ///< A heading holds a parent's word, but neither an ID word nor "Name".
};

/// Why a heading was not taken, and what the rule read.
struct SBioImportHeadingRefusal
{
    bool operator==(const SBioImportHeadingRefusal&) const = default;

    EBioImportHeadingRefusal rule = EBioImportHeadingRefusal::EmptyCell;
    QString heading;     ///< As written; empty for NoIdsNamed, which is of no one heading.
    QString cell;        ///< For CellInTwoRows: the cell, as first written.
    QStringList parents; ///< For NotNamedByParents and NoIdsNamed: the headings of the parents' columns, as written.
    EBioImportColKind kind = EBioImportColKind::AnimalId; ///< The kind that the heading was not taken for.
};

/// Where the deduction from headings found no column of that kind (the IDs, the sires or the dams): of each heading
/// that could have named it, why it was not taken; and for the IDs, where none holds an ID word, why the parents'
/// cells name no row. Empty where no heading could.
QList<SBioImportHeadingRefusal> BioImportHeadingRefusals(const QStringList& headers, const QList<QStringList>& rows,
                                                         EBioImportColKind kind);
