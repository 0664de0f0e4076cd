#include "register/idallocator.h"

#include "foundation/streams/datastream.h"

int CCmnRegIdAllocator::Allocate()
{
    int id = FirstFreeFrom(m_candidate);
    if (id > kHighestId)
        id = FirstFreeFrom(1);
    m_inUse.SetBit(id - 1, true);
    m_candidate = id + 1;
    return id;
}

void CCmnRegIdAllocator::Free(int id)
{
    m_inUse.SetBit(id - 1, false);
}

void CCmnRegIdAllocator::GiveBack(int id)
{
    Free(id);
    m_candidate = id;
}

QList<int> CCmnRegIdAllocator::Ids() const
{
    QList<int> ids = m_inUse.ToIndexList();
    for (int& id : ids)
        ++id;
    return ids;
}

void CCmnRegIdAllocator::WriteToStream(QDataStream& stream) const
{
    CmnWriteHeader(stream, ECmnStreamTag::IdAllocator, 0);
    stream << m_inUse << qint32(m_candidate);
}

bool CCmnRegIdAllocator::ReadFromStream(QDataStream& stream)
{
    if (!CmnReadHeader(stream, ECmnStreamTag::IdAllocator, 0) || !CmnIsOk(stream >> m_inUse >> m_candidate))
        return false;
    if (m_inUse.HighestIndex() >= kHighestId)
        return CmnRefuse(stream);
    // The next number lies no further than the set has room for, so that a damaged one cannot make it grow.
    if (m_candidate < 1 || m_inUse.NextClearBit(m_candidate - 1) < 0)
        m_candidate = m_inUse.HighestIndex() + 2;
    return true;
}

int CCmnRegIdAllocator::FirstFreeFrom(int id) const
{
    const int clear = m_inUse.NextClearBit(id - 1);
    return clear >= 0 ? clear + 1 : qMax(id, m_inUse.HighestIndex() + 2);
}
