#pragma once

#include "foundation/containers/bitset.h"

#include <QList>

/// The record numbers in use, from 1. Numbers are handed out in ascending order; that of a deleted record is not used
/// again before the highest has been reached, so that a number remembered elsewhere does not name another record.
class CCmnRegIdAllocator
{
public:
    static constexpr int kHighestId = 16777216;

    int Allocate();
    void Free(int id);
    /// Frees the number and hands it out next.
    void GiveBack(int id);

    bool Contains(int id) const { return id > 0 && m_inUse.TestBit(id - 1); }
    int Count() const { return m_inUse.Count(); }
    /// Ascending.
    QList<int> Ids() const;

    void WriteToStream(QDataStream& stream) const;
    bool ReadFromStream(QDataStream& stream);

private:
    int FirstFreeFrom(int id) const;

    CCmnBitSet m_inUse; ///< Number n is bit n - 1.
    int m_candidate = 1;
};
