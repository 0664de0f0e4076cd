#pragma once

#include <QByteArray>
#include <QList>

class QDataStream;

/// A growable set of non-negative indices, held as bits in 32-bit words.
class CCmnBitSet
{
public:
    /// Grows the words to hold the index, even to clear it. A negative index is ignored.
    void SetBit(int index, bool value = true);
    bool TestBit(int index) const;

    int Count() const { return m_count; }
    /// The highest index set since the set was made or read, even if it has been cleared since; -1 for none.
    int HighestIndex() const { return m_highestIndex; }
    int WordCount() const { return int(m_words.size()); }

    /// The first such index at or after `from`. -1 when the words hold none, or `from` is negative.
    int NextSetBit(int from) const;
    int NextClearBit(int from) const;
    QList<int> ToIndexList() const;

    void Write(QDataStream& stream) const;
    /// A failure leaves the set empty and the stream failed.
    bool Read(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);

    /// Sets with the same bits differ when they have grown differently.
    bool operator==(const CCmnBitSet& other) const { return m_words == other.m_words; }

private:
    void GrowToHold(qsizetype word);
    int NextBit(int from, quint32 inversion) const;

    QList<quint32> m_words;
    int m_count = 0;
    int m_highestIndex = -1;
};

QDataStream& operator<<(QDataStream& stream, const CCmnBitSet& set);
QDataStream& operator>>(QDataStream& stream, CCmnBitSet& set);
