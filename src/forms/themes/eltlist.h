#pragma once

#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

/// Owns elements that have a Key(), a Clone() and an IsEqualTo(), in the order of adding. A copy clones them.
template<class Elt>
class TCmnEltList
{
public:
    TCmnEltList() = default;
    TCmnEltList(const TCmnEltList& other)
    {
        for (const auto& elt : other)
            AddElt(elt->Clone());
    }
    TCmnEltList(TCmnEltList&&) noexcept = default;
    TCmnEltList& operator=(TCmnEltList other) noexcept
    {
        m_elts.swap(other.m_elts);
        return *this;
    }

    auto begin() const { return m_elts.begin(); }
    auto end() const { return m_elts.end(); }

    void Clear() { m_elts.clear(); }
    void AddElt(std::unique_ptr<Elt> elt) { m_elts.push_back(std::move(elt)); }

    /// The first element with the key, or null.
    Elt* FindElt(const QString& key) const
    {
        const auto found = Position(key);
        return found == end() ? nullptr : found->get();
    }

    /// Removes the first element with the key, if any.
    void RemoveElt(const QString& key)
    {
        if (const auto found = Position(key); found != end())
            m_elts.erase(found);
    }

    /// The order does not count.
    bool IsEqualTo(const TCmnEltList& other) const
    {
        return std::ranges::is_permutation(m_elts, other.m_elts, [](const auto& one, const auto& another) {
            return one->Key() == another->Key() && one->IsEqualTo(*another);
        });
    }
    bool operator==(const TCmnEltList& other) const { return IsEqualTo(other); }

private:
    auto Position(const QString& key) const { return std::ranges::find(m_elts, key, &Elt::Key); }

    std::vector<std::unique_ptr<Elt>> m_elts;
};
