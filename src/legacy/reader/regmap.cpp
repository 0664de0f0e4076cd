#include "legacy/reader/regmap.h"

#include "legacy/reader/markers.h"

#include <QtEndian>

#include <bit>

namespace {

constexpr quint32 kIdLimit = kBioLegacyNoEntity;
constexpr quint32 kMaxWords = kIdLimit / kBioLegacyClusterSize;

} // namespace

bool CBioLegacyDataImport_RegMap::Read(CBioLegacyDataImport_Archive& archive)
{
    m_words.clear();
    return archive.ReadByteHeader(kBioLegacyRegMapMarker) && archive.ReadBlock([&] { return ReadContents(archive); });
}

bool CBioLegacyDataImport_RegMap::ReadContents(CBioLegacyDataImport_Archive& archive)
{
    quint32 count = 0;
    quint32 nextId = 0;
    quint32 highestWord = 0;
    quint32 highestId = 0;
    if (!archive.ReadDWord(count) || !archive.ReadDWord(nextId) || !archive.ReadDWord(highestWord) ||
        !archive.ReadDWord(highestId))
        return false;

    // The two highest numbers are -1 in an empty map. The words alone say which ids exist.
    const quint32 wordCount = highestWord + 1;
    QByteArray bytes;
    if (nextId >= kIdLimit || wordCount > kMaxWords || highestId + 1 > kIdLimit ||
        !archive.ReadBytes(bytes, wordCount * sizeof(quint32)))
        return false;
    for (quint32 word = 0; word < wordCount; ++word)
        m_words.append(qFromLittleEndian<quint32>(bytes.constData() + word * sizeof(quint32)));
    return count == quint32(CountIds());
}

bool CBioLegacyDataImport_RegMap::Contains(int id) const
{
    return id >= 0 && m_words.value(id / kBioLegacyClusterSize) >> id % kBioLegacyClusterSize & 1;
}

int CBioLegacyDataImport_RegMap::CountIds() const
{
    int count = 0;
    for (const quint32 word : m_words)
        count += std::popcount(word);
    return count;
}

int CBioLegacyDataImport_RegMap::FindNextId(int from) const
{
    for (int word = from / kBioLegacyClusterSize; word < m_words.size(); ++word) {
        const int start = std::max(from, word * kBioLegacyClusterSize);
        if (const quint32 rest = m_words[word] >> start % kBioLegacyClusterSize)
            return start + std::countr_zero(rest);
    }
    return kBioLegacyNoEntity;
}
