#include "tableimport/columns/tablefacts.h"

#include "foundation/textfiles/csvrecordreader.h"
#include "tableimport/columns/headerwords.h"

namespace {

using enum EBioImportColKind;

/// A row that holds an animal.
void AddRow(SBioImportTableFacts& facts, const QStringList& row, int line)
{
    facts.linkCells.Add(row, line);
    facts.dates.Add(row);
    facts.types.Add(row);
    facts.idCells.Add(row);
    facts.parentsIdColumn.Add(row);
    if (facts.parentIdsBesideNames)
        facts.parentIdsBesideNames->Add(row);
    facts.sexCodes.Add(row);
    facts.rowNumberColumns.Add(row);
    ++facts.rows;
    if (facts.idPosition >= 0)
        facts.idsAreRowNumbers =
            facts.idsAreRowNumbers && row.value(facts.idPosition).trimmed() == QString::number(facts.rows);
    if (facts.namedParents) {
        facts.namedParents->Add(row);
        facts.lateParents->Add(row);
    }
    if (facts.headerNames)
        facts.headerNames->Add(row);
    if (facts.cellLinks.Gathers())
        facts.cellLinks.Add(row);
    for (qsizetype i = 0; i < std::min(facts.idShapes.size(), row.size()); ++i) {
        CBioImportIdShapes& shapes = facts.idShapes[i];
        if (const QStringView cell = QStringView(row[i]).trimmed(); !shapes.Mixed() && !cell.isEmpty())
            shapes.Add(cell);
    }
}

} // namespace

namespace {

/// The column of the parents' IDs that the header names, or else one that it names as the parents' names, which the
/// header words left a user field for want of such IDs.
qsizetype ParentPosition(const CBioImportCols& deduced, const QStringList& headers, EBioImportColKind idKind,
                         bool (*namesTheParents)(const QString&))
{
    if (const qsizetype position = deduced.Position(idKind); position >= 0)
        return position;
    for (qsizetype i = 0; i < std::min(headers.size(), deduced.columns.size()); ++i) {
        const QString heading = headers[i].trimmed().toUpper();
        if (deduced.columns[i].kind == UserField && namesTheParents(heading) &&
            !BioImportHeadingNamesAGrandparent(heading))
            return i;
    }
    return -1;
}

} // namespace

std::optional<CBioImportHeaderNames> CBioImportHeaderNames::Of(const CBioImportCols& deduced,
                                                               const QStringList& headers)
{
    const bool separateParentNames = deduced.Position(SireName) >= 0 || deduced.Position(DamName) >= 0;
    CBioImportHeaderNames names;
    names.idPosition = deduced.Position(AnimalId);
    names.namePosition = deduced.Position(Name);
    names.parentPositions = {ParentPosition(deduced, headers, SireId, BioImportHeaderIsSireName),
                             ParentPosition(deduced, headers, DamId, BioImportHeaderIsDamName)};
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

void CBioImportHeaderNames::Add(const QStringList& row)
{
    if (const QString name = row.value(namePosition).trimmed(); !name.isEmpty()) {
        m_names.append({qHash(name.toUpper()), qHash(name)});
        m_sorted = false;
    }
    if (m_ownIdCells)
        m_ownIdCells->Add(row);
}

const QList<CBioImportHeaderNames::SName>& CBioImportHeaderNames::Sorted() const
{
    if (!m_sorted)
        std::ranges::sort(m_names);
    m_sorted = true;
    return m_names;
}

bool CBioImportHeaderNames::IsName(const QString& cell) const
{
    const size_t upper = qHash(cell.toUpper());
    const auto found = std::ranges::lower_bound(Sorted(), upper, {}, &SName::upper);
    return found != m_names.cend() && found->upper == upper;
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

SBioImportTableFacts::SBioImportTableFacts(const CBioImportCols& deduced, const QStringList& headers, bool dump)
    : deduced(deduced), headers(headers), dump(dump), idPosition(deduced.Position(AnimalId)),
      types(deduced.columns, deduced.dateformat),
      idCells(deduced, headers.isEmpty() ? deduced.columns.size() : headers.size()), parentsIdColumn(deduced),
      sexCodes(deduced, headers), dates(deduced.columns), rowNumberColumns(deduced, headers),
      cellLinks(deduced, headers)
{
    if (BioImportHeadersNameTheColumns(headers, BioImportNamesColumnOf(deduced))) {
        headerNames = CBioImportHeaderNames::Of(deduced, headers);
        parentIdsBesideNames = CBioImportParentIdsBesideNames::Of(deduced, headers);
    } else {
        namedParents.emplace(deduced);
        lateParents.emplace(deduced);
    }
    // Where the cells decide the columns, those keep the texts of every column.
    if (!cellLinks.Gathers()) {
        QList<qsizetype> positions = {idPosition, deduced.Position(SireId), deduced.Position(DamId)};
        if (headerNames)
            positions << headerNames->namePosition << headerNames->parentPositions;
        linkCells = CBioImportLinkCells(positions, deduced.Position(Sex));
    }
    WeighIdShapes();
}

void SBioImportTableFacts::WeighIdShapes()
{
    // Where the header words find the parents, the IDs are those of the deduced column or of the names beside it;
    // elsewhere any column that may hold IDs.
    const QList<qsizetype> idColumns = {idPosition, headerNames ? headerNames->namePosition : -1};
    for (qsizetype i = 0; i < deduced.columns.size(); ++i) {
        const bool weighed =
            cellLinks.Gathers() ? !BioImportKindHoldsNoIds(deduced.columns[i].kind) : idColumns.contains(i);
        idShapes.append(weighed ? CBioImportIdShapes() : CBioImportIdShapes::Unused());
    }
}

void SBioImportTableFacts::Add(const QStringList& row, int line)
{
    if (CmnCSVIsEmptyRecord(row))
        return;
    m_tail.push_back({line, row});
    if (qsizetype(m_tail.size()) > kBioImportMostTotalsLines) {
        AddRow(*this, m_tail.front().cells, m_tail.front().line);
        m_tail.pop_front();
    }
}

void SBioImportTableFacts::Settle(const CBioImportCols& cols)
{
    const qsizetype idPosition = cols.Position(AnimalId);
    CBioImportFooterRows footer(cols, idPosition >= 0 ? idShapes.value(idPosition) : CBioImportIdShapes());
    for (const CBioImportFooterRows::SRow& row : std::exchange(m_tail, {})) {
        if (footer.Hold(row.line, row.cells))
            continue;
        for (const CBioImportFooterRows::SRow& held : footer.Release())
            AddRow(*this, held.cells, held.line);
        AddRow(*this, row.cells, row.line);
    }
}
