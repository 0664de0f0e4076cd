#pragma once

#include "legacy/reader/containers.h"
#include "legacy/reader/regmap.h"

#include <array>

/// The stored records of one run of consecutive ids.
class CBioLegacyDataImport_Cluster
{
public:
    bool Read(CBioLegacyDataImport_Archive& archive);
    /// Empty when the slot holds no well-formed record.
    QByteArrayView Record(int slot) const;

private:
    bool ReadOffsets(CBioLegacyDataImport_Archive& archive);

    /// Each slot has two areas: one that the import does not use, then the record.
    std::array<quint32, 2 * kBioLegacyClusterSize + 1> m_offsets{};
    CBioLegacyDataImport_DataBlob m_data;
};
