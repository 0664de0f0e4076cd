#include "tableimport/decide/record/fieldlooks.h"

#include "foundation/textfiles/csvcell.h"
#include "tableimport/words/vocabulary.h"

#include <ranges>

namespace {

constexpr EBioImportFieldLook kLooks[] = {EBioImportFieldLook::Dates, EBioImportFieldLook::SexWords,
                                          EBioImportFieldLook::RowIds};
/// A look holds where so many of the filled cells show it, and at least kFewestCells.
constexpr qint64 kNearlyAllPercent = 90;
constexpr qint64 kFewestCells = 3;
/// An ID is no longer than this; a longer cell is a text, and the column no longer looks for IDs.
constexpr qsizetype kLongestId = 40;

bool IsWholeNumber(QStringView cell)
{
    return std::ranges::all_of(cell, [](QChar c) { return c.isDigit(); });
}

/// A number, such as a weight or a count, names a row of numbered IDs by chance only.
bool IsNumber(QStringView cell)
{
    bool number = false;
    static_cast<void>(cell.toDouble(&number));
    return number;
}

/// As databases, spreadsheets and statistics packages write a missing value, in upper case. The null marker of a
/// database is an empty cell already.
bool IsMissingWord(const QString& upper)
{
    static const QSet<QString> kWords = {"NA", "N/A", "#N/A", "NULL", "NAN", "NONE"};
    return kWords.contains(upper);
}

bool NearlyAll(qint64 cells, qint64 of)
{
    return cells * 100 >= of * kNearlyAllPercent;
}

} // namespace

CBioImportFieldLooks::CBioImportFieldLooks(const CBioImportCols& cols)
    : m_idPosition(cols.Position(EBioImportColKind::AnimalId)), m_dates(cols.dateformat)
{
    for (qsizetype position = 0; position < cols.columns.size(); ++position) {
        if (cols.columns[position].kind == EBioImportColKind::UserField)
            m_columns.append(SColumn{.position = position});
    }
}

void CBioImportFieldLooks::Add(const QStringList& row)
{
    const bool idsWanted = std::ranges::any_of(
        m_columns, [](const SColumn& column) { return !column.counts[int(EBioImportFieldLook::RowIds)].dropped; });
    if (!idsWanted)
        m_ids.clear();
    else if (const QString id = CmnCSVCellText(row.value(m_idPosition)).toUpper(); !id.isEmpty())
        m_ids.insert(id);
    for (SColumn& column : m_columns) {
        const QString cell = CmnCSVCellText(row.value(column.position));
        if (cell.isEmpty())
            continue;
        ++column.filled;
        for (const EBioImportFieldLook look : kLooks)
            Count(column, look, cell);
        if (IsMissingWord(cell.toUpper()) && column.missingWords++ == 0)
            column.firstMissingWord = cell;
    }
}

void CBioImportFieldLooks::Count(SColumn& column, EBioImportFieldLook look, const QString& cell)
{
    SCount& count = column.counts[int(look)];
    if (count.dropped)
        return;
    if (look == EBioImportFieldLook::RowIds) {
        // Whether a key names a row is known only once every row is read.
        if (cell.size() > kLongestId)
            count.dropped = true;
        else if (!IsNumber(cell))
            ++column.keys[cell.toUpper()];
    } else if (Shows(look, cell)) {
        ++count.cells;
    } else if (look != EBioImportFieldLook::Dates || !IsWholeNumber(cell)) {
        // A year or a count is no miss of the dates: a column of them may hold both.
        ++count.misses;
    }
    // Once the misses are more than the few that nearly all allows, the look cannot hold.
    count.dropped = count.dropped || !NearlyAll(column.filled - count.misses + kFewestCells, column.filled);
    if (count.dropped && look == EBioImportFieldLook::RowIds)
        column.keys.clear();
}

bool CBioImportFieldLooks::Shows(EBioImportFieldLook look, const QString& cell) const
{
    switch (look) {
    case EBioImportFieldLook::Dates: return !IsWholeNumber(cell) && !m_dates.Read(cell).date.IsEmpty();
    case EBioImportFieldLook::SexWords: {
        const QString upper = cell.toUpper();
        return upper == u"M" || upper == u"F" || BioImportSexOfWord(upper) != EBioSex::Unknown;
    }
    case EBioImportFieldLook::RowIds:
    case EBioImportFieldLook::MissingWords: break;
    }
    return false;
}

qint64 CBioImportFieldLooks::CellsNamingRows(const SColumn& column) const
{
    qint64 cells = 0;
    for (const auto& [key, count] : column.keys.asKeyValueRange())
        cells += m_ids.contains(key) ? count : 0;
    return cells;
}

QList<SBioImportFieldLook> CBioImportFieldLooks::Looks(const CBioImportCols& cols) const
{
    QList<SBioImportFieldLook> looks;
    for (const SColumn& column : m_columns) {
        if (cols.columns.value(column.position).kind != EBioImportColKind::UserField)
            continue;
        for (const EBioImportFieldLook look : kLooks) {
            const SCount& count = column.counts[int(look)];
            const qint64 cells = look == EBioImportFieldLook::RowIds ? CellsNamingRows(column) : count.cells;
            // The IDs' own column, kept as a field beside them, names every row and tells nothing.
            const bool ownIds = look == EBioImportFieldLook::RowIds && cells == qint64(m_ids.size());
            if (!count.dropped && cells >= kFewestCells && NearlyAll(cells, column.filled) && !ownIds)
                looks.append({column.position, look, cells, column.filled});
        }
        // A field of another type than text does not keep them, and tells them as values not converted.
        if (column.missingWords > 0 && cols.columns[column.position].dataType == EBioImportColDataType::Text)
            looks.append({column.position, EBioImportFieldLook::MissingWords, column.missingWords, column.filled,
                          column.firstMissingWord});
    }
    return looks;
}
