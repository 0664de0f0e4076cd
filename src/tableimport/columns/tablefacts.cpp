#include "tableimport/columns/tablefacts.h"

#include "tableimport/columns/headerwords.h"

namespace {

using enum EBioImportColKind;

void InsertKey(QSet<QString>& set, const QString& cell)
{
    if (const QString text = cell.trimmed(); !text.isEmpty())
        set.insert(text.toUpper());
}

} // namespace

std::optional<SBioImportHeaderNames> SBioImportHeaderNames::Of(const CBioImportCols& deduced)
{
    const bool separateParentNames = deduced.Position(SireName) >= 0 || deduced.Position(DamName) >= 0;
    SBioImportHeaderNames names{
        deduced.Position(AnimalId), deduced.Position(Name), {deduced.Position(SireId), deduced.Position(DamId)}};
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
      types(deduced.columns, deduced.dateformat), idCells(deduced), parentsIdColumn(deduced), sexCodes(deduced),
      dates(deduced.columns)
{
    if (BioImportHeadersNameTheColumns(headers)) {
        headerNames = SBioImportHeaderNames::Of(deduced);
    } else {
        namedParents.emplace(deduced);
        lateParents.emplace(deduced);
    }
}

void SBioImportTableFacts::Add(const QStringList& row)
{
    dates.Add(row);
    if (std::ranges::all_of(row, [](const QString& cell) { return cell.trimmed().isEmpty(); }))
        return;
    types.Add(row);
    idCells.Add(row);
    parentsIdColumn.Add(row);
    sexCodes.Add(row);
    ++rows;
    if (idPosition >= 0)
        idsAreRowNumbers = idsAreRowNumbers && row.value(idPosition).trimmed() == QString::number(rows);
    if (namedParents) {
        namedParents->Add(row);
        lateParents->Add(row);
    }
    if (headerNames)
        headerNames->Add(row);
}
