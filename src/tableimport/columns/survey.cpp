#include "tableimport/columns/survey.h"
#include "foundation/textfiles/csvcell.h"

#include "breeding/terminology.h"
#include "tableimport/columns/headerwords.h"
#include "tableimport/columns/parentnames.h"

namespace {

using enum EBioImportColKind;
using enum EBioImportColDataType;
using enum EBioImportLinking;
using CElt = CBioImportCols::CElt;

bool IsIdKind(EBioImportColKind kind)
{
    return std::ranges::count(kBioImportIdKinds, kind) > 0;
}

void SetIdType(CBioImportCols& cols, EBioImportColDataType type)
{
    for (CElt& column : cols.columns) {
        if (IsIdKind(column.kind))
            column.dataType = type;
    }
}

/// The words with the codes that the file proves for their sex, and without those that it proves for the other.
QString AppendedWords(const QString& words, const QStringList& codes, const QStringList& codesOfTheOtherSex)
{
    QStringList all = words.split(',', Qt::SkipEmptyParts);
    all.removeIf([&](const QString& word) { return codesOfTheOtherSex.contains(word.trimmed(), Qt::CaseInsensitive); });
    all << codes;
    return all.join(',');
}

} // namespace

CBioImportColsSurvey::SChoices CBioImportColsSurvey::ChoicesOfFacts() const
{
    const SBioImportLinking linking = BioImportLinking(m_facts);
    const QStringList words = BioImportWordsForUnknown(m_facts, linking);
    return {linking, words, BioImportSexCodes(m_facts, linking, words)};
}

std::optional<std::pair<qsizetype, qsizetype>> CBioImportColsSurvey::ParentsByPlace() const
{
    const auto parents = GuessedParents(Choices().linking.parentsByPlace);
    // A table without header is read in this order.
    if (parents && m_facts.headers.isEmpty() && Result().Position(AnimalId) < parents->first &&
        parents->first < parents->second)
        return std::nullopt;
    return parents;
}

std::optional<std::pair<qsizetype, qsizetype>> CBioImportColsSurvey::ParentsByOneSex() const
{
    return GuessedParents(Choices().linking.parentsByOneSex);
}

std::optional<std::pair<qsizetype, qsizetype>> CBioImportColsSurvey::GuessedParents(bool guessed) const
{
    if (!guessed)
        return std::nullopt;
    const CBioImportCols cols = Result();
    const qsizetype sires = cols.Position(SireId);
    const qsizetype dams = cols.Position(DamId);
    if (sires < 0 || dams < 0)
        return std::nullopt;
    return std::pair(sires, dams);
}

const CBioImportColsSurvey::SChoices& CBioImportColsSurvey::Choices() const
{
    if (!m_choices) {
        m_choices = ChoicesOfFacts();
        if (!m_facts.IsSettled()) {
            m_facts.Settle(m_settleBy ? *m_settleBy : Result());
            m_choices = ChoicesOfFacts();
            m_parents.reset();
        }
    }
    return *m_choices;
}

const SBioImportParentCount& CBioImportColsSurvey::ParentsOfRows() const
{
    if (!m_parents)
        m_parents = BioImportParentsOfRows(m_facts, Choices().linking);
    return *m_parents;
}

void CBioImportColsSurvey::LinkByNameColumn(CBioImportCols& cols) const
{
    const CBioImportHeaderNames& header = *m_facts.headerNames;
    cols.columns[header.idPosition] = BioImportFormerIdColumn(m_facts, header.idPosition, false);
    cols.columns[header.namePosition].kind = AnimalId;
    // Also where the header names them as the parents' names.
    cols.columns[header.parentPositions[0]].kind = SireId;
    cols.columns[header.parentPositions[1]].kind = DamId;
    for (const qsizetype position : {header.namePosition, header.parentPositions[0], header.parentPositions[1]})
        cols.columns[position].dataType = Text;
}

/// A column that its cells made a parent's, as they would have made it without the parents' columns.
CElt CBioImportColsSurvey::FormerParentColumn(const CBioImportCols& cols, qsizetype position) const
{
    if (m_facts.types.HoldsDates(position) && !cols.Find(DateOfBirth))
        return {DateOfBirth, Date, BioTerm(EBioTerm::DateOfBirth, EBioTermFlag::UpperCase)};
    return {UserField, m_facts.types.UserFieldType(position, Text), {}};
}

void CBioImportColsSurvey::LinkByProvenColumns(CBioImportCols& cols) const
{
    const SLinks& links = Choices().linking.proven;
    for (qsizetype i = 0; i < cols.columns.size(); ++i) {
        CElt& column = cols.columns[i];
        if (i == links.name)
            column = {AnimalId, Text, column.label};
        else if (i == links.sire)
            column = {SireId, Text, BioTerm(EBioTerm::Sire, EBioTermFlag::UpperCase) + " ID"};
        else if (i == links.dam)
            column = {DamId, Text, BioTerm(EBioTerm::Dam, EBioTermFlag::UpperCase) + " ID"};
        else if (IsNamesBesideTheParents(cols, i, links.sire, links.dam))
            column = NamesColumnOfCells(i);
        else if (column.kind == AnimalId)
            column = BioImportFormerIdColumn(m_facts, i, false);
        else if (IsIdKind(column.kind))
            column = FormerParentColumn(cols, i);
        else if (column.kind == UserField)
            column.label.clear();
    }
    // Numbered again, now that columns taken for parents are user fields.
    BioImportLabelUserFieldsByPosition(cols.columns, m_facts.headers);
}

bool CBioImportColsSurvey::IsNamesBesideTheParents(const CBioImportCols& cols, qsizetype position, qsizetype sire,
                                                   qsizetype dam) const
{
    return IsIdKind(cols.columns[position].kind) && !cols.Find(Name) &&
           BioImportColumnHoldsNamesBesideTheParents(m_facts, position, sire, dam);
}

CElt CBioImportColsSurvey::NamesColumnOfCells(qsizetype position) const
{
    const QString header = CmnCSVCellText(m_facts.headers.value(position));
    return {Name, Text, header.isEmpty() ? QString("NAME") : header};
}

CElt CBioImportColsSurvey::ColumnBesideCellLinks(const CBioImportCols& cols, qsizetype position, bool named,
                                                 const CBioImportCellLinks::SLinks& links) const
{
    const CElt& column = cols.columns[position];
    const QString header = CmnCSVCellText(m_facts.headers.value(position));
    // With a header line, the first column of texts is the names, whatever its heading says, but for one headed as
    // IDs are, such as "Local ID", which is kept.
    const bool names =
        !named && IsIdKind(column.kind) && !header.isEmpty() &&
        (BioImportHeaderIsAnimalName(header.toUpper()) ||
         (BioImportColumnHoldsNames(m_facts, position) && !BioImportHeadingHoldsAnIdWord(m_facts, position)));
    if (names || (!named && IsNamesBesideTheParents(cols, position, links.sire, links.dam)))
        return NamesColumnOfCells(position);
    if (column.kind == AnimalId)
        return BioImportFormerIdColumn(m_facts, position, false);
    if (IsIdKind(column.kind) || column.kind == UserField)
        return FormerParentColumn(cols, position);
    return column;
}

CElt CBioImportColsSurvey::SexColumnOfCells(qsizetype position) const
{
    const QString header = CmnCSVCellText(m_facts.headers.value(position));
    return {Sex, Text, header.isEmpty() ? BioTerm(EBioTerm::Sex, EBioTermFlag::UpperCase) : header};
}

void CBioImportColsSurvey::TakeSexColumnOfCells(CBioImportCols& cols) const
{
    const qsizetype sex = BioImportSexPosition(m_facts, Choices().linking);
    if (sex < 0 || cols.Find(Sex))
        return;
    cols.columns[sex] = SexColumnOfCells(sex);
    RelabelUserFields(cols);
}

void CBioImportColsSurvey::LinkByCells(CBioImportCols& cols) const
{
    const CBioImportCellLinks::SLinks& links = Choices().linking.cells;
    const qsizetype sex = BioImportSexPosition(m_facts, Choices().linking);
    const QStringList& headers = m_facts.headers;
    const auto label = [&headers](qsizetype position, EBioTerm term, const QString& suffix) {
        const QString header = CmnCSVCellText(headers.value(position));
        return header.isEmpty() ? BioTerm(term, EBioTermFlag::UpperCase) + suffix : header;
    };
    // The columns of names so far, kept count of rather than looked for at each column.
    qsizetype names = std::ranges::count(cols.columns, Name, &CElt::kind);
    for (qsizetype i = 0; i < cols.columns.size(); ++i) {
        CElt& column = cols.columns[i];
        const bool named = names > 0;
        names -= column.kind == Name ? 1 : 0;
        if (i == links.id)
            column = {AnimalId, Text, label(i, EBioTerm::Animal, " ID")};
        else if (i == links.sire)
            column = {SireId, Text, label(i, EBioTerm::Sire, " ID")};
        else if (i == links.dam)
            column = {DamId, Text, label(i, EBioTerm::Dam, " ID")};
        else if (i == sex && !cols.Find(Sex))
            column = SexColumnOfCells(i);
        else
            column = ColumnBesideCellLinks(cols, i, named, links);
        names += column.kind == Name ? 1 : 0;
    }
    RelabelUserFields(cols);
}

void CBioImportColsSurvey::RelabelUserFields(CBioImportCols& cols) const
{
    for (CElt& column : cols.columns) {
        if (column.kind == UserField && m_facts.headers.isEmpty())
            column.label.clear();
    }
    BioImportLabelUserFieldsByPosition(cols.columns, m_facts.headers);
}

void CBioImportColsSurvey::LeaveParentsOpen(CBioImportCols& cols) const
{
    for (qsizetype i = 0; i < cols.columns.size(); ++i) {
        if (const EBioImportColKind kind = cols.columns[i].kind; kind == SireId || kind == DamId)
            cols.columns[i] = FormerParentColumn(cols, i);
    }
    RelabelUserFields(cols);
}

void CBioImportColsSurvey::LinkByLateColumns(CBioImportCols& cols) const
{
    m_facts.lateParents->Apply(cols, m_facts.headers);
}

void CBioImportColsSurvey::ChooseIdOptions(CBioImportCols& cols) const
{
    const SBioImportLinking& linking = Choices().linking;
    const QStringList& words = Choices().wordsForUnknown;
    const EBioImportColDataType type = BioImportIdType(m_facts, linking, words);
    if (linking.how == ByNameColumn || linking.how == ByProvenColumns) {
        // Those words that name no animal either.
        cols.nullid = words.join(',');
    } else {
        if (m_facts.idPosition >= 0 || m_facts.dump)
            cols.nullid = words.join(',');
        SetIdType(cols, type);
    }
    cols.cs = cols.cs || BioImportIdsAreCaseSensitive(m_facts, linking, type);
}

void CBioImportColsSurvey::TakeCellTypes(CBioImportCols& cols) const
{
    QList<EBioImportColDataType> fallbacks;
    for (const CElt& column : std::as_const(cols.columns))
        fallbacks << (column.dataType == Date ? Date : Text);
    BioImportCellTypes(m_facts, Choices().wordsForUnknown).Apply(cols.columns, fallbacks);
}

void CBioImportColsSurvey::LeaveOutRowNumbers(CBioImportCols& cols) const
{
    for (const qsizetype position : BioImportRowNumberColumns(m_facts))
        cols.columns[position] = {Ignore, Text, {}};
}

void CBioImportColsSurvey::TakeSexCodes(CBioImportCols& cols) const
{
    const CBioImportSexCodes::SCodes& codes = Choices().sexCodes;
    cols.male = AppendedWords(cols.male, codes.male, codes.female);
    cols.female = AppendedWords(cols.female, codes.female, codes.male);
}

struct CBioImportColsSurvey::SLinkingStep
{
    EBioImportLinking how;
    EBioImportSurveyRule rule;
    void (CBioImportColsSurvey::*link)(CBioImportCols&) const;
};

const CBioImportColsSurvey::SLinkingStep& CBioImportColsSurvey::LinkingStep(EBioImportLinking how)
{
    using enum EBioImportSurveyRule;
    static constexpr SLinkingStep kSteps[] = {
        {EBioImportLinking::AsDeduced, SexByCells, &CBioImportColsSurvey::TakeSexColumnOfCells},
        {ByNameColumn, LinkedByNames, &CBioImportColsSurvey::LinkByNameColumn},
        {ByProvenColumns, LinkedByProvenColumns, &CBioImportColsSurvey::LinkByProvenColumns},
        {ByLateColumns, LinkedByLateColumns, &CBioImportColsSurvey::LinkByLateColumns},
        {ByParentsColumn, AsDeduced, &CBioImportColsSurvey::LinkByParentsColumn},
        {ByCells, LinkedByCells, &CBioImportColsSurvey::LinkByCells},
        {Undecided, ParentsLeftOpen, &CBioImportColsSurvey::LeaveParentsOpen},
    };
    return *std::ranges::find(kSteps, how, &SLinkingStep::how);
}

void CBioImportColsSurvey::Link(CBioImportCols& cols) const
{
    (this->*LinkingStep(Choices().linking.how).link)(cols);
}

void CBioImportColsSurvey::KeepIdsInAField(CBioImportCols& cols) const
{
    const SBioImportLinking& linking = Choices().linking;
    cols.addidfield = cols.addidfield || BioImportIdsNeedField(m_facts, linking, cols) ||
                      !BioImportParentIdNeedingField(m_facts, linking, cols, Choices().wordsForUnknown).isEmpty();
}

CBioImportColsSurvey::SSurveyed CBioImportColsSurvey::Surveyed(bool withReasons) const
{
    struct SStep
    {
        void (CBioImportColsSurvey::*decide)(CBioImportCols&) const;
        EBioImportSurveyRule rule;
    };
    // The order in which the survey makes the result; a column keeps the rule of the last step that changed it.
    const SStep steps[] = {
        {&CBioImportColsSurvey::TakeCellTypes, EBioImportSurveyRule::TypeOfTheCells},
        {&CBioImportColsSurvey::LeaveOutRowNumbers, EBioImportSurveyRule::RowNumbers},
        {&CBioImportColsSurvey::TakeSexCodes, EBioImportSurveyRule::AsDeduced},
        {&CBioImportColsSurvey::Link, LinkingStep(Choices().linking.how).rule},
        {&CBioImportColsSurvey::ChooseIdOptions, EBioImportSurveyRule::TypeOfTheIds},
        {&CBioImportColsSurvey::KeepIdsInAField, EBioImportSurveyRule::AsDeduced},
    };
    SSurveyed surveyed{m_facts.deduced, {}};
    if (withReasons)
        surveyed.reasons.resize(m_facts.deduced.columns.size(), EBioImportSurveyRule::AsDeduced);
    for (const SStep& step : steps) {
        const QList<CElt> before = withReasons ? surveyed.cols.columns : QList<CElt>();
        (this->*step.decide)(surveyed.cols);
        for (qsizetype i = 0; i < surveyed.reasons.size(); ++i) {
            if (surveyed.cols.columns[i] != before[i])
                surveyed.reasons[i] = step.rule;
        }
    }
    // Which user fields give the parents' names follows from the kinds and labels chosen.
    BioImportMarkParentNames(surveyed.cols);
    return surveyed;
}

CBioImportCols CBioImportColsSurvey::Result() const
{
    return Surveyed(false).cols;
}

QList<EBioImportSurveyRule> CBioImportColsSurvey::Reasons() const
{
    return Surveyed(true).reasons;
}

std::pair<CBioImportCols, QList<EBioImportSurveyRule>> CBioImportColsSurvey::ResultAndReasons() const
{
    SSurveyed surveyed = Surveyed(true);
    return {std::move(surveyed.cols), std::move(surveyed.reasons)};
}

std::optional<CBioImportCols> CBioImportColsSurvey::LinkedByTheParentsColumn() const
{
    const SBioImportLinking& linking = Choices().linking;
    if (linking.how != ByParentsColumn)
        return {};
    const qsizetype position = linking.parentsIdPosition;
    CBioImportCols cols = m_facts.deduced;
    // For a first look only: the survey anew decides the type of the IDs.
    const EBioImportColDataType type = m_facts.types.UserFieldType(position, Text) == Integer ? Integer : Text;
    if (linking.sireIdPosition >= 0) {
        // The names are kept as fields, and the IDs beside them link.
        const CBioImportParentIdsBesideNames& beside = *m_facts.parentIdsBesideNames;
        for (const auto& [name, id, kind] : {std::tuple(beside.sireNamePosition, linking.sireIdPosition, SireId),
                                             std::tuple(beside.damNamePosition, linking.damIdPosition, DamId)}) {
            cols.columns[name] = {UserField, Text, cols.columns[name].label};
            cols.columns[id] = {kind, type, cols.columns[id].label};
        }
    }
    SetIdType(cols, type);
    cols.columns[m_facts.idPosition] = BioImportFormerIdColumn(m_facts, m_facts.idPosition, true);
    cols.columns[position] = {AnimalId, type, m_facts.deduced.columns[position].label};
    return cols;
}

std::optional<CBioImportColsSurvey> CBioImportColsSurvey::Relinked(const CBioImportCols& relinked) const
{
    std::optional<SBioImportTableFacts> facts = SBioImportTableFacts::Relinked(Facts(), relinked);
    return facts ? std::optional(CBioImportColsSurvey(std::move(*facts))) : std::nullopt;
}
