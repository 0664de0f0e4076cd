#include "analysis/inbreedingpass.h"

#include "analysis/inbreeding.h"
#include "widgets/messages/progressdialog.h"

#include <algorithm>
#include <array>
#include <climits>
#include <numeric>
#include <optional>

namespace {

/// The whole population in an order that puts parents first, each link that closes a loop dropped.
struct SOrderedPopulation
{
    explicit SOrderedPopulation(const CBioPop& population)
    {
        QVector<CBioParents> table(population.HighestRecNo() + 1);
        for (int recNo = 1; recNo < table.size(); ++recNo)
            table[recNo] = population.Parents(recNo);
        ordered = CBioSubPop::FromTable(table);
        FindLoopsAndDepths(table);
    }

    /// An animal in or below a loop is "tainted": its ancestry holds a loop. Every loop drops at least one link, and
    /// each of its animals either lost a link or keeps one to another animal of the loop, so that the taint of the
    /// animals that lost a link reaches them all. The depth is the longest line of ancestors above an animal.
    void FindLoopsAndDepths(const QVector<CBioParents>& table)
    {
        const int count = ordered.Count();
        tainted.assign(count + 1, false);
        depth.assign(count + 1, 0);
        std::vector<int> recNoOfRow(count + 1);
        for (int recNo = 1; recNo <= count; ++recNo)
            recNoOfRow[ordered.rows[recNo]] = recNo;
        for (int row = 1; row <= count; ++row) {
            const auto [sire, dam] = ordered.parents[row];
            const auto [linkedSire, linkedDam] = table[recNoOfRow[row]];
            const bool lostLink = (sire == 0) != (linkedSire == 0) || (dam == 0) != (linkedDam == 0);
            tainted[row] = lostLink || tainted[sire] || tainted[dam];
            if (sire != 0 || dam != 0)
                depth[row] = 1 + std::max(depth[sire], depth[dam]);
        }
    }

    /// The animals whose whole ancestry lies within the limit (negative for none) and holds no loop, which is there
    /// the same as in the whole population, together with those ancestors; `rows` by row of the whole.
    CBioSubPop WithinLimit(int generations) const
    {
        CBioSubPop within{{{0, 0}}, QVector<int>(ordered.parents.size())};
        for (int row = 1; row <= ordered.Count(); ++row) {
            if (tainted[row] || (generations >= 0 && depth[row] > generations))
                continue;
            const auto [sire, dam] = ordered.parents[row];
            within.parents.append({within.rows[sire], within.rows[dam]});
            within.rows[row] = within.Count();
        }
        return within;
    }

    CBioSubPop ordered;
    std::vector<bool> tainted; ///< By row; row 0, an unknown parent, is not.
    std::vector<int> depth;    ///< By row.
};

} // namespace

/// The figure of an offspring of a pair whose ancestry holds no loop, over the ancestors within the limit. The
/// relationship of sire and dam is the sum, over their common ancestors k, of T(sire, k) T(dam, k) d(k): the shares
/// of k's genes that each carries, and k's within-family variance. Only the common ancestors need coefficients of
/// their own, which is a much smaller computation than one over all the ancestors.
class CBioInbreedingPass::CCommonAncestry
{
public:
    /// `depth`, by record number, is greater for every animal than for its parents.
    CCommonAncestry(const CBioPop& population, std::vector<int> depth)
        : m_parents(depth.size()), m_depth(std::move(depth)), m_marks(m_depth.size()), m_shares(m_depth.size()),
          m_rows(m_depth.size())
    {
        for (int recNo = 1; recNo < int(m_parents.size()); ++recNo)
            m_parents[recNo] = population.Parents(recNo);
    }

    /// Nothing when the memory for the common ancestors' own coefficients could not be had.
    std::optional<double> Coefficient(int sire, int dam, int generations)
    {
        FindAncestors(sire, dam, generations < 0 ? INT_MAX : generations);
        SortOffspringFirst();
        const std::vector<int> common = ShareGenes(sire, dam);
        const std::optional<double> relationship = SumOverCommonAncestors(common);
        for (const int recNo : m_ancestors) {
            m_marks[recNo] = 0;
            m_shares[recNo] = {};
        }
        return relationship ? std::optional(*relationship / 2) : std::nullopt;
    }

private:
    enum EMark : quint8 { kAncestor = 1, kSireLine = 2, kDamLine = 4 };
    static constexpr EMark kLines[] = {kSireLine, kDamLine};

    bool IsAncestor(int recNo) const { return recNo != 0 && (m_marks[recNo] & kAncestor); }

    /// Those within the limit, the sire and dam being generation 1.
    void FindAncestors(int sire, int dam, int generations)
    {
        m_ancestors.clear();
        const auto admit = [&](int recNo) {
            if (recNo != 0 && !IsAncestor(recNo)) {
                m_marks[recNo] = kAncestor;
                m_ancestors.push_back(recNo);
            }
        };
        if (generations >= 1) {
            admit(sire);
            admit(dam);
        }
        for (std::size_t next = 0, end = m_ancestors.size(); generations > 1 && next < end; end = m_ancestors.size()) {
            for (; next < end; ++next) {
                const auto [ancestorSire, ancestorDam] = m_parents[m_ancestors[next]];
                admit(ancestorSire);
                admit(ancestorDam);
            }
            --generations;
        }
    }

    /// By descending depth, which puts every animal before its parents.
    void SortOffspringFirst()
    {
        int deepest = 0;
        for (const int recNo : m_ancestors)
            deepest = std::max(deepest, m_depth[recNo]);
        m_starts.assign(deepest + 2, 0);
        for (const int recNo : m_ancestors)
            ++m_starts[deepest - m_depth[recNo] + 1];
        std::partial_sum(m_starts.begin(), m_starts.end(), m_starts.begin());
        m_sorted.resize(m_ancestors.size());
        for (const int recNo : m_ancestors)
            m_sorted[m_starts[deepest - m_depth[recNo]]++] = recNo;
    }

    /// T(sire, k) and T(dam, k) for each ancestor k that either reaches through ancestors within the limit. Returns
    /// the ancestors of both, parents first.
    std::vector<int> ShareGenes(int sire, int dam)
    {
        for (int side = 0; const int start : {sire, dam}) {
            if (IsAncestor(start)) {
                m_marks[start] |= kLines[side];
                m_shares[start][side] = 1;
            }
            ++side;
        }
        std::vector<int> common;
        for (const int recNo : m_sorted) {
            const quint8 marks = m_marks[recNo];
            for (const int parent : {m_parents[recNo].first, m_parents[recNo].second}) {
                if (!IsAncestor(parent))
                    continue;
                for (int side = 0; side < 2; ++side) {
                    if (marks & kLines[side]) {
                        m_marks[parent] |= kLines[side];
                        m_shares[parent][side] += m_shares[recNo][side] / 2;
                    }
                }
            }
            if ((marks & kSireLine) && (marks & kDamLine))
                common.push_back(recNo);
        }
        std::ranges::reverse(common);
        return common;
    }

    std::optional<double> SumOverCommonAncestors(const std::vector<int>& common)
    {
        const std::vector<double> coefficients = CoefficientsOf(common);
        std::optional<double> sum;
        if (!coefficients.empty())
            sum = Relationship(common, coefficients);
        for (const int recNo : common)
            m_rows[recNo] = 0;
        return sum;
    }

    double Relationship(const std::vector<int>& common, const std::vector<double>& coefficients) const
    {
        double sum = 0;
        for (const int recNo : common) {
            const auto [sire, dam] = m_parents[recNo];
            const double variance = 0.5 - 0.25 * (CoefficientOf(sire, coefficients) + CoefficientOf(dam, coefficients));
            sum += m_shares[recNo][0] * m_shares[recNo][1] * variance;
        }
        return sum;
    }

    /// Of the common ancestors, parents first. Their own ancestors within the limit are common ancestors too.
    /// Empty when the memory for them could not be had.
    std::vector<double> CoefficientsOf(const std::vector<int>& common)
    {
        QVector<CBioParents> table{{0, 0}};
        for (const int recNo : common) {
            const auto [sire, dam] = m_parents[recNo];
            table.append({IsAncestor(sire) ? m_rows[sire] : 0, IsAncestor(dam) ? m_rows[dam] : 0});
            m_rows[recNo] = int(table.size()) - 1;
        }
        std::vector<double> coefficients(table.size());
        if (!BioComputeInbreedingCoefficients(table.data(), int(common.size()), coefficients.data()))
            return {};
        return coefficients;
    }

    /// -1 for a parent outside the limit, as for an unknown one.
    double CoefficientOf(int parent, const std::vector<double>& coefficients) const
    {
        return IsAncestor(parent) ? coefficients[m_rows[parent]] : -1;
    }

    std::vector<CBioParents> m_parents; ///< By record number, as all that follow.
    std::vector<int> m_depth;
    std::vector<quint8> m_marks;                 ///< EMark bits.
    std::vector<std::array<double, 2>> m_shares; ///< T(sire, k) and T(dam, k).
    std::vector<int> m_rows;                     ///< Of the common ancestors, in the table of their coefficients.
    std::vector<int> m_ancestors;
    std::vector<int> m_sorted;
    std::vector<int> m_starts;
};

CBioInbreedingPass::CBioInbreedingPass(const CBioPop& population, int generations)
    : m_population(population), m_revision(population.Revision()), m_generations(generations)
{}

CBioInbreedingPass::~CBioInbreedingPass() = default;

bool CBioInbreedingPass::ComputeAll(CCmnProgressDialog* progress)
{
    const SOrderedPopulation whole(m_population);

    const CBioSubPop served = whole.WithinLimit(m_generations);
    if (progress)
        progress->SetMaximumAndReset(served.Count());
    std::vector<double> coefficients(served.Count() + 1);
    if (!BioComputeInbreedingCoefficients(served.parents.data(), served.Count(), coefficients.data(), nullptr, nullptr,
                                          progress))
        return false;
    const int count = whole.ordered.Count();
    m_byPair.reserve(served.Count());
    for (int recNo = 1; recNo <= count; ++recNo) {
        const auto [sire, dam] = m_population.Parents(recNo);
        if (const int row = served.rows[whole.ordered.rows[recNo]]; row != 0 && sire != 0 && dam != 0)
            m_byPair.insert(Key(sire, dam), coefficients[row]);
    }
    m_tainted.resize(count + 1);
    std::vector<int> depth(count + 1);
    for (int recNo = 1; recNo <= count; ++recNo) {
        m_tainted[recNo] = whole.tainted[whole.ordered.rows[recNo]];
        depth[recNo] = whole.depth[whole.ordered.rows[recNo]];
    }
    m_commonAncestry = std::make_unique<CCommonAncestry>(m_population, std::move(depth));
    return true;
}

bool CBioInbreedingPass::Fits(const CBioPop& population, int generations) const
{
    return &population == &m_population && population.Revision() == m_revision && generations == m_generations;
}

double CBioInbreedingPass::Coefficient(int sire, int dam)
{
    if (!m_population.Known(sire) || !m_population.Known(dam))
        return 0;
    const quint64 key = Key(sire, dam);
    if (const auto found = m_byPair.constFind(key); found != m_byPair.cend())
        return *found;
    const bool withoutLoop = m_commonAncestry && !m_tainted[sire] && !m_tainted[dam];
    const std::optional<double> fromCommonAncestors =
        withoutLoop ? m_commonAncestry->Coefficient(sire, dam, m_generations) : std::nullopt;
    const double coefficient =
        fromCommonAncestors ? *fromCommonAncestors : m_population.Pop_ComputeInbreeding(sire, dam, m_generations);
    m_byPair.insert(key, coefficient);
    return coefficient;
}
