#include "tableimport/columns/celllinks.h"

#include "breeding/terminology.h"
#include "foundation/text/fill.h"
#include "tableimport/columns/headerwords.h"
#include "tableimport/tablerecords.h"

namespace {

using enum EBioImportColKind;

/// More different values than this are no sexes.
constexpr qsizetype kMostSexValues = 8;
/// Where no value is a sex word, more codes than this are no sexes, but some other matter written into the column.
constexpr qsizetype kMostSexCodes = 4;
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
    return cell.trimmed().toUpper();
}

} // namespace

CBioImportCellLinks::CBioImportCellLinks(const CBioImportCols& deduced, const QStringList& headers)
    : m_maleWords(deduced.MaleWords()), m_femaleWords(deduced.FemaleWords()),
      m_cellsOfRow(headers.isEmpty() ? deduced.columns.size() : headers.size()), m_deducedSex(deduced.Position(Sex))
{
    if (!headers.isEmpty() && BioImportHeadingsFindTheParents(headers))
        return;
    for (qsizetype i = 0; i < deduced.columns.size(); ++i) {
        const QString header = headers.value(i).trimmed();
        m_names << (header.isEmpty() ? CmnFill("Col %1", i + 1) : '\'' + header + '\'');
        SColumn column;
        column.position = i;
        column.holdsKeys = !BioImportKindHoldsNoIds(deduced.columns[i].kind);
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

void CBioImportCellLinks::Add(const QStringList& row)
{
    m_decision.reset();
    m_sexPosition.reset();
    const bool wholeRow = row.size() == m_cellsOfRow;
    for (SColumn& column : m_columns) {
        const QString key = Key(row.value(column.position));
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
    ++m_rows;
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

qsizetype CBioImportCellLinks::SexPosition() const
{
    if (!m_sexPosition)
        m_sexPosition = FindSexPosition();
    return *m_sexPosition;
}

qsizetype CBioImportCellLinks::FindSexPosition() const
{
    if (m_deducedSex >= 0)
        return m_deducedSex;
    for (const SColumn& column : m_columns) {
        const bool hasSexWord = std::ranges::any_of(column.few.values, [this](const QString& value) {
            return m_maleWords.contains(value) || m_femaleWords.contains(value);
        });
        if (!column.few.many && hasSexWord && !IdCandidate(column))
            return column.position;
    }
    return -1;
}

std::optional<EBioSex> CBioImportCellLinks::SexOf(const QString& word) const
{
    if (m_maleWords.contains(word))
        return EBioSex::Male;
    if (m_femaleWords.contains(word))
        return EBioSex::Female;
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

QList<const CBioImportCellLinks::SColumn*> CBioImportCellLinks::ParentCandidates() const
{
    QList<const SColumn*> candidates;
    const qsizetype sexPosition = SexPosition();
    for (const SColumn& column : m_columns) {
        if (!IdCandidate(column) && !column.keys.IsEmpty() && column.position != sexPosition)
            candidates << &column;
    }
    return candidates;
}

QList<const CBioImportCellLinks::SColumn*> CBioImportCellLinks::ParentsOf(const SColumn& ids,
                                                                          const QList<const SColumn*>& candidates)
{
    QList<const SColumn*> parents;
    for (const SColumn* column : candidates) {
        // Few stud animals may sire many rows, and a parent that the table holds no row of, or a word for an unknown
        // parent, may stand here and there.
        if (const SNamed named = Named(ids, *column); named.cells > 0 && 3 * named.strangers <= named.cells)
            parents << column;
    }
    return parents;
}

CBioImportCellLinks::SSexes CBioImportCellLinks::SexesNamed(const SColumn& ids, const SColumn& parents) const
{
    SSexes sexes;
    const SColumn* sexColumn = Column(SexPosition());
    if (!sexColumn)
        return sexes;
    for (const QString& word : ValuesNamedBy(ids, *sexColumn, parents)) {
        const std::optional<EBioSex> sex = SexOf(word);
        sexes.males = sexes.males || sex == EBioSex::Male;
        sexes.females = sexes.females || sex == EBioSex::Female;
    }
    return sexes;
}

CBioImportCellLinks::SDecision CBioImportCellLinks::DecideFor(const SColumn& ids,
                                                              const QList<const SColumn*>& parents) const
{
    const QString idName = ColumnName(ids.position);
    if (parents.isEmpty())
        return {{}, CmnFill("no column names rows of %1", idName)};
    if (parents.size() == 1)
        return {{}, CmnFill("only %1 names rows of %2", ColumnName(parents.first()->position), idName)};
    QList<qsizetype> males, females, neither;
    QStringList names;
    for (const SColumn* column : parents) {
        const SSexes sexes = SexesNamed(ids, *column);
        if (sexes.males && !sexes.females)
            males << column->position;
        else if (sexes.females && !sexes.males)
            females << column->position;
        else if (!sexes.males && !sexes.females)
            neither << column->position;
        names << ColumnName(column->position);
    }
    using enum EBasis;
    if (males.size() == 1 && females.size() == 1)
        return {SLinks{ids.position, males.first(), females.first(), Sexes}, {}};
    // One column names males, and the other rows of no known sex, as where the dams are written in a word of another
    // language.
    if (males.size() == 1 && females.isEmpty() && neither.size() == 1)
        return {SLinks{ids.position, males.first(), neither.first(), Sexes}, {}};
    if (females.size() == 1 && males.isEmpty() && neither.size() == 1)
        return {SLinks{ids.position, neither.first(), females.first(), Sexes}, {}};
    // Where no row has a sex word, the first two columns are the parents', as a table without sexes writes them.
    if (neither.size() == parents.size())
        return {SLinks{ids.position, parents[0]->position, parents[1]->position, Order}, {}};
    return {{},
            CmnFill(parents.size() == 2 ? "%1 name rows of %2, but the sexes of those rows do not show which holds "
                                          "the %3 and which the %4"
                                        : "%1 name rows of %2, and the sexes of those rows do not show which two "
                                          "hold the %3 and the %4",
                    BioImportListed(names), idName,
                    BioTerm(EBioTerm::Sire, EBioTermFlag::Plural | EBioTermFlag::LowerCase),
                    BioTerm(EBioTerm::Dam, EBioTermFlag::Plural | EBioTermFlag::LowerCase))};
}

CBioImportCellLinks::SDecision CBioImportCellLinks::Decide() const
{
    if (!m_decision)
        m_decision = DecideOnce();
    return *m_decision;
}

qsizetype CBioImportCellLinks::CodesPosition(const SColumn& ids, qsizetype sire, qsizetype dam) const
{
    for (const SColumn& column : m_columns) {
        const qsizetype position = column.position;
        // Sexes are a few values, each written by several rows, not one of each row.
        const bool fewCodes = !column.few.many && column.few.values.size() >= 2 &&
                              column.few.values.size() <= kMostSexCodes &&
                              std::ranges::all_of(column.few.rowsOfValue, [](qint64 rows) { return rows > 1; });
        if (position == ids.position || position == sire || position == dam || IdCandidate(column) || !fewCodes)
            continue;
        const QSet<QString> ofSires = ValuesNamedBy(ids, column, *Column(sire));
        const QSet<QString> ofDams = ValuesNamedBy(ids, column, *Column(dam));
        if (!ofSires.isEmpty() && !ofDams.isEmpty() && !ofSires.intersects(ofDams) &&
            WrittenByMostRows(column.few, ofSires + ofDams))
            return position;
    }
    return -1;
}

bool CBioImportCellLinks::WrittenByMostRows(const SFewValues& few, const QSet<QString>& values) const
{
    qint64 rows = 0;
    for (qsizetype i = 0; i < few.values.size(); ++i)
        rows += values.contains(few.values[i]) ? few.rowsOfValue[i] : 0;
    return 2 * rows > m_rows;
}

CBioImportCellLinks::SDecision CBioImportCellLinks::DecideOnce() const
{
    SDecision best{{}, "no column holds a different value in every row"};
    qsizetype mostParents = -1;
    const QList<const SColumn*> parentCandidates = ParentCandidates();
    for (const SColumn& column : m_columns) {
        if (!IdCandidate(column))
            continue;
        const QList<const SColumn*> parents = ParentsOf(column, parentCandidates);
        SDecision decision = DecideFor(column, parents);
        if (SLinks* links = decision.links ? &*decision.links : nullptr) {
            links->sex = SexPosition() >= 0 ? SexPosition() : CodesPosition(column, links->sire, links->dam);
            return decision;
        }
        if (parents.size() > mostParents) {
            mostParents = parents.size();
            best = decision;
        }
    }
    return best;
}

QString CBioImportCellLinks::ColumnName(qsizetype position) const
{
    return m_names.value(position);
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
    return BioImportParentCount(KeysAt(links.sire), KeysAt(links.dam), ids ? ids->keys : noRows, words);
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
    const qsizetype index = sexes ? sexes->few.values.indexOf(cell) : -1;
    return index < 0 ? 0 : sexes->few.rowsOfValue[index];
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
