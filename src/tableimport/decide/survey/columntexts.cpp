#include "tableimport/decide/survey/columntexts.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

namespace {

/// Fewer keys than this are sorted by comparing them.
constexpr qsizetype kKeysToSortByBytes = 1024;
/// Fewer keys than this added are not sorted in before they are asked about.
constexpr qsizetype kKeysToSortInAtOnce = 64 * 1024;

quint32 HashOf(QStringView text)
{
    return quint32(qHash(text));
}

/// Sorts the keys by hash alone, keeping the order of those of one hash: many in passes over each byte of the hash,
/// which takes time in step with their number.
template<typename TKey>
void SortByHash(TKey* keys, qsizetype count)
{
    if (count < kKeysToSortByBytes) {
        std::stable_sort(keys, keys + count, [](const TKey& a, const TKey& b) { return a.hash < b.hash; });
        return;
    }
    std::vector<TKey> buffer(count);
    TKey* from = keys;
    TKey* to = buffer.data();
    for (int shift = 0; shift < 32; shift += 8) {
        std::array<qsizetype, 257> starts{};
        for (qsizetype i = 0; i < count; ++i)
            ++starts[((from[i].hash >> shift) & 0xff) + 1];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        for (qsizetype i = 0; i < count; ++i)
            to[starts[(from[i].hash >> shift) & 0xff]++] = from[i];
        std::swap(from, to);
    }
}

} // namespace

void CBioImportTextKeys::Add(QStringView text, qint32 row)
{
    m_keys.append({HashOf(text), row, 1, quint32(text.size()), m_texts.size()});
    m_texts.append(text);
    // Once as many have come as were kept, they are sorted in and the texts told more than once let go: a column of
    // few different texts stays small, and each text is sorted in about twice at most.
    if (const qsizetype added = m_keys.size() - m_sorted; added >= std::max(m_sorted, kKeysToSortInAtOnce))
        Compact();
}

void CBioImportTextKeys::Compact()
{
    Sort();
    QString texts;
    texts.reserve(std::accumulate(m_keys.cbegin(), m_keys.cend(), qsizetype(0),
                                  [](qsizetype sum, const SKey& key) { return sum + key.length; }));
    for (SKey& key : m_keys) {
        const qsizetype offset = texts.size();
        texts.append(Text(key));
        key.offset = offset;
    }
    m_texts = std::move(texts);
}

int CBioImportTextKeys::Compare(const SKey& key, const CBioImportTextKeys& others, const SKey& other) const
{
    if (key.hash != other.hash)
        return key.hash < other.hash ? -1 : 1;
    return Text(key).compare(others.Text(other));
}

void CBioImportTextKeys::SortAdded() const
{
    const auto added = m_keys.begin() + m_sorted;
    // By hash alone, which compares no texts: those of one hash are one text but for a rare few, in the order of their
    // rows.
    SortByHash(&*added, m_keys.end() - added);
    // The first of each text, with the cells of them all. Where the texts of a hash differ, as they rarely do, they
    // are sorted by text, the rows of each staying in order.
    auto kept = added;
    for (auto key = added; key != m_keys.end();) {
        const auto ofHash = std::find_if(key, m_keys.end(), [key](const SKey& k) { return k.hash != key->hash; });
        if (std::any_of(key + 1, ofHash, [&](const SKey& k) { return Text(k) != Text(*key); }))
            std::stable_sort(key, ofHash, [this](const SKey& a, const SKey& b) { return Text(a) < Text(b); });
        for (; key != ofHash; ++key) {
            if (kept != added && (kept - 1)->hash == key->hash && Text(*(kept - 1)) == Text(*key))
                (kept - 1)->cells += key->cells;
            else
                *kept++ = *key;
        }
    }
    m_keys.erase(kept, m_keys.end());
}

void CBioImportTextKeys::Sort() const
{
    if (m_sorted == m_keys.size())
        return;
    SortAdded();
    if (m_sorted > 0) {
        // In among those sorted before: the first of each text, with the cells of both.
        QList<SKey> merged;
        merged.reserve(m_keys.size());
        auto old = m_keys.cbegin();
        const auto oldEnd = m_keys.cbegin() + m_sorted;
        for (auto key = oldEnd; key != m_keys.cend(); ++key) {
            int order = -1;
            for (; old != oldEnd && (order = Compare(*old, *this, *key)) < 0; ++old)
                merged.append(*old);
            merged.append(*key);
            if (old != oldEnd && order == 0) {
                merged.back().row = std::min(old->row, key->row);
                merged.back().cells += old->cells;
                ++old;
            }
        }
        merged.append(QList<SKey>(old, oldEnd));
        m_keys = std::move(merged);
    }
    m_keys.squeeze();
    m_sorted = m_keys.size();
}

const QList<CBioImportTextKeys::SKey>& CBioImportTextKeys::Keys() const
{
    Sort();
    return m_keys;
}

const CBioImportTextKeys::SKey* CBioImportTextKeys::Find(QStringView text) const
{
    const QList<SKey>& keys = Keys();
    const SKey wanted{HashOf(text)};
    const auto before = [&](const SKey& key) {
        return key.hash != wanted.hash ? key.hash < wanted.hash : Text(key).compare(text) < 0;
    };
    const auto found = std::partition_point(keys.cbegin(), keys.cend(), before);
    return found != keys.cend() && found->hash == wanted.hash && Text(*found) == text ? &*found : nullptr;
}

SBioImportStrangers BioImportStrangers(const CBioImportTextKeys* sires, const CBioImportTextKeys* dams,
                                       const CBioImportTextKeys& rows)
{
    const auto strangers = [&rows](const CBioImportTextKeys* texts) {
        QHash<QString, QString> ofNoRow;
        if (!texts)
            return ofNoRow;
        texts->ForEachMatch(rows, [&](const CBioImportTextKeys::SKey& key, const CBioImportTextKeys::SKey* row) {
            if (!row) {
                const QString text = texts->Text(key).toString();
                ofNoRow.insert(text, text);
            }
            return true;
        });
        return ofNoRow;
    };
    return {strangers(sires), strangers(dams)};
}

SBioImportParentCount BioImportParentCount(const CBioImportTextKeys* sires, const CBioImportTextKeys* dams,
                                           const CBioImportTextKeys& rows, const QStringList& words)
{
    SBioImportParentCount count;
    const auto add = [&](QStringView text, bool namesRow) {
        if (words.contains(text))
            return;
        ++count.all;
        count.ofRows += namesRow ? 1 : 0;
    };
    if (sires) {
        sires->ForEachMatch(rows, [&](const CBioImportTextKeys::SKey& sire, const CBioImportTextKeys::SKey* row) {
            add(sires->Text(sire), row != nullptr);
            return true;
        });
    }
    if (dams) {
        // Each dam that is no sire too.
        const CBioImportTextKeys none;
        dams->ForEachMatch(sires ? *sires : none,
                           [&](const CBioImportTextKeys::SKey& dam, const CBioImportTextKeys::SKey* sire) {
                               if (!sire)
                                   add(dams->Text(dam), rows.Contains(dams->Text(dam)));
                               return true;
                           });
    }
    return count;
}
