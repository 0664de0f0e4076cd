#include "tableimport/decide/survey/surveyfacts.h"
#include "foundation/textfiles/csvcell.h"

#include "tableimport/decide/linking/parentslips.h"

#include "foundation/textfiles/csvrecordreader.h"
#include "tableimport/decide/linking/parentnamecolumns.h"
#include "tableimport/words/headerwords.h"

#include <array>
#include <charconv>
#include <limits>

namespace {

using enum EBioImportColKind;

/// The cell is the number as QString::number() writes it, which is not written out for every row.
bool WritesNumber(QStringView cell, qint64 number)
{
    std::array<char, std::numeric_limits<qint64>::digits10 + 2> digits{};
    const char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    return cell == QLatin1String(digits.data(), end - digits.data());
}

/// A row that holds an animal.
void AddRow(SBioImportTableFacts& facts, const QStringList& row, int line)
{
    facts.linkCells.Add(row, line);
    facts.ownParents.Add(row, line);
    facts.dates.Add(row);
    facts.types.Add(row);
    facts.idCells.Add(row);
    facts.parentsIdColumn.Add(row);
    if (!facts.otherIds.isEmpty()) {
        facts.otherIds.removeIf(
            [&facts](const SBioImportOtherIdColumn& other) { return !facts.parentsIdColumn.Follows(other.position); });
    }
    if (facts.parentIdsBesideNames)
        facts.parentIdsBesideNames->Add(row);
    facts.sexCodes.Add(row);
    facts.rowNumberColumns.Add(row);
    ++facts.rows;
    // An empty list that is walked to be changed would be detached from its shared empty data for every row.
    if (!facts.otherIds.isEmpty()) {
        for (SBioImportOtherIdColumn& other : facts.otherIds)
            other.Add(row, facts.rows);
    }
    if (facts.idPosition >= 0 && facts.idsAreRowNumbers) {
        const QStringView id = facts.idPosition < row.size() ? CmnCSVCellView(row[facts.idPosition]) : QStringView();
        facts.idsAreRowNumbers = WritesNumber(id, facts.rows);
    }
    if (facts.namedParents) {
        facts.namedParents->Add(row);
        facts.lateParents->Add(row);
    }
    if (facts.headerNames)
        facts.headerNames->Add(row);
    if (facts.otherHeaderNames)
        facts.otherHeaderNames->Add(row);
    if (facts.cellLinks.Gathers())
        facts.cellLinks.Add(row);
}

/// The deduced columns with another for the IDs.
CBioImportCols WithIdsAt(const CBioImportCols& deduced, qsizetype position)
{
    CBioImportCols cols = deduced;
    if (const qsizetype ids = cols.Position(AnimalId); ids >= 0)
        cols.columns[ids].kind = UserField;
    cols.columns[position].kind = AnimalId;
    return cols;
}

} // namespace

namespace {

/// The column of the parent's IDs, or else a user field headed as the parent's names, which the header words left a
/// user field for want of such IDs.
qsizetype ParentPosition(const CBioImportCols& deduced, const QStringList& headers, EBioImportColKind idKind)
{
    if (const qsizetype position = deduced.Position(idKind); position >= 0)
        return position;
    const auto heading = [&headers](qsizetype i) { return CmnCSVCellText(headers.value(i)); };
    const qsizetype names =
        BioImportParentNamesByHeading(deduced.columns, heading, idKind, EBioImportNamesHeading::HoldsTheName);
    return names >= 0 && deduced.columns[names].kind == UserField ? names : -1;
}

} // namespace

std::optional<CBioImportHeaderNames> CBioImportHeaderNames::Of(const CBioImportCols& deduced,
                                                               const QStringList& headers)
{
    const bool separateParentNames = deduced.Position(SireName) >= 0 || deduced.Position(DamName) >= 0;
    CBioImportHeaderNames names;
    names.idPosition = deduced.Position(AnimalId);
    names.namePosition = deduced.Position(Name);
    names.parentPositions = {ParentPosition(deduced, headers, SireId), ParentPosition(deduced, headers, DamId)};
    if (separateParentNames || names.idPosition < 0 || names.namePosition < 0 || names.parentPositions.contains(-1))
        return {};
    if (names.parentPositions != QList<qsizetype>{deduced.Position(SireId), deduced.Position(DamId)}) {
        CBioImportCols cols;
        cols.columns.resize(deduced.columns.size());
        cols.columns[names.idPosition].kind = AnimalId;
        cols.columns[names.parentPositions[0]].kind = SireId;
        cols.columns[names.parentPositions[1]].kind = DamId;
        names.m_ownIdCells.emplace(cols);
    }
    return names;
}

bool CBioImportHeaderNames::TakeFrom(const CBioImportHeaderNames& pass, const CBioImportIdCells* ownIds)
{
    if (namePosition != pass.namePosition || (m_ownIdCells && !ownIds))
        return false;
    m_names = pass.m_names;
    m_sortedNames = pass.m_sortedNames;
    m_namesWithoutSlips = pass.m_namesWithoutSlips;
    m_sortedNamesWithoutSlips = pass.m_sortedNamesWithoutSlips;
    if (m_ownIdCells)
        m_ownIdCells = *ownIds;
    return true;
}

void CBioImportHeaderNames::Add(const QStringList& row)
{
    QString cleaned;
    if (const QString& name = CmnCSVCellText(row, namePosition, cleaned); !name.isEmpty()) {
        m_names.append({BioImportUpperCaseHash(name), qHash(name)});
        m_namesWithoutSlips.append(BioImportWithoutSlipsHash(name));
    }
    if (m_ownIdCells)
        m_ownIdCells->Add(row);
}

const QList<CBioImportHeaderNames::SName>& CBioImportHeaderNames::Sorted() const
{
    // Once the table has been asked about, the names added after are few: they alone are sorted, and merged in.
    if (m_sortedNames < m_names.size()) {
        std::sort(m_names.begin() + m_sortedNames, m_names.end());
        std::inplace_merge(m_names.begin(), m_names.begin() + m_sortedNames, m_names.end());
        m_sortedNames = m_names.size();
    }
    return m_names;
}

bool CBioImportHeaderNames::IsName(const QString& cell) const
{
    const size_t upper = qHash(cell.toUpper());
    const auto found = std::ranges::lower_bound(Sorted(), upper, {}, &SName::upper);
    return found != m_names.cend() && found->upper == upper;
}

bool CBioImportHeaderNames::IsOneNameWithoutSlips(const QString& cell) const
{
    QList<size_t>& hashes = m_namesWithoutSlips;
    if (m_sortedNamesWithoutSlips < hashes.size()) {
        std::sort(hashes.begin() + m_sortedNamesWithoutSlips, hashes.end());
        std::inplace_merge(hashes.begin(), hashes.begin() + m_sortedNamesWithoutSlips, hashes.end());
        m_sortedNamesWithoutSlips = hashes.size();
    }
    const auto [first, end] = std::ranges::equal_range(hashes, BioImportWithoutSlipsHash(cell));
    return end - first == 1;
}

bool CBioImportHeaderNames::AreWhole(qint64 rows) const
{
    return m_names.size() == rows && std::ranges::adjacent_find(Sorted()) == m_names.cend();
}

bool CBioImportHeaderNames::DifferOnlyInCase() const
{
    const QList<SName>& names = Sorted();
    const auto twins = [](const SName& a, const SName& b) { return a.upper == b.upper && a.written != b.written; };
    return std::ranges::adjacent_find(names, twins) != names.cend();
}

SBioImportOtherIdColumn::SBioImportOtherIdColumn(const CBioImportCols& deduced, const QStringList& headers,
                                                 qsizetype position,
                                                 const std::optional<CBioImportParentIdsBesideNames>& beside)
    : position(position), sirePosition(deduced.Position(SireId)), damPosition(deduced.Position(DamId)),
      sireBesideNamesPosition(beside ? beside->sirePosition : -1),
      damBesideNamesPosition(beside ? beside->damPosition : -1), sexCodes(WithIdsAt(deduced, position), headers)
{}

void SBioImportOtherIdColumn::Add(const QStringList& row, qint64 rows)
{
    QString cleaned;
    const QString& cell = CmnCSVCellText(row, position, cleaned);
    if (!cell.isEmpty() && !BioImportWholeNumber(cell))
        nonIntegers.Add(cell);
    const auto parent = [&row](qsizetype at) {
        return at >= 0 && at < row.size() ? CmnCSVCellView(row[at]) : QStringView();
    };
    withoutSlips.Add(cell, parent(sirePosition), parent(damPosition));
    if (sireBesideNamesPosition >= 0)
        BioImportNoteOwnParents(ownParentsBesideNames, cell, parent(sireBesideNamesPosition),
                                parent(damBesideNamesPosition));
    sexCodes.Add(row);
    rowNumbers = rowNumbers && WritesNumber(cell, rows);
}

SBioImportTableFacts::SBioImportTableFacts(const CBioImportCols& deduced, const QStringList& headers, bool dump)
    : deduced(deduced), headers(headers), headings(BioImportDecideHeadings(headers, BioImportNamesColumnOf(deduced))),
      dump(dump), idPosition(deduced.Position(AnimalId)), types(deduced.columns, deduced.dateformat),
      idCells(deduced, headers.isEmpty() ? deduced.columns.size() : headers.size(), dump),
      parentsIdColumn(deduced, headings.findTheParents), sexCodes(deduced, headers), dates(deduced.columns),
      rowNumberColumns(deduced, headers), cellLinks(deduced, headers, headings.findTheParents), m_loneLines(deduced)
{
    if (headings.nameTheColumns) {
        headerNames = CBioImportHeaderNames::Of(deduced, headers);
        parentIdsBesideNames = CBioImportParentIdsBesideNames::Of(deduced, headers);
    } else {
        namedParents.emplace(deduced);
        lateParents.emplace(deduced);
    }
    for (const qsizetype position : parentsIdColumn.Positions())
        otherIds.append(SBioImportOtherIdColumn(deduced, headers, position, parentIdsBesideNames));
    // Where the header's names do not hold for the deduced columns, they may for those that another ID column links:
    // in the deduced names, or else in the former IDs.
    if (!namedParents && !headerNames && (parentIdsBesideNames || !otherIds.isEmpty())) {
        otherHeaderNames.emplace();
        otherHeaderNames->namePosition = deduced.Position(Name) >= 0 ? deduced.Position(Name) : idPosition;
    }
    // Where the cells decide the columns, those keep the texts of every column. Elsewhere the ID cells keep those of
    // the IDs and parents; the names link the rows only where the header's names may hold, and the deduced IDs and
    // parents are kept for each row only where other columns may link the rows in their place, as the survey anew
    // then weighs them among the other columns.
    if (!cellLinks.Gathers()) {
        QList<qsizetype> positions;
        for (const std::optional<CBioImportHeaderNames>* header : {&headerNames, &otherHeaderNames}) {
            if (*header)
                positions << (*header)->namePosition;
        }
        if (!otherIds.isEmpty() || parentIdsBesideNames)
            positions << idPosition;
        if (parentIdsBesideNames)
            positions << parentIdsBesideNames->sireNamePosition << parentIdsBesideNames->damNamePosition;
        // Where headings find the parents' columns that the deduction left user fields, as they were empty at the
        // start, those that may turn out to be the parents' columns further on.
        if (lateParents)
            positions << lateParents->Positions();
        linkCells = CBioImportLinkCells(positions, deduced.Position(Sex));
    }
    ownParents.Follow({idPosition, deduced.Position(SireId), deduced.Position(DamId)});
    if (headerNames)
        ownParents.Follow(
            {headerNames->namePosition, headerNames->parentPositions[0], headerNames->parentPositions[1]});
    m_tail = CBioImportTotalsLines(PositionsOfIds());
}

QList<qsizetype> SBioImportTableFacts::PositionsOfIds() const
{
    // Where the header words find the parents, the IDs are those of the deduced column, of the names beside it or of
    // another column that the parents may name; elsewhere any column that may hold IDs.
    QList<qsizetype> positions;
    for (qsizetype i = 0; i < deduced.columns.size(); ++i) {
        const bool other = std::ranges::find(otherIds, i, &SBioImportOtherIdColumn::position) != otherIds.cend();
        if (cellLinks.Gathers() ? !BioImportKindHoldsNoIds(deduced.columns[i].kind)
                                : i == idPosition || (headerNames && i == headerNames->namePosition) || other)
            positions << i;
    }
    return positions;
}

void SBioImportTableFacts::Add(const QStringList& row, int line)
{
    if (CmnCSVIsEmptyRecord(row))
        return;
    if (const std::optional<CBioImportFooterRows::SRow> animal = m_tail.Add(line, row))
        AddOrHold(animal->cells, animal->line);
}

void SBioImportTableFacts::AddOrHold(const QStringList& row, int line)
{
    if (m_loneLines.Add(line, row)) {
        m_loneRows.append({line, row});
        return;
    }
    if (!m_loneLines.Keeps()) {
        for (const CBioImportFooterRows::SRow& lone : std::exchange(m_loneRows, {}))
            AddRow(*this, lone.cells, lone.line);
    }
    AddRow(*this, row, line);
}

void SBioImportTableFacts::Settle(const CBioImportCols& cols)
{
    m_settled = true;
    m_totalsLines = m_tail.Lines(cols);
    // The lines of totals are the last rows; those before them are animals.
    const QList<CBioImportFooterRows::SRow>& last = m_tail.Last();
    for (const CBioImportFooterRows::SRow& row : last.first(last.size() - m_totalsLines.size()))
        AddOrHold(row.cells, row.line);
    m_loneLinesSkipped = m_loneLines.WithoutAnimals(
        [this](const CBioImportLoneLines::SLone& lone) { return idCells.ParentOf(lone.text).has_value(); });
    qsizetype skipped = 0;
    for (const CBioImportFooterRows::SRow& lone : std::exchange(m_loneRows, {})) {
        if (skipped < m_loneLinesSkipped.size() && m_loneLinesSkipped[skipped].line == lone.line)
            ++skipped;
        else
            AddRow(*this, lone.cells, lone.line);
    }
}

std::optional<CBioImportIdCells> SBioImportTableFacts::IdCellsLike(const CBioImportIdCells& wanted) const
{
    const qsizetype ids = wanted.IdPosition();
    const auto other = std::ranges::find(otherIds, ids, &SBioImportOtherIdColumn::position);
    const QSet<size_t>* keys = parentsIdColumn.KeysAt(ids);
    const CBioImportIdCells* parents[] = {&idCells, parentIdsBesideNames ? &parentIdsBesideNames->IdCells() : nullptr,
                                          headerNames ? headerNames->OwnIdCells() : nullptr};
    for (const CBioImportIdCells* read : parents) {
        if (!read || read->SirePosition() != wanted.SirePosition() || read->DamPosition() != wanted.DamPosition() ||
            read->CellsOfRow() != wanted.CellsOfRow())
            continue;
        if (ids == idPosition)
            return read->WithRowIdsOf(idCells);
        // The parents of the rows that the former IDs dropped, as they had none or repeated one, were not kept; the
        // other column, which holds a different value in every row, drops none.
        if (other != otherIds.cend() && keys && read->RowsDropped(EBioImportColDataType::Text, true) == 0) {
            const bool besideNames = read == parents[1];
            return read->WithRowKeys(
                ids, *keys, other->nonIntegers,
                read == &idCells
                    ? other->withoutSlips
                    : other->withoutSlips.WithOwnParents(besideNames ? other->ownParentsBesideNames : QSet<QString>()));
        }
    }
    return {};
}

bool SBioImportTableFacts::TakeIdsFrom(const SBioImportTableFacts& pass)
{
    std::optional<CBioImportIdCells> ids = pass.IdCellsLike(idCells);
    if (!ids)
        return false;
    idCells = std::move(*ids);
    if (parentIdsBesideNames) {
        std::optional<CBioImportIdCells> beside = pass.IdCellsLike(parentIdsBesideNames->IdCells());
        if (!beside)
            return false;
        parentIdsBesideNames->TakeIdCells(std::move(*beside));
    }
    if (!headerNames)
        return true;
    const CBioImportIdCells* own = headerNames->OwnIdCells();
    const std::optional<CBioImportIdCells> ownIds = own ? pass.IdCellsLike(*own) : std::nullopt;
    const std::optional<CBioImportHeaderNames>& names = pass.headerNames ? pass.headerNames : pass.otherHeaderNames;
    return names && headerNames->TakeFrom(*names, ownIds ? &*ownIds : nullptr);
}

bool SBioImportTableFacts::TakeCellsFrom(const SBioImportTableFacts& pass)
{
    if (cellLinks.Gathers())
        return cellLinks.TakeFrom(pass.cellLinks);
    // The rows of IDs that the ID cells know by their keys alone are found by the keys of each row.
    const QList<size_t>* keys = pass.parentsIdColumn.RowKeysAt(idPosition);
    return deduced.Position(Sex) == pass.deduced.Position(Sex) && (keys || !idCells.KnowsRowsByKeysAlone()) &&
           linkCells.TakeFrom(pass.linkCells, idPosition, keys);
}

std::optional<SBioImportTableFacts> SBioImportTableFacts::Relinked(const SBioImportTableFacts& pass,
                                                                   const CBioImportCols& relinked)
{
    SBioImportTableFacts facts(relinked, pass.headers, pass.dump);
    facts.otherIds.clear();
    const auto found = std::ranges::find(pass.otherIds, facts.idPosition, &SBioImportOtherIdColumn::position);
    const SBioImportOtherIdColumn* other = found != pass.otherIds.cend() ? &*found : nullptr;
    const bool sameGathering = facts.cellLinks.Gathers() == pass.cellLinks.Gathers() && !facts.namedParents;
    if (!pass.IsSettled() || (!other && facts.idPosition != pass.idPosition) || !sameGathering ||
        !pass.FindTheSameTotals(relinked))
        return {};
    facts.m_tail = pass.m_tail;
    facts.m_settled = true;
    facts.m_totalsLines = pass.m_totalsLines;
    facts.rows = pass.rows;
    facts.idsAreRowNumbers = other ? other->rowNumbers : pass.idsAreRowNumbers;
    facts.types = pass.types;
    facts.dates = pass.dates;
    facts.sexCodes = other ? other->sexCodes : pass.sexCodes;
    // The former IDs are the names now.
    if (const qsizetype names = relinked.Position(Name); names >= 0 && names == pass.idPosition)
        facts.sexCodes.TakeCodesOfIdsAsNames(pass.sexCodes);
    const CBioImportLinkCells* keys = pass.cellLinks.Gathers() ? nullptr : &pass.linkCells;
    const bool taken = facts.TakeIdsFrom(pass) && facts.TakeCellsFrom(pass) &&
                       facts.rowNumberColumns.TakeFrom(pass.rowNumberColumns) &&
                       facts.parentsIdColumn.TakeFrom(pass.parentsIdColumn, keys);
    return taken ? std::optional(std::move(facts)) : std::nullopt;
}
