#include "tableimport/tell/contradictions.h"

#include "foundation/textfiles/csvcell.h"
#include "tableimport/words/unknownparents.h"

#include <numeric>
#include <optional>
#include <vector>

namespace {

using enum EBioImportColKind;
using SKey = CBioImportTextKeys::SKey;

/// A few parents of the other sex, or named on both sides, are slips of the pen; more than one in so many is a column
/// that names other animals than it is taken for, or two columns that the table swaps from row to row.
constexpr qsizetype kContraryShare = 10;
/// Fewer than so many are slips of the pen, however small the table.
constexpr qsizetype kLeastContrary = 5;
/// An outside stud rarely sires more than one row in so many; a sex word or a cell of another kind taken for a parent
/// names more, and where a stud does, one question is cheap.
constexpr qint64 kHerdShare = 4;
/// A small table's outside stud may well sire so many.
constexpr qint64 kLeastHerdOffspring = 20;

bool IsTooMany(const SBioImportContradictions::SCount& count)
{
    return count.count >= kLeastContrary && count.count * kContraryShare > count.of;
}

/// A parent without a row that stands on both sides of so many rows is no animal, but a mark for an unknown parent of
/// a kind that the words for unknown do not know.
bool StandsOnBothSides(const SBioImportParentUse& parent)
{
    return parent.cellsAsSire >= kLeastContrary && parent.cellsAsDam >= kLeastContrary;
}

bool IsParentOfAHerd(const SBioImportContradictions& contradictions)
{
    const SBioImportParentUse& parent = contradictions.herdParent;
    const qint64 offspring = BioImportOffspring(parent);
    return !parent.hasRow && offspring >= kLeastHerdOffspring &&
           (offspring * kHerdShare > contradictions.rows || StandsOnBothSides(parent));
}

/// The parent stands on both sides where the other does not, or else names as many rows as the other, or more, first:
/// the count takes it for the parent of the herd in place of the other.
bool NamesTheHerdBefore(const SBioImportParentUse& parent, const SBioImportParentUse& other)
{
    if (StandsOnBothSides(parent) != StandsOnBothSides(other))
        return StandsOnBothSides(parent);
    const qint64 offspring = BioImportOffspring(parent);
    const qint64 otherOffspring = BioImportOffspring(other);
    const int firstLine = BioImportEarlierLine(parent.firstLineAsSire, parent.firstLineAsDam);
    const int otherFirstLine = BioImportEarlierLine(other.firstLineAsSire, other.firstLineAsDam);
    return offspring > otherOffspring ||
           (offspring == otherOffspring && BioImportEarlierLine(firstLine, otherFirstLine) == firstLine);
}

/// The same, where the parents come in the order of their keys, the sires first and then the dams alone: of two that
/// name as many rows first, the later.
bool NamesTheHerdInKeyOrder(const SBioImportParentUse& parent, const SBioImportParentUse& other)
{
    if (!NamesTheHerdBefore(parent, other))
        return false;
    if (!NamesTheHerdBefore(other, parent))
        return true;
    const bool damAlone = parent.cellsAsSire == 0;
    const bool otherDamAlone = other.cellsAsSire == 0;
    return damAlone != otherDamAlone ? damAlone : parent.key > other.key;
}

void Count(SBioImportContradictions::SCount& count, bool contrary, int line)
{
    ++count.of;
    if (contrary) {
        ++count.count;
        count.firstLine = BioImportEarlierLine(count.firstLine, line);
    }
}

/// One different ID of a column, by the key under which the import compares IDs.
struct SCell
{
    size_t key = 0;
    qint32 row = 0; ///< The first that holds it.
    qint32 cells = 0;
};

/// Sorts by key alone, keeping the order of those of one key. The keys are hashes, spread evenly: one pass puts them
/// into buckets by their top bits, so that each bucket, of a few, sorts in the cache, as a million rows need.
template<typename T>
void SortByKey(QList<T>& items)
{
    constexpr int kBucketBits = 16;
    constexpr int kShift = 64 - kBucketBits;
    std::vector<qsizetype> starts((size_t(1) << kBucketBits) + 1);
    for (const T& item : std::as_const(items))
        ++starts[(item.key >> kShift) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    QList<T> sorted(items.size());
    std::vector<qsizetype> next(starts.begin(), starts.end() - 1);
    for (const T& item : std::as_const(items))
        sorted[next[item.key >> kShift]++] = item;
    for (size_t bucket = 0; bucket + 1 < starts.size(); ++bucket) {
        std::stable_sort(sorted.begin() + starts[bucket], sorted.begin() + starts[bucket + 1],
                         [](const T& x, const T& y) { return x.key < y.key; });
    }
    items = std::move(sorted);
}

/// Keeps each key once, with its first row and the number of its cells; the cells come sorted by key.
QList<SCell> Merged(const QList<SCell>& cells)
{
    QList<SCell> merged;
    for (const SCell& cell : cells) {
        if (merged.isEmpty() || merged.last().key != cell.key) {
            merged.append(cell);
            continue;
        }
        SCell& same = merged.last();
        same.cells += cell.cells;
        same.row = std::min(same.row, cell.row);
    }
    return merged;
}

/// Those that the cells kept of every column, where they decide the columns; "7" and "7.0" are one ID where the IDs
/// are numbers.
QList<SCell> CellsOf(const CBioImportTextKeys& keys)
{
    QList<SCell> cells;
    cells.reserve(keys.Size());
    for (const SKey& key : keys.Keys())
        cells.append({BioImportLinkKey(keys.Text(key)), key.row, key.cells});
    SortByKey(cells);
    return Merged(cells);
}

/// A column of the table's ID cells.
enum class EIdColumn { Id, Sire, Dam };

/// Those of one column of the table's ID cells.
QList<SCell> CellsOf(const CBioImportIdCells& ids, EIdColumn column)
{
    QList<SCell> cells;
    const auto add = [&cells](size_t hash, SBioImportIdCellsAt at) {
        if (at.cells > 0)
            cells.append({hash, at.first, at.cells});
    };
    if (column == EIdColumn::Id) {
        ids.ForEachRowCells(add);
    } else {
        ids.ForEachParentCells([&](size_t hash, SBioImportIdCellsAt asSire, SBioImportIdCellsAt asDam,
                                   SBioImportIdCellsAt) { add(hash, column == EIdColumn::Sire ? asSire : asDam); });
    }
    SortByKey(cells);
    return Merged(cells);
}

/// The columns take the parents where the deduction did, whose parents the table's ID cells know.
bool ParentsAsDeduced(const SBioImportTableFacts& facts, const CBioImportCols& cols)
{
    return cols.Position(SireId) == facts.deduced.Position(SireId) &&
           cols.Position(DamId) == facts.deduced.Position(DamId);
}

/// The table's ID cells that read the parents where the columns take them, where the header words find the parents.
const CBioImportIdCells* ParentIdCells(const SBioImportTableFacts& facts, const CBioImportCols& cols)
{
    if (facts.cellLinks.Gathers())
        return nullptr;
    if (ParentsAsDeduced(facts, cols))
        return &facts.idCells;
    const QList<qsizetype> parents = {cols.Position(SireId), cols.Position(DamId)};
    if (facts.headerNames && parents == facts.headerNames->parentPositions)
        return &facts.headerNames->IdCells(facts.idCells);
    return nullptr;
}

/// The table's ID cells that read the column, and which of their columns it is there.
std::optional<std::pair<const CBioImportIdCells*, EIdColumn>> IdCellsAt(const SBioImportTableFacts& facts,
                                                                        qsizetype position)
{
    using enum EIdColumn;
    if (position == facts.idPosition)
        return std::pair(&facts.idCells, Id);
    if (position == facts.deduced.Position(SireId))
        return std::pair(&facts.idCells, Sire);
    if (position == facts.deduced.Position(DamId))
        return std::pair(&facts.idCells, Dam);
    if (const CBioImportHeaderNames* header = facts.headerNames ? &*facts.headerNames : nullptr) {
        for (const auto& [parent, column] : {std::pair(0, Sire), {1, Dam}}) {
            if (position == header->parentPositions[parent])
                return std::pair(&header->IdCells(facts.idCells), column);
        }
    }
    return {};
}

/// The texts that the facts keep of every cell of the column, where they keep no keys of it: of every column where the
/// cells decide the columns, or else of the columns of names that the cells prove.
const CBioImportTextKeys* TextKeysAt(const SBioImportTableFacts& facts, qsizetype position)
{
    if (facts.cellLinks.Gathers())
        return facts.cellLinks.KeysAt(position);
    return facts.namedParents ? facts.namedParents->KeysAt(position) : nullptr;
}

/// The different IDs of one column, sorted by their keys, each with its first row and the number of its cells. The
/// column of names that the header words find is kept for each row in the order of the rows, and sorted as the
/// numbers of its rows alone, a quarter of the memory of a copy of every cell.
class CColumnCells
{
public:
    CColumnCells(const SBioImportTableFacts& facts, qsizetype position)
    {
        if (position < 0)
            return;
        if (facts.cellLinks.Gathers()) {
            if (const CBioImportTextKeys* keys = facts.cellLinks.KeysAt(position))
                m_cells = CellsOf(*keys);
        } else if (const QList<size_t>* keys = facts.linkCells.KeysAt(position)) {
            m_keys = keys;
            SortRows();
        } else if (const auto ids = IdCellsAt(facts, position)) {
            m_cells = CellsOf(*ids->first, ids->second);
        } else if (const CBioImportTextKeys* texts = TextKeysAt(facts, position)) {
            m_cells = CellsOf(*texts);
        }
    }

    /// Hands each different ID to the visitor, in the order of their keys.
    template<typename Visit>
    void ForEach(Visit visit) const
    {
        if (!m_keys) {
            for (const SCell& cell : m_cells)
                visit(cell);
            return;
        }
        for (qsizetype first = 0; first < m_rows.size();) {
            const size_t key = KeyOf(m_rows[first]);
            qsizetype end = first + 1;
            while (end < m_rows.size() && KeyOf(m_rows[end]) == key)
                ++end;
            visit(SCell{key, m_rows[first], qint32(end - first)});
            first = end;
        }
    }

    std::optional<SCell> Find(size_t key) const
    {
        if (!m_keys) {
            const auto found = std::ranges::lower_bound(m_cells, key, {}, &SCell::key);
            return found != m_cells.cend() && found->key == key ? std::optional(*found) : std::nullopt;
        }
        const auto keyOf = [this](qint32 row) { return KeyOf(row); };
        const auto [first, end] = std::ranges::equal_range(m_rows, key, {}, keyOf);
        return first == end ? std::nullopt : std::optional(SCell{key, *first, qint32(end - first)});
    }

private:
    size_t KeyOf(qint32 row) const { return (*m_keys)[row]; }

    /// The rows of the cells but for the empty ones, sorted by key as SortByKey sorts, which keeps the rows of one key
    /// in their order.
    void SortRows()
    {
        constexpr int kBucketBits = 16;
        constexpr int kShift = 64 - kBucketBits;
        const QList<size_t>& keys = *m_keys;
        std::vector<qsizetype> starts((size_t(1) << kBucketBits) + 1);
        for (const size_t key : keys) {
            if (key != 0)
                ++starts[(key >> kShift) + 1];
        }
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        m_rows.resize(starts.back());
        std::vector<qsizetype> next(starts.begin(), starts.end() - 1);
        for (qint32 row = 0; row < keys.size(); ++row) {
            if (keys[row] != 0)
                m_rows[next[keys[row] >> kShift]++] = row;
        }
        for (size_t bucket = 0; bucket + 1 < starts.size(); ++bucket) {
            std::stable_sort(m_rows.begin() + starts[bucket], m_rows.begin() + starts[bucket + 1],
                             [&keys](qint32 x, qint32 y) { return keys[x] < keys[y]; });
        }
    }

    QList<SCell> m_cells;
    const QList<size_t>* m_keys = nullptr;
    QList<qint32> m_rows;
};

/// The ID cells of the parents as the header names them, which keep their spelling.
const CBioImportIdCells* SpeltParents(const SBioImportTableFacts& facts, const CBioImportCols& cols)
{
    if (facts.headerNames) {
        const CBioImportHeaderNames& header = *facts.headerNames;
        const bool named = header.parentPositions == QList<qsizetype>{cols.Position(SireId), cols.Position(DamId)};
        return named ? &header.IdCells(facts.idCells) : nullptr;
    }
    return ParentsAsDeduced(facts, cols) ? &facts.idCells : nullptr;
}

/// The parent as the file first writes it, where the cells that the page weighed keep its spelling.
void SpellAsTheFile(const SBioImportTableFacts& facts, const CBioImportCols& cols, SBioImportParentUse& parent)
{
    if (parent.key == 0)
        return;
    if (const CBioImportIdCells* spelt = SpeltParents(facts, cols)) {
        spelt->ForEachParent([&parent](const SBioImportParent& candidate) {
            if (candidate.hash != parent.key)
                return true;
            parent.written = candidate.written;
            return false;
        });
        return;
    }
    // Where the cells decide the columns, which keep their texts in upper case, or prove the columns of names.
    for (const qsizetype position : {cols.Position(SireId), cols.Position(DamId)}) {
        const CBioImportTextKeys* keys = TextKeysAt(facts, position);
        for (const SKey& key : keys ? keys->Keys() : QList<SKey>()) {
            if (parent.written.isEmpty() && BioImportLinkKey(keys->Text(key)) == parent.key)
                parent.written = keys->Text(key).toString();
        }
    }
}

/// Hands over the parents of the table, as the columns link them, one different parent at a time. Where the table's ID
/// cells read the parents, as they mostly do, those give each parent with its cells, and the rows of their IDs where
/// they read those too; otherwise each column gives its different IDs.
class CTableParents
{
public:
    CTableParents(const SBioImportTableFacts& facts, const CBioImportCols& cols)
        : m_facts(facts), m_parentIds(ParentIdCells(facts, cols)),
          m_idsOfParents(m_parentIds && !m_parentIds->KnowsRowsByKeysAlone() &&
                         cols.Position(AnimalId) == facts.idPosition),
          // Only where the same cells give the rows' IDs; the cells of the names, and the keys of other columns,
          // compare numbers by their value and texts without case.
          m_compare(m_idsOfParents ? cols.IdCompare() : EBioImportIdCompare::Numbers),
          m_ids(facts, m_idsOfParents ? -1 : cols.Position(AnimalId)),
          m_sires(facts, m_parentIds ? -1 : cols.Position(SireId)),
          m_dams(facts, m_parentIds ? -1 : cols.Position(DamId)),
          m_rowsAsBoth(m_parentIds ? m_parentIds->RowsNamingAsBoth(m_compare) : QHash<size_t, qint64>()),
          m_sexPosition(cols.Position(Sex)), m_male(cols.MaleWords()), m_female(cols.FemaleWords())
    {
        QStringList words = cols.NullIds();
        if (const CBioImportCols::CElt* ids = cols.Find(AnimalId); ids && BioImportZeroIsNull(words, ids->dataType))
            words << QStringLiteral("0");
        for (const QString& word : std::as_const(words))
            m_words.insert(AsTexts() ? CBioImportIdCells::KeyHash(word, m_compare) : BioImportLinkKey(word));
    }

    /// The parents are compared as texts, "007" apart from 7, as the table's ID cells read them.
    bool AsTexts() const { return m_compare != EBioImportIdCompare::Numbers; }
    /// The parent of that key as its cells spell it, where they are compared as texts.
    QString SpeltAsTexts(size_t key) const { return AsTexts() ? m_parentIds->ParentSpelt(key, m_compare) : QString(); }

    void AddTo(CBioImportContradictionCount& count) const
    {
        // Of the parents that name as many rows first, the count takes the last it is handed: it is handed the one
        // that the order of the keys would hand it last, after the others, whatever their order.
        const qsizetype herdParent = HerdParent();
        std::optional<SBioImportParentUse> last;
        qsizetype index = 0;
        ForEach([&](const SBioImportParentUse& use) {
            if (index++ == herdParent)
                last = use;
            else
                count.Add(use);
        });
        if (last)
            count.Add(*last);
    }

private:
    template<typename Visit>
    void ForEach(Visit visit) const
    {
        if (m_parentIds) {
            const auto visitParent = [&](size_t hash, SBioImportIdCellsAt asSire, SBioImportIdCellsAt asDam,
                                         SBioImportIdCellsAt asRow) {
                if (m_words.contains(hash))
                    return;
                SBioImportParentUse use = m_idsOfParents ? Use(hash, asRow) : Use(hash, m_ids.Find(hash));
                if (asSire.cells > 0)
                    AddSide(use, {hash, asSire.first, asSire.cells}, true);
                if (asDam.cells > 0)
                    AddSide(use, {hash, asDam.first, asDam.cells}, false);
                use.rowsAsBoth = m_rowsAsBoth.value(hash);
                visit(use);
            };
            m_parentIds->ForEachParentCells(visitParent, m_compare);
            return;
        }
        m_sires.ForEach([this, &visit](const SCell& sire) {
            if (m_words.contains(sire.key))
                return;
            SBioImportParentUse use = Use(sire.key, m_ids.Find(sire.key));
            AddSide(use, sire, true);
            if (const std::optional<SCell> dam = m_dams.Find(sire.key))
                AddSide(use, *dam, false);
            visit(use);
        });
        m_dams.ForEach([this, &visit](const SCell& dam) {
            if (m_words.contains(dam.key) || m_sires.Find(dam.key))
                return;
            SBioImportParentUse use = Use(dam.key, m_ids.Find(dam.key));
            AddSide(use, dam, false);
            visit(use);
        });
    }

    /// Of the parents as ForEach hands them over, counted from 0, the one that the count would take for the parent of
    /// the herd if they came in the order of their keys, the sires first and then the dams alone; -1 for none.
    qsizetype HerdParent() const
    {
        std::optional<SBioImportParentUse> herd;
        qsizetype found = -1;
        qsizetype index = 0;
        ForEach([&](const SBioImportParentUse& use) {
            if (!use.hasRow && (!herd || NamesTheHerdInKeyOrder(use, *herd))) {
                herd = use;
                found = index;
            }
            ++index;
        });
        return found;
    }

    SBioImportParentUse Use(size_t key, const std::optional<SCell>& row) const
    {
        return Use(key, row ? SBioImportIdCellsAt{row->row, row->cells} : SBioImportIdCellsAt());
    }

    SBioImportParentUse Use(size_t key, SBioImportIdCellsAt row) const
    {
        SBioImportParentUse use;
        use.key = key;
        if (row.cells > 0) {
            use.hasRow = true;
            use.sexOfRow = SexOf(row.first);
        }
        return use;
    }

    void AddSide(SBioImportParentUse& use, const SCell& cell, bool sire) const
    {
        (sire ? use.cellsAsSire : use.cellsAsDam) = cell.cells;
        (sire ? use.firstLineAsSire : use.firstLineAsDam) = m_facts.linkCells.LineOf(cell.row);
    }

    std::optional<EBioSex> SexOf(qint32 row) const
    {
        if (m_sexPosition < 0)
            return {};
        const QString cell = m_facts.cellLinks.Gathers() ? m_facts.cellLinks.FewValueOf(m_sexPosition, row)
                                                         : m_facts.linkCells.SexCellOf(row);
        if (const EBioSex sex = BioImportSexOfCell(cell, m_male, m_female); sex != EBioSex::Unknown)
            return sex;
        return {};
    }

    const SBioImportTableFacts& m_facts;
    /// Where they read the parents where the columns take them, and perhaps the IDs too.
    const CBioImportIdCells* m_parentIds;
    const bool m_idsOfParents;
    const EBioImportIdCompare m_compare;
    const CColumnCells m_ids;
    const CColumnCells m_sires;
    const CColumnCells m_dams;
    const QHash<size_t, qint64> m_rowsAsBoth;
    qsizetype m_sexPosition;
    QStringList m_male;
    QStringList m_female;
    QSet<size_t> m_words;
};

} // namespace

void CBioImportContradictionCount::Add(const SBioImportParentUse& parent)
{
    const bool sire = parent.cellsAsSire > 0, dam = parent.cellsAsDam > 0;
    if (sire && parent.hasRow)
        Count(m_counts.femaleSires, parent.sexOfRow == EBioSex::Female, parent.firstLineAsSire);
    if (dam && parent.hasRow)
        Count(m_counts.maleDams, parent.sexOfRow == EBioSex::Male, parent.firstLineAsDam);
    if (sire)
        Count(m_counts.siresAlsoDams, dam, std::max(parent.firstLineAsSire, parent.firstLineAsDam));
    // Of two that name as many rows, the first named, so that the page and the import name the same.
    if (!parent.hasRow && NamesTheHerdBefore(parent, m_counts.herdParent))
        m_counts.herdParent = parent;
}

void CBioImportContradictionCount::AddOwnParent(int line)
{
    if (m_counts.ownParents.count++ == 0)
        m_counts.ownParents.firstLine = line;
}

SBioImportContradictions CBioImportContradictionCount::Result(qint64 rows) const
{
    SBioImportContradictions result = m_counts;
    result.rows = rows;
    result.ownParents.of = rows;
    return result;
}

SBioImportContradictions BioImportContradictions(const SBioImportTableFacts& facts, const CBioImportCols& cols)
{
    CBioImportContradictionCount count;
    std::optional<CTableParents> parents;
    if (cols.Find(AnimalId) && cols.Find(SireId) && cols.Find(DamId)) {
        parents.emplace(facts, cols);
        parents->AddTo(count);
    }
    // The import drops the rows without an ID (or with the one that stands for none), and those that repeat an
    // earlier row's ID, before it links, and counts the rows that it keeps.
    const CBioImportCols::CElt* ids = cols.Find(AnimalId);
    const bool idsAsRead = ids && facts.idCells.IdPosition() == cols.Position(AnimalId);
    SBioImportContradictions contradictions = count.Result(
        facts.rows - (idsAsRead ? facts.idCells.RowsDropped(ids->dataType, cols.cs,
                                                            BioImportZeroIsNull(cols.NullIds(), ids->dataType))
                                : 0));
    const auto dropped = [&facts](qint32 row) { return facts.idCells.DropsRow(row); };
    if (const auto own =
            facts.ownParents.Of({cols.Position(AnimalId), cols.Position(SireId), cols.Position(DamId)},
                                cols.IdCompare(), idsAsRead ? std::function<bool(qint32)>(dropped) : nullptr)) {
        contradictions.ownParents.count = own->rows;
        contradictions.ownParents.firstLine = own->firstLine;
    }
    if (IsParentOfAHerd(contradictions)) {
        SBioImportParentUse& herd = contradictions.herdParent;
        herd.written = parents ? parents->SpeltAsTexts(herd.key) : QString();
        if (herd.written.isEmpty())
            SpellAsTheFile(facts, cols, herd);
    }
    return contradictions;
}

bool BioImportZeroRowIsAnAnimal(const QStringList& row, const CBioImportCols& cols)
{
    const qsizetype names = cols.Position(Name);
    if (names >= 0 && BioImportSaysParentIsUnknown(row.value(names)))
        return false;
    const qsizetype ids = cols.Position(AnimalId);
    for (qsizetype i = 0; i < row.size(); ++i) {
        const QString cell = CmnCSVCellText(row[i]);
        if (i != ids && !cell.isEmpty() && !BioImportSaysParentIsUnknown(cell))
            return true;
    }
    return false;
}

std::optional<SBioImportAnimalZero> BioImportAnimalZero(const SBioImportTableFacts& facts, const CBioImportCols& cols)
{
    const CBioImportIdCells& cells = facts.idCells;
    const CBioImportCols::CElt* ids = cols.Find(AnimalId);
    const bool read = cells.IdPosition() == cols.Position(AnimalId) && cells.SirePosition() == cols.Position(SireId) &&
                      cells.DamPosition() == cols.Position(DamId);
    const std::optional<SBioImportRowOfZero>& zero = cells.RowOfZero();
    if (!ids || ids->dataType != EBioImportColDataType::Integer ||
        !BioImportZeroIsNull(cols.NullIds(), ids->dataType) || !read || !zero ||
        !BioImportZeroRowIsAnAnimal(zero->cells, cols))
        return {};
    const SBioImportIdCellsAt naming = cells.RowsNamingZero();
    return SBioImportAnimalZero{facts.linkCells.LineOf(zero->row), naming.cells,
                                naming.cells > 0 ? facts.linkCells.LineOf(naming.first) : 0};
}

std::optional<SBioImportOtherParentsColumn> BioImportOtherColumnOfParents(const SBioImportTableFacts& facts,
                                                                          const CBioImportCols& cols)
{
    const bool asDeduced = cols.Position(AnimalId) == facts.idPosition && ParentsAsDeduced(facts, cols);
    return asDeduced ? facts.parentsIdColumn.Naming(cols.NullIds(), facts.idCells) : std::nullopt;
}

qint64 BioImportOffspring(const SBioImportParentUse& parent)
{
    return parent.cellsAsSire + parent.cellsAsDam - parent.rowsAsBoth;
}

int BioImportEarlierLine(int a, int b)
{
    return a == 0 || (b != 0 && b < a) ? b : a;
}

SBioImportTooManyContradictions BioImportTooMany(const SBioImportContradictions& contradictions)
{
    return {IsTooMany(contradictions.femaleSires), IsTooMany(contradictions.maleDams),
            IsTooMany(contradictions.siresAlsoDams), IsTooMany(contradictions.ownParents),
            IsParentOfAHerd(contradictions)};
}
