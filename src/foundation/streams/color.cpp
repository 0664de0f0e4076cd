#include "foundation/streams/color.h"

#include "foundation/streams/datastream.h"

QColor CmnReadColor(QDataStream& stream)
{
    // A byte for the model, then five 16-bit channels.
    QByteArray bytes(11, Qt::Uninitialized);
    if (stream.readRawData(bytes.data(), int(bytes.size())) != bytes.size())
        stream.setStatus(QDataStream::ReadPastEnd);
    QColor color;
    if (!CmnIsOk(stream) || quint8(bytes[0]) > QColor::ExtendedRgb || !CmnFromBytes(bytes, color))
        CmnRefuse(stream);
    return color;
}
