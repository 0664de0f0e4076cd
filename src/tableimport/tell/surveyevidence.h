#pragma once
// What the survey chose, with what each choice rested on, and its note on the Columns page.

#include "tableimport/decide/deduction/cellrefusal.h"
#include "tableimport/decide/survey/cellevidence.h"
#include "tableimport/decide/survey/sexcodes.h"

#include <optional>

class CBioImportColsSurvey;

/// What becomes of the column that the deduction took for the IDs, where another one links the animals.
struct SBioImportFormerIds
{
    bool operator==(const SBioImportFormerIds&) const = default;

    QString column;       ///< As the page names it.
    bool leftOut = false; ///< It holds the numbers that the animals receive in any case; else it is a user field.
    bool names = false;   ///< It holds the animals' names.
};

/// What a survey of the whole table chose where the page says so, with what each choice rested on, and the columns as
/// the page names them: the values from which its note is written. A part left empty says nothing.
struct SBioImportSurveyEvidence
{
    bool operator==(const SBioImportSurveyEvidence&) const = default;

    /// The parents name the animals by another column than the deduced IDs; the note says only that.
    struct SParentsColumn
    {
        bool operator==(const SParentsColumn&) const = default;

        QString ids; ///< The column that links them.
        QString sires;
        QString dams;
        /// Where the parents' IDs stand beside their names, which are kept as user fields.
        QString sireNames;
        QString damNames;
        bool besideNames = false;
        std::optional<SBioImportFormerIds> former; ///< Where the column that links is another than the deduced IDs.
    };
    std::optional<SParentsColumn> parentsColumn;

    /// No header line names the columns; else the headings are in words that the import may not know.
    bool withoutHeader = false;
    /// The heading that holds NAME, rather than a name word, that names the animals.
    struct SNameHeading
    {
        bool operator==(const SNameHeading&) const = default;

        QString heading;
        bool registered = false; ///< It names their registered names.
    };
    std::optional<SNameHeading> nameHeading;

    /// The header names the column of the names, which the parents name.
    struct SByNames
    {
        bool operator==(const SByNames&) const = default;

        QString names;
        SBioImportFormerIds ids;
        bool caseSensitive = false; ///< Some names differ only in case.
    };
    std::optional<SByNames> byNames;

    /// Without header words, the cells proved a column of names or IDs that the sires' and the dams' columns name.
    struct SProven
    {
        bool operator==(const SProven&) const = default;

        QString linking;
        QString sires;
        QString dams;
        bool ofIds = false; ///< Another column names the animals, and the linking one holds IDs.
        std::optional<SBioImportFormerIds> former;
    };
    std::optional<SProven> proven;

    /// Where the header words leave the parents open: the columns that the cells took, or why they took none.
    struct SCells
    {
        bool operator==(const SCells&) const = default;

        bool undecided = false;    ///< They took none.
        SBioImportCellRefusal why; ///< Then, why.
        QString ids;
        QString sires;
        QString dams;
        CBioImportCellLinks::EBasis basis = CBioImportCellLinks::EBasis::Sexes;
        std::optional<SBioImportFormerIds> former;
    };
    std::optional<SCells> cells;

    /// Columns of nothing but the names that another holds, which the sexes do not tell apart.
    struct SUnproven
    {
        bool operator==(const SUnproven&) const = default;

        QStringList columns;
        QString names;
    };
    std::optional<SUnproven> unproven;

    QString namesBesideTheParents; ///< Without a header line: the column that the cells took for the names.
    /// The sires' and the dams' columns, told apart by their places alone where the cells' note does not say so.
    std::optional<std::pair<QString, QString>> parentsByPlace;
    /// Two columns that hold IDs of males and of females only further on, taken for the sires and the dams.
    std::optional<std::pair<QString, QString>> lateParents;
    QStringList nullIds;            ///< The words taken for unknown parents.
    bool nullMarkerAsEmpty = false; ///< A database's null is read as an empty cell in every column.

    /// The codes of the sexes that the parents proved, and the column set's words for them.
    struct SSexCodes
    {
        bool operator==(const SSexCodes&) const = default;

        QString column;
        CBioImportSexCodes::SCodes codes;
        CBioImportSexCodes::SCodes words;
        CBioImportSexCodes::SCodes racingLetters; ///< Among the codes, those that racing's letters give.
    };
    std::optional<SSexCodes> sexCodes;

    // The options that keep the IDs apart or kept.
    QStringList numberTwins; ///< IDs that are one number written in two ways, which makes the IDs text.
    /// Where the IDs are read case sensitive: those that differ only in case.
    std::optional<QStringList> caseTwins;
    /// The ID column, where its IDs are not the numbers that the animals receive.
    std::optional<QString> idsNeedField;
    QString parentNeedingField; ///< Else a parent without a row that only its ID keeps.

    /// The parents that name no row, as the columns link them.
    struct SParentsOfNoRow
    {
        bool operator==(const SParentsOfNoRow&) const = default;

        qsizetype ofNoRow = 0;
        qsizetype all = 0;
        QString sires;
        QString dams;
        QString ids;
    };
    std::optional<SParentsOfNoRow> parentsOfNoRow;

    QStringList rowNumbers;    ///< Columns without a heading that number the rows, which are left out.
    QString inbreedingHeading; ///< Else a column of figures that the program works out itself, left out.
};

/// Of what the survey read and chose.
SBioImportSurveyEvidence BioImportSurveyEvidence(const CBioImportColsSurvey& survey);

/// For the user, a line on each choice in the evidence; else empty.
QString BioImportSurveyNote(const SBioImportSurveyEvidence& evidence);
