#pragma once

#include "foundation/streams/datastream.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <utility>

/// What the sorted and the unsorted list share: items under distinct, non-empty, case-sensitive names, an unnamed
/// default item, and a current and a tagged index that are -1 or follow their items through every change.
template<class T>
class TCmnNamedItemsList
{
public:
    /// The name and the item.
    using TEntry = std::pair<QString, T>;

    int Count() const { return int(m_items.size()); }
    bool IsEmpty() const { return m_items.isEmpty(); }
    bool IsIndex(int index) const { return index >= 0 && index < Count(); }
    const QList<TEntry>& Items() const { return m_items; }

    /// `index` must lie in the list.
    const T& Item(int index) const { return m_items[index].second; }
    T& Item(int index) { return m_items[index].second; }
    /// Empty for an index outside the list.
    QString IndexToName(int index) const { return IsIndex(index) ? m_items[index].first : QString(); }

    QStringList Names() const { return Column(&TEntry::first); }
    QList<T> Values() const { return Column(&TEntry::second); }

    /// What a new item starts as.
    const T& DefaultItem() const { return m_defaultItem; }
    void SetDefaultItem(const T& item) { m_defaultItem = item; }
    const QString& DefaultName() const { return m_defaultName; }

    /// An index outside the list is stored as -1.
    int CurrentIndex() const { return m_currentIndex; }
    void SetCurrentIndex(int index) { m_currentIndex = IsIndex(index) ? index : -1; }
    int TaggedIndex() const { return m_taggedIndex; }
    void SetTaggedIndex(int index) { m_taggedIndex = IsIndex(index) ? index : -1; }

    /// When the item was current, its successor becomes so, or else the new last item.
    bool Remove(int index)
    {
        if (!IsIndex(index))
            return false;
        m_items.removeAt(index);
        if (index == m_taggedIndex)
            m_taggedIndex = -1;
        for (int* tracked : {&m_currentIndex, &m_taggedIndex})
            if (index < *tracked)
                --*tracked;
        m_currentIndex = std::min(m_currentIndex, Count() - 1);
        return true;
    }

    bool operator==(const TCmnNamedItemsList&) const = default;

protected:
    void InsertEntry(int index, const QString& name, const T& item)
    {
        m_items.insert(index, TEntry(name, item));
        for (int* tracked : {&m_currentIndex, &m_taggedIndex})
            if (*tracked >= index)
                ++*tracked;
    }

    void MoveEntry(int from, int to)
    {
        m_items.move(from, to);
        for (int* tracked : {&m_currentIndex, &m_taggedIndex}) {
            if (*tracked == from)
                *tracked = to;
            else if (*tracked > from && *tracked <= to)
                --*tracked;
            else if (*tracked < from && *tracked >= to)
                ++*tracked;
        }
    }

    int ScanForName(const QString& name, Qt::CaseSensitivity sensitivity) const
    {
        for (int index = 0; index < Count(); ++index)
            if (m_items[index].first.compare(name, sensitivity) == 0)
                return index;
        return -1;
    }

    T m_defaultItem{};
    QString m_defaultName = "Default";
    int m_currentIndex = -1;
    QList<TEntry> m_items;
    int m_taggedIndex = -1;

private:
    template<class Value>
    QList<Value> Column(Value TEntry::*member) const
    {
        QList<Value> values;
        for (const TEntry& entry : m_items)
            values.append(entry.*member);
        return values;
    }
};

/// Named items in ascending order of their names' UTF-16 code units.
/// Streaming needs T's stream operators, whose reader reports failure through the stream status.
template<class T>
class TCmnNamedItemsSortedList : public TCmnNamedItemsList<T>
{
public:
    /// The index of the new item; -1 when the name is empty or used.
    int Add(const QString& name, const T& item)
    {
        if (name.isEmpty() || Contains(name))
            return -1;
        const int index = LowerBound(name);
        this->InsertEntry(index, name, item);
        return index;
    }

    /// The item's new index; -1 when refused.
    int Rename(int index, const QString& name)
    {
        if (!this->IsIndex(index) || name.isEmpty())
            return -1;
        if (name == this->IndexToName(index))
            return index;
        if (Contains(name))
            return -1;
        const int bound = LowerBound(name);
        const int target = bound > index ? bound - 1 : bound;
        this->m_items[index].first = name;
        this->MoveEntry(index, target);
        return target;
    }

    /// -1 when there is no such item.
    int NameToIndex(const QString& name, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) const
    {
        if (name.isEmpty())
            return -1;
        if (sensitivity == Qt::CaseInsensitive)
            return this->ScanForName(name, sensitivity);
        const int index = LowerBound(name);
        return this->IndexToName(index) == name ? index : -1;
    }

    bool Contains(const QString& name) const { return NameToIndex(name) >= 0; }

    void WriteToStream(QDataStream* stream) const
    {
        CmnWriteHeader(*stream, ECmnStreamTag::NamedItemsSortedList, kVersion);
        *stream << this->m_defaultItem << this->m_defaultName << qint32(this->m_currentIndex);
        CmnWriteList(*stream, this->m_items);
        *stream << qint32(this->m_taggedIndex);
    }

    /// Replaces the list. The items stay in the order read.
    [[nodiscard]] bool ReadFromStream(QDataStream* stream)
    {
        *this = TCmnNamedItemsSortedList();
        if (!CmnReadHeader(*stream, ECmnStreamTag::NamedItemsSortedList, kVersion) ||
            !CmnIsOk(*stream >> this->m_defaultItem))
            return false;
        *stream >> this->m_defaultName;
        const auto currentIndex = CmnRead<qint32>(*stream);
        if (!CmnReadList(*stream, this->m_items))
            return false;
        this->SetCurrentIndex(currentIndex);
        this->SetTaggedIndex(CmnRead<qint32>(*stream));
        return CmnIsOk(*stream);
    }

    friend QDataStream& operator<<(QDataStream& stream, const TCmnNamedItemsSortedList& list)
    {
        list.WriteToStream(&stream);
        return stream;
    }

    friend QDataStream& operator>>(QDataStream& stream, TCmnNamedItemsSortedList& list)
    {
        std::ignore = list.ReadFromStream(&stream);
        return stream;
    }

private:
    static constexpr quint8 kVersion = 0;

    int LowerBound(const QString& name) const
    {
        const auto isBefore = [&](const auto& entry) { return entry.first < name; };
        return int(std::partition_point(this->m_items.begin(), this->m_items.end(), isBefore) - this->m_items.begin());
    }
};

/// Named items in the order that the user gives them. A change that is refused returns false.
template<class T>
class TCmnNamedItemsUnsortedList : public TCmnNamedItemsList<T>
{
public:
    bool Add(const QString& name, const T& item) { return Insert(this->Count(), name, item); }

    /// Inserts before `index`, from 0 to Count().
    bool Insert(int index, const QString& name, const T& item)
    {
        if (index < 0 || index > this->Count() || name.isEmpty() || Contains(name))
            return false;
        this->InsertEntry(index, name, item);
        return true;
    }

    bool Rename(int index, const QString& name)
    {
        if (!this->IsIndex(index) || name.isEmpty() || (name != this->IndexToName(index) && Contains(name)))
            return false;
        this->m_items[index].first = name;
        return true;
    }

    /// Swaps the item with the one before it.
    bool MoveUp(int index)
    {
        if (index == 0 || !this->IsIndex(index))
            return false;
        this->MoveEntry(index, index - 1);
        return true;
    }

    bool Contains(const QString& name) const { return this->ScanForName(name, Qt::CaseSensitive) >= 0; }
};
