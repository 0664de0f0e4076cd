#include "foundation/streams/datastream.h"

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
