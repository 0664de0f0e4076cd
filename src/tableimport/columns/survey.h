#pragma once

#include "tableimport/columns/importcols.h"

#include <QSet>

/// What the cells of each column, as far as they were seen, allow for its data type.
class CBioImportCellTypes
{
public:
    explicit CBioImportCellTypes(const QList<CBioImportCols::CElt>& columns);

    void Add(const QStringList& row);
    /// The ID columns become Integer when every ID is a whole number, and Text otherwise. A user field gets the
    /// narrowest type that keeps every cell, or else its type in `fallbacks`, one for each column.
    void Apply(QList<CBioImportCols::CElt>& columns, const QList<EBioImportColDataType>& fallbacks) const;
    /// The type of a user field in that column.
    EBioImportColDataType UserFieldType(qsizetype position, EBioImportColDataType fallback) const;

private:
    struct SCells
    {
        bool allDecimal = true;
        bool allInteger = true;
        bool allFitField = true; ///< Into an Integer field, without losing a leading zero.
    };

    QList<bool> m_isId;
    QList<SCells> m_cells;
    bool m_idsAreIntegers = true;
};

/// Reads the whole of a table whose columns were deduced from its start, and corrects the deduction where the rest
/// proves it wrong: data types that a later cell does not fit, and IDs in a table whose parents are given by name.
class CBioImportColsSurvey
{
public:
    explicit CBioImportColsSurvey(const CBioImportCols& deduced);

    void Add(const QStringList& row);
    CBioImportCols Result() const;
    /// One line for the user when the result links the animals otherwise than by their ID column; else empty.
    QString Note() const;

private:
    bool ParentsAreNames() const;

    const CBioImportCols m_deduced;
    CBioImportCellTypes m_types;
    /// The positions of the columns that tell whether parents are named; none unless the set has all four.
    qsizetype m_idPosition = -1;
    qsizetype m_namePosition = -1;
    QList<qsizetype> m_parentPositions;
    // In upper case.
    QSet<QString> m_ids;
    QSet<QString> m_names;
    QSet<QString> m_parents;
    qint64 m_rows = 0;
    bool m_idsAreRowNumbers = true; ///< The numbers that the animals receive in any case.
};
