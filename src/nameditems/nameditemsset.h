#pragma once

#include "foundation/streams/datastream.h"

#include <QMap>
#include <QStringList>

/// A default item that always exists, any number of items under case-sensitive names, and which of them is current.
/// Streaming needs T's stream operators, whose reader reports failure through the stream status.
template<class T>
class TCmnNamedItemsSet
{
public:
    const T& DefaultItem() const { return m_defaultItem; }
    void SetDefaultItem(const T& item) { m_defaultItem = item; }
    const QString& DefaultName() const { return m_defaultName; }

    /// The named items, without the default one, in ascending order.
    const QMap<QString, T>& Items() const { return m_items; }
    QStringList Names() const { return m_items.keys(); }
    bool Contains(const QString& name) const { return !name.isEmpty() && m_items.contains(name); }

    /// Empty while the default item is current. A name read from a stream may name nothing.
    const QString& CurrentName() const { return m_currentName; }
    /// A name that names nothing makes the default item current.
    void SetCurrentName(const QString& name) { m_currentName = Contains(name) ? name : QString(); }

    /// The item under the current name, or else the default item.
    const T& Current() const { return Contains(m_currentName) ? *m_items.find(m_currentName) : m_defaultItem; }
    void SetCurrent(const T& item) { (Contains(m_currentName) ? m_items[m_currentName] : m_defaultItem) = item; }

    /// False when the name is empty or used.
    bool Add(const QString& name, const T& item)
    {
        if (name.isEmpty() || Contains(name))
            return false;
        m_items.insert(name, item);
        return true;
    }

    bool Rename(QString oldName, const QString& newName)
    {
        if (oldName.isEmpty() || newName.isEmpty())
            return false;
        if (oldName == newName)
            return true;
        if (!Contains(oldName) || Contains(newName))
            return false;
        m_items.insert(newName, m_items.take(oldName));
        Retarget(oldName, newName);
        return true;
    }

    /// Deleting the current item makes the default item current.
    bool Delete(QString name)
    {
        if (!Contains(name))
            return false;
        m_items.remove(name);
        Retarget(name, QString());
        return true;
    }

    QByteArray ToByteArray() const
    {
        QByteArray bytes;
        CCmnDataStream stream(&bytes);
        CmnWriteHeader(stream, ECmnStreamTag::NamedItemsSet, kVersion);
        stream << m_defaultItem << m_defaultName << m_currentName << qint32(m_items.size());
        for (auto item = m_items.begin(); item != m_items.end(); ++item)
            stream << item.key() << item.value();
        stream << m_secondName;
        return bytes;
    }

    /// Both replace the set, also when they fail.
    [[nodiscard]] bool FromByteArray(const QByteArray& bytes)
    {
        CCmnDataStream stream(bytes);
        return ReadFromStream(&stream);
    }

    [[nodiscard]] bool ReadFromStream(QDataStream* stream)
    {
        *this = TCmnNamedItemsSet();
        if (!CmnReadHeader(*stream, ECmnStreamTag::NamedItemsSet, kVersion) || !CmnIsOk(*stream >> m_defaultItem))
            return false;
        *stream >> m_defaultName >> m_currentName;
        if (!CmnReadCounted(*stream, [&] { ReadItem(*stream); })) {
            m_items.clear();
            return false;
        }
        return CmnIsOk(*stream >> m_secondName);
    }

    bool operator==(const TCmnNamedItemsSet&) const = default;

private:
    static constexpr quint8 kVersion = 0;

    void ReadItem(QDataStream& stream)
    {
        const auto name = CmnRead<QString>(stream);
        m_items.insert(name, CmnRead<T>(stream));
    }

    void Retarget(const QString& oldName, const QString& newName)
    {
        for (QString* tracked : {&m_currentName, &m_secondName})
            if (*tracked == oldName)
                *tracked = newName;
    }

    T m_defaultItem{};
    QString m_defaultName = "Default";
    QString m_currentName;
    QMap<QString, T> m_items;
    QString m_secondName; ///< Only streams set it; it follows its item as the current name does.
};
