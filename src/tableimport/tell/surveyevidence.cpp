#include "tableimport/tell/surveyevidence.h"

#include "foundation/textfiles/csvcell.h"
#include "tableimport/decide/survey/survey.h"
#include "tableimport/words/headerwords.h"

namespace {

using enum EBioImportColKind;
using enum EBioImportLinking;
using SEvidence = SBioImportSurveyEvidence;

/// What becomes of the deduced ID column, named so.
SBioImportFormerIds FormerIds(const SBioImportTableFacts& facts, const QString& column, bool byParentsColumn)
{
    return {column, BioImportFormerIdColumnIsLeftOut(facts, facts.idPosition, byParentsColumn)};
}

SEvidence::SParentsColumn ParentsColumn(const SBioImportTableFacts& facts, const SBioImportLinking& linking)
{
    const SBioImportLinkingEvidence& read = linking.evidence;
    const auto label = [&facts](qsizetype position) { return facts.deduced.columns[position].label; };
    SEvidence::SParentsColumn parents{label(read.ids), label(read.sires), label(read.dams)};
    SBioImportFormerIds former = FormerIds(facts, label(read.formerIds), true);
    former.names = BioImportFormerIdColumn(facts, facts.idPosition, true).kind == Name;
    parents.besideNames = read.sireNames >= 0;
    if (parents.besideNames) {
        parents.sireNames = label(read.sireNames);
        parents.damNames = label(read.damNames);
    }
    if (!parents.besideNames || read.ids != read.formerIds)
        parents.former = former;
    return parents;
}

std::optional<SEvidence::SNameHeading> NameHeading(const SBioImportTableFacts& facts, const CBioImportCols& cols)
{
    const qsizetype position = BioImportNameHeading(facts.headers, BioImportNamesColumnOf(facts.deduced));
    const QString heading = CmnCSVCellText(facts.headers.value(position));
    if (position < 0 || BioImportHeaderIsAnimalName(heading.toUpper()) || cols.columns.value(position).kind != Name)
        return {};
    return SEvidence::SNameHeading{heading, BioImportHeaderIsRegisteredName(heading.toUpper())};
}

SEvidence::SByNames ByNames(const SBioImportTableFacts& facts, const SBioImportLinking& linking)
{
    const SBioImportLinkingEvidence& read = linking.evidence;
    return {facts.deduced.columns[read.ids].label, FormerIds(facts, facts.deduced.columns[read.formerIds].label, false),
            BioImportIdsAreCaseSensitive(facts, linking, EBioImportColDataType::Text)};
}

SEvidence::SProven Proven(const SBioImportTableFacts& facts, const CBioImportCols& cols,
                          const CBioImportNamedParents::SLinks& links)
{
    const QStringList& headers = facts.headers;
    // Where another column names the animals, the one that the parents name holds their IDs, such as a flock's tags.
    const qsizetype names = cols.Position(Name);
    SEvidence::SProven proven{BioImportQuotedColumnName(headers, links.name),
                              BioImportQuotedColumnName(headers, links.sire),
                              BioImportQuotedColumnName(headers, links.dam), names >= 0 && names != links.name};
    if (facts.idPosition >= 0 && facts.idPosition != links.name)
        proven.former = FormerIds(facts, BioImportQuotedColumnName(headers, facts.idPosition), false);
    return proven;
}

SEvidence::SCells Cells(const SBioImportTableFacts& facts, const CBioImportCols& cols, const SBioImportLinking& linking)
{
    if (linking.how == Undecided)
        return {true, linking.why};
    const CBioImportCellLinks& cells = facts.cellLinks;
    const CBioImportCellLinks::SLinks& links = linking.cells;
    SEvidence::SCells taken{
        false, {}, cells.ColumnName(links.id), cells.ColumnName(links.sire), cells.ColumnName(links.dam), links.basis};
    const qsizetype former = linking.evidence.formerIds;
    if (former >= 0 && former != links.id && facts.deduced.columns[former].kind == AnimalId &&
        cols.columns[former].kind != Name)
        taken.former = FormerIds(facts, cells.ColumnName(former), false);
    return taken;
}

/// Where columns hold nothing but the names, and the sexes do not show which of them are the parents.
std::optional<SEvidence::SUnproven> Unproven(const SBioImportTableFacts& facts)
{
    const std::optional<CBioImportNamedParents>& named = facts.namedParents;
    if (!named || named->Links())
        return {};
    const QList<qsizetype> columns = named->ColumnsOfNames();
    const bool deducedAmongThem = columns.contains(facts.deduced.Position(SireId)) &&
                                  columns.contains(facts.deduced.Position(DamId)) &&
                                  facts.idPosition == named->NamePosition();
    if (columns.size() < 2 || deducedAmongThem)
        return {};
    SEvidence::SUnproven unproven{{}, BioImportQuotedColumnName(facts.headers, named->NamePosition())};
    for (const qsizetype position : columns)
        unproven.columns << BioImportQuotedColumnName(facts.headers, position);
    return unproven;
}

void AddLinks(SEvidence& evidence, const CBioImportColsSurvey& survey, const CBioImportCols& cols,
              const SBioImportLinking& linking)
{
    const SBioImportTableFacts& facts = survey.Facts();
    if (linking.how == ByNameColumn)
        evidence.byNames = ByNames(facts, linking);
    else if (linking.how == ByProvenColumns)
        evidence.proven = Proven(facts, cols, linking.proven);
    else if (linking.how == ByCells || linking.how == Undecided)
        evidence.cells = Cells(facts, cols, linking);
    else
        evidence.unproven = Unproven(facts);
}

QString NamesBesideTheParents(const SBioImportTableFacts& facts, const CBioImportCols& cols)
{
    const qsizetype names = cols.Position(Name);
    if (!facts.headers.isEmpty() || names < 0 || names == facts.deduced.Position(Name))
        return {};
    return BioImportQuotedColumnName(facts.headers, names);
}

std::optional<std::pair<QString, QString>> Named(const QStringList& headers,
                                                 const std::optional<std::pair<qsizetype, qsizetype>>& columns,
                                                 QString (*name)(const QStringList&, qsizetype))
{
    if (!columns)
        return {};
    return std::pair(name(headers, columns->first), name(headers, columns->second));
}

void AddNullIds(SEvidence& evidence, const CBioImportColsSurvey& survey, const CBioImportCols& cols)
{
    const SBioImportTableFacts& facts = survey.Facts();
    evidence.nullIds = cols.NullIds();
    // A dump's null that no parent cell holds is no word for a parent, only a missing value.
    if (facts.dump && !BioImportNullStandsForParents(facts, survey.Choices().linking))
        evidence.nullIds.removeAll(kBioImportNullMarker.toString());
    evidence.nullMarkerAsEmpty = cols.ReadsNullMarkerAsEmpty();
}

void AddIdKeeping(SEvidence& evidence, const CBioImportColsSurvey& survey, const CBioImportCols& cols)
{
    const SBioImportTableFacts& facts = survey.Facts();
    const SBioImportLinking& linking = survey.Choices().linking;
    evidence.numberTwins = BioImportNumberTwins(facts, linking);
    if (const CBioImportCols::CElt* ids = cols.Find(AnimalId);
        ids && BioImportIdsAreCaseSensitive(facts, linking, ids->dataType))
        evidence.caseTwins = facts.idCells.CaseTwins();
    if (BioImportIdsNeedField(facts, linking, cols))
        evidence.idsNeedField = BioImportColumnName(facts.headers, cols.Position(AnimalId));
    else
        evidence.parentNeedingField =
            BioImportParentIdNeedingField(facts, linking, cols, survey.Choices().wordsForUnknown);
}

/// Where parents name no row, as when a registry names parents that the table holds no row of, or when the parent
/// cells mean another column than the IDs.
std::optional<SEvidence::SParentsOfNoRow> ParentsOfNoRow(const CBioImportColsSurvey& survey, const CBioImportCols& cols)
{
    const EBioImportLinking how = survey.Choices().linking.how;
    if (!cols.Find(AnimalId) || !cols.Find(SireId) || !cols.Find(DamId) || (how != AsDeduced && how != ByCells))
        return {};
    const SBioImportParentCount& parents = survey.ParentsOfRows();
    if (parents.all == parents.ofRows)
        return {};
    const QStringList& headers = survey.Facts().headers;
    return SEvidence::SParentsOfNoRow{
        parents.all - parents.ofRows, parents.all, BioImportColumnName(headers, cols.Position(SireId)),
        BioImportColumnName(headers, cols.Position(DamId)), BioImportColumnName(headers, cols.Position(AnimalId))};
}

void AddLeftOutColumns(SEvidence& evidence, const SBioImportTableFacts& facts, const CBioImportCols& cols)
{
    for (const qsizetype position : BioImportRowNumberColumns(facts))
        evidence.rowNumbers << BioImportQuotedColumnName(facts.headers, position);
    if (!evidence.rowNumbers.isEmpty())
        return;
    const QStringList& headers = facts.headers;
    for (qsizetype i = 0; i < std::min(headers.size(), cols.columns.size()); ++i) {
        const QString header = CmnCSVCellText(headers[i]);
        if (cols.columns[i].kind == Ignore && BioImportHeaderIsInbreeding(header.toUpper())) {
            evidence.inbreedingHeading = header;
            return;
        }
    }
}

} // namespace

SBioImportSurveyEvidence BioImportSurveyEvidence(const CBioImportColsSurvey& survey)
{
    const SBioImportTableFacts& facts = survey.Facts();
    const SBioImportLinking& linking = survey.Choices().linking;
    SEvidence evidence;
    if (linking.how == ByParentsColumn) {
        evidence.parentsColumn = ParentsColumn(facts, linking);
        return evidence;
    }
    const CBioImportCols cols = survey.Result();
    evidence.withoutHeader = facts.headers.isEmpty();
    evidence.nameHeading = NameHeading(facts, cols);
    AddLinks(evidence, survey, cols, linking);
    evidence.namesBesideTheParents = NamesBesideTheParents(facts, cols);
    // Where the cells took the columns, their own note says so.
    if (linking.how != ByCells)
        evidence.parentsByPlace = Named(facts.headers, survey.ParentsByPlace(), &BioImportColumnName);
    if (linking.how == ByLateColumns)
        evidence.lateParents = Named(facts.headers, facts.lateParents->FoundPositions(), &BioImportQuotedColumnName);
    AddNullIds(evidence, survey, cols);
    if (const qsizetype sex = cols.Position(Sex); sex >= 0) {
        evidence.sexCodes =
            SEvidence::SSexCodes{BioImportColumnName(facts.headers, sex), survey.Choices().sexCodes,
                                 BioImportSexWords(facts.deduced), BioImportRacingLetters(facts.sexCodes.Codes())};
    }
    if (linking.how != ByNameColumn && linking.how != ByProvenColumns) {
        AddIdKeeping(evidence, survey, cols);
        evidence.parentsOfNoRow = ParentsOfNoRow(survey, cols);
    } else if (linking.how == ByProvenColumns && cols.Find(Name)) {
        AddIdKeeping(evidence, survey, cols);
    }
    AddLeftOutColumns(evidence, facts, cols);
    return evidence;
}
