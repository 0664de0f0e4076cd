#include "legacy/reader/reg.h"

#include "legacy/entities/kinds.h"
#include "legacy/entities/transientstate.h"
#include "legacy/reader/configflags.h"
#include "legacy/reader/criteria.h"
#include "legacy/reader/markers.h"

using enum EBioLegacyItem;

namespace {

constexpr qsizetype kCacheUpperBound = 20'000;
constexpr qsizetype kCacheLowerBound = 10'000;
constexpr int kEntitiesBetweenTrims = 1000;

constexpr int kMultiTaggingVersion = 6;
constexpr int kGroupSwitchVersion = 5;
constexpr int kGroupsOfVersion0 = 5;

bool SkipTag(CBioLegacyDataImport_Archive& archive)
{
    return archive.ReadByteHeader(kBioLegacyTagMarker) && archive.Skip({String, DWord, Byte, DWord, Byte});
}

bool SkipTags(CBioLegacyDataImport_Archive& archive, int version)
{
    if (!BioLegacyDataImport_HasConfigFlag("HAS_TAGGING"))
        return true;
    CBioLegacyDataImport_RegMap tagged;
    if (version < kMultiTaggingVersion)
        return tagged.Read(archive);
    return CBioLegacyDataImport_ItemVector().Read(archive, sizeof(quint32)) && archive.Skip({DWord}) &&
           archive.ExpectByte(1) && archive.Skip({DWord, Byte}) && tagged.Read(archive) &&
           archive.ReadByteHeader(kBioLegacyTagListMarker) && archive.ReadEach<quint32>(SkipTag);
}

bool SkipSearches(CBioLegacyDataImport_Archive& archive, int version)
{
    const auto skipSaved = [&] { return archive.ReadEach<quint32>(CBioLegacyDataImport_SavedSearch::Read); };
    if (!CBioLegacyDataImport_EntMatchData::Read(archive) || !BioLegacyDataImport_ReadFieldMatchData(archive, true))
        return false;
    return version < 3 || (skipSaved() && (!BioLegacyDataImport_HasConfigFlag("HAS_TAGGING") || skipSaved()));
}

bool SkipState(CBioLegacyDataImport_Archive& archive, int version, EBioLegacyEntType type)
{
    const auto readTransientState = type == EBioLegacyEntType::Animal
                                        ? CBioLegacyDataImport_AnimalRegTransientState::Read
                                        : CBioLegacyDataImport_RegTransientState::Read;
    return BioLegacyDataImport_SkipStringPairGroups(archive, version, kGroupsOfVersion0, kGroupSwitchVersion) &&
           (version < 2 || archive.SkipStringPairList()) && (version < 4 || readTransientState(archive));
}

} // namespace

CBioLegacyDataImport_Reg::CBioLegacyDataImport_Reg(EBioLegacyEntType type)
    : m_type(type), m_schema(BioLegacyDataImport_SchemaOfType(type))
{
    for (const EBioLegacyDataImport_Field field : m_schema.TokenTextFields().Ids())
        m_tokenStores.try_emplace(field);
}

bool CBioLegacyDataImport_Reg::Read(CBioLegacyDataImport_Archive& archive)
{
    const int maxVersion = kMultiTaggingVersion - (BioLegacyDataImport_HasConfigFlag("HAS_MULTITAGGING") ? 0 : 1);
    int version = 0;
    return archive.ReadWordHeader(kBioLegacyRegMarker, maxVersion, &version) && archive.Skip({DWord}) &&
           m_idMap.Read(archive) && SkipTags(archive, version) && ReadClusters(archive) &&
           archive.ReadEach<quint16>(CBioLegacyDataImport_RegIndex::Read) &&
           archive.ReadStringPairList(m_stringPairs) && SkipSearches(archive, version) && ReadTokenStores(archive) &&
           SkipState(archive, version, m_type);
}

bool CBioLegacyDataImport_Reg::ReadClusters(CBioLegacyDataImport_Archive& archive)
{
    for (int number = 0; number < m_idMap.Words().size(); ++number) {
        if (m_idMap.Words()[number] == 0)
            continue;
        quint32 storedNumber = 0;
        if (!archive.ReadDWord(storedNumber) || storedNumber != quint32(number) ||
            !m_clusters[number].stored.Read(archive))
            return false;
    }
    return true;
}

bool CBioLegacyDataImport_Reg::ReadTokenStores(CBioLegacyDataImport_Archive& archive)
{
    CBioLegacyDataImport_FieldArray fields;
    return fields.Read(archive) && std::ranges::all_of(fields.Ids(), [&](EBioLegacyDataImport_Field field) {
               return m_schema.TokenTextFields().Contains(field) && m_tokenStores[field].Read(archive);
           });
}

const CBioLegacyDataImport_Ent* CBioLegacyDataImport_Reg::GetEnt(int id)
{
    const CBioLegacyDataImport_Ent* loaded = PeekEnt(id);
    return loaded || !m_idMap.Contains(id) ? loaded : &LoadEnt(id);
}

const CBioLegacyDataImport_Ent* CBioLegacyDataImport_Reg::PeekEnt(int id) const
{
    if (!m_idMap.Contains(id))
        return nullptr;
    const auto& loaded = m_clusters.at(id / kBioLegacyClusterSize).loaded;
    const auto found = loaded.find(id);
    return found == loaded.end() ? nullptr : &found->second;
}

const CBioLegacyDataImport_Ent& CBioLegacyDataImport_Reg::LoadEnt(int id)
{
    SCachedCluster& cluster = m_clusters.at(id / kBioLegacyClusterSize);
    if (!cluster.loaded.empty())
        m_useOrder.erase(cluster.use);
    cluster.use = m_useOrder.insert(m_useOrder.begin(), &cluster);
    ++m_loadedCount;

    // A bad record does not fail the file: the entity has what could be decoded, and knows that it is incomplete.
    CBioLegacyDataImport_Ent& entity = cluster.loaded[id];
    entity.ReadRecord(cluster.stored.Record(id % kBioLegacyClusterSize), m_schema, m_tokenStores);
    return entity;
}

void CBioLegacyDataImport_Reg::TrimEntityCache()
{
    if (m_loadedCount <= kCacheUpperBound)
        return;
    while (m_loadedCount > kCacheLowerBound) {
        m_loadedCount -= std::ssize(m_useOrder.back()->loaded);
        m_useOrder.back()->loaded.clear();
        m_useOrder.pop_back();
    }
}

void CBioLegacyDataImport_Reg::ForEachEnt(const std::function<void(int, const CBioLegacyDataImport_Ent&)>& visit)
{
    BioLegacyDataImport_IdIterator ids(m_idMap);
    int visited = 0;
    for (int id = ids.First(); id != kBioLegacyNoEntity; id = ids.Next()) {
        visit(id, *GetEnt(id));
        if (++visited % kEntitiesBetweenTrims == 0)
            TrimEntityCache();
    }
}
