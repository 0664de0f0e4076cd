#include "widgets/controls/bitmatrix.h"

void CCmnBitMatrix::Set(int row, int column, bool value)
{
    if (row < 0 || column < 0)
        return;
    if (column >= m_columns.size())
        m_columns.resize(qsizetype(column) + 1);
    QBitArray& bits = m_columns[column];
    if (row >= bits.size())
        bits.resize(std::max(qsizetype(row) + 1, 2 * bits.size()));
    bits.setBit(row, value);
}

bool CCmnBitMatrix::Test(int row, int column) const
{
    if (row < 0 || column < 0)
        return true;
    return column < m_columns.size() && row < m_columns[column].size() && m_columns[column].testBit(row);
}
