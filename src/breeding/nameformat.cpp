#include "breeding/nameformat.h"

#include "foundation/streams/datastream.h"

namespace {
constexpr qint32 kIncludeSuffix = 0x1;
constexpr qint32 kHighlightFollows = 0x2;
} // namespace

void CBioRegRecordNameFormat::Write(QDataStream& stream) const
{
    CmnWriteHeader(stream, ECmnStreamTag::RecordNameFormat, 0);
    stream << qint32(kHighlightFollows | (includeSuffix ? kIncludeSuffix : 0)) << titleHighlight;
}

bool CBioRegRecordNameFormat::Read(QDataStream& stream)
{
    *this = {};
    if (!CmnReadHeader(stream, ECmnStreamTag::RecordNameFormat, 0))
        return false;
    const auto flags = CmnRead<qint32>(stream);
    includeSuffix = flags & kIncludeSuffix;
    if (flags & kHighlightFollows)
        stream >> titleHighlight;
    return CmnIsOk(stream);
}
