#include "tableimport/decide/survey/idcells.h"
#include "foundation/textfiles/csvcell.h"

#include "tableimport/decide/linking/parentslips.h"
#include "tableimport/words/unknownparents.h"

namespace {

using enum EBioImportColKind;

/// Digits that always fit a 64-bit number.
constexpr qsizetype kMaxPlainDigits = 18;
/// More words than this that are no number make the IDs text, whatever the words for unknown.
constexpr qsizetype kMaxNonIntegerWords = 64;

/// The length of the cell without a fraction of zeros after a digit, or its whole length.
qsizetype WithoutZeroFraction(QStringView cell)
{
    const qsizetype point = cell.lastIndexOf(u'.');
    if (point <= 0 || point == cell.size() - 1 || !cell[point - 1].isDigit())
        return cell.size();
    const bool zeros = std::all_of(cell.cbegin() + point + 1, cell.cend(), [](QChar c) { return c == u'0'; });
    return zeros ? point : cell.size();
}

} // namespace

CBioImportIdCells::CBioImportIdCells(const CBioImportCols& deduced, qsizetype cellsOfRow, bool dump)
    : m_idPosition(deduced.Position(AnimalId)), m_sirePosition(deduced.Position(SireId)),
      m_damPosition(deduced.Position(DamId)), m_cellsOfRow(cellsOfRow), m_dump(dump)
{}

void CBioImportIdCells::Add(const QStringList& row)
{
    ForgetWhatTheRowsShowed();
    const auto cell = [&row](qsizetype position) {
        return position < 0 ? QString() : CmnCSVCellText(row.value(position));
    };
    const QString cells[] = {cell(m_idPosition), cell(m_sirePosition), cell(m_damPosition)};
    std::optional<qint64> numbers[3];
    for (int i = 0; i < 3; ++i) {
        if (cells[i].isEmpty())
            continue;
        numbers[i] = BioImportWholeNumber(cells[i]);
        if (!numbers[i])
            (i == 0 ? m_rowNonIntegers : m_parentNonIntegers).Add(cells[i]);
    }
    // The import drops a row without an ID, and one that repeats an earlier row's ID, and with them the parents that
    // they name.
    if (m_idPosition >= 0 && (cells[0].isEmpty() || (m_dump && cells[0] == kBioImportNullMarker))) {
        ++m_rowCount;
        ++m_rowsWithoutId;
        m_droppedRows.push_back(true);
        return;
    }
    const ERowId id = cells[0].isEmpty() ? ERowId::First : AddRowId(cells[0], numbers[0]);
    m_droppedRows.push_back(id == ERowId::Repeat);
    if (id == ERowId::Repeat) {
        ++m_rowCount;
        return;
    }
    if (numbers[0] == 0 && !m_rowOfZero)
        m_rowOfZero = {row, m_rowCount};
    const bool wholeRow = m_cellsOfRow == 0 || row.size() == m_cellsOfRow;
    const bool sameParent =
        numbers[1] ? numbers[1] == numbers[2] : !numbers[2] && cells[1].compare(cells[2], Qt::CaseInsensitive) == 0;
    if (!cells[1].isEmpty() && sameParent)
        ++m_rowsAsBoth[cells[1]];
    if (!numbers[0])
        NoteOwnParentsBySlips(cells[0], cells[1], cells[2]);
    AddParent(cells[1], numbers[1], true, wholeRow, id == ERowId::Number);
    AddParent(cells[2], numbers[2], false, wholeRow, id == ERowId::Number);
    ++m_rowCount;
}

void CBioImportIdCells::NoteOwnParentsBySlips(const QString& id, const QString& sire, const QString& dam)
{
    for (const QString* parent : {&sire, &dam}) {
        if (BioImportIsIdButForSlips(*parent, id))
            m_ownParentsBySlips.emplaceBack(*parent, id);
    }
}

bool CBioImportIdCells::DropsRow(qint32 row) const
{
    return (size_t(row) < m_droppedRows.size() && m_droppedRows[size_t(row)]) || m_numbers.RepeatsAnEarlierRow(row);
}

qint64 CBioImportIdCells::RowsDropped(EBioImportColDataType idType, bool caseSensitive, bool zeroIsNull) const
{
    // The rows of 0 after the first are among those that repeat a number.
    if (idType == EBioImportColDataType::Integer)
        return m_rowsWithoutId + m_numbers.RowsRepeating(true) + (zeroIsNull && NamesRow(QStringLiteral("0")) ? 1 : 0);
    return m_rowsWithoutId + m_rowsRepeating + (caseSensitive ? 0 : m_rowsRepeatingButForCase) +
           m_numbers.RowsRepeating(false);
}

CBioImportIdCells CBioImportIdCells::WithRowKeys(qsizetype idPosition, const QSet<size_t>& keys,
                                                 const SNonIntegers& nonIntegers,
                                                 const CBioImportRowsWithoutSlipsByHash& withoutSlips) const
{
    CBioImportIdCells ids = *this;
    ids.m_idPosition = idPosition;
    ids.m_rowIds.clear();
    ids.m_caseTwins.clear();
    ids.m_rowNonIntegers = nonIntegers;
    ids.m_numbers.TakeRowsOf(CBioImportNumberIds());
    ids.m_rowKeys = keys;
    ids.m_rowsWithoutSlips = withoutSlips;
    ids.m_ownParentsBySlips.clear();
    ids.m_rowsRepeating = 0;
    ids.m_rowsRepeatingButForCase = 0;
    ids.m_droppedRows.clear();
    ids.m_rowOfZero.reset();
    ids.TakeRowSpellingsOf(CBioImportIdCells(CBioImportCols()));
    return ids;
}

void CBioImportIdCells::SNonIntegers::Add(const QString& cell)
{
    if (many)
        return;
    cells.insert(cell.toUpper());
    many = cells.size() > kMaxNonIntegerWords;
}

CBioImportIdCells CBioImportIdCells::WithRowIdsOf(const CBioImportIdCells& rows) const
{
    CBioImportIdCells ids = *this;
    ids.m_idPosition = rows.m_idPosition;
    ids.m_rowIds = rows.m_rowIds;
    ids.m_caseTwins = rows.m_caseTwins;
    ids.m_rowNonIntegers = rows.m_rowNonIntegers;
    ids.m_numbers.TakeRowsOf(rows.m_numbers);
    ids.m_rowKeys = rows.m_rowKeys;
    ids.m_rowsWithoutSlips = rows.m_rowsWithoutSlips;
    ids.m_rowsWithoutId = rows.m_rowsWithoutId;
    ids.m_rowsRepeating = rows.m_rowsRepeating;
    ids.m_rowsRepeatingButForCase = rows.m_rowsRepeatingButForCase;
    ids.m_droppedRows = rows.m_droppedRows;
    ids.m_rowOfZero = rows.m_rowOfZero;
    ids.TakeRowSpellingsOf(rows);
    return ids;
}

CBioImportIdCells::ERowId CBioImportIdCells::AddRowId(const QString& id, std::optional<qint64> number)
{
    // A number has no case, and is not a parent cell that is no number.
    if (number) {
        m_numbers.AddRow(*number, id, m_rowCount);
        return ERowId::Number;
    }
    const QString key = id.toUpper();
    // Found or added at once: a new ID is the most of a large table's rows. A cell that is written is never empty.
    SRowId& found = m_rowIds[key];
    ERowId kind = ERowId::Repeat;
    if (found.written.isNull()) {
        found.written = id;
        kind = ERowId::First;
    } else if (found.written != id && m_spellings.value(id).asRow.cells == 0) {
        if (m_caseTwins.isEmpty())
            m_caseTwins = {found.written, id};
        kind = ERowId::RepeatButForCase;
    }
    if (found.written != id)
        AddSpelling(key, id, &SSpelling::asRow, m_rowCount);
    found.cells.Add(m_rowCount);
    if (kind == ERowId::Repeat)
        ++m_rowsRepeating;
    else if (kind == ERowId::RepeatButForCase)
        ++m_rowsRepeatingButForCase;
    return kind;
}

void CBioImportIdCells::AddParent(const QString& cell, std::optional<qint64> number, bool isSire, bool wholeRow,
                                  bool ofNumberRow)
{
    if (cell.isEmpty())
        return;
    using enum CBioImportNumberIds::ESide;
    if (number) {
        m_numbers.AddParent(*number, cell,
                            quint8((isSire ? Sire : Dam) | (wholeRow ? (isSire ? SireInWholeRow : DamInWholeRow) : 0)),
                            m_rowCount);
    } else if (ofNumberRow) {
        auto text = m_waitingTextIndex.constFind(cell);
        if (text == m_waitingTextIndex.cend()) {
            text = m_waitingTextIndex.insert(cell, qint32(m_waitingTexts.size()));
            m_waitingTexts << cell;
        }
        m_waitingParents.append({*text, m_rowCount, isSire, wholeRow});
    } else {
        AddTextParent(cell, isSire, wholeRow, m_rowCount);
    }
}

void CBioImportIdCells::AddTextParent(const QString& cell, bool isSire, bool wholeRow, qint32 row) const
{
    const QString key = cell.toUpper();
    SParent& found = m_parents[key]; // as a row's ID is
    if (found.written.isNull())
        found.written = cell;
    else if (found.written != cell)
        AddSpelling(key, cell, isSire ? &SSpelling::asSire : &SSpelling::asDam, row);
    (isSire ? found.sire : found.dam) = true;
    if (wholeRow)
        (isSire ? found.sireInWholeRow : found.damInWholeRow) = true;
    (isSire ? found.asSire : found.asDam).Add(row);
}

void CBioImportIdCells::TakeWaitingParents() const
{
    for (const SWaitingParent& parent : std::as_const(m_waitingParents)) {
        if (!m_numbers.RepeatsAnEarlierRow(parent.row))
            AddTextParent(m_waitingTexts[parent.text], parent.isSire, parent.wholeRow, parent.row);
    }
    m_waitingParents.clear();
    m_waitingTexts.clear();
    m_waitingTextIndex.clear();
}

SBioImportParent CBioImportIdCells::TextParent(const QString& key, const SParent& parent) const
{
    return {parent.written,        qHash(key),          ParentNamesRow(key), parent.sire, parent.dam,
            parent.sireInWholeRow, parent.damInWholeRow};
}

bool CBioImportIdCells::ParentNamesRow(const QString& key) const
{
    if (m_rowKeys)
        return TextNamesRow(key);
    return !ParentsWithoutRowIds().contains(key) || RowsWrittenOtherwise().contains(key);
}

const QSet<QString>& CBioImportIdCells::ParentsWithoutRowIds() const
{
    if (!m_parentsWithoutRowIds) {
        TakeWaitingParents();
        m_parentsWithoutRowIds.emplace();
        for (auto parent = m_parents.cbegin(); parent != m_parents.cend(); ++parent) {
            if (!RowOfParent(parent))
                m_parentsWithoutRowIds->insert(parent.key());
        }
    }
    return *m_parentsWithoutRowIds;
}

const CBioImportIdCells::SRowId* CBioImportIdCells::RowOfParent(TBioImportTextMap<SParent>::const_iterator parent) const
{
    // Each parent is looked up among the rows once, however many questions ask of it.
    for (auto next = m_parents.from(qsizetype(m_rowsOfParents.size())); next != m_parents.cend(); ++next) {
        const auto row = m_rowIds.constFind(next.key());
        m_rowsOfParents.push_back(row == m_rowIds.cend() ? -1 : row.place());
    }
    const qsizetype row = m_rowsOfParents[std::size_t(parent.place())];
    return row < 0 ? nullptr : &m_rowIds.at(row);
}

bool CBioImportIdCells::TextNamesRow(const QString& key) const
{
    if (m_rowKeys)
        return m_rowKeys->contains(qHash(key)) || NamesRowKeyOtherwise(key);
    return m_rowIds.contains(key) || RowsWrittenOtherwise().contains(key);
}

const QHash<QString, QString>& CBioImportIdCells::RowsWrittenOtherwise() const
{
    if (!m_rowsWrittenOtherwise)
        m_rowsWrittenOtherwise = FindRowsWrittenOtherwise();
    return *m_rowsWrittenOtherwise;
}

QHash<QString, QString> CBioImportIdCells::FindRowsWrittenOtherwise() const
{
    const QSet<QString>& withoutRowIds = ParentsWithoutRowIds();
    QList<std::pair<QString, QString>> parents;
    for (auto parent = m_parents.cbegin(); parent != m_parents.cend(); ++parent) {
        if (withoutRowIds.contains(parent.key()) && !BioImportSaysParentIsUnknown(parent.key()))
            parents.emplaceBack(parent.key(), parent->written);
    }
    const auto isRow = [this](const QString& key) { return m_rowIds.contains(key); };
    const auto addRows = [this](TBioImportRowsWithoutSlips<QString>& rows) {
        for (auto row = m_rowIds.cbegin(); row != m_rowIds.cend(); ++row)
            rows.Add(row.key(), row.key());
    };
    return BioImportRowsNamedOtherwise(
        parents, false, isRow, addRows,
        [this](const QString& parent, const QString& row) { return NamesItsOwnRow(parent, row, false); });
}

bool CBioImportIdCells::NamesRowKeyOtherwise(const QString& key) const
{
    // Few parents name no row of a table that is linked so; each is weighed where it is asked about.
    if (BioImportSaysParentIsUnknown(key))
        return false;
    const auto isRow = [this](const QString& id) { return m_rowKeys->contains(KeyHash(id)); };
    return BioImportRowNamedWithin(key, false, isRow) ||
           (!BioImportWithoutSlips(key).isEmpty() && m_rowsWithoutSlips.IsOneRow(key) &&
            !m_rowsWithoutSlips.NamesItsOwnRow(key));
}

bool CBioImportIdCells::NamesTwoRows(const QString& key) const
{
    if (!m_rowKeys) {
        // Few parents name rows otherwise, and most of those are no rows' IDs: they are asked first.
        const auto other = RowsWrittenOtherwise().constFind(key);
        return other != RowsWrittenOtherwise().cend() && other->isEmpty() && !m_rowIds.contains(key);
    }
    if (m_rowKeys->contains(qHash(key)))
        return false;
    const std::optional<SBioImportNamedWithin> named =
        BioImportRowNamedWithin(key, false, [this](const QString& id) { return m_rowKeys->contains(KeyHash(id)); });
    return named && named->how == EBioImportNamedWithin::TwoRows;
}

bool CBioImportIdCells::NamesItsOwnRow(const QString& parent, const QString& row, bool inCase) const
{
    const Qt::CaseSensitivity cs = inCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    return std::ranges::any_of(m_ownParentsBySlips, [&](const std::pair<QString, QString>& own) {
        return own.first.compare(parent, cs) == 0 && own.second.compare(row, cs) == 0;
    });
}

const QHash<QString, SBioImportIdCellsAt>&
CBioImportIdCells::RowsWrittenOtherwiseInCase(const QList<STextParentInCase>& parents) const
{
    if (!m_rowsWrittenOtherwiseInCase)
        m_rowsWrittenOtherwiseInCase = FindRowsWrittenOtherwiseInCase(parents);
    return *m_rowsWrittenOtherwiseInCase;
}

SBioImportIdCellsAt CBioImportIdCells::RowCellsInCase(const QString& text) const
{
    const QString key = text.toUpper();
    const auto row = m_rowIds.constFind(key);
    if (row == m_rowIds.cend())
        return {};
    // The row's first spelling has the cells that its others leave.
    if (row->written == text)
        return FirstSpelling(row->cells, OtherSpellings(key), &SSpelling::asRow);
    const auto spelling = m_spellings.constFind(text);
    return spelling == m_spellings.cend() || spelling->asRow.cells == 0 ? SBioImportIdCellsAt() : spelling->asRow;
}

QHash<QString, SBioImportIdCellsAt>
CBioImportIdCells::FindRowsWrittenOtherwiseInCase(const QList<STextParentInCase>& parents) const
{
    // Most tables have no parent that names no row; the rows are walked only for those that do.
    QList<std::pair<QString, QString>> withoutRow;
    for (const STextParentInCase& parent : parents) {
        if (parent.asRow.cells == 0 && !BioImportSaysParentIsUnknown(parent.text))
            withoutRow.emplaceBack(parent.text, parent.text);
    }
    const auto isRow = [this](const QString& text) { return RowCellsInCase(text).cells > 0; };
    const auto addRows = [this](TBioImportRowsWithoutSlips<QString>& slipped) {
        // The rows' first spellings, then their others.
        for (auto row = m_rowIds.cbegin(); row != m_rowIds.cend(); ++row)
            slipped.Add(row->written, row->written);
        for (auto spelling = m_spellings.cbegin(); spelling != m_spellings.cend(); ++spelling) {
            if (spelling->asRow.cells > 0)
                slipped.Add(spelling.key(), spelling.key());
        }
    };
    QHash<QString, SBioImportIdCellsAt> named;
    const QHash<QString, QString> otherwise = BioImportRowsNamedOtherwise(
        withoutRow, true, isRow, addRows,
        [this](const QString& parent, const QString& row) { return NamesItsOwnRow(parent, row, true); });
    for (auto parent = otherwise.cbegin(); parent != otherwise.cend(); ++parent)
        named.insert(parent.key(), RowCellsInCase(*parent));
    return named;
}

bool CBioImportIdCells::NumberNamesRow(const CBioImportNumberIds::SParent& parent) const
{
    return m_rowKeys ? m_rowKeys->contains(qHash(parent.number)) : parent.namesRow;
}

SBioImportParent CBioImportIdCells::NumberParent(const CBioImportNumberIds::SParent& parent) const
{
    using enum CBioImportNumberIds::ESide;
    return {parent.written,
            qHash(parent.number),
            NumberNamesRow(parent),
            (parent.sides & Sire) != 0,
            (parent.sides & Dam) != 0,
            (parent.sides & SireInWholeRow) != 0,
            (parent.sides & DamInWholeRow) != 0};
}

bool CBioImportIdCells::ForEachParent(const std::function<bool(const SBioImportParent&)>& visit) const
{
    TakeWaitingParents();
    for (auto parent = m_parents.cbegin(); parent != m_parents.cend(); ++parent) {
        if (!NamesTwoRows(parent.key()) && !visit(TextParent(parent.key(), *parent)))
            return false;
    }
    return m_numbers.ForEachParent(
        [&](const CBioImportNumberIds::SParent& parent) { return visit(NumberParent(parent)); });
}

void CBioImportIdCells::ForEachParentCells(const FParentCells& visit, EBioImportIdCompare compare) const
{
    TakeWaitingParents();
    if (compare == EBioImportIdCompare::TextsInCase) {
        ForEachTextParentCellsInCase(visit);
    } else {
        for (auto parent = m_parents.cbegin(); parent != m_parents.cend(); ++parent) {
            if (NamesTwoRows(parent.key()))
                continue;
            const SRowId* row = RowOfParent(parent);
            if (const auto other = row ? RowsWrittenOtherwise().cend() : RowsWrittenOtherwise().constFind(parent.key());
                other != RowsWrittenOtherwise().cend()) {
                const auto found = m_rowIds.constFind(*other);
                row = found == m_rowIds.cend() ? nullptr : &*found;
            }
            visit(qHash(parent.key()), parent->asSire, parent->asDam, row ? row->cells : SBioImportIdCellsAt());
        }
    }
    ForEachNumberParentCells(visit, compare);
}

void CBioImportIdCells::ForEachNumberParentCells(const FParentCells& visit, EBioImportIdCompare compare) const
{
    if (compare == EBioImportIdCompare::Numbers) {
        m_numbers.ForEachParentCells(
            [&visit](qint64 number, SBioImportIdCellsAt asSire, SBioImportIdCellsAt asDam, SBioImportIdCellsAt asRow) {
                visit(qHash(number), asSire, asDam, asRow);
            });
        return;
    }
    m_numbers.ForEachParentCellsAsWritten(
        [&visit](qint64 number, const QString& written, SBioImportIdCellsAt asSire, SBioImportIdCellsAt asDam,
                 SBioImportIdCellsAt asRow) { visit(NumberHash(number, written), asSire, asDam, asRow); });
}

size_t CBioImportIdCells::NumberHash(qint64 number, const QString& written)
{
    // Digits and signs have no case.
    return written.isEmpty() ? qHash(number) : qHash(written);
}

QHash<size_t, qint64> CBioImportIdCells::RowsNamingAsBoth(EBioImportIdCompare compare) const
{
    QHash<size_t, qint64> rows;
    for (auto cell = m_rowsAsBoth.cbegin(); cell != m_rowsAsBoth.cend(); ++cell)
        rows[KeyHash(cell.key(), compare)] += cell.value();
    return rows;
}

void CBioImportIdCells::ForEachRowCells(const std::function<void(size_t hash, SBioImportIdCellsAt asRow)>& visit) const
{
    for (auto id = m_rowIds.cbegin(); id != m_rowIds.cend(); ++id)
        visit(qHash(id.key()), id->cells);
    m_numbers.ForEachRowCells([&visit](qint64 number, SBioImportIdCellsAt asRow) { visit(qHash(number), asRow); });
}

void CBioImportIdCells::ForgetWhatTheRowsShowed() const
{
    m_rowsOfParents.clear();
    m_parentsWithoutRowIds.reset();
    m_rowsWrittenOtherwise.reset();
    m_rowsWrittenOtherwiseInCase.reset();
    m_textParentsInCase.reset();
}

void CBioImportIdCells::TakeRowSpellingsOf(const CBioImportIdCells& rows)
{
    // What was found of the parents against the rows before holds no more.
    ForgetWhatTheRowsShowed();
    for (SSpelling& spelling : m_spellings)
        spelling.asRow = {};
    for (auto spelling = rows.m_spellings.cbegin(); spelling != rows.m_spellings.cend(); ++spelling) {
        if (spelling->asRow.cells == 0)
            continue;
        if (!m_spellings.contains(spelling.key()))
            m_spellingsOfKey[spelling.key().toUpper()] << spelling.key();
        m_spellings[spelling.key()].asRow = spelling->asRow;
    }
}

void CBioImportIdCells::AddSpelling(const QString& key, const QString& cell, SBioImportIdCellsAt SSpelling::*side,
                                    qint32 row) const
{
    auto found = m_spellings.find(cell);
    if (found == m_spellings.end()) {
        found = m_spellings.insert(cell, {});
        m_spellingsOfKey[key] << cell;
    }
    ((*found).*side).Add(row);
}

CBioImportIdCells::TSpellings CBioImportIdCells::OtherSpellings(const QString& key) const
{
    TSpellings others;
    if (const auto texts = m_spellingsOfKey.constFind(key); texts != m_spellingsOfKey.cend()) {
        others.reserve(texts->size());
        for (const QString& text : *texts)
            others.emplaceBack(text, m_spellings.value(text));
    }
    return others;
}

SBioImportIdCellsAt CBioImportIdCells::FirstSpelling(SBioImportIdCellsAt all, const TSpellings& others,
                                                     SBioImportIdCellsAt SSpelling::*side)
{
    for (const auto& [text, cells] : others)
        all.cells -= (cells.*side).cells;
    return all.cells > 0 ? all : SBioImportIdCellsAt();
}

CBioImportIdCells::TSpellings CBioImportIdCells::Spellings(const SParent& parent, const SRowId* row,
                                                           const TSpellings& others)
{
    // The first spellings of the parents and of the rows, which may differ from each other, and then the others.
    TSpellings spellings;
    const auto spelling = [&spellings](const QString& text) -> SSpelling& {
        const auto found = std::ranges::find(spellings, text, &std::pair<QString, SSpelling>::first);
        return found != spellings.end() ? found->second : spellings.emplace_back(text, SSpelling()).second;
    };
    SSpelling& first = spelling(parent.written);
    first.asSire = FirstSpelling(parent.asSire, others, &SSpelling::asSire);
    first.asDam = FirstSpelling(parent.asDam, others, &SSpelling::asDam);
    if (row)
        spelling(row->written).asRow = FirstSpelling(row->cells, others, &SSpelling::asRow);
    for (const auto& [text, cells] : others) {
        SSpelling& other = spelling(text);
        for (const auto side : {&SSpelling::asSire, &SSpelling::asDam, &SSpelling::asRow}) {
            if ((cells.*side).cells > 0)
                other.*side = cells.*side;
        }
    }
    return spellings;
}

const QList<CBioImportIdCells::STextParentInCase>& CBioImportIdCells::TextParentsInCase() const
{
    TakeWaitingParents();
    if (!m_textParentsInCase)
        m_textParentsInCase = FindTextParentsInCase();
    return *m_textParentsInCase;
}

QList<CBioImportIdCells::STextParentInCase> CBioImportIdCells::FindTextParentsInCase() const
{
    QList<STextParentInCase> parents;
    parents.reserve(m_parents.size());
    for (auto parent = m_parents.cbegin(); parent != m_parents.cend(); ++parent) {
        const SRowId* row = RowOfParent(parent);
        const TSpellings others = OtherSpellings(parent.key());
        if (others.isEmpty() && (!row || row->written == parent->written)) {
            parents.append({parent->written, parent->asSire, parent->asDam, row ? row->cells : SBioImportIdCellsAt()});
            continue;
        }
        for (const auto& [text, cells] : Spellings(*parent, row, others)) {
            if (cells.asSire.cells > 0 || cells.asDam.cells > 0)
                parents.append({text, cells.asSire, cells.asDam, cells.asRow});
        }
    }
    return parents;
}

void CBioImportIdCells::ForEachTextParentCellsInCase(const FParentCells& visit) const
{
    const QList<STextParentInCase>& parents = TextParentsInCase();
    // A parent that names no row as written names one otherwise, as the import links it.
    const QHash<QString, SBioImportIdCellsAt>& otherwise = RowsWrittenOtherwiseInCase(parents);
    for (const STextParentInCase& parent : parents) {
        visit(qHash(parent.text), parent.asSire, parent.asDam,
              parent.asRow.cells > 0 ? parent.asRow : otherwise.value(parent.text));
    }
}

QString CBioImportIdCells::ParentSpelt(size_t hash, EBioImportIdCompare compare) const
{
    TakeWaitingParents();
    const bool inCase = compare == EBioImportIdCompare::TextsInCase;
    for (auto parent = m_parents.cbegin(); parent != m_parents.cend(); ++parent) {
        if (qHash(inCase ? parent->written : parent.key()) == hash)
            return parent->written;
    }
    for (auto spelling = m_spellings.cbegin(); inCase && spelling != m_spellings.cend(); ++spelling) {
        if (qHash(spelling.key()) == hash && (spelling->asSire.cells > 0 || spelling->asDam.cells > 0))
            return spelling.key();
    }
    QString spelt;
    m_numbers.ForEachParentCellsAsWritten(
        [&](qint64 number, const QString& written, SBioImportIdCellsAt, SBioImportIdCellsAt, SBioImportIdCellsAt) {
            if (spelt.isEmpty() && NumberHash(number, written) == hash)
                spelt = written.isEmpty() ? QString::number(number) : written;
        });
    return spelt;
}

std::optional<SBioImportParent> CBioImportIdCells::ParentOf(const QString& cell) const
{
    TakeWaitingParents();
    if (const std::optional<qint64> number = BioImportWholeNumber(cell)) {
        const std::optional<CBioImportNumberIds::SParent> parent = m_numbers.Parent(*number);
        return parent ? std::optional(NumberParent(*parent)) : std::nullopt;
    }
    const QString key = cell.toUpper();
    const auto found = m_parents.constFind(key);
    return found == m_parents.cend() ? std::nullopt : std::optional(TextParent(key, *found));
}

SBioImportParentCount CBioImportIdCells::Parents(const QStringList& wordsForUnknown,
                                                 const std::function<bool(const SBioImportParent&)>& ofRow) const
{
    QSet<size_t> words;
    for (const QString& word : wordsForUnknown)
        words.insert(KeyHash(word));
    SBioImportParentCount count;
    ForEachParent([&](const SBioImportParent& parent) {
        if (!words.contains(parent.hash)) {
            ++count.all;
            count.ofRows += (ofRow ? ofRow(parent) : parent.namesRow) ? 1 : 0;
        }
        return true;
    });
    return count;
}

SBioImportParentCount CBioImportIdCells::ParentsAsCompared(const QStringList& wordsForUnknown,
                                                           EBioImportIdCompare compare) const
{
    // Where the rows are known by the keys of their IDs alone, numbers by their value and texts without their case,
    // the rows are not known otherwise.
    if (compare == EBioImportIdCompare::Numbers || m_rowKeys)
        return Parents(wordsForUnknown);
    QSet<size_t> words;
    for (const QString& word : wordsForUnknown)
        words.insert(KeyHash(word, compare));
    SBioImportParentCount count;
    ForEachParentCells(
        [&](size_t hash, SBioImportIdCellsAt, SBioImportIdCellsAt, SBioImportIdCellsAt asRow) {
            if (!words.contains(hash)) {
                ++count.all;
                count.ofRows += asRow.cells > 0 ? 1 : 0;
            }
        },
        compare);
    return count;
}

size_t CBioImportIdCells::KeyHash(const QString& cell, EBioImportIdCompare compare)
{
    const std::optional<qint64> number = BioImportWholeNumber(cell);
    if (number && (compare == EBioImportIdCompare::Numbers || BioImportIsWrittenAsItsNumber(cell)))
        return qHash(*number);
    return qHash(compare == EBioImportIdCompare::TextsInCase ? cell : cell.toUpper());
}

SBioImportStrangers CBioImportIdCells::Strangers() const
{
    TakeWaitingParents();
    SBioImportStrangers strangers;
    const auto add = [&strangers](const SParent& parent, const QString& key) {
        if (parent.sire)
            strangers.sires.insert(key, parent.written);
        if (parent.dam)
            strangers.dams.insert(key, parent.written);
    };
    for (auto parent = m_parents.cbegin(); parent != m_parents.cend(); ++parent) {
        if (!ParentNamesRow(parent.key()))
            add(*parent, parent.key());
    }
    m_numbers.ForEachParent([&](const CBioImportNumberIds::SParent& parent) {
        using enum CBioImportNumberIds::ESide;
        if (!NumberNamesRow(parent))
            add({{(parent.sides & Sire) != 0, (parent.sides & Dam) != 0}, parent.written},
                QString::number(parent.number));
        return true;
    });
    return strangers;
}

bool CBioImportIdCells::NamesRow(const QString& cell) const
{
    const std::optional<qint64> number = BioImportWholeNumber(cell);
    if (number && m_rowKeys)
        return m_rowKeys->contains(qHash(*number));
    return number ? m_numbers.IsRow(*number) : TextNamesRow(cell.toUpper());
}

bool CBioImportIdCells::AreIntegersBesides(const QStringList& words) const
{
    // As many as the rows' and the parents' together, of which only a few are kept.
    if (m_rowNonIntegers.many || m_parentNonIntegers.many ||
        QSet<QString>(m_rowNonIntegers.cells).unite(m_parentNonIntegers.cells).size() > kMaxNonIntegerWords)
        return false;
    const auto isWord = [&words](const QString& cell) { return words.contains(cell, Qt::CaseInsensitive); };
    return std::ranges::all_of(m_rowNonIntegers.cells, isWord) &&
           std::ranges::all_of(m_parentNonIntegers.cells, isWord);
}

std::optional<qint64> BioImportWholeNumber(const QString& cell)
{
    // Most ID cells are digits alone, which need no number parsing of the locale's.
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (!cell.isEmpty() && cell.size() <= kMaxPlainDigits && std::all_of(cell.cbegin(), cell.cend(), isDigit)) {
        qint64 plain = 0;
        for (const QChar c : cell)
            plain = 10 * plain + (c.unicode() - u'0');
        return plain;
    }
    // Most other cells are texts that hold a letter, which no number does.
    const auto mayBeInNumber = [](QChar c) {
        return c.isDigit() || c.isSpace() || c == u'+' || c == u'-' || c == u'.';
    };
    if (!std::all_of(cell.cbegin(), cell.cend(), mayBeInNumber))
        return std::nullopt;
    bool isNumber = false;
    qint64 number = cell.toLongLong(&isNumber);
    if (!isNumber && cell.contains(u'.'))
        number = QStringView(cell).left(WithoutZeroFraction(cell)).toLongLong(&isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

QString BioImportWithoutZeroFraction(const QString& cell)
{
    return cell.left(WithoutZeroFraction(cell));
}
