#include "document/settings/generalsettings.h"

namespace {

constexpr quint8 kVersion = 0;
constexpr qint32 kEmbedPhotosFlag = 1;

} // namespace

void CDocumentGeneralSettings::Write(QDataStream& stream) const
{
    CmnWriteHeader(stream, ECmnStreamTag::DocumentGeneralSettings, kVersion);
    stream << (embedPhotos ? kEmbedPhotosFlag : 0);
    nameFormat.Write(stream);
}

bool CDocumentGeneralSettings::Read(QDataStream& stream)
{
    Reset();
    if (!CmnReadHeader(stream, ECmnStreamTag::DocumentGeneralSettings, kVersion))
        return false;
    embedPhotos = CmnRead<qint32>(stream) & kEmbedPhotosFlag;
    return nameFormat.Read(stream) && CmnIsOk(stream);
}
