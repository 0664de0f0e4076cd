#include "foundation/streams/datastream.h"

#include "foundation/streams/compressor.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr qint64 kLengthBytes = sizeof(quint32);
constexpr quint32 kNullLength = 0xffffffff;

/// The most bytes that the stream can still give, where its device says.
std::optional<qint64> MostBytesLeft(const QIODevice& device)
{
    if (const auto* compressor = qobject_cast<const CCmnIOCompressor*>(&device))
        return compressor->MostBytesLeft();
    if (!device.isSequential())
        return device.size() - device.pos();
    return std::nullopt;
}

/// Whether the length that the stream is about to read may be trusted, as far as its device shows.
bool LengthFits(const QDataStream& stream, qint64 most)
{
    QIODevice* device = stream.device();
    const QByteArray head = device != nullptr ? device->peek(kLengthBytes) : QByteArray();
    if (head.size() < kLengthBytes)
        return true;
    const quint32 length = stream.byteOrder() == QDataStream::BigEndian ? qFromBigEndian<quint32>(head.constData())
                                                                        : qFromLittleEndian<quint32>(head.constData());
    if (length == kNullLength)
        return true;
    const std::optional<qint64> left = MostBytesLeft(*device);
    return length <= most && (!left || length <= *left - kLengthBytes);
}

template<class T>
void ReadBounded(QDataStream& stream, T& value, qint64 most)
{
    if (!LengthFits(stream, most)) {
        value = T();
        CmnRefuse(stream);
        return;
    }
    stream >> value;
}

} // namespace

CCmnDataStream::CCmnDataStream(QIODevice* device) : QDataStream(device)
{
    SetFormat();
}

CCmnDataStream::CCmnDataStream(const QByteArray& bytes) : QDataStream(bytes)
{
    SetFormat();
}

CCmnDataStream::CCmnDataStream(QByteArray* bytes) : QDataStream(bytes, QIODevice::WriteOnly | QIODevice::Truncate)
{
    SetFormat();
}

void CCmnDataStream::SetFormat()
{
    setVersion(QDataStream::Qt_4_8);
    setFloatingPointPrecision(QDataStream::DoublePrecision);
}

bool CmnRefuse(QDataStream& stream)
{
    stream.setStatus(QDataStream::ReadCorruptData);
    return false;
}

void CmnWriteHeader(QDataStream& stream, ECmnStreamTag tag, quint8 version)
{
    stream << quint8(tag) << version;
}

std::optional<int> CmnReadHeader(QDataStream& stream, ECmnStreamTag tag, int newest)
{
    if (CmnRead<quint8>(stream) == quint8(tag)) {
        const int version = CmnRead<quint8>(stream);
        if (version <= newest && CmnIsOk(stream))
            return version;
    }
    CmnRefuse(stream);
    return std::nullopt;
}

void CmnReadBounded(QDataStream& stream, QString& text)
{
    ReadBounded(stream, text, kCmnMostTextBytes);
}

void CmnReadBounded(QDataStream& stream, QByteArray& bytes)
{
    ReadBounded(stream, bytes, kCmnMostByteArrayBytes);
}

void CmnReadBounded(QDataStream& stream, QByteArray& bytes, qint64 most)
{
    ReadBounded(stream, bytes, std::min(most, kCmnMostByteArrayBytes));
}

void CmnSkipBounded(QDataStream& stream)
{
    if (!LengthFits(stream, kCmnMostByteArrayBytes)) {
        CmnRefuse(stream);
        return;
    }
    if (const auto length = CmnRead<quint32>(stream); length != kNullLength && CmnIsOk(stream))
        stream.skipRawData(int(length));
}
