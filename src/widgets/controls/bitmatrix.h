#pragma once

#include <QBitArray>
#include <QList>

/// A matrix of bits that grows as cells are set; a cell never set is clear.
class CCmnBitMatrix
{
public:
    /// Ignores a negative row or column.
    void Set(int row, int column, bool value);
    /// True for a negative row or column.
    bool Test(int row, int column) const;

private:
    QList<QBitArray> m_columns;
};
