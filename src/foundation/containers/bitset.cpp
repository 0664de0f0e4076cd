#include "foundation/containers/bitset.h"

#include "foundation/streams/datastream.h"

#include <bit>
#include <limits>

namespace {

constexpr int kWordBits = 32;
constexpr quint32 kAllBits = ~quint32(0);
constexpr qsizetype kGrowthWords = 512;
constexpr quint32 kMaxStreamedCount = 100'000'000;
constexpr qint64 kMaxIndex = std::numeric_limits<int>::max();

quint32 Mask(int index)
{
    return quint32(1) << (index % kWordBits);
}

} // namespace

void CCmnBitSet::SetBit(int index, bool value)
{
    if (index < 0)
        return;
    GrowToHold(index / kWordBits);
    if (value)
        m_highestIndex = std::max(m_highestIndex, index);
    if (TestBit(index) != value) {
        m_words[index / kWordBits] ^= Mask(index);
        m_count += value ? 1 : -1;
    }
}

bool CCmnBitSet::TestBit(int index) const
{
    return index >= 0 && (m_words.value(index / kWordBits) & Mask(index));
}

/// The number of words is streamed, and must stay even.
void CCmnBitSet::GrowToHold(qsizetype word)
{
    const qsizetype size = m_words.size();
    if (word < size)
        return;
    const qsizetype growth = std::max(word - size + 2, kGrowthWords) + std::min(size, kGrowthWords);
    m_words.resize(size + growth + growth % 2);
}

int CCmnBitSet::NextSetBit(int from) const
{
    return NextBit(from, 0);
}

int CCmnBitSet::NextClearBit(int from) const
{
    return NextBit(from, kAllBits);
}

int CCmnBitSet::NextBit(int from, quint32 inversion) const
{
    if (from < 0)
        return -1;
    quint32 wanted = kAllBits << (from % kWordBits);
    for (qsizetype word = from / kWordBits; word < m_words.size(); ++word, wanted = kAllBits) {
        if (const quint32 bits = (m_words[word] ^ inversion) & wanted) {
            const qint64 index = word * kWordBits + std::countr_zero(bits);
            return index <= kMaxIndex ? int(index) : -1;
        }
    }
    return -1;
}

QList<int> CCmnBitSet::ToIndexList() const
{
    QList<int> indices;
    indices.reserve(m_count);
    for (qsizetype word = 0; word < m_words.size(); ++word) {
        for (quint32 bits = m_words[word]; bits != 0; bits &= bits - 1)
            indices << int(word * kWordBits + std::countr_zero(bits));
    }
    return indices;
}

void CCmnBitSet::Write(QDataStream& stream) const
{
    CmnWriteHeader(stream, ECmnStreamTag::BitSet, 0);
    stream << qint64(m_count);
    CmnWriteList(stream, m_words);
}

bool CCmnBitSet::Read(QDataStream& stream)
{
    *this = {};
    if (!CmnReadHeader(stream, ECmnStreamTag::BitSet, 0))
        return false;
    const auto claimedCount = quint32(CmnRead<qint64>(stream));
    QList<quint32> words;
    if (claimedCount > kMaxStreamedCount || !CmnReadList(stream, words) || words.size() % 2 != 0)
        return CmnRefuse(stream);

    qint64 count = 0;
    qint64 highest = -1;
    for (qsizetype word = 0; word < words.size(); ++word) {
        count += std::popcount(words[word]);
        if (words[word] != 0)
            highest = word * kWordBits + std::bit_width(words[word]) - 1;
    }
    if (count != claimedCount || highest > kMaxIndex)
        return CmnRefuse(stream);
    m_words = words;
    m_count = int(count);
    m_highestIndex = int(highest);
    return true;
}

QByteArray CCmnBitSet::ToByteArray() const
{
    return CmnToBytes(*this);
}

bool CCmnBitSet::FromByteArray(const QByteArray& bytes)
{
    CCmnDataStream stream(bytes);
    return Read(stream);
}

QDataStream& operator<<(QDataStream& stream, const CCmnBitSet& set)
{
    set.Write(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnBitSet& set)
{
    set.Read(stream);
    return stream;
}
