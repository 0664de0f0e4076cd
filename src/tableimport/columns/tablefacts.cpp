#include "tableimport/columns/tablefacts.h"

#include "foundation/textfiles/csvrecordreader.h"
#include "tableimport/columns/headerwords.h"

namespace {

using enum EBioImportColKind;

void InsertKey(QSet<QString>& set, const QString& cell)
{
    if (const QString text = cell.trimmed(); !text.isEmpty())
        set.insert(text.toUpper());
}

/// A row that holds an animal.
void AddRow(SBioImportTableFacts& facts, const QStringList& row)
{
    facts.dates.Add(row);
    facts.types.Add(row);
    facts.idCells.Add(row);
    facts.parentsIdColumn.Add(row);
    facts.sexCodes.Add(row);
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
        if (deduced.columns[i].kind == UserField && namesTheParents(headers[i].trimmed().toUpper()))
            return i;
    }
    return -1;
}

} // namespace

std::optional<SBioImportHeaderNames> SBioImportHeaderNames::Of(const CBioImportCols& deduced,
                                                               const QStringList& headers)
{
    const bool separateParentNames = deduced.Position(SireName) >= 0 || deduced.Position(DamName) >= 0;
    SBioImportHeaderNames names{deduced.Position(AnimalId),
                                deduced.Position(Name),
                                {ParentPosition(deduced, headers, SireId, BioImportHeaderIsSireName),
                                 ParentPosition(deduced, headers, DamId, BioImportHeaderIsDamName)}};
    if (separateParentNames || names.idPosition < 0 || names.namePosition < 0 || names.parentPositions.contains(-1))
        return {};
    return names;
}

void SBioImportHeaderNames::Add(const QStringList& row)
{
    InsertKey(ids, row.value(idPosition));
    InsertKey(names, row.value(namePosition));
    if (const QString name = row.value(namePosition).trimmed(); !name.isEmpty())
        writtenNames.insert(name);
    for (const qsizetype position : std::as_const(parentPositions))
        InsertKey(parents, row.value(position));
}

SBioImportTableFacts::SBioImportTableFacts(const CBioImportCols& deduced, const QStringList& headers)
    : deduced(deduced), headers(headers), idPosition(deduced.Position(AnimalId)),
      types(deduced.columns, deduced.dateformat), idCells(deduced), parentsIdColumn(deduced),
      sexCodes(deduced, headers), dates(deduced.columns), footer(deduced), cellLinks(deduced, headers)
{
    if (BioImportHeadersNameTheColumns(headers)) {
        headerNames = SBioImportHeaderNames::Of(deduced, headers);
    } else {
        namedParents.emplace(deduced);
        lateParents.emplace(deduced);
    }
}

void SBioImportTableFacts::Add(const QStringList& row)
{
    if (CmnCSVIsEmptyRecord(row) || footer.Hold({0, row}))
        return;
    for (const CBioImportFooterRows::SRow& held : footer.Release())
        AddRow(*this, held.cells);
    AddRow(*this, row);
}
