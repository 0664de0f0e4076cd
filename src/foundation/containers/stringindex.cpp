#include "foundation/containers/stringindex.h"

#include <algorithm>
#include <tuple>

bool CCmnStringIndexElt::operator<(const CCmnStringIndexElt& other) const
{
    const int order = key.compare(other.key);
    return order != 0 ? order < 0 : std::tie(upper, text) < std::tie(other.upper, other.text);
}

void CmnSortAndDedup(QList<CCmnStringIndexElt>& elements)
{
    std::sort(elements.begin(), elements.end());
    elements.resize(std::unique(elements.begin(), elements.end()) - elements.begin());
}

void CCmnStringIndex::ApplyPendingChanges() const
{
    if (m_pending.isEmpty())
        return;
    const QList<SChange> changes = std::exchange(m_pending, {});
    for (auto begin = changes.begin(); begin != changes.end();) {
        const auto end =
            std::find_if(begin, changes.end(), [&](const SChange& change) { return change.insert != begin->insert; });
        ApplyRun(begin, end);
        begin = end;
    }
}

void CCmnStringIndex::ApplyRun(ChangeIterator begin, ChangeIterator end) const
{
    constexpr qsizetype kMostSingleInsertions = 100;
    const bool oneSortIsCheaper = end - begin > std::min(m_elements.size() / 10, kMostSingleInsertions);
    if (begin->insert && oneSortIsCheaper) {
        m_elements.reserve(m_elements.size() + (end - begin));
        std::for_each(begin, end, [this](const SChange& change) { m_elements << change.element; });
        CmnSortAndDedup(m_elements);
    } else {
        std::for_each(begin, end, [this](const SChange& change) { ApplyOne(change); });
    }
}

void CCmnStringIndex::ApplyOne(const SChange& change) const
{
    const auto place = std::lower_bound(m_elements.cbegin(), m_elements.cend(), change.element);
    const bool present = place != m_elements.cend() && *place == change.element;
    if (change.insert && !present)
        m_elements.insert(place, change.element);
    else if (!change.insert && present)
        m_elements.erase(place);
}

const QList<CCmnStringIndexElt>& CCmnStringIndex::Elements() const
{
    ApplyPendingChanges();
    return m_elements;
}

QStringList CCmnStringIndex::Texts() const
{
    QStringList texts;
    for (const CCmnStringIndexElt& element : Elements())
        texts << element.text;
    return texts;
}
