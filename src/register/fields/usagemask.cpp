#include "register/fields/usagemask.h"

#include "foundation/streams/datastream.h"

QDataStream& operator<<(QDataStream& stream, const CCmnRegUsageMask& mask)
{
    CmnWriteHeader(stream, ECmnStreamTag::UsageMask, 1);
    return stream << mask.m_words[0] << mask.m_words[1];
}

QDataStream& operator>>(QDataStream& stream, CCmnRegUsageMask& mask)
{
    mask = {};
    if (const auto version = CmnReadHeader(stream, ECmnStreamTag::UsageMask, 1)) {
        stream >> mask.m_words[0];
        if (*version >= 1)
            stream >> mask.m_words[1];
    }
    return stream;
}
