#pragma once

#include "foundation/bytes/hextext.h"
#include "foundation/settings/persistexchange.h"
#include "foundation/streams/datastream.h"

#include <QMetaType>

/// The stream form of a settings section whose one entry, "columns", holds the text "Name" inside lists nested that
/// deep, each holding the next.
inline QByteArray SectionOfNestedLists(int depth)
{
    QByteArray bytes;
    CCmnDataStream stream(&bytes);
    stream << quint32(1) << QString("columns");
    for (int level = 0; level < depth; ++level)
        stream << quint32(QMetaType::QVariantList) << quint8(0) << quint32(1);
    stream << QVariant("Name");
    return bytes;
}

/// Puts sections into the store, already in their stream form, as a sectioned table saves them under `key`.
inline void StoreSections(const CCmnPersistExchange& saving, const QString& key,
                          const QHash<QString, QByteArray>& sections)
{
    CmnByteArrayHash table;
    for (const auto& [name, bytes] : sections.asKeyValueRange())
        table.insert(CmnBytesToHexText(name.toUtf8()), bytes);
    saving.ByteArrayHash(key, table);
}
