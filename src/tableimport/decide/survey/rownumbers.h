#pragma once
// Columns without a heading that hold nothing but the rows' numbers.

#include "tableimport/decide/record/columns.h"

/// Reads the whole of a table for the columns without a heading that hold nothing but the numbers of the rows, from 0
/// or from 1, as a statistics program writes the index of its data frame: no matter of the animals.
class CBioImportRowNumberColumns
{
public:
    /// Follows the user fields without a heading, beside an ID column.
    CBioImportRowNumberColumns(const CBioImportCols& deduced, const QStringList& headers);

    /// A row of the animals, not one of empty cells nor of totals.
    void Add(const QStringList& row);
    /// In order.
    QList<qsizetype> Positions() const;
    /// What `pass` read of the same rows; false where it followed not every column that this follows.
    bool TakeFrom(const CBioImportRowNumberColumns& pass);

private:
    struct SColumn
    {
        qsizetype position = -1;
        bool fromZero = true;
        bool fromOne = true;
    };

    QList<SColumn> m_columns;
    qint64 m_rows = 0;
};
