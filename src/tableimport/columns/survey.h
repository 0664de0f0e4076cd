#pragma once

#include "foundation/dates/datetext.h"
#include "tableimport/columns/idcells.h"
#include "tableimport/columns/importcols.h"
#include "tableimport/columns/lateparents.h"
#include "tableimport/columns/namedparents.h"
#include "tableimport/columns/parentsidcolumn.h"
#include "tableimport/columns/sexcodes.h"

#include <QSet>

#include <optional>

/// What the cells of each column, as far as they were seen, allow for its data type.
class CBioImportCellTypes
{
public:
    /// Dates are looked for only where a `dateFormat` is given.
    explicit CBioImportCellTypes(const QList<CBioImportCols::CElt>& columns, const QString& dateFormat = {});

    void Add(const QStringList& row);
    /// The ID columns become Integer when every ID is a whole number, and Text otherwise. A user field gets the
    /// narrowest type that keeps every cell, or else its type in `fallbacks`, one for each column.
    void Apply(QList<CBioImportCols::CElt>& columns, const QList<EBioImportColDataType>& fallbacks) const;
    /// The type of a user field in that column.
    EBioImportColDataType UserFieldType(qsizetype position, EBioImportColDataType fallback) const;
    /// Every cell of the column is a date, and some are more than a whole number, which could be a year or a count.
    bool HoldsDates(qsizetype position) const;
    /// The cells that hold the null marker of databases are empty rather than text from here on.
    void TakeNullMarkersForEmpty() { m_nullMarkersAreEmpty = true; }

private:
    struct SCells
    {
        bool allDecimal = true;
        bool allInteger = true;
        bool allFitField = true; ///< Into an Integer field, without losing a leading zero.
        bool allDates = true;
        bool someDateNotWhole = false;
        bool nullMarkers = false; ///< Which are left out of the others.
    };

    void AddDate(SCells& cells, const QString& cell) const;
    /// With the null markers as empty cells or as text.
    SCells Seen(qsizetype position) const;

    std::optional<CCmnDatePattern> m_dates;
    QList<bool> m_isId;
    QList<SCells> m_cells;
    bool m_idsAreIntegers = true;
    bool m_idNullMarkers = false;
    bool m_nullMarkersAreEmpty = false;
};

/// Labels the user fields without a label, of columns deduced from the cells: by the header at that position, trimmed,
/// or else User1, User2, ... in order.
void BioImportLabelUserFieldsByPosition(QList<CBioImportCols::CElt>& columns, const QStringList& headers);

/// Reads the whole of a table whose columns were deduced from its start, and corrects the deduction where the rest
/// proves it wrong: data types that a later cell does not fit, words for unknown parents, IDs that differ only in
/// case or zeros, IDs that only an "Input ID" field keeps, IDs in a table whose parents are given by name or by another
/// column than the IDs, the parents' columns of a table without header whose start shows none, and sexes written as
/// codes that the parents prove.
class CBioImportColsSurvey
{
public:
    /// The headers are those from which the columns were deduced.
    CBioImportColsSurvey(const CBioImportCols& deduced, const QStringList& headers);

    void Add(const QStringList& row);
    CBioImportCols Result() const;
    /// Where the parent cells name the animals by another column than the deduced IDs: the deduced columns with that
    /// one for the IDs, for a survey of the whole table anew. Else nothing.
    std::optional<CBioImportCols> LinkedByTheParentsColumn() const;
    /// For the user, a line on each choice that the whole table made: how the result links the animals where not as
    /// the deduction did (only that where the parents name another column), how many parents name no row, columns of
    /// names that the sexes do not tell apart, the words taken for unknown parents, the codes of the sexes, the options
    /// that keep the IDs apart or kept, and the columns left out; else empty.
    QString Note() const;

private:
    using SLinks = CBioImportNamedParents::SLinks;

    bool ParentsAreNames() const;
    /// Every row has a name, and no name is written twice.
    bool NamesAreWhole() const { return m_writtenNames.size() == m_rows; }
    /// Those that a table without header words proves, where they differ from the deduced ones.
    std::optional<SLinks> ProvenLinks() const;
    void LinkByNameColumn(CBioImportCols& cols) const;
    /// Some names are one another's but for their case, such as "Bella" and "BELLA".
    bool NamesDifferOnlyInCase() const { return m_writtenNames.size() > m_names.size(); }
    void LinkByProvenColumns(CBioImportCols& cols, const SLinks& links) const;
    /// What becomes of the ID column when another column links the animals by name.
    CBioImportCols::CElt IdColumnBesideNames(qsizetype position) const;
    CBioImportCols::CElt FormerParentColumn(const CBioImportCols& cols, qsizetype position) const;
    QString IdColumnNote(const QString& column) const;
    std::optional<qsizetype> ParentsIdPosition() const;
    /// The ID column where the parents name the animals by another column: their names where it holds names.
    CBioImportCols::CElt FormerIdColumn() const;
    QString ParentsIdColumnNote(qsizetype position) const;
    QString ParentsOfNoRowNote() const;
    QString ParentsOfNoRowText(qsizetype ofNoRow, qsizetype all, const QString& idColumn) const;
    QString ProvenLinksNote(const SLinks& links) const;
    QString LinksNote() const;
    QString UnprovenLinksNote() const;

    /// Where the ID columns take the null marker of databases for unknown parents, it is an empty cell everywhere.
    CBioImportCellTypes TypesOfCells() const;

    // The choices that hold for the IDs of the whole table, and what the page says of them.
    void ChooseIdOptions(CBioImportCols& cols) const;
    QStringList WordsForUnknown() const;
    bool KeepsIdsApartAsText() const;
    bool KeepsIdsApartByCase(const CBioImportCols& cols) const;
    bool NeedsIdField(const CBioImportCols& cols) const;
    QString NullIdNote(const CBioImportCols& cols) const;
    QStringList IdKeepingNotes(const CBioImportCols& cols) const;
    QString LeftOutColumnsNote(const CBioImportCols& cols) const;

    const CBioImportCols m_deduced;
    const QStringList m_headers;
    CBioImportCellTypes m_types;
    /// For columns deduced from the cells, which no header words named.
    std::optional<CBioImportNamedParents> m_namedParents;
    std::optional<CBioImportLateParents> m_lateParents;
    CBioImportIdCells m_idCells;
    CBioImportParentsIdColumn m_parentsIdColumn;
    CBioImportSexCodes m_sexCodes;
    /// The positions of the columns that tell whether parents are named; none unless the set has all four.
    qsizetype m_idPosition = -1;
    qsizetype m_namePosition = -1;
    QList<qsizetype> m_parentPositions;
    // In upper case.
    QSet<QString> m_ids;
    QSet<QString> m_names;
    QSet<QString> m_writtenNames; ///< In their own case.
    QSet<QString> m_parents;
    qint64 m_rows = 0;
    qsizetype m_animalIdPosition = -1;
    bool m_idsAreRowNumbers = true; ///< The numbers that the animals receive in any case.
};
