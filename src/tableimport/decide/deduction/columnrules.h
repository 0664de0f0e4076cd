#pragma once
// The rules by which the deduction chose each column's kind, label and data type.

#include "tableimport/decide/record/columns.h"

#include <optional>

/// The rule by which automatic chose a column's kind and label. The deduction tries them in the order of its own
/// table of decisions; the first that takes a column decides it.
enum class EBioImportColRule {
    Heading, ///< Its heading names the kind.
    // The IDs where the header names the columns, the first of these that holds.
    IdsByTheirHeading,                ///< Its heading names the IDs, and its cells do more than number the rows.
    IdsByAnIdWordNamedByTheParents,   ///< Its heading holds an ID word, and the parents' cells name its cells.
    IdsByAnIdWordOverCellsThatDiffer, ///< Its heading holds an ID word, and its cells differ in every row.
    IdsByAnIdWordOverRowNumbers,      ///< Likewise, but they number the rows.
    IdsByCellsThatDiffer, ///< No heading names the IDs: the first whose cells differ, named by any parents named.
    HeadingOfTheNames,    ///< Its heading names the animals.
    NamedByTheParents,    ///< No heading names the animals, and the parents' cells name its texts.
    LeftOutByHeading,     ///< Its heading names a column that is left out, or that the program works out itself.
    CellsBesideParents,   ///< The headings name only the parents; its cells are sex words, or texts that all differ.
    SexWords,             ///< No heading names the sexes; its cells are their words, or their codes under a letter.
    BirthsUnderADate,     ///< No heading names the births; the word for a date alone heads it, over dates.
    PartOfTheBirths,      ///< Its heading names the day, the month or the year of births written in columns apart.
    BirthsByTheirYears,   ///< No heading names the births or their months; a year's word heads it, over years.
    BirthsByTheirDates,   ///< No heading names the births; its cells are dates in nearly every row.
    UserFieldByHeading,   ///< No rule takes its heading: a field under it.
    IdsByCells,           ///< No heading names the columns: the first whose cells can be IDs.
    KindByCells,          ///< Likewise: the first kind, still free, that its cells suit.
    HeadingOverCells,     ///< Its cells suit no kind, and its heading's word names one that holds no IDs.
    NamesKeptApart,       ///< The first column of texts, whose cells repeat too often for the animals' names.
    UserFieldByCells,     ///< Its cells suit no kind that is still free.
    UsualColumns,         ///< The rows read show no column of IDs: the usual columns.
};

/// The rule by which a column's data type was chosen, once its kind was.
enum class EBioImportTypeRule {
    OfTheKind,  ///< The kind reads its cells one way.
    OfTheIds,   ///< Whole numbers where every ID is one and no two are the same number written otherwise.
    OfTheCells, ///< A user field: the narrowest type that keeps every cell.
};

/// Why a column is what it is: its rules, with what they read.
struct SBioImportColReason
{
    bool operator==(const SBioImportColReason&) const = default;

    EBioImportColRule rule = EBioImportColRule::UsualColumns;
    EBioImportTypeRule typeRule = EBioImportTypeRule::OfTheKind;
    QString heading;         ///< Where the rule read it: trimmed and in upper case; else empty.
    qsizetype filled = 0;    ///< Of the rows read, those with a cell in the column.
    qsizetype different = 0; ///< Of those cells, the different ones, apart from their case.
};

/// The rule by which the survey of the whole table made a column other than the deduction chose it, where the last
/// to change it was one of the survey's.
enum class EBioImportSurveyRule {
    AsDeduced,             ///< The survey keeps the deduction's choice.
    TypeOfTheCells,        ///< A user field takes the narrowest type that every cell of the table keeps.
    RowNumbers,            ///< Its cells number the rows beside the IDs: left out.
    LinkedByNames,         ///< The parents name the animals in the column that the header names their names.
    LinkedByProvenColumns, ///< The sires' and the dams' columns name the animals in a column of names.
    LinkedByLateColumns,   ///< Two columns name parents only further on.
    LinkedByCells,         ///< The cells prove the IDs and the parents.
    ParentsLeftOpen,       ///< The cells prove no parents' columns.
    SexByCells,            ///< Codes that the sires' rows and the dams' rows write apart.
    TypeOfTheIds,          ///< The type under which no two IDs of rows are one.
};

/// Whether the rule reads the column's heading, as the reason's evidence.
bool BioImportColRuleReadsHeading(EBioImportColRule rule);

/// The columns deduced from the header and the first rows, with one reason for each column.
struct SBioImportColsDeduction
{
    CBioImportCols cols;
    QList<SBioImportColReason> reasons;
};
SBioImportColsDeduction BioImportDeduceColumns(const QStringList& headers, const QList<QStringList>& rows,
                                               const QString& dateFormat);

/// The columns of a deduction as far as they are decided. Each is decided once, by the first rule that takes it; the
/// rules after it see that choice and never change it.
class CBioImportColsDeciding
{
public:
    /// The sex words and the date format are those by which the rules read the cells.
    CBioImportColsDeciding(qsizetype size, const QString& dateFormat);

    qsizetype Size() const { return m_chosen.size(); }
    bool IsOpen(qsizetype position) const { return !m_chosen[position]; }
    /// Of a decided column; Ignore for an open one.
    EBioImportColKind Kind(qsizetype position) const;
    /// A decided column is of the kind.
    bool Takes(EBioImportColKind kind) const;
    const CBioImportCols& Words() const { return m_words; }

    /// The first rule that decides a column decides it: a column no longer open is left as it is. `cellsType` is a user
    /// field's type where its cells suit no narrower one.
    void Decide(qsizetype position, EBioImportColKind kind, const QString& label, EBioImportColRule rule,
                EBioImportColDataType cellsType = EBioImportColDataType::Text);
    /// Every column decided: the columns with the types that their kinds and the `rows` give, and their reasons.
    SBioImportColsDeduction Finished(const QStringList& headers, const QList<QStringList>& rows) const;

private:
    struct SChosen
    {
        EBioImportColKind kind;
        QString label;
        EBioImportColRule rule;
        EBioImportColDataType cellsType;
    };

    QList<std::optional<SChosen>> m_chosen;
    CBioImportCols m_words;
};
