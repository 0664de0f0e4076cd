#pragma once
// The survey of the whole table, which corrects the deduction where the later rows prove it wrong.

#include "tableimport/decide/deduction/columnrules.h"
#include "tableimport/decide/survey/surveychoices.h"
#include "tableimport/decide/survey/surveyfacts.h"

#include <optional>

/// Reads the whole of a table whose columns were deduced from its start, and corrects the deduction where the rest
/// proves it wrong: data types that a later cell does not fit, words for unknown parents, IDs that differ only in
/// case or zeros, IDs that only an "Input ID" field keeps, IDs in a table whose parents are given by name or by another
/// column than the IDs, the parents' columns of a table without header whose start shows none, and sexes written as
/// codes that the parents prove. Each correction is a choice of "tableimport/decide/survey/surveychoices.h"; this
/// applies them.
class CBioImportColsSurvey
{
public:
    /// The headers are those from which the columns were deduced; a dump is read as SBioImportTableFacts says.
    CBioImportColsSurvey(const CBioImportCols& deduced, const QStringList& headers, bool dump)
        : m_facts(deduced, headers, dump)
    {}

    /// The line is 0 where it is not known.
    void Add(const QStringList& row, int line = 0)
    {
        m_facts.Add(row, line);
        m_choices.reset();
        m_parents.reset();
        m_made.reset();
    }
    /// Once the rows held back at the end are judged: the lines of totals among them are left out.
    const SBioImportTableFacts& Facts() const
    {
        Choices();
        return m_facts;
    }
    CBioImportCols Result() const;
    /// For each column of the result, the rule of the survey that last made it other than the deduction chose it.
    QList<EBioImportSurveyRule> Reasons() const;
    /// Both at once.
    std::pair<CBioImportCols, QList<EBioImportSurveyRule>> ResultAndReasons() const;
    /// The lines of totals at the end are those that the result's columns find; where not, the choices before the last
    /// rows found others, and the table is to be surveyed anew, settled by the result.
    bool FindsItsOwnTotals() const { return Facts().FindTheSameTotals(Result()); }
    /// Before the rows are added: the columns that judge the rows held back at the end, in place of those that the
    /// choices give without them, such as the result of a survey before.
    void SettleBy(const CBioImportCols& cols) { m_settleBy = cols; }
    /// Where the parent cells name the animals by another column than the deduced IDs: the deduced columns with that
    /// one for the IDs, for a survey of the whole table anew. Else nothing.
    std::optional<CBioImportCols> LinkedByTheParentsColumn() const;
    /// The survey anew with those columns, of what this one read: as if the whole table had been read with them.
    /// Nothing where this one did not read all that it needs, and the table is to be read with them.
    std::optional<CBioImportColsSurvey> Relinked(const CBioImportCols& relinked) const;
    /// For the user, a line on each choice that the whole table made, as BioImportSurveyNote writes it from the
    /// survey's evidence: how the result links the animals where not as the deduction did (only that where the parents
    /// name another column), how many parents name no row, columns of names that the sexes do not tell apart, the words
    /// taken for unknown parents, the codes of the sexes, the options that keep the IDs apart or kept, and the columns
    /// left out; else empty.
    QString Note() const;
    /// Where the result takes the sires' and the dams' columns by their places alone, as neither their headings nor
    /// the sexes of the rows that they name tell them apart: the two, sires first. Not for a table without header whose
    /// columns stand in the order of ID, sire and dam, the order that a table without header is read in.
    std::optional<std::pair<qsizetype, qsizetype>> ParentsByPlace() const;
    /// Where the result takes the sires' and the dams' columns by the sex word that the rows of one of them write, the
    /// other's rows writing none, against their order, as a racing list's M for its mares does: the two, sires first.
    std::optional<std::pair<qsizetype, qsizetype>> ParentsByOneSex() const;
    /// The parents as the result links them; each of those that name no row gets an animal of its own.
    const SBioImportParentCount& ParentsOfRows() const;
    /// The choices on which the others rest, made once for the facts as they stand. The rows held back at the end are
    /// judged first by the columns that the choices give without them.
    struct SChoices
    {
        SBioImportLinking linking;
        QStringList wordsForUnknown;
        CBioImportSexCodes::SCodes sexCodes;
    };
    const SChoices& Choices() const;

private:
    using SLinks = CBioImportNamedParents::SLinks;

    explicit CBioImportColsSurvey(SBioImportTableFacts facts) : m_facts(std::move(facts)) {}

    SChoices ChoicesOfFacts() const;

    /// The sires' and the dams' columns of the result, where `guessed` and it has both.
    std::optional<std::pair<qsizetype, qsizetype>> GuessedParents(bool guessed) const;
    /// The result's columns with the rule that last changed each; made by its steps in one order.
    struct SSurveyed
    {
        CBioImportCols cols;
        QList<EBioImportSurveyRule> reasons;
    };
    SSurveyed Surveyed() const;
    /// That, made once for the facts and the choices as they stand.
    const SSurveyed& Made() const;
    /// The columns as the steps make them, with the step that decided the kind and label of each column it made.
    struct SMaking
    {
        CBioImportCols cols;
        QList<std::optional<EBioImportSurveyRule>> madeBy;
        EBioImportSurveyRule step; ///< The step at work.

        /// The kind and label of a column that no step before decided; its type is decided by TakeTypes.
        void Make(qsizetype position, EBioImportColKind kind, const QString& label);
        void Make(qsizetype position, const CBioImportCols::CElt& column);
    };
    /// Only the types' own step changes a type, and it changes nothing else of a column: what a step may not decide
    /// is kept as it was before the step, in every build.
    static void KeepWhatTheStepDoesNotDecide(QList<CBioImportCols::CElt>& columns,
                                             const QList<CBioImportCols::CElt>& before, bool types);
    /// A column keeps the rule of the last step that made its kind or label other than deduced. Where only the
    /// types' step (`types`) made it other, the `rule` is that of the step that made the column, else of its type.
    static void NoteReason(EBioImportSurveyRule& reason, const CBioImportCols::CElt& before,
                           const CBioImportCols::CElt& after, EBioImportSurveyRule rule, bool types);
    // The steps of the result.
    void LeaveOutRowNumbers(SMaking& making) const;
    /// As the linking says, by its own function of LinkingStep.
    void Link(SMaking& making) const;
    struct SLinkingStep;
    /// How the linking makes the columns, and the rule by which it does.
    static const SLinkingStep& LinkingStep(EBioImportLinking how);
    /// Every column's type: the IDs' type for the kinds of IDs, the cells' type for a user field, and for another
    /// column that a step made, the type of its kind.
    void TakeTypes(SMaking& making) const;
    /// The words for unknown parents, and whether the IDs are read case sensitive.
    void ChooseIdOptions(SMaking& making) const;
    /// The words of the sexes with the codes that the parents prove.
    void TakeSexCodes(SMaking& making) const;
    /// Where the animals keep their IDs in an "Input ID" field.
    void KeepIdsInAField(SMaking& making) const;
    /// The type under which no two IDs of rows are one; text where names link.
    EBioImportColDataType IdType() const;

    // How each linking decides the kinds and labels of the columns it takes or frees. It reads the facts and the
    // columns as it finds them, never what it has made of them: the column of the sexes and that of the names are
    // decided before it makes any column, and the one of the columns it frees that gives the birth dates before it
    // makes those.
    void LinkByNameColumn(SMaking& making) const;
    void LinkByProvenColumns(SMaking& making) const;
    void LinkByLateColumns(SMaking& making) const;
    /// The survey anew with the parents' column decides; here the columns are as deduced.
    void LinkByParentsColumn(SMaking&) const {}
    /// `birthDate` where the column becomes the Date of Birth.
    CBioImportCols::CElt FormerParentColumn(qsizetype position, bool birthDate) const;
    /// Makes the columns at `freed`, which the linking frees from the IDs and the parents, as FormerParentColumn does:
    /// the first of them that holds dates gives the birth dates where none of the `start` columns does.
    void FreeColumns(SMaking& making, const QList<qsizetype>& freed, const QList<CBioImportCols::CElt>& start) const;
    /// Where the names link: the column that the deduction took for IDs and that holds the names beside the linked
    /// columns, where no column of `start` holds them; else -1.
    qsizetype NamesBesideTheParents(const QList<CBioImportCols::CElt>& start, const SLinks& links) const;
    /// Where the cells proved the IDs and the parents: the columns taken for them, the column of sexes that tells them
    /// apart, and the others for what their cells are.
    void LinkByCells(SMaking& making) const;
    /// The rules of the names where the cells link: a column that the deduction took for IDs is taken for the
    /// animals' names by the first of these that holds, where no column as the linking finds them holds them.
    enum class ENamesOfCells {
        None,
        NamesHeading,       ///< Its heading names the animals.
        TextsUnderAHeading, ///< The first column of texts under any heading but one with an ID word, as "Local ID".
        BesideTheParents,   ///< Without a header line: texts that mostly differ, which no parent cell names.
    };
    ENamesOfCells NamesOfCells(const CBioImportCols::CElt& column, qsizetype position,
                               const CBioImportCellLinks::SLinks& links) const;
    /// The column that the cells' links take for the names, the first that a rule of the names holds for, where no
    /// column of `start` holds them; else -1.
    qsizetype NamesOfCellLinks(const QList<CBioImportCols::CElt>& start, const CBioImportCellLinks::SLinks& links,
                               qsizetype sex) const;
    CBioImportCols::CElt NamesColumnOfCells(qsizetype position) const;
    /// The column of codes that the cells' links found the sexes in, where the deduction found none; else -1.
    qsizetype SexOfCells() const;
    CBioImportCols::CElt SexColumnOfCells(qsizetype position) const;
    void TakeSexColumnOfCells(SMaking& making) const;
    /// Where the cells prove no parents' columns, none are taken for them.
    void LeaveParentsOpen(SMaking& making) const;
    /// Numbered again by position where the table has no header, now that columns taken for parents are user fields.
    void RelabelUserFields(CBioImportCols& cols) const;

    mutable SBioImportTableFacts m_facts;
    mutable std::optional<SChoices> m_choices;
    mutable std::optional<SBioImportParentCount> m_parents;
    mutable std::optional<SSurveyed> m_made;
    std::optional<CBioImportCols> m_settleBy;
};
