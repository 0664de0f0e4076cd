#pragma once
// Values by text, held in one array in the order in which their texts first came.

#include "tableimport/lines/rowreader.h"

#include <vector>

/// Values by text: each text is known by its key among the texts (CBioImportIds), and its value is held at that key.
/// Unlike a hash of nodes, it grows without hashing its texts again or comparing texts of other hashes, and a visit of
/// every value reads them in the order in which their texts came, which in a large table is much the order of its
/// rows.
template<typename T>
class TBioImportTextMap
{
public:
    class const_iterator
    {
    public:
        const_iterator(const TBioImportTextMap* map, int key) : m_map(map), m_key(key) {}

        const QString& key() const { return std::get<QString>(m_map->m_keys.Id(m_key)); }
        /// The place of the text among those of the map, from 0 in the order in which they came.
        qsizetype place() const { return m_key - 1; }
        const T& operator*() const { return m_map->m_values[std::size_t(m_key - 1)]; }
        const T* operator->() const { return &**this; }
        const_iterator& operator++()
        {
            ++m_key;
            return *this;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        const TBioImportTextMap* m_map = nullptr;
        int m_key = 1;
    };

    qsizetype size() const { return qsizetype(m_values.size()); }
    const_iterator cbegin() const { return {this, 1}; }
    const_iterator cend() const { return {this, int(m_values.size()) + 1}; }
    /// At the text of that place and after.
    const_iterator from(qsizetype place) const { return {this, int(place) + 1}; }
    const_iterator constFind(const QString& text) const
    {
        const int key = m_keys.Find(text);
        return key == 0 ? cend() : const_iterator(this, key);
    }
    bool contains(const QString& text) const { return m_keys.Find(text) != 0; }
    /// The value of the text at that place.
    const T& at(qsizetype place) const { return m_values[std::size_t(place)]; }
    /// The text's value, which a new text receives as default-constructed.
    T& operator[](const QString& text)
    {
        const int key = m_keys.Key(text);
        if (std::size_t(key) > m_values.size())
            m_values.emplace_back();
        return m_values[std::size_t(key - 1)];
    }
    void clear() { *this = {}; }

private:
    CBioImportIds m_keys;
    std::vector<T> m_values;
};
