#include "legacy/reader/doc.h"

#include "legacy/reader/configflags.h"
#include "legacy/reader/criteria.h"
#include "legacy/reader/markers.h"

using enum EBioLegacyItem;

namespace {

constexpr int kMaxHeaderVersion = 12;
constexpr int kHighlightsVersion = 12;
constexpr int kMaxRegDocVersion = 6;
constexpr int kGroupSwitchVersion = 6;
constexpr int kOrvanelGroupsOfVersion0 = 9;

bool IsOrvanel()
{
    return BioLegacyDataImport_HasConfigFlag("APP_OV");
}

EBioLegacyEntType LastRegister()
{
    if (!IsOrvanel())
        return EBioLegacyEntType::Animal;
    return BioLegacyDataImport_HasConfigFlag("HAS_SHOWINGS") ? EBioLegacyEntType::Showing : EBioLegacyEntType::Acct;
}

bool SkipAcctConfig(CBioLegacyDataImport_Archive& archive)
{
    return archive.ExpectWord(0) && archive.Skip({Byte, DWord, Byte, String});
}

bool SkipOptionalStringPairs(CBioLegacyDataImport_Archive& archive)
{
    quint8 present = 0;
    return archive.ReadByte(present) && (!present || archive.SkipStringPairList());
}

bool SkipUserHighlights(CBioLegacyDataImport_Archive& archive)
{
    quint32 count = 0;
    return archive.ReadDWord(count) &&
           (qint32(count) <= 0 || archive.Repeat(count, BioLegacyDataImport_SkipUserHighlight));
}

bool SkipRestOfHeader(CBioLegacyDataImport_Archive& archive, int version)
{
    const bool hasHighlights =
        version >= kHighlightsVersion && BioLegacyDataImport_HasConfigFlag("HAS_OVRECTANCUSERHIGHLIGHT");
    return (version < 1 || archive.Skip({DWord})) &&
           (!IsOrvanel() || (SkipAcctConfig(archive) && (version < 2 || archive.Skip({Byte, Byte})))) &&
           (version < 3 || archive.Skip({String})) && (version < 4 || SkipOptionalStringPairs(archive)) &&
           (!hasHighlights || SkipUserHighlights(archive));
}

bool SkipOrvanelBuffers(CBioLegacyDataImport_Archive& archive)
{
    return archive.ExpectByte(0) && archive.Skip({Byte}) && CBioLegacyDataImport_ByteBuffer::Read(archive) &&
           CBioLegacyDataImport_ByteBuffer::Read(archive);
}

bool SkipTrailer(CBioLegacyDataImport_Archive& archive, int version)
{
    QList<CBioLegacyDataImport_MFCString> completions;
    return (!BioLegacyDataImport_HasConfigFlag("HAS_AUTOCOMPLETION") || archive.ReadStringVector(completions)) &&
           (version < 3 || archive.Skip({DWord})) && (version < 4 || archive.SkipStringPairList());
}

} // namespace

bool CBioLegacyDataImport_RegDoc::Read(CBioLegacyDataImport_Archive& archive)
{
    const int groupCount = IsOrvanel() ? kOrvanelGroupsOfVersion0 : 0;
    int version = 0;
    return archive.ReadWordHeader(kBioLegacyRegDocMarker, kMaxRegDocVersion, &version) &&
           BioLegacyDataImport_SkipStringPairGroups(archive, version, groupCount, kGroupSwitchVersion) &&
           (!IsOrvanel() || version < 5 || SkipOrvanelBuffers(archive)) && ReadRegisters(archive) &&
           SkipTrailer(archive, version);
}

bool CBioLegacyDataImport_RegDoc::ReadRegisters(CBioLegacyDataImport_Archive& archive)
{
    m_registers.clear();
    for (int type = 0; type <= int(LastRegister()); ++type) {
        if (!m_registers.emplace_back(EBioLegacyEntType(type)).Read(archive))
            return false;
    }
    return true;
}

bool CBioLegacyDataImport_OvDoc::Read(CBioLegacyDataImport_Archive& archive)
{
    int version = 0;
    CBioLegacyDataImport_MFCString configuration;
    if (!archive.ReadWordHeader(kBioLegacyDocMarker, kMaxHeaderVersion, &version) || !archive.ReadString(configuration))
        return false;
    archive.FormatLevel = version > 1 ? 1 : 0;
    return BioLegacyDataImport_FillConfigFlags(configuration) && SkipRestOfHeader(archive, version) &&
           CBioLegacyDataImport_RegDoc::Read(archive);
}

QString BioLegacyDataImport_OpenDoc(CBioLegacyDataImport_OvDoc& doc, QIODevice& device)
{
    CBioLegacyDataImport_Archive archive(device);
    return doc.Read(archive) ? QString() : QString("invalid/unrecognized file format");
}
