#include "tableimport/decide/survey/cellevidence.h"
#include "foundation/textfiles/csvcell.h"

#include "foundation/text/fill.h"
#include "tableimport/decide/linking/parentslips.h"
#include "tableimport/lines/tablerecords.h"
#include "tableimport/words/headerwords.h"
#include "tableimport/words/unknownparents.h"

#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>

namespace {

using enum EBioImportColKind;

/// More different values than this are no sexes, and are not kept: a byte for each row is enough for the others.
constexpr qsizetype kMostSexValues = 8;
/// Of the cells that are no whole number, only so many are kept: enough for the words for unknown parents.
constexpr qsizetype kMostOtherCells = 8;

/// Of the whole numbers that are not written as plain digits, only so many are kept.
constexpr qsizetype kMostOtherlyWritten = 64;

/// Digits without a leading zero: a number as it is written in one way alone.
bool IsPlainNumber(QStringView key)
{
    return !key.isEmpty() && (key.size() == 1 || key.front() != u'0') &&
           std::all_of(key.begin(), key.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString Key(const QString& cell)
{
    return CmnCSVCellText(cell).toUpper();
}

} // namespace

CBioImportCellLinks::CBioImportCellLinks(const CBioImportCols& deduced, const QStringList& headers,
                                         bool headingsFindTheParents)
    : m_maleWords(deduced.MaleWords()), m_femaleWords(deduced.FemaleWords()),
      m_cellsOfRow(headers.isEmpty() ? deduced.columns.size() : headers.size()), m_deducedSex(deduced.Position(Sex))
{
    if (headingsFindTheParents)
        return;
    for (qsizetype i = 0; i < deduced.columns.size(); ++i) {
        const QString header = CmnCSVCellText(headers.value(i));
        m_names << BioImportQuotedColumnName(headers, i);
        m_headings << header.toUpper();
        SColumn column;
        column.position = i;
        // The IDs of a grandparent name rows too, but neither the column of the IDs nor a parent's.
        column.holdsKeys =
            !BioImportKindHoldsNoIds(deduced.columns[i].kind) && !BioImportHeadingNamesAGrandparent(header.toUpper());
        m_columns.append(column);
    }
}

void CBioImportCellLinks::SFewValues::Add(const QString& key, bool wholeRow)
{
    if (many)
        return;
    char value = 0;
    if (wholeRow && !key.isEmpty()) {
        qsizetype index = values.indexOf(key);
        if (index < 0) {
            index = values.size();
            values << key;
            rowsOfValue << 0;
        }
        ++rowsOfValue[index];
        value = char(index + 1);
    }
    many = values.size() > kMostSexValues;
    if (many) {
        values.clear();
        rowsOfValue.clear();
        valueOfRow.clear();
    } else {
        valueOfRow += value;
    }
}

QString CBioImportCellLinks::SFewValues::Of(qint32 row) const
{
    const int value = row < valueOfRow.size() ? valueOfRow[row] : 0;
    return value > 0 ? values.value(value - 1) : QString();
}

qint64 CBioImportCellLinks::SFewValues::RowsOf(const QString& value) const
{
    const qsizetype index = values.indexOf(value);
    return index < 0 ? 0 : rowsOfValue[index];
}

void CBioImportCellLinks::Add(const QStringList& row)
{
    const bool wholeRow = row.size() == m_cellsOfRow;
    m_rowKeys.resize(m_columns.size());
    for (SColumn& column : m_columns) {
        const QString key = Key(row.value(column.position));
        m_rowKeys[column.position] = column.holdsKeys ? key : QString();
        column.few.Add(key, wholeRow);
        if (!column.holdsKeys)
            continue;
        if (key.isEmpty()) {
            column.noneEmpty = false;
            continue;
        }
        column.keys.Add(key, m_rows);
        column.rowNumbers = column.rowNumbers && key == QString::number(m_rows + 1);
        // Once a few cells are known to be no whole numbers, the others need not be read as such.
        const bool seenEnough = !column.wholeNumbers && column.otherThanWhole.size() >= kMostOtherCells;
        if (seenEnough || IsPlainNumber(key))
            continue;
        if (!BioImportWholeNumber(key)) {
            column.wholeNumbers = false;
            if (column.otherThanWhole.size() < kMostOtherCells)
                column.otherThanWhole.insert(key);
        } else if (!column.manyOtherlyWritten) {
            column.otherlyWritten << key;
            column.manyOtherlyWritten = column.otherlyWritten.size() > kMostOtherlyWritten;
        }
    }
    NoteOwnParents(m_rowKeys);
    ++m_rows;
}

void CBioImportCellLinks::NoteOwnParents(const QStringList& keys)
{
    // Of two cells, one is the other's own parent by its slips only where one of them holds more than plain letters and
    // digits: each such cell is held against the others, whose hashes are made only where the row holds one.
    QVarLengthArray<qsizetype, 4> slipped;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (!BioImportHoldsNoSlips(keys[i]))
            slipped.append(i);
    }
    if (slipped.isEmpty())
        return;
    QVarLengthArray<size_t, 16> hashes(keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i)
        hashes[i] = keys[i].isEmpty() ? 0 : BioImportWithoutSlipsHash(keys[i]);
    const auto note = [&](qsizetype parent, qsizetype id) {
        if (BioImportIsIdButForSlips(keys[parent], keys[id]))
            m_ownParents.append({id, parent, keys[parent], keys[id]});
    };
    for (qsizetype i = 0; i < slipped.size(); ++i) {
        const qsizetype cell = slipped[i];
        for (qsizetype other = 0; other < keys.size(); ++other) {
            if (other == cell || hashes[other] == 0 || hashes[other] != hashes[cell])
                continue;
            // A pair of two such cells is weighed once, from the first of them.
            if (std::find(slipped.begin(), slipped.begin() + i, other) != slipped.begin() + i)
                continue;
            note(cell, other);
            note(other, cell);
        }
    }
}

bool CBioImportCellLinks::TakeFrom(const CBioImportCellLinks& pass)
{
    if (m_columns.size() != pass.m_columns.size() || m_deducedSex != pass.m_deducedSex)
        return false;
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        SColumn& column = m_columns[i];
        const SColumn& read = pass.m_columns[i];
        if (column.holdsKeys && !read.holdsKeys)
            return false;
        if (column.holdsKeys)
            column = read;
        else
            column.few = read.few;
    }
    m_rows = pass.m_rows;
    m_ownParents = pass.m_ownParents;
    return true;
}

const CBioImportCellLinks::SColumn* CBioImportCellLinks::Column(qsizetype position) const
{
    return position >= 0 && position < m_columns.size() ? &m_columns[position] : nullptr;
}

const CBioImportTextKeys* CBioImportCellLinks::KeysAt(qsizetype position) const
{
    const SColumn* column = Column(position);
    return column ? &column->keys : nullptr;
}

QString CBioImportCellLinks::FewValueOf(qsizetype position, qint32 row) const
{
    const SColumn* column = Column(position);
    return column ? column->few.Of(row) : QString();
}

std::optional<EBioSex> CBioImportCellLinks::SexOf(const QString& word) const
{
    if (const EBioSex sex = BioImportSexOfCell(word, m_maleWords, m_femaleWords); sex != EBioSex::Unknown)
        return sex;
    return {};
}

QSet<QString> CBioImportCellLinks::ValuesNamedBy(const SColumn& ids, const SColumn& values, const SColumn& parents)
{
    QSet<QString> named;
    parents.keys.ForEachMatch(ids.keys, [&](const CBioImportTextKeys::SKey&, const CBioImportTextKeys::SKey* row) {
        if (const QString value = row ? values.few.Of(row->row) : QString(); !value.isEmpty())
            named.insert(value);
        return true;
    });
    return named;
}

CBioImportCellLinks::SNamed CBioImportCellLinks::Named(const SColumn& ids, const SColumn& parents)
{
    SNamed named;
    parents.keys.ForEachMatch(ids.keys, [&](const CBioImportTextKeys::SKey& key, const CBioImportTextKeys::SKey* row) {
        if (row)
            named.cells += key.cells;
        else
            ++named.strangers;
        return true;
    });
    return named;
}

QString CBioImportCellLinks::ColumnName(qsizetype position) const
{
    return m_names.value(position);
}

bool CBioImportCellLinks::HeadingNamesARelativeOf(qsizetype position, qsizetype other) const
{
    constexpr qsizetype kLeastLetters = 3;
    const QString heading = m_headings.value(position);
    const QString otherHeading = m_headings.value(other);
    if (otherHeading.size() < kLeastLetters || heading.size() <= otherHeading.size() ||
        !std::ranges::all_of(otherHeading, [](QChar c) { return c.isLetter(); }))
        return false;
    static const QRegularExpression kWordStart("(?<!\\p{L})\\p{L}");
    for (auto match = kWordStart.globalMatch(heading); match.hasNext();) {
        if (QStringView(heading).mid(match.next().capturedStart()).startsWith(otherHeading))
            return true;
    }
    return false;
}

SBioImportStrangers CBioImportCellLinks::Strangers(const SLinks& links) const
{
    const SColumn* ids = Column(links.id);
    return ids ? BioImportStrangers(KeysAt(links.sire), KeysAt(links.dam), ids->keys) : SBioImportStrangers();
}

SBioImportParentCount CBioImportCellLinks::Parents(const SLinks& links, const QStringList& wordsForUnknown) const
{
    const SColumn* ids = Column(links.id);
    QStringList words;
    for (const QString& word : wordsForUnknown)
        words << Key(word);
    const CBioImportTextKeys noRows;
    const CBioImportTextKeys& rows = ids ? ids->keys : noRows;
    SBioImportParentCount count = BioImportParentCount(KeysAt(links.sire), KeysAt(links.dam), rows, words);
    if (count.ofRows < count.all)
        count.ofRows += ParentsOfRowsWrittenOtherwise(links, rows, words);
    return count;
}

qsizetype CBioImportCellLinks::ParentsOfRowsWrittenOtherwise(const SLinks& links, const CBioImportTextKeys& rows,
                                                             const QStringList& words) const
{
    // As the import links them: a parent that names no row as written may name one otherwise.
    QSet<QString> texts;
    for (const qsizetype position : {links.sire, links.dam}) {
        const CBioImportTextKeys* parents = KeysAt(position);
        if (!parents)
            continue;
        for (const CBioImportTextKeys::SKey& key : parents->Keys()) {
            const QStringView text = parents->Text(key);
            if (!rows.Contains(text) && !words.contains(text) && !BioImportSaysParentIsUnknown(text))
                texts.insert(text.toString());
        }
    }
    QList<std::pair<QString, QString>> parents;
    for (const QString& text : std::as_const(texts))
        parents.emplaceBack(text, text);
    const auto isRow = [&rows](const QString& id) { return rows.Contains(id); };
    const auto addRows = [&rows](TBioImportRowsWithoutSlips<QString>& slipped) {
        for (const CBioImportTextKeys::SKey& key : rows.Keys())
            slipped.Add(rows.Text(key), rows.Text(key).toString());
    };
    return BioImportRowsNamedOtherwise(
               parents, false, isRow, addRows,
               [&](const QString& parent, const QString& row) { return NamesItsOwnRow(links, parent, row); })
        .size();
}

bool CBioImportCellLinks::NamesItsOwnRow(const SLinks& links, const QString& parent, const QString& row) const
{
    return std::ranges::any_of(m_ownParents, [&](const SOwnParent& own) {
        return own.id == links.id && (own.parent == links.sire || own.parent == links.dam) && own.cell == parent &&
               own.ofId == row;
    });
}

bool CBioImportCellLinks::AreIntegersBesides(const SLinks& links, const QStringList& words) const
{
    QSet<QString> known;
    for (const QString& word : words)
        known.insert(Key(word));
    return std::ranges::all_of(QList{links.id, links.sire, links.dam}, [&](qsizetype position) {
        const SColumn* column = Column(position);
        return column && (column->wholeNumbers ||
                          (column->otherThanWhole.size() < kMostOtherCells &&
                           std::ranges::all_of(column->otherThanWhole,
                                               [&](const QString& cell) { return known.contains(cell); })));
    });
}

QStringList CBioImportCellLinks::NumberTwins(const SLinks& links) const
{
    const SColumn* ids = Column(links.id);
    if (!ids || ids->otherlyWritten.isEmpty())
        return {};
    QList<std::pair<qint64, QString>> numbers;
    if (ids->manyOtherlyWritten) {
        for (const CBioImportTextKeys::SKey& key : ids->keys.Keys()) {
            const QString text = ids->keys.Text(key).toString();
            if (const std::optional<qint64> number = BioImportWholeNumber(text))
                numbers.append({*number, text});
        }
    } else {
        for (const QString& text : ids->otherlyWritten) {
            const qint64 number = BioImportWholeNumber(text).value_or(0);
            numbers.append({number, text});
            if (const QString plain = QString::number(number); ids->keys.Contains(plain))
                numbers.append({number, plain});
        }
    }
    std::ranges::sort(numbers);
    const auto twin = std::ranges::adjacent_find(
        numbers, [](const auto& a, const auto& b) { return a.first == b.first && a.second != b.second; });
    return twin == numbers.end() ? QStringList() : QStringList{twin->second, std::next(twin)->second};
}

QSet<QString> CBioImportCellLinks::SexCellsNamedBy(const SLinks& links, qsizetype position) const
{
    const SColumn* ids = Column(links.id);
    const SColumn* sexes = Column(links.sex);
    const SColumn* parents = Column(position);
    return ids && sexes && parents ? ValuesNamedBy(*ids, *sexes, *parents) : QSet<QString>();
}

bool CBioImportCellLinks::NamesRow(const SLinks& links, const QString& cell) const
{
    const SColumn* ids = Column(links.id);
    return ids && ids->keys.Contains(Key(cell));
}

qint64 CBioImportCellLinks::RowsOfSexCell(const SLinks& links, const QString& cell) const
{
    const SColumn* sexes = Column(links.sex);
    return sexes ? sexes->few.RowsOf(cell) : 0;
}

QStringList CBioImportCellLinks::SexCells(const SLinks& links) const
{
    const SColumn* sexes = Column(links.sex);
    return sexes ? sexes->few.values : QStringList();
}

bool CBioImportCellLinks::NamesRowsAsAnAncestryList(qsizetype ids, qsizetype parents) const
{
    const SColumn* idColumn = Column(ids);
    const SColumn* parentColumn = Column(parents);
    if (!idColumn || !parentColumn || !IdCandidate(*idColumn))
        return false;
    const SNamed named = Named(*idColumn, *parentColumn);
    return named.cells > 0 && named.strangers <= named.cells;
}

bool CBioImportCellLinks::IdsAreRowNumbers(const SLinks& links) const
{
    const SColumn* ids = Column(links.id);
    return ids && ids->rowNumbers;
}
