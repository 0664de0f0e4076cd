#include "analysis/uniquevalues.h"

#include <algorithm>

namespace {
constexpr int kWindowMargin = 200;
}

CCmnUniqueValuesInRange::CCmnUniqueValuesInRange(int maximum, QVector<int>* indexVector, int* indexArray)
    : m_maximum(maximum), m_ownersVector(indexVector), m_ownersArray(indexArray)
{}

int CCmnUniqueValuesInRange::Add(int value)
{
    if (value < 0 || value > m_maximum)
        return -1;
    const int ordinal = IndexOf(value);
    return ordinal >= 0 ? ordinal : AddHelperOutOfLine(value);
}

void CCmnUniqueValuesInRange::Reset()
{
    m_ownArray.reset();
    m_index = nullptr;
    m_count = m_windowFirst = m_windowEnd = 0;
}

int CCmnUniqueValuesInRange::AddHelperOutOfLine(int value)
{
    const int first = std::max(0, value - kWindowMargin);
    const int end = std::min(m_maximum - value, kWindowMargin) + value + 1;
    if (!m_index) {
        m_index = ChooseIndexStore();
        m_windowFirst = m_windowEnd = first;
    }
    if (value < m_windowFirst) {
        std::fill(m_index + first, m_index + m_windowFirst, -1);
        m_windowFirst = first;
    } else if (value >= m_windowEnd) {
        std::fill(m_index + m_windowEnd, m_index + end, -1);
        m_windowEnd = end;
    }
    return m_index[value] = m_count++;
}

int* CCmnUniqueValuesInRange::ChooseIndexStore()
{
    if (m_ownersArray)
        return m_ownersArray;
    if (m_ownersVector) {
        if (m_ownersVector->size() <= m_maximum)
            m_ownersVector->resize(qsizetype(m_maximum) + 1);
        return m_ownersVector->data();
    }
    m_ownArray = std::make_unique_for_overwrite<int[]>(std::size_t(m_maximum) + 1);
    return m_ownArray.get();
}
