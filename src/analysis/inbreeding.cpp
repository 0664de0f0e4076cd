#include "analysis/inbreeding.h"

#include "analysis/memoryallocator.h"
#include "widgets/messages/progressdialog.h"

#include <algorithm>

namespace {

constexpr int kPollInterval = 100;

/// Only parents get a "compact number". For each sire, the column of the relationship matrix among the parents is
/// computed by Colleau's indirect method, and each of his offspring gets half his relationship to its dam.
template<class T>
class TInbreedingComputation
{
public:
    TInbreedingComputation(const CBioParents* parents, int count, T* coefficients, SBioCancelFlags flags,
                           CCmnProgressDialog* progress, CCmnSimpleMemoryAllocator* allocator)
        : m_parents(parents), m_count(count), m_coefficients(coefficients), m_flags(flags), m_progress(progress),
          m_reduced(count + 1, allocator), m_bySire(count + 1, allocator), m_compact(count + 1, allocator),
          m_columnLimit(count + 1, allocator), m_variance(count + 1, allocator), m_column(count + 1, allocator)
    {}

    bool Run()
    {
        if (!HasMemory())
            return false;
        m_coefficients[0] = -1; // makes the variance formula hold for missing parents
        if (!NumberParents())
            return false;
        std::sort(m_bySire.Data() + 1, m_bySire.Data() + m_count + 1,
                  [](const SOffspring& a, const SOffspring& b) { return a.sire < b.sire; });
        for (int position = 1; position <= m_count;) {
            if (!ReportProgress(position))
                return false;
            if (m_bySire[position].sire == 0)
                m_coefficients[m_bySire[position++].animal] = 0;
            else if (!ComputeSireGroup(position))
                return false;
        }
        return true;
    }

private:
    struct SOffspring
    {
        int animal;
        int sire;
    };

    bool HasMemory() const
    {
        return m_reduced.Data() && m_bySire.Data() && m_compact.Data() && m_columnLimit.Data() && m_variance.Data() &&
               m_column.Data();
    }

    bool NumberParents()
    {
        for (int animal = 1; animal <= m_count; ++animal) {
            if (m_flags.Poll(m_nextCompact, kPollInterval) ||
                (m_progress && animal % kPollInterval == 0 && m_progress->WasCancelled()))
                return false;
            const auto [sire, dam] = m_parents[animal];
            m_bySire[animal] = {animal, sire};
            Number(sire);
            Number(dam);
            int& limit = m_columnLimit[m_compact[sire]];
            limit = std::max(limit, m_compact[dam]);
        }
        return true;
    }

    void Number(int parent)
    {
        if (parent == 0 || m_compact[parent] != 0)
            return;
        const int number = m_nextCompact++;
        m_compact[parent] = m_columnLimit[number] = number;
        m_reduced[number] = {m_compact[m_parents[parent].first], m_compact[m_parents[parent].second]};
    }

    bool ReportProgress(int position)
    {
        if (!m_progress || position % kPollInterval != 0)
            return true;
        m_progress->SetProgress(position - 1);
        m_progress->ProcessEvents();
        return !m_progress->WasCancelled();
    }

    /// Moves `position` past the offspring of the sire that stands there.
    bool ComputeSireGroup(int& position)
    {
        const int sire = m_bySire[position].sire;
        ComputeVariancesUpTo(sire);
        ComputeColumn(m_compact[sire]);
        for (; position <= m_count && m_bySire[position].sire == sire; ++position) {
            if (m_flags.Poll(position, kPollInterval))
                return false;
            const int animal = m_bySire[position].animal;
            m_coefficients[animal] = 0.5 * m_column[m_compact[m_parents[animal].second]];
        }
        std::fill_n(m_column.Data() + 1, m_columnLimit[m_compact[sire]], 0.0);
        return true;
    }

    void ComputeVariancesUpTo(int last)
    {
        for (; m_nextVariance <= last; ++m_nextVariance) {
            const auto [sire, dam] = m_parents[m_nextVariance];
            if (const int number = m_compact[m_nextVariance])
                m_variance[number] = 0.5 - 0.25 * (m_coefficients[sire] + m_coefficients[dam]);
        }
    }

    void ComputeColumn(int sire)
    {
        m_column[sire] = 1;
        for (int number = sire; number >= 1; --number) {
            if (const double share = m_column[number]; share != 0) {
                m_column[m_reduced[number].first] += share / 2;
                m_column[m_reduced[number].second] += share / 2;
                m_column[number] *= m_variance[number];
            }
        }
        m_column[0] = 0;
        for (int number = 1; number <= m_columnLimit[sire]; ++number)
            m_column[number] += 0.5 * (m_column[m_reduced[number].first] + m_column[m_reduced[number].second]);
    }

    const CBioParents* m_parents;
    int m_count;
    T* m_coefficients;
    SBioCancelFlags m_flags;
    CCmnProgressDialog* m_progress;
    TCmnWorkArray<CBioParents> m_reduced; ///< By compact number: the compact numbers of its parents.
    TCmnWorkArray<SOffspring> m_bySire;
    TCmnWorkArray<int> m_compact;     ///< By animal; 0 for one that is no parent.
    TCmnWorkArray<int> m_columnLimit; ///< By compact number: how far that sire's column is needed.
    TCmnWorkArray<double> m_variance;
    TCmnWorkArray<double> m_column;
    int m_nextCompact = 1;
    int m_nextVariance = 1;
};

} // namespace

bool BioIsParentsFirst(const CBioParents* parents, int count)
{
    for (int row = 1; row <= count; ++row) {
        const auto [sire, dam] = parents[row];
        if (sire < 0 || sire >= row || dam < 0 || dam >= row)
            return false;
    }
    return count >= 0;
}

template<class T>
bool BioComputeInbreedingCoefficients(const CBioParents* parents, int count, T* coefficients, CBioCancelFlag cancel1,
                                      CBioCancelFlag cancel2, CCmnProgressDialog* progress,
                                      CCmnSimpleMemoryAllocator* allocator)
{
    const CCmnSimpleMemoryAllocator::CScopeMark mark(allocator);
    return BioIsParentsFirst(parents, count) &&
           TInbreedingComputation<T>(parents, count, coefficients, {cancel1, cancel2}, progress, allocator).Run();
}

bool BioComputeInbreedingCoefficientsUntil(const CBioParents* parents, int count, double* coefficients,
                                           const std::atomic<bool>& stop)
{
    return BioIsParentsFirst(parents, count) &&
           TInbreedingComputation<double>(parents, count, coefficients, {nullptr, nullptr, &stop}, nullptr, nullptr)
               .Run();
}

template bool BioComputeInbreedingCoefficients<double>(const CBioParents*, int, double*, CBioCancelFlag, CBioCancelFlag,
                                                       CCmnProgressDialog*, CCmnSimpleMemoryAllocator*);
