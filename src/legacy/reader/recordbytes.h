#pragma once

#include <QByteArrayView>
#include <QtEndian>

/// The bytes of a stored record that are not decoded yet. A Take that fails takes nothing.
class CBioLegacyRecordBytes
{
public:
    explicit CBioLegacyRecordBytes(QByteArrayView bytes) : m_bytes(bytes) {}

    bool AtEnd() const { return m_bytes.isEmpty(); }

    bool TakeBytes(QByteArrayView& bytes, qsizetype count)
    {
        if (count > m_bytes.size())
            return false;
        bytes = m_bytes.first(count);
        m_bytes = m_bytes.sliced(count);
        return true;
    }

    template<class Number>
    bool Take(Number& value)
    {
        QByteArrayView bytes;
        if (!TakeBytes(bytes, sizeof(Number)))
            return false;
        value = qFromLittleEndian<Number>(bytes.data());
        return true;
    }

private:
    QByteArrayView m_bytes;
};

/// Takes bits from a record, the most significant first. What it leaves of its last byte is lost.
class CBioLegacyDataImport_InputBitString
{
public:
    explicit CBioLegacyDataImport_InputBitString(CBioLegacyRecordBytes& bytes) : m_bytes(bytes) {}

    /// At most 24 at a time.
    bool GetBits(quint32& value, int count)
    {
        for (quint8 byte = 0; m_pendingCount < count; m_pendingCount += 8) {
            if (!m_bytes.Take(byte))
                return false;
            m_pending = m_pending << 8 | byte;
        }
        m_pendingCount -= count;
        value = m_pending >> m_pendingCount & ((1u << count) - 1);
        return true;
    }

private:
    CBioLegacyRecordBytes& m_bytes;
    quint32 m_pending = 0;
    int m_pendingCount = 0;
};
