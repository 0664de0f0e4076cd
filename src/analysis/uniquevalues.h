#pragma once

#include <QVector>

#include <memory>

/// Distinct integers of 0..maximum, each with the ordinal (from 0) of its first addition. Only a window around the
/// values added is ever initialised, so that a few values out of a large range are cheap.
class CCmnUniqueValuesInRange
{
public:
    /// The owner may lend the index store, as a vector or an array of maximum + 1 entries.
    explicit CCmnUniqueValuesInRange(int maximum, QVector<int>* indexVector = nullptr, int* indexArray = nullptr);

    /// The value's ordinal, after adding it if it is new; -1 for a value outside the range.
    int Add(int value);
    /// -1 for a value that was not added.
    int IndexOf(int value) const { return value >= m_windowFirst && value < m_windowEnd ? m_index[value] : -1; }
    int Count() const { return m_count; }
    void Reset();

private:
    int AddHelperOutOfLine(int value);
    int* ChooseIndexStore();

    int m_maximum;
    QVector<int>* m_ownersVector;
    int* m_ownersArray;
    std::unique_ptr<int[]> m_ownArray;
    int* m_index = nullptr;
    int m_count = 0;
    int m_windowFirst = 0;
    int m_windowEnd = 0;
};
