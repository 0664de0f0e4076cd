#pragma once
// Each choice that the survey makes from the facts of the whole table.

#include "tableimport/decide/linking/linking.h"
#include "tableimport/decide/survey/surveyfacts.h"

#include <functional>

// Each choice that automatic makes from the whole of a table, as one function of the facts that one pass over it
// gathered. A choice that rests on another takes that one's answer rather than deciding it again.

/// The deduction took columns for both the sires and the dams.
bool BioImportHasDeducedParents(const SBioImportTableFacts& facts);

/// The IDs and the parents' columns that the cells prove, or else why they do not.
struct SBioImportCellDecision
{
    std::optional<CBioImportCellLinks::SLinks> links;
    SBioImportCellRefusal why; ///< Where the cells decide nothing.
    /// Where they decide nothing as no column names rows of the IDs at all, as in a list of litters.
    bool namesNoRows = false;
};
/// Where the header words leave the parents' columns open: a column with a different value in every row for the IDs,
/// and two columns that name rows of it for the sires and the dams, told apart by the sexes of the rows that they name
/// or else by their order; with the column of sex words, or else of codes that the sires' rows and the dams' rows
/// write apart. The candidates for the IDs are tried in the order of the columns, within a bound on the work that
/// grows with the columns.
SBioImportCellDecision BioImportCellDecision(const SBioImportTableFacts& facts);

/// The words for an unknown parent: the cells that name no row and say that the parent is unknown
/// (BioImportSaysParentIsUnknown), on either side. Sorted, as first written.
QStringList BioImportWordsForUnknown(const SBioImportStrangers& strangers);
/// By that rule, of those cells; in a dump, also its null, wherever it stands.
QStringList BioImportWordsForUnknown(const SBioImportTableFacts& facts, const SBioImportStrangers& strangers);
/// By that rule, those of the parents' columns by which the table is linked. In a dump, also its null, wherever it
/// stands.
QStringList BioImportWordsForUnknown(const SBioImportTableFacts& facts, const SBioImportLinking& linking);
/// Some parent cell, as the table is linked, holds the null of databases and names no row.
bool BioImportNullStandsForParents(const SBioImportTableFacts& facts, const SBioImportLinking& linking);

/// The one rule of the IDs' type, however the table is linked: Integer where every ID cell, but the words for unknown,
/// is a whole number, and no two IDs of rows are the same number written in two ways, such as 7 and 007; else Text.
EBioImportColDataType BioImportIdType(bool wholeNumbers, const QStringList& numberTwins);
/// By the deduced columns' cells.
EBioImportColDataType BioImportIdType(const CBioImportIdCells& ids, const QStringList& wordsForUnknown);
/// Two IDs of rows that are the same number written in two ways, of the ID column as the table is linked; else empty.
QStringList BioImportNumberTwins(const SBioImportTableFacts& facts, const SBioImportLinking& linking);
/// Names are text.
EBioImportColDataType BioImportIdType(const SBioImportTableFacts& facts, const SBioImportLinking& linking,
                                      const QStringList& wordsForUnknown);
/// Where only their case tells some IDs of rows, or some names by which the table is linked, apart.
bool BioImportIdsAreCaseSensitive(const SBioImportTableFacts& facts, const SBioImportLinking& linking,
                                  EBioImportColDataType idType);
/// The animals are named, and their IDs, which the animals are linked by, are not the record numbers, which keep
/// themselves: only an "Input ID" field keeps them.
bool BioImportIdsNeedField(const SBioImportTableFacts& facts, const SBioImportLinking& linking,
                           const CBioImportCols& cols);

/// Of the parents that name no row of a table linked as deduced whose animals are named, the first, as written, whose
/// ID is no number, such as "Rex" among numbered dogs: its animal is named Unknown-1, and only an "Input ID" field
/// keeps its ID. Empty where there is none.
QString BioImportParentIdNeedingField(const SBioImportTableFacts& facts, const SBioImportLinking& linking,
                                      const CBioImportCols& cols, const QStringList& wordsForUnknown);

/// The parents as the table is linked, of which those that name no row get a placeholder animal. Where the parents
/// name another column (ByParentsColumn), the count of the table read anew by that column is the one that holds.
SBioImportParentCount BioImportParentsOfRows(const SBioImportTableFacts& facts, const SBioImportLinking& linking);

/// The codes of the Sex column that the sires and dams prove, as the table is linked: never the words for unknown
/// parents, nor an ID of the table but where many rows write it, as 1 and 2 in a table numbered 1, 2, 3, ...
CBioImportSexCodes::SCodes BioImportSexCodes(const SBioImportTableFacts& facts, const SBioImportLinking& linking,
                                             const QStringList& wordsForUnknown);

/// The column of the sexes: the deduced one, or else one of codes that the sires' rows and the dams' rows write
/// apart, which the cells' links found, as where a heading that the vocabulary does not hold names it; -1 for none.
qsizetype BioImportSexPosition(const SBioImportTableFacts& facts, const SBioImportLinking& linking);

/// The columns without a heading that number the rows beside the IDs, as a data frame's index: they are left out.
QList<qsizetype> BioImportRowNumberColumns(const SBioImportTableFacts& facts);

/// Of the preferred format and the offered ones, that which reads the most date cells; nothing where the table holds
/// no date.
std::optional<SBioImportDateFormat> BioImportDateFormat(const SBioImportTableFacts& facts, const QString& preferred);

/// The types of the user fields by their cells, where the words for unknown parents may make the null marker of
/// databases an empty cell.
CBioImportCellTypes BioImportCellTypes(const SBioImportTableFacts& facts, const QStringList& wordsForUnknown);

/// The column's cells are texts, neither numbers nor dates: names, where a column of names is looked for.
bool BioImportColumnHoldsNames(const SBioImportTableFacts& facts, qsizetype position);
/// In a table without header line, of a column that the deduction took for IDs but the linking does not: it holds the
/// names, as beside a flock's tags, where its texts are names, most of them different, and no cell of the sires' or
/// the dams' column names one of them (which would make it a column of IDs).
bool BioImportColumnHoldsNamesBesideTheParents(const SBioImportTableFacts& facts, qsizetype position, qsizetype sire,
                                               qsizetype dam);
/// The heading of the column holds an ID word, as "Local ID" or "Reg No" do.
bool BioImportHeadingHoldsAnIdWord(const SBioImportTableFacts& facts, qsizetype position);
/// The deduced ID column at that position, where another column links the animals, holds the numbers 1, 2, 3, ... that
/// the animals receive in any case and is not imported: where it has no heading, or where the animals are linked by
/// their names, as the program's own export writes its record numbers beside them. `byParentsColumn`: the parents'
/// cells name another column of IDs, such as a catalogue's registrations beside its running numbers "No", which are
/// then kept as a user field.
bool BioImportFormerIdColumnIsLeftOut(const SBioImportTableFacts& facts, qsizetype position, bool byParentsColumn);
/// What becomes of the deduced ID column at that position where another column links the animals: with
/// `byParentsColumn`, in a table without a Name column, the Name column where it holds names and its heading holds no
/// ID word; else left out as BioImportFormerIdColumnIsLeftOut says, and otherwise kept as a user field.
CBioImportCols::CElt BioImportFormerIdColumn(const SBioImportTableFacts& facts, qsizetype position,
                                             bool byParentsColumn);
