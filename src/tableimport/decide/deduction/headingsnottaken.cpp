#include "tableimport/decide/deduction/headingsnottaken.h"

#include "foundation/dates/datetext.h"
#include "foundation/textfiles/csvcell.h"
#include "tableimport/decide/deduction/headingcells.h"
#include "tableimport/words/dateformat.h"
#include "tableimport/words/headerwords.h"

namespace {

using enum EBioImportColKind;
using enum EBioImportHeadingRefusal;
using SRefusal = SBioImportHeadingRefusal;

QStringList Headings(const QStringList& headers, const QList<qsizetype>& positions)
{
    QStringList headings;
    for (const qsizetype i : positions)
        headings << CmnCSVCellText(headers[i]);
    return headings;
}

/// Why the column of a heading that holds an ID word is not that of the IDs; nothing where it could be.
std::optional<SRefusal> WhyNoIds(const QStringList& headers, const QList<QStringList>& rows, qsizetype position,
                                 const SBioImportParentsCells& parents)
{
    const QString heading = CmnCSVCellText(headers[position]);
    QSet<QString> cells;
    for (const QStringList& row : rows) {
        const QString cell = CmnCSVCellText(row.value(position));
        if (cell.isEmpty())
            return SRefusal{.rule = EmptyCell, .heading = heading};
        if (cells.contains(cell.toUpper()))
            return SRefusal{.rule = CellInTwoRows, .heading = heading, .cell = cell};
        cells.insert(cell.toUpper());
    }
    if (!parents.cells.isEmpty() && !BioImportNamedByParents(rows, position, parents.cells))
        return SRefusal{.rule = NotNamedByParents, .heading = heading, .parents = Headings(headers, parents.columns)};
    return {};
}

/// Why the heading that holds a parent's word is not taken for that parent's column; nothing where it would be.
std::optional<SRefusal> WhyNoParent(const QStringList& headers, qsizetype position, EBioImportColKind kind)
{
    const QString heading = CmnCSVCellText(headers[position]);
    const QString upper = heading.toUpper();
    const bool holdsWord = kind == SireId ? BioImportHeaderHoldsSireWord(upper) : BioImportHeaderHoldsDamWord(upper);
    if (!holdsWord || BioImportHeadingNamesAParent(headers, position))
        return {};
    return SRefusal{.rule = BioImportHeadingNamesAGrandparent(upper) ? NamesAGrandparent : ParentsWordAlone,
                    .heading = heading,
                    .kind = kind};
}

/// Every filled cell of the column reads as a date, in the format that reads the most of them.
bool HoldsDates(const QList<QStringList>& rows, qsizetype position)
{
    CBioImportDateCells dates;
    qsizetype filled = 0;
    for (const QStringList& row : rows) {
        if (const QString cell = row.value(position).trimmed(); !cell.isEmpty()) {
            dates.Add({cell});
            ++filled;
        }
    }
    if (filled == 0 || dates.IsEmpty())
        return false;
    const CCmnDatePattern pattern(dates.Format(CBioImportCols().dateformat).pattern);
    return std::ranges::all_of(rows, [&](const QStringList& row) {
        const QString cell = row.value(position).trimmed();
        return cell.isEmpty() || !pattern.ReadDateOnly(cell).IsEmpty();
    });
}

/// Of each column headed as a parent's that has cells: why none of them names a row, as "'Sire' holds dates" or "no
/// cell of 'Dam' names a row", where no other column whose cells differ in every row holds one of them.
QList<SRefusal> WhyParentsNameNoRow(const QStringList& headers, const QList<QStringList>& rows,
                                    const QList<qsizetype>& parentColumns)
{
    QList<qsizetype> unique;
    for (qsizetype i = 0; i < headers.size(); ++i) {
        if (!parentColumns.contains(i) && BioImportDifferInEveryRow(rows, i))
            unique << i;
    }
    QList<SRefusal> refusals;
    for (const qsizetype i : parentColumns) {
        QSet<QString> cells;
        for (const QStringList& row : rows) {
            if (const QString cell = row.value(i).trimmed().toUpper(); !cell.isEmpty())
                cells.insert(cell);
        }
        const auto namesARow = [&](qsizetype column) { return BioImportNamedByParents(rows, column, cells); };
        if (cells.isEmpty() || std::ranges::any_of(unique, namesARow))
            continue;
        refusals << SRefusal{.rule = HoldsDates(rows, i) ? ParentHoldsDates : ParentNamesNoRow,
                             .heading = CmnCSVCellText(headers[i])};
    }
    return refusals;
}

/// What the choice of the IDs read of the parents, as where no heading names the animals, whose names would else be
/// the IDs.
QList<SRefusal> IdHeadingRefusals(const QStringList& headers, const QList<QStringList>& rows)
{
    const SBioImportParentsCells parents = BioImportParentsCells(headers, rows);
    QList<SRefusal> refusals;
    for (qsizetype i = 0; i < headers.size(); ++i) {
        if (!BioImportHeaderHoldsAnIdWord(CmnCSVCellText(headers[i]).toUpper()))
            continue;
        if (const std::optional<SRefusal> refusal = WhyNoIds(headers, rows, i, parents))
            refusals << *refusal;
    }
    if (refusals.isEmpty() && !parents.columns.isEmpty()) {
        refusals << SRefusal{.rule = NoIdsNamed, .parents = Headings(headers, parents.columns)};
        refusals << WhyParentsNameNoRow(headers, rows, parents.columns);
    }
    return refusals;
}

} // namespace

QList<SBioImportHeadingRefusal> BioImportHeadingRefusals(const QStringList& headers, const QList<QStringList>& rows,
                                                         EBioImportColKind kind)
{
    if (kind == AnimalId)
        return IdHeadingRefusals(headers, rows);
    QList<SRefusal> refusals;
    for (qsizetype i = 0; i < headers.size(); ++i) {
        if (const std::optional<SRefusal> refusal = WhyNoParent(headers, i, kind))
            refusals << *refusal;
    }
    return refusals;
}
