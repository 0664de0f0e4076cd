#pragma once

#include "legacy/reader/archive.h"

/// A stored array of items of equal size, which the file divides into blocks.
class CBioLegacyDataImport_ItemVector
{
public:
    /// With `requiredItemSize`, a vector of other items is refused.
    bool Read(CBioLegacyDataImport_Archive& archive, std::optional<quint32> requiredItemSize = {});

    quint32 Count() const { return m_count; }
    /// The stored bytes from that item to the end of its block; empty when there is no such item.
    QByteArrayView BytesFrom(quint32 item) const;

private:
    bool ReadContents(CBioLegacyDataImport_Archive& archive);

    quint32 m_itemsPerBlock = 0;
    quint32 m_itemSize = 0;
    quint32 m_count = 0;
    QByteArray m_bytes;
};

/// The dictionary of the words of one token-coded text field.
class CBioLegacyDataImport_TokenStore
{
public:
    bool Read(CBioLegacyDataImport_Archive& archive);
    /// Nothing when there is no such token, or when it points outside the heap.
    std::optional<QByteArrayView> GetToken(quint32 token) const;

private:
    CBioLegacyDataImport_ItemVector m_index; ///< By token, the item of the heap at which its text starts.
    CBioLegacyDataImport_ItemVector m_heap;  ///< Texts, each a length byte and that many characters.
};

/// The record bytes of one cluster.
struct CBioLegacyDataImport_DataBlob
{
    bool Read(CBioLegacyDataImport_Archive& archive);

    QByteArray bytes;
};

// The import has no use for the contents of the following containers: they are verified and discarded.

struct CBioLegacyDataImport_ByteBuffer
{
    static bool Read(CBioLegacyDataImport_Archive& archive);
};

struct CBioLegacyDataImport_BOOLArray
{
    static bool Read(CBioLegacyDataImport_Archive& archive);
};

struct CBioLegacyDataImport_BitSet
{
    static bool Read(CBioLegacyDataImport_Archive& archive);
};

struct CBioLegacyDataImport_SkippedVector
{
    static bool Read(CBioLegacyDataImport_Archive& archive);
};

bool BioLegacyDataImport_SkipStringDWordList(CBioLegacyDataImport_Archive& archive);
bool BioLegacyDataImport_SkipStringPairGroup(CBioLegacyDataImport_Archive& archive);
/// The groups of a register or a register document of that version. Version 0 stores `fixedCount` groups, later ones
/// a count, and those from `switchVersion` on a switch before it.
bool BioLegacyDataImport_SkipStringPairGroups(CBioLegacyDataImport_Archive& archive, int version, int fixedCount,
                                              int switchVersion);
