#include "legacy/reader/containers.h"

#include "legacy/reader/markers.h"

#include <QtEndian>

using enum EBioLegacyItem;

namespace {

constexpr quint32 kMaxTokens = 65'000;

struct SItemVectorHeader
{
    bool Read(CBioLegacyDataImport_Archive& archive)
    {
        return archive.ReadDWord(itemsPerBlock) && archive.ReadDWord(itemSize) && archive.ReadDWord(count) &&
               archive.ReadDWord(blockBytes) && archive.ReadDWord(fullBlocks) && archive.ReadDWord(itemsInLastBlock) &&
               archive.ReadDWord(blockCount);
    }

    bool IsConsistent() const
    {
        if (itemSize == 0)
            return count == 0 && fullBlocks == 0 && itemsInLastBlock == 0 && blockCount == 0;
        return itemsPerBlock > 0 && itemsPerBlock == blockBytes / itemSize && fullBlocks == count / itemsPerBlock &&
               itemsInLastBlock == count % itemsPerBlock && blockCount == quint64(fullBlocks) + (itemsInLastBlock > 0);
    }

    quint32 itemsPerBlock = 0;
    quint32 itemSize = 0;
    quint32 count = 0;
    quint32 blockBytes = 0;
    quint32 fullBlocks = 0;
    quint32 itemsInLastBlock = 0;
    quint32 blockCount = 0;
};

/// The bytes that `bits` take up in whole units of type `Unit`.
template<class Unit>
quint64 BytesForBits(quint64 bits)
{
    constexpr quint64 kUnitBits = 8 * sizeof(Unit);
    return (bits + kUnitBits - 1) / kUnitBits * sizeof(Unit);
}

} // namespace

bool CBioLegacyDataImport_ItemVector::Read(CBioLegacyDataImport_Archive& archive,
                                           std::optional<quint32> requiredItemSize)
{
    const bool ok = archive.ReadWordHeader(kBioLegacyItemVectorMarker) &&
                    archive.ReadBlock([&] { return ReadContents(archive); }) &&
                    m_itemSize == requiredItemSize.value_or(m_itemSize);
    if (!ok)
        *this = {};
    return ok;
}

bool CBioLegacyDataImport_ItemVector::ReadContents(CBioLegacyDataImport_Archive& archive)
{
    SItemVectorHeader header;
    if (!archive.Skip({Word}) || !header.Read(archive) || !header.IsConsistent())
        return false;
    m_itemsPerBlock = header.itemsPerBlock;
    m_itemSize = header.itemSize;
    m_count = header.count;
    // The blocks follow each other without a gap.
    return archive.ReadBytes(m_bytes, quint64(m_count) * m_itemSize);
}

QByteArrayView CBioLegacyDataImport_ItemVector::BytesFrom(quint32 item) const
{
    if (item >= m_count)
        return {};
    const qsizetype items = std::min(m_itemsPerBlock - item % m_itemsPerBlock, m_count - item);
    return QByteArrayView(m_bytes).sliced(qsizetype(item) * m_itemSize, items * m_itemSize);
}

bool CBioLegacyDataImport_TokenStore::Read(CBioLegacyDataImport_Archive& archive)
{
    quint16 size = 0;
    CBioLegacyDataImport_ItemVector secondIndex;
    return archive.ReadWordHeader(kBioLegacyTokenStoreMarker, 1) && archive.ReadWord(size) && size <= kMaxTokens &&
           m_index.Read(archive, sizeof(quint16)) && secondIndex.Read(archive, sizeof(quint16)) &&
           m_heap.Read(archive, sizeof(quint32)) && m_index.Count() <= kMaxTokens &&
           m_index.Count() == secondIndex.Count();
}

std::optional<QByteArrayView> CBioLegacyDataImport_TokenStore::GetToken(quint32 token) const
{
    if (token >= m_index.Count())
        return {};
    const QByteArrayView stored = m_heap.BytesFrom(qFromLittleEndian<quint16>(m_index.BytesFrom(token).data()));
    if (stored.isEmpty())
        return {};
    return stored.sliced(1, std::min<qsizetype>(quint8(stored.front()), stored.size() - 1));
}

bool CBioLegacyDataImport_DataBlob::Read(CBioLegacyDataImport_Archive& archive)
{
    quint32 size = 0;
    return archive.ReadWordHeader(kBioLegacyDataBlobMarker) &&
           archive.ReadBlock([&] { return archive.ReadDWord(size) && archive.ReadBytes(bytes, size); });
}

bool CBioLegacyDataImport_ByteBuffer::Read(CBioLegacyDataImport_Archive& archive)
{
    quint32 size = 0;
    return archive.ExpectByte(1) && archive.ReadDWord(size) && archive.SkipBytes(size);
}

bool CBioLegacyDataImport_BOOLArray::Read(CBioLegacyDataImport_Archive& archive)
{
    quint32 bits = 0;
    return archive.ExpectByte(1) && archive.ReadDWord(bits) && archive.SkipBytes(BytesForBits<quint8>(bits)) &&
           archive.Skip({DWord});
}

bool CBioLegacyDataImport_BitSet::Read(CBioLegacyDataImport_Archive& archive)
{
    quint32 bits = 0;
    return archive.ExpectByte(1) && archive.ReadBlock([&] {
        return archive.ReadDWord(bits) && archive.Skip({DWord}) && archive.SkipBytes(BytesForBits<quint32>(bits));
    });
}

bool CBioLegacyDataImport_SkippedVector::Read(CBioLegacyDataImport_Archive& archive)
{
    return archive.ReadWordHeader(kBioLegacySkippedVectorMarker) &&
           CBioLegacyDataImport_ItemVector().Read(archive, sizeof(quint32));
}

bool BioLegacyDataImport_SkipStringDWordList(CBioLegacyDataImport_Archive& archive)
{
    quint32 count = 0;
    return archive.ReadCount(count) && archive.Repeat(count, [&](auto&) { return archive.Skip({String, DWord}); });
}

bool BioLegacyDataImport_SkipStringPairGroup(CBioLegacyDataImport_Archive& archive)
{
    if (!archive.SkipStringPairList())
        return false;
    if (archive.FormatLevel == 0)
        return true;
    quint16 hasSecondList = 0;
    return archive.ReadWord(hasSecondList) && BioLegacyDataImport_SkipStringDWordList(archive) &&
           (!hasSecondList || archive.SkipStringPairList());
}

bool BioLegacyDataImport_SkipStringPairGroups(CBioLegacyDataImport_Archive& archive, int version, int fixedCount,
                                              int switchVersion)
{
    if (version == 0)
        return archive.Repeat(fixedCount, BioLegacyDataImport_SkipStringPairGroup);
    quint8 hasGroups = 1;
    if (version >= switchVersion && !archive.ReadByte(hasGroups))
        return false;
    return !hasGroups || archive.ReadEach<quint16>(BioLegacyDataImport_SkipStringPairGroup);
}
