#pragma once

#include "legacy/reader/cluster.h"
#include "legacy/reader/entity.h"

#include <functional>
#include <list>

/// All entities of one kind. Their records stay in memory as bytes, and are decoded when they are asked for.
class CBioLegacyDataImport_Reg
{
public:
    /// With the kind's schema under the current configuration flags.
    explicit CBioLegacyDataImport_Reg(EBioLegacyEntType type);
    Q_DISABLE_COPY(CBioLegacyDataImport_Reg)

    /// To be called once.
    bool Read(CBioLegacyDataImport_Archive& archive);

    const CBioLegacyDataImport_EntSchema& Schema() const { return m_schema; }
    const CBioLegacyDataImport_RegMap& IdMap() const { return m_idMap; }
    /// Named settings, among them the titles that the user gave to fields.
    const CBioLegacyStringPairs& StringPairs() const { return m_stringPairs; }

    /// Null for an id that is not in use. Valid until the cache is trimmed.
    const CBioLegacyDataImport_Ent* GetEnt(int id);
    /// Null, too, for an entity that is not loaded.
    const CBioLegacyDataImport_Ent* PeekEnt(int id) const;
    /// When too many entities are loaded, unloads half of them: whole clusters, the least recently loaded first.
    void TrimEntityCache();
    /// In the order of their ids, trimming the cache on the way.
    void ForEachEnt(const std::function<void(int id, const CBioLegacyDataImport_Ent&)>& visit);

private:
    struct SCachedCluster
    {
        CBioLegacyDataImport_Cluster stored;
        std::map<int, CBioLegacyDataImport_Ent> loaded; ///< By id.
        std::list<SCachedCluster*>::iterator use;       ///< Its place in m_useOrder, while anything is loaded.
    };

    bool ReadClusters(CBioLegacyDataImport_Archive& archive);
    bool ReadTokenStores(CBioLegacyDataImport_Archive& archive);
    const CBioLegacyDataImport_Ent& LoadEnt(int id);

    EBioLegacyEntType m_type;
    CBioLegacyDataImport_EntSchema m_schema;
    CBioLegacyDataImport_RegMap m_idMap;
    CBioLegacyStringPairs m_stringPairs;
    CBioLegacyTokenStores m_tokenStores;
    std::map<int, SCachedCluster> m_clusters; ///< By number.
    std::list<SCachedCluster*> m_useOrder;    ///< The most recently used first.
    qsizetype m_loadedCount = 0;
};
