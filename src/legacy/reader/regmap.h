#pragma once

#include "legacy/reader/fieldvalues.h"

/// A cluster holds the entities of this many consecutive ids, and a word of the id map their bits.
constexpr int kBioLegacyClusterSize = 32;

/// The ids that are in use in a register.
class CBioLegacyDataImport_RegMap
{
public:
    bool Read(CBioLegacyDataImport_Archive& archive);

    /// By cluster number.
    const QList<quint32>& Words() const { return m_words; }
    bool Contains(int id) const;
    int CountIds() const;
    /// The lowest id in use that is not below `from`, or kBioLegacyNoEntity.
    int FindNextId(int from) const;

private:
    bool ReadContents(CBioLegacyDataImport_Archive& archive);

    QList<quint32> m_words;
};

/// Walks the ids of a map upwards, until kBioLegacyNoEntity.
class BioLegacyDataImport_IdIterator
{
public:
    explicit BioLegacyDataImport_IdIterator(const CBioLegacyDataImport_RegMap& map) : m_map(map) {}

    int First() { return m_id = m_map.FindNextId(0); }
    int Next() { return m_id = m_map.FindNextId(m_id + 1); }

private:
    const CBioLegacyDataImport_RegMap& m_map;
    int m_id = -1;
};
