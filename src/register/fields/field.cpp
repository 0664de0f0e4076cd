#include "register/fields/field.h"

#include "foundation/streams/datastream.h"

void CmnRegWriteField(QDataStream& stream, ECmnStreamTag tag, const CCmnRegField& field)
{
    CmnWriteHeader(stream, tag, 0);
    stream << qint32(field.id);
    field.conf.WriteToStream(stream);
    stream << field.usage;
}

bool CmnRegReadField(QDataStream& stream, ECmnStreamTag tag, CCmnRegField& field)
{
    if (!CmnReadHeader(stream, tag, 0))
        return false;
    stream >> field.id;
    return field.conf.ReadFromStream(stream) && CmnIsOk(stream >> field.usage);
}
