#pragma once
// The data types that the cells of each column allow, and the labels of user fields found by their cells.

#include "foundation/dates/datetext.h"
#include "tableimport/decide/record/columns.h"

#include <optional>

/// What the cells of each column, as far as they were seen, allow for the data type of a user field.
class CBioImportCellTypes
{
public:
    /// Dates are looked for only where a `dateFormat` is given.
    explicit CBioImportCellTypes(const QList<CBioImportCols::CElt>& columns, const QString& dateFormat = {});

    void Add(const QStringList& row);
    /// A user field gets the narrowest type that keeps every cell, or else its type in `fallbacks`, one for each
    /// column.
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
    QList<SCells> m_cells;
    bool m_nullMarkersAreEmpty = false;
};

/// Labels the user fields without a label, of columns deduced from the cells: by the header at that position, trimmed,
/// or else User1, User2, ... in order.
void BioImportLabelUserFieldsByPosition(QList<CBioImportCols::CElt>& columns, const QStringList& headers);
