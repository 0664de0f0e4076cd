#include "legacy/reader/cluster.h"

#include "legacy/reader/configflags.h"
#include "legacy/reader/markers.h"

namespace {

constexpr quint8 kMaxSizeCode = 2;
constexpr int kOrvanelExtraBytes = 64;
constexpr quint32 kFirstAreaUnit = 4;

} // namespace

bool CBioLegacyDataImport_Cluster::Read(CBioLegacyDataImport_Archive& archive)
{
    int version = 0;
    const auto readTable = [&] {
        const bool hasExtra = version == 1 && BioLegacyDataImport_HasConfigFlag("APP_OV");
        return ReadOffsets(archive) && (!hasExtra || archive.SkipBytes(kOrvanelExtraBytes));
    };
    return archive.ReadWordHeader(kBioLegacyClusterMarker, 1, &version) && archive.ReadBlock(readTable) &&
           m_data.Read(archive) && m_offsets.front() == 0 && m_offsets.back() == m_data.bytes.size() &&
           std::ranges::is_sorted(m_offsets);
}

/// Offsets are 1, 2 or 4 bytes wide, and one byte run for the checksum.
bool CBioLegacyDataImport_Cluster::ReadOffsets(CBioLegacyDataImport_Archive& archive)
{
    quint8 sizeCode = 0;
    QByteArray bytes;
    if (!archive.ReadByte(sizeCode) || sizeCode > kMaxSizeCode ||
        !archive.ReadBytes(bytes, m_offsets.size() << sizeCode))
        return false;
    const int width = 1 << sizeCode;
    m_offsets = {};
    for (int index = 0; index < bytes.size(); ++index)
        m_offsets[index / width] |= quint32(quint8(bytes.at(index))) << 8 * (index % width);
    return true;
}

QByteArrayView CBioLegacyDataImport_Cluster::Record(int slot) const
{
    const quint32 start = m_offsets[2 * slot + 1];
    const quint32 firstArea = start - m_offsets[2 * slot];
    if (firstArea == 0 || firstArea % kFirstAreaUnit != 0)
        return {};
    return QByteArrayView(m_data.bytes).sliced(start, m_offsets[2 * slot + 2] - start);
}
