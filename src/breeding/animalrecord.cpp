#include "breeding/animalrecord.h"

#include "foundation/streams/datastream.h"

std::optional<SCmnRegTooLongText> CBioRegRecord::TextTooLongToStore() const
{
    if (!CmnFitsInDataFile(name))
        return SCmnRegTooLongText{0, kBioNameField, name.size()};
    return CCmnRegRecord::TextTooLongToStore();
}

void CBioRegRecord::WriteToStream(QDataStream& stream) const
{
    CCmnRegRecord::WriteToStream(stream);
    CmnWriteHeader(stream, ECmnStreamTag::AnimalRecord, 0);
    stream << qint32(sire) << qint32(dam) << quint8(sex) << name << photo;
}

bool CBioRegRecord::ReadFromStream(QDataStream& stream)
{
    if (!CCmnRegRecord::ReadFromStream(stream) || !CmnReadHeader(stream, ECmnStreamTag::AnimalRecord, 0))
        return false;
    stream >> sire >> dam;
    sex = EBioSex(CmnRead<quint8>(stream));
    if (sex > EBioSex::Female)
        return CmnRefuse(stream);
    name = CmnRead<QString>(stream);
    return CmnIsOk(stream >> photo);
}
