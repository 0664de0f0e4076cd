#include "tableimport/decide/record/fieldlooks.h"

#include "foundation/textfiles/csvcell.h"
#include "tableimport/words/headerwords.h"
#include "tableimport/words/vocabulary.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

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

/// As databases, spreadsheets and statistics packages write a missing value, in upper case: a lone dot is a missing
/// number of SAS and Stata. The null marker of a database is an empty cell already.
const QSet<QString>& MissingWords()
{
    static const QSet<QString> kWords = {"NA", "N/A", "#N/A", "NULL", "NAN", "NONE", "."};
    return kWords;
}

/// Upper case makes no word shorter, so a longer cell is none of them.
bool MayBeMissingWord(const QString& cell)
{
    static const qsizetype kLongest = std::ranges::max(MissingWords() | std::views::transform(&QString::size));
    return cell.size() <= kLongest;
}

/// The kinds of characters that a text holds, one bit each.
quint8 CharacterKinds(QStringView text)
{
    enum : quint8 { kLetter = 1, kDigit = 2, kSpace = 4, kOther = 8 };
    quint8 kinds = 0;
    for (const QChar c : text)
        kinds |= c.isLetter() ? kLetter : c.isDigit() ? kDigit : c.isSpace() ? kSpace : kOther;
    return kinds;
}

bool NearlyAll(qint64 cells, qint64 of)
{
    return cells * 100 >= of * kNearlyAllPercent;
}

} // namespace

namespace {

/// In upper case.
QStringList WordsOf(const QString& heading)
{
    static const QRegularExpression kBetweenWords(R"([^\p{L}]+)");
    return heading.toUpper().split(kBetweenWords, Qt::SkipEmptyParts);
}

/// Of a grandparent's column, which names it beside the rows' IDs, and so names no row whether it has one or not.
bool HoldsANameWord(const QString& heading)
{
    return std::ranges::any_of(WordsOf(heading),
                               [](const QString& word) { return BioImportIsWordOf(word, EBioImportConcept::Name); });
}

/// Of more than the letters of "SS" or "DS".
bool HoldsAWord(const QString& heading)
{
    return std::ranges::any_of(WordsOf(heading), [](const QString& word) { return word.size() > 2; });
}

} // namespace

bool BioImportFieldNamesAGrandparent(const QString& heading)
{
    return BioImportHeadingNamesAGrandparent(heading) ||
           std::ranges::count_if(WordsOf(heading), [](const QString& word) { return BioImportIsParentWord(word); }) >=
               2;
}

CBioImportFieldLooks::CBioImportFieldLooks(const CBioImportCols& cols, const QStringList& headers)
    : m_idPosition(cols.Position(EBioImportColKind::AnimalId)), m_dates(cols.dateformat)
{
    for (const EBioImportColKind parent : {EBioImportColKind::SireId, EBioImportColKind::DamId}) {
        if (const qsizetype position = cols.Position(parent); position >= 0)
            m_parentPositions.append(position);
    }
    for (qsizetype position = 0; position < cols.columns.size(); ++position) {
        const QString heading = CmnCSVCellText(headers.value(position));
        const bool grandparent = BioImportFieldNamesAGrandparent(heading) && !HoldsANameWord(heading);
        if (cols.columns[position].kind == EBioImportColKind::UserField)
            m_columns.append(SColumn{
                .position = position, .grandparent = grandparent, .byLetters = grandparent && !HoldsAWord(heading)});
    }
}

void CBioImportFieldLooks::Add(const QStringList& row)
{
    if (m_columns.isEmpty())
        return; // a table without fields costs nothing
    ++m_rows;
    AddTheId(row);
    if (std::ranges::any_of(m_columns, &CBioImportFieldLooks::LooksForGrandparents))
        AddParents(row);
    for (SColumn& column : m_columns) {
        const QString cell = CmnCSVCellText(row.value(column.position));
        if (cell.isEmpty())
            continue;
        ++column.filled;
        const bool upperWanted = MayBeMissingWord(cell) || LooksFor(column, EBioImportFieldLook::SexWords) ||
                                 LooksFor(column, EBioImportFieldLook::RowIds);
        const QString upper = upperWanted ? cell.toUpper() : QString();
        for (const EBioImportFieldLook look : kLooks)
            Count(column, look, cell, upper);
        if (MissingWords().contains(upper) && column.missingWords++ == 0)
            column.firstMissingWord = cell;
    }
}

bool CBioImportFieldLooks::LooksFor(const SColumn& column, EBioImportFieldLook look)
{
    return !column.counts[int(look)].dropped;
}

void CBioImportFieldLooks::AddTheId(const QStringList& row)
{
    const auto namesRows = [](const SColumn& column) { return LooksFor(column, EBioImportFieldLook::RowIds); };
    if (!std::ranges::any_of(m_columns, namesRows))
        m_ids = {};
    else if (const QString id = CmnCSVCellText(row.value(m_idPosition)).toUpper(); !id.isEmpty()) {
        m_idCharacters |= CharacterKinds(id);
        m_ids.insert(id);
    }
}

void CBioImportFieldLooks::Count(SColumn& column, EBioImportFieldLook look, const QString& cell, const QString& upper)
{
    SCount& count = column.counts[int(look)];
    if (count.dropped)
        return;
    if (look == EBioImportFieldLook::RowIds)
        CountAsId(column, cell, upper);
    else if (Shows(look, cell, upper))
        ++count.cells;
    else if (look != EBioImportFieldLook::Dates || !IsWholeNumber(cell))
        ++count.misses; // a year or a count is no miss of the dates: a column of them may hold both
    // Once the misses are more than the few that nearly all allows, the look cannot hold.
    count.dropped = count.dropped || !NearlyAll(column.filled - count.misses + kFewestCells, column.filled);
    if (count.dropped && look == EBioImportFieldLook::RowIds)
        column.keys.clear();
}

void CBioImportFieldLooks::CountAsId(SColumn& column, const QString& cell, const QString& upper) const
{
    SCount& count = column.counts[int(EBioImportFieldLook::RowIds)];
    // A grandparent's column holds IDs or names by its heading, however long, but no measurement, such as a score
    // of -1.5.
    if (column.grandparent ? IsNumber(cell) && !IsWholeNumber(cell) : cell.size() > kLongestId)
        count.dropped = true;
    else if (column.grandparent)
        AddKey(column, cell, upper); // every animal that it names counts, with a row or without
    else if (IsNumber(cell) || (CharacterKinds(upper) & ~m_idCharacters))
        ++count.misses; // a number, or a kind of character that no ID so far holds, such as the spaces of a note
    else
        AddKey(column, cell, upper); // whether it names a row is known only once every row is read
}

bool CBioImportFieldLooks::Shows(EBioImportFieldLook look, const QString& cell, const QString& upper) const
{
    switch (look) {
    case EBioImportFieldLook::Dates: return !IsWholeNumber(cell) && !m_dates.Read(cell).date.IsEmpty();
    case EBioImportFieldLook::SexWords:
        return upper == u"M" || upper == u"F" || BioImportSexOfWord(upper) != EBioSex::Unknown;
    case EBioImportFieldLook::RowIds:
    case EBioImportFieldLook::MissingWords:
    case EBioImportFieldLook::GrandparentsWithoutRows: break;
    }
    return false;
}

void CBioImportFieldLooks::AddKey(SColumn& column, const QString& cell, const QString& upper) const
{
    SKey& key = column.keys[upper];
    if (key.cells++ == 0)
        key = {1, m_rows, cell};
}

bool CBioImportFieldLooks::LooksForGrandparents(const SColumn& column)
{
    return column.grandparent && LooksFor(column, EBioImportFieldLook::RowIds);
}

void CBioImportFieldLooks::AddParents(const QStringList& row)
{
    for (const qsizetype position : std::as_const(m_parentPositions)) {
        if (const QString parent = CmnCSVCellText(row.value(position)).toUpper(); !parent.isEmpty())
            m_parents.insert(parent);
    }
}

std::optional<SBioImportFieldLook> CBioImportFieldLooks::GrandparentsWithoutRows(const SColumn& column) const
{
    if (!LooksForGrandparents(column))
        return std::nullopt;
    SBioImportFieldLook look{column.position, EBioImportFieldLook::GrandparentsWithoutRows, 0, column.filled, {}};
    qint64 firstRow = std::numeric_limits<qint64>::max();
    for (const auto& [upper, key] : column.keys) {
        // A parent's cell makes an animal for it, with or without a row.
        if (m_ids.contains(upper) || m_parents.contains(upper))
            continue;
        ++look.cells;
        if (key.firstRow < firstRow)
            std::tie(firstRow, look.example) = std::pair(key.firstRow, key.written);
    }
    // Two letters may head other columns, such as DD the days: they name grandparents where most cells name rows.
    const bool mostWithRows = look.cells * 2 < qint64(column.keys.size());
    return look.cells > 0 && (!column.byLetters || mostWithRows) ? std::optional(look) : std::nullopt;
}

qint64 CBioImportFieldLooks::CellsNamingRows(const SColumn& column) const
{
    qint64 cells = 0;
    for (const auto& [key, count] : column.keys)
        cells += m_ids.contains(key) ? count.cells : 0;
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
        if (const std::optional<SBioImportFieldLook> grandparents = GrandparentsWithoutRows(column))
            looks.append(*grandparents);
    }
    return looks;
}
