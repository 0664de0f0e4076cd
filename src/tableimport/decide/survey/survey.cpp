#include "tableimport/decide/survey/survey.h"
#include "foundation/textfiles/csvcell.h"

#include "breeding/terminology.h"
#include "tableimport/decide/linking/parentnamecolumns.h"
#include "tableimport/words/headerwords.h"

#include <span>

namespace {

using enum EBioImportColKind;
using enum EBioImportColDataType;
using enum EBioImportLinking;
using CElt = CBioImportCols::CElt;

bool IsIdKind(EBioImportColKind kind)
{
    return std::ranges::count(kBioImportIdKinds, kind) > 0;
}

bool Holds(const QList<CElt>& columns, EBioImportColKind kind)
{
    return std::ranges::count(columns, kind, &CElt::kind) > 0;
}

void SetIdType(CBioImportCols& cols, EBioImportColDataType type)
{
    for (CElt& column : cols.columns) {
        if (IsIdKind(column.kind))
            column.dataType = type;
    }
}

EBioImportSurveyRule TypeRuleOf(EBioImportColKind kind)
{
    return IsIdKind(kind) ? EBioImportSurveyRule::TypeOfTheIds : EBioImportSurveyRule::TypeOfTheCells;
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
    if (parents && m_facts.headers.isEmpty() && Made().cols.Position(AnimalId) < parents->first &&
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
    const CBioImportCols& cols = Made().cols;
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
            m_made.reset();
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

void CBioImportColsSurvey::SMaking::Make(qsizetype position, EBioImportColKind kind, const QString& label)
{
    // A step decides only the columns that no step before it decided.
    if (madeBy[position] && *madeBy[position] != step)
        return;
    madeBy[position] = step;
    cols.columns[position].kind = kind;
    cols.columns[position].label = label;
}

void CBioImportColsSurvey::SMaking::Make(qsizetype position, const CElt& column)
{
    Make(position, column.kind, column.label);
}

void CBioImportColsSurvey::LinkByNameColumn(SMaking& making) const
{
    const CBioImportHeaderNames& header = *m_facts.headerNames;
    const QList<CElt>& columns = making.cols.columns;
    making.Make(header.idPosition, BioImportFormerIdColumn(m_facts, header.idPosition, false));
    making.Make(header.namePosition, AnimalId, columns[header.namePosition].label);
    // Also where the header names them as the parents' names.
    making.Make(header.parentPositions[0], SireId, columns[header.parentPositions[0]].label);
    making.Make(header.parentPositions[1], DamId, columns[header.parentPositions[1]].label);
}

/// A column that its cells made a parent's, as they would have made it without the parents' columns.
CElt CBioImportColsSurvey::FormerParentColumn(qsizetype position, bool birthDate) const
{
    if (birthDate)
        return {DateOfBirth, Date, BioTerm(EBioTerm::DateOfBirth, EBioTermFlag::UpperCase)};
    return {UserField, m_facts.types.UserFieldType(position, Text), {}};
}

void CBioImportColsSurvey::FreeColumns(SMaking& making, const QList<qsizetype>& freed, const QList<CElt>& start) const
{
    const auto dated = std::ranges::find_if(freed, [this](qsizetype i) { return m_facts.types.HoldsDates(i); });
    const qsizetype birthDate = Holds(start, DateOfBirth) || dated == freed.end() ? -1 : *dated;
    for (const qsizetype position : freed)
        making.Make(position, FormerParentColumn(position, position == birthDate));
}

void CBioImportColsSurvey::LinkByProvenColumns(SMaking& making) const
{
    const SLinks& links = Choices().linking.proven;
    const QList<CElt> start = making.cols.columns;
    const qsizetype names = NamesBesideTheParents(start, links);
    QList<qsizetype> freed;
    for (qsizetype i = 0; i < start.size(); ++i) {
        const CElt& column = start[i];
        if (i == links.name)
            making.Make(i, AnimalId, column.label);
        else if (i == links.sire)
            making.Make(i, SireId, BioTerm(EBioTerm::Sire, EBioTermFlag::UpperCase) + " ID");
        else if (i == links.dam)
            making.Make(i, DamId, BioTerm(EBioTerm::Dam, EBioTermFlag::UpperCase) + " ID");
        else if (i == names)
            making.Make(i, NamesColumnOfCells(i));
        else if (column.kind == AnimalId)
            making.Make(i, BioImportFormerIdColumn(m_facts, i, false));
        else if (IsIdKind(column.kind))
            freed << i;
        else if (column.kind == UserField)
            making.cols.columns[i].label.clear();
    }
    FreeColumns(making, freed, start);
    // Numbered again, now that columns taken for parents are user fields.
    BioImportLabelUserFieldsByPosition(making.cols.columns, m_facts.headers);
}

qsizetype CBioImportColsSurvey::NamesBesideTheParents(const QList<CElt>& start, const SLinks& links) const
{
    if (Holds(start, Name))
        return -1;
    for (qsizetype i = 0; i < start.size(); ++i) {
        if (i != links.name && IsIdKind(start[i].kind) &&
            BioImportColumnHoldsNamesBesideTheParents(m_facts, i, links.sire, links.dam))
            return i;
    }
    return -1;
}

CElt CBioImportColsSurvey::NamesColumnOfCells(qsizetype position) const
{
    const QString header = CmnCSVCellText(m_facts.headers.value(position));
    return {Name, Text, header.isEmpty() ? QString("NAME") : header};
}

CBioImportColsSurvey::ENamesOfCells CBioImportColsSurvey::NamesOfCells(const CElt& column, qsizetype position,
                                                                       const CBioImportCellLinks::SLinks& links) const
{
    using enum ENamesOfCells;
    if (!IsIdKind(column.kind))
        return None;
    const QString header = CmnCSVCellText(m_facts.headers.value(position)).toUpper();
    if (!header.isEmpty() && BioImportHeaderIsAnimalName(header))
        return NamesHeading;
    if (!header.isEmpty() && BioImportColumnHoldsNames(m_facts, position) &&
        !BioImportHeadingHoldsAnIdWord(m_facts, position))
        return TextsUnderAHeading;
    if (BioImportColumnHoldsNamesBesideTheParents(m_facts, position, links.sire, links.dam))
        return BesideTheParents;
    return None;
}

qsizetype CBioImportColsSurvey::NamesOfCellLinks(const QList<CElt>& start, const CBioImportCellLinks::SLinks& links,
                                                 qsizetype sex) const
{
    if (Holds(start, Name))
        return -1;
    for (qsizetype i = 0; i < start.size(); ++i) {
        if (i != links.id && i != links.sire && i != links.dam && i != sex &&
            NamesOfCells(start[i], i, links) != ENamesOfCells::None)
            return i;
    }
    return -1;
}

CElt CBioImportColsSurvey::SexColumnOfCells(qsizetype position) const
{
    const QString header = CmnCSVCellText(m_facts.headers.value(position));
    return {Sex, Text, header.isEmpty() ? BioTerm(EBioTerm::Sex, EBioTermFlag::UpperCase) : header};
}

qsizetype CBioImportColsSurvey::SexOfCells() const
{
    return m_facts.deduced.Find(Sex) ? -1 : BioImportSexPosition(m_facts, Choices().linking);
}

void CBioImportColsSurvey::TakeSexColumnOfCells(SMaking& making) const
{
    const qsizetype sex = SexOfCells();
    if (sex < 0)
        return;
    making.Make(sex, SexColumnOfCells(sex));
    RelabelUserFields(making.cols);
}

void CBioImportColsSurvey::LinkByCells(SMaking& making) const
{
    const QList<CElt> start = making.cols.columns;
    const CBioImportCellLinks::SLinks& links = Choices().linking.cells;
    const qsizetype sex = SexOfCells();
    const qsizetype names = NamesOfCellLinks(start, links, sex);
    const auto label = [this](qsizetype position, EBioTerm term, const QString& suffix) {
        const QString header = CmnCSVCellText(m_facts.headers.value(position));
        return header.isEmpty() ? BioTerm(term, EBioTermFlag::UpperCase) + suffix : header;
    };
    QList<qsizetype> freed;
    for (qsizetype i = 0; i < start.size(); ++i) {
        const EBioImportColKind kind = start[i].kind;
        if (i == links.id)
            making.Make(i, AnimalId, label(i, EBioTerm::Animal, " ID"));
        else if (i == links.sire)
            making.Make(i, SireId, label(i, EBioTerm::Sire, " ID"));
        else if (i == links.dam)
            making.Make(i, DamId, label(i, EBioTerm::Dam, " ID"));
        else if (i == sex)
            making.Make(i, SexColumnOfCells(i));
        else if (i == names)
            making.Make(i, NamesColumnOfCells(i));
        else if (kind == AnimalId)
            making.Make(i, BioImportFormerIdColumn(m_facts, i, false));
        else if (IsIdKind(kind) || kind == UserField)
            freed << i;
    }
    FreeColumns(making, freed, start);
    RelabelUserFields(making.cols);
}

void CBioImportColsSurvey::RelabelUserFields(CBioImportCols& cols) const
{
    for (CElt& column : cols.columns) {
        if (column.kind == UserField && m_facts.headers.isEmpty())
            column.label.clear();
    }
    BioImportLabelUserFieldsByPosition(cols.columns, m_facts.headers);
}

void CBioImportColsSurvey::LeaveParentsOpen(SMaking& making) const
{
    const QList<CElt> start = making.cols.columns;
    QList<qsizetype> freed;
    for (qsizetype i = 0; i < start.size(); ++i) {
        if (start[i].kind == SireId || start[i].kind == DamId)
            freed << i;
    }
    FreeColumns(making, freed, start);
    RelabelUserFields(making.cols);
}

void CBioImportColsSurvey::LinkByLateColumns(SMaking& making) const
{
    const std::optional<std::pair<qsizetype, qsizetype>> found = m_facts.lateParents->FoundPositions();
    if (!found)
        return;
    making.Make(found->first, SireId, BioTerm(EBioTerm::Sire, EBioTermFlag::UpperCase));
    making.Make(found->second, DamId, BioTerm(EBioTerm::Dam, EBioTermFlag::UpperCase));
    for (CElt& column : making.cols.columns) {
        if (column.kind == UserField)
            column.label.clear();
    }
    BioImportLabelUserFieldsByPosition(making.cols.columns, m_facts.headers);
}

EBioImportColDataType CBioImportColsSurvey::IdType() const
{
    const SBioImportLinking& linking = Choices().linking;
    // The names that link are texts.
    if (linking.how == ByNameColumn || linking.how == ByProvenColumns)
        return Text;
    return BioImportIdType(m_facts, linking, Choices().wordsForUnknown);
}

void CBioImportColsSurvey::ChooseIdOptions(SMaking& making) const
{
    const SBioImportLinking& linking = Choices().linking;
    CBioImportCols& cols = making.cols;
    // By names, those words that name no animal either.
    const bool byNames = linking.how == ByNameColumn || linking.how == ByProvenColumns;
    if (byNames || m_facts.idPosition >= 0 || m_facts.dump)
        cols.nullid = Choices().wordsForUnknown.join(',');
    const EBioImportColDataType type = BioImportIdType(m_facts, linking, Choices().wordsForUnknown);
    cols.cs = cols.cs || BioImportIdsAreCaseSensitive(m_facts, linking, type);
}

void CBioImportColsSurvey::TakeTypes(SMaking& making) const
{
    const EBioImportColDataType idType = IdType();
    const CBioImportCellTypes cells = BioImportCellTypes(m_facts, Choices().wordsForUnknown);
    for (qsizetype i = 0; i < making.cols.columns.size(); ++i) {
        CElt& column = making.cols.columns[i];
        const bool made = making.madeBy[i].has_value();
        if (IsIdKind(column.kind))
            column.dataType = idType;
        else if (column.kind == UserField)
            // A column that a step made anew is read as the cells were before the words for unknown were known.
            column.dataType = made ? m_facts.types.UserFieldType(i, Text)
                                   : cells.UserFieldType(i, column.dataType == Date ? Date : Text);
        else if (made)
            column.dataType = BioImportColDataTypesForKind(column.kind).first();
    }
}

void CBioImportColsSurvey::LeaveOutRowNumbers(SMaking& making) const
{
    for (const qsizetype position : BioImportRowNumberColumns(m_facts))
        making.Make(position, Ignore, {});
}

void CBioImportColsSurvey::TakeSexCodes(SMaking& making) const
{
    const CBioImportSexCodes::SCodes& codes = Choices().sexCodes;
    CBioImportCols& cols = making.cols;
    cols.male = AppendedWords(cols.male, codes.male, codes.female);
    cols.female = AppendedWords(cols.female, codes.female, codes.male);
}

struct CBioImportColsSurvey::SLinkingStep
{
    EBioImportLinking how;
    EBioImportSurveyRule rule;
    void (CBioImportColsSurvey::*link)(SMaking&) const;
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

void CBioImportColsSurvey::Link(SMaking& making) const
{
    (this->*LinkingStep(Choices().linking.how).link)(making);
}

void CBioImportColsSurvey::KeepIdsInAField(SMaking& making) const
{
    const SBioImportLinking& linking = Choices().linking;
    CBioImportCols& cols = making.cols;
    cols.addidfield = cols.addidfield || BioImportIdsNeedField(m_facts, linking, cols) ||
                      !BioImportParentIdNeedingField(m_facts, linking, cols, Choices().wordsForUnknown).isEmpty();
}

CBioImportColsSurvey::SSurveyed CBioImportColsSurvey::Surveyed() const
{
    struct SStep
    {
        void (CBioImportColsSurvey::*decide)(SMaking&) const;
        EBioImportSurveyRule rule;
        bool types = false; ///< The one step that decides the columns' types; the others keep them.
    };
    // The order in which the survey makes the result. Each step decides its own part of it: the columns left out,
    // the kinds and labels of those that the linking takes or frees, every type, the options of the IDs, the codes of
    // the sexes, the field for the IDs.
    const SStep steps[] = {
        {&CBioImportColsSurvey::LeaveOutRowNumbers, EBioImportSurveyRule::RowNumbers},
        {&CBioImportColsSurvey::Link, LinkingStep(Choices().linking.how).rule},
        {&CBioImportColsSurvey::TakeTypes, EBioImportSurveyRule::AsDeduced, true},
        {&CBioImportColsSurvey::ChooseIdOptions, EBioImportSurveyRule::AsDeduced},
        {&CBioImportColsSurvey::TakeSexCodes, EBioImportSurveyRule::AsDeduced},
        {&CBioImportColsSurvey::KeepIdsInAField, EBioImportSurveyRule::AsDeduced},
    };
    const qsizetype size = m_facts.deduced.columns.size();
    SMaking making{m_facts.deduced, QList<std::optional<EBioImportSurveyRule>>(size), EBioImportSurveyRule::AsDeduced};
    SSurveyed surveyed;
    surveyed.reasons.resize(size, EBioImportSurveyRule::AsDeduced);
    // A table without rows shows nothing against the columns deduced, which import it as an empty register.
    for (const SStep& step : std::span(steps).first(m_facts.rows > 0 ? std::size(steps) : 0)) {
        const QList<CElt> before = making.cols.columns;
        making.step = step.rule;
        (this->*step.decide)(making);
        KeepWhatTheStepDoesNotDecide(making.cols.columns, before, step.types);
        for (qsizetype i = 0; i < surveyed.reasons.size(); ++i)
            NoteReason(surveyed.reasons[i], before[i], making.cols.columns[i],
                       step.types ? making.madeBy[i].value_or(TypeRuleOf(before[i].kind)) : step.rule, step.types);
    }
    // Which user fields give the parents' names follows from the kinds and labels chosen.
    BioImportMarkParentNames(making.cols);
    surveyed.cols = std::move(making.cols);
    return surveyed;
}

void CBioImportColsSurvey::KeepWhatTheStepDoesNotDecide(QList<CElt>& columns, const QList<CElt>& before, bool types)
{
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (types) {
            columns[i].kind = before[i].kind;
            columns[i].label = before[i].label;
        } else {
            columns[i].dataType = before[i].dataType;
        }
    }
}

void CBioImportColsSurvey::NoteReason(EBioImportSurveyRule& reason, const CElt& before, const CElt& after,
                                      EBioImportSurveyRule rule, bool types)
{
    if (before == after)
        return;
    // A type changed tells only where no step before changed the column.
    if (!types || reason == EBioImportSurveyRule::AsDeduced)
        reason = rule;
}

const CBioImportColsSurvey::SSurveyed& CBioImportColsSurvey::Made() const
{
    // The choices come first: before the facts are settled, the survey makes a result to settle them by.
    Choices();
    if (!m_made)
        m_made = Surveyed();
    return *m_made;
}

CBioImportCols CBioImportColsSurvey::Result() const
{
    return Made().cols;
}

QList<EBioImportSurveyRule> CBioImportColsSurvey::Reasons() const
{
    return Made().reasons;
}

std::pair<CBioImportCols, QList<EBioImportSurveyRule>> CBioImportColsSurvey::ResultAndReasons() const
{
    return {Made().cols, Made().reasons};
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
