#include "analysis/inbreedingpass.h"

#include "analysis/inbreeding.h"
#include "widgets/messages/progressdialog.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>
#include <ranges>

#include <QHash>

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

/// Of a table that stands parents first, by row; unusable once `stop` (may be null) is set, which alone can stop it.
std::vector<double> CoefficientsOfTable(const QVector<CBioParents>& table, const std::atomic<bool>* stop)
{
    std::vector<double> coefficients(table.size());
    const int count = int(table.size()) - 1;
    [[maybe_unused]] const bool computed =
        stop ? BioComputeInbreedingCoefficientsUntil(table.data(), count, coefficients.data(), *stop)
             : BioComputeInbreedingCoefficients(table.data(), count, coefficients.data());
    Q_ASSERT(computed || (stop && *stop));
    return coefficients;
}

/// The pairs of parents of the animals that the run over those within the limit leaves out, each once, and the pair
/// of each of those animals. Animals with the same parents are all served or all left out.
struct SPairsLeft
{
    SPairsLeft(const CBioPop& population, const SOrderedPopulation& whole, const CBioSubPop& served)
    {
        const auto parentsLeft = [&](int recNo) -> std::optional<CBioParents> {
            const auto [sire, dam] = population.Parents(recNo);
            const bool isServed = served.rows[whole.ordered.rows[recNo]] != 0;
            return sire != 0 && dam != 0 && !isServed ? std::optional(CBioParents(sire, dam)) : std::nullopt;
        };
        const auto recNos = std::views::iota(1, whole.ordered.Count() + 1);
        if (std::ranges::none_of(recNos, [&](int recNo) { return parentsLeft(recNo).has_value(); }))
            return;
        QHash<CBioParents, int> indexOfPair;
        pairOf.resize(recNos.size() + 1, -1);
        for (const int recNo : recNos) {
            const auto parents = parentsLeft(recNo);
            if (!parents)
                continue;
            auto found = indexOfPair.constFind(*parents);
            if (found == indexOfPair.cend()) {
                found = indexOfPair.insert(*parents, int(pairs.size()));
                pairs.push_back(*parents);
            }
            pairOf[recNo] = *found;
        }
    }

    std::vector<CBioParents> pairs;
    std::vector<int> pairOf; ///< By record number: the index of the pair of an animal left out, -1 for the others.
};

} // namespace

/// What the threads that work out the figures read, copied so that nobody changes it meanwhile; by record number.
struct CBioInbreedingPass::SFrozenPedigree
{
    SFrozenPedigree(const CBioPop& whole, const SOrderedPopulation& ordered)
        : population(whole), parents(ordered.ordered.Count() + 1), depth(parents.size()), tainted(parents.size())
    {
        for (int recNo = 1; recNo < int(parents.size()); ++recNo) {
            parents[recNo] = whole.Parents(recNo);
            depth[recNo] = ordered.depth[ordered.ordered.rows[recNo]];
            tainted[recNo] = ordered.tainted[ordered.ordered.rows[recNo]];
        }
    }

    CBioPop population;
    std::vector<CBioParents> parents;
    std::vector<int> depth; ///< Greater for every animal than for its parents.
    std::vector<bool> tainted;
};

/// Groups pairs whose ancestors within the limit are all the ancestors that they have among the animals of one band
/// of depths: one run over the band then gives the figures of all its pairs at once. That holds for a pair whose
/// shallowest ancestor within the limit is deeper than any animal just beyond the limit, the band starting at that
/// ancestor's depth; so it does for most pairs of a studbook in generations.
class CBioInbreedingPass::CDepthBands
{
public:
    CDepthBands(const SFrozenPedigree& pedigree, int generations, const std::vector<CBioParents>& pairs)
        : m_pedigree(pedigree)
    {
        if (pairs.empty())
            return;
        if (generations < 1) {
            m_alone.resize(pairs.size());
            std::iota(m_alone.begin(), m_alone.end(), 0);
            return;
        }
        const SReach reach = Reach(generations);
        for (int item = 0; item < int(pairs.size()); ++item)
            Place(item, pairs[item], reach);
        SortByDepth();
        LargestFirst();
    }

    int Count() const { return int(m_bands.size()); }
    /// The pairs, by index, that no band serves.
    const std::vector<int>& Alone() const { return m_alone; }

    /// Into `figures`, by index of the pair. `rows`, zeros by record number, ends up as it was.
    void Compute(int band, std::vector<double>& figures, std::vector<int>& rows, const std::atomic<bool>& stop) const
    {
        const SBand& members = m_bands[band];
        QVector<CBioParents> table{{0, 0}};
        table.reserve(1 + Size(members));
        const auto byDepth = m_byDepth.begin();
        const auto first = byDepth + m_depthStarts[members.shallowest];
        const auto end = byDepth + m_depthStarts[members.deepest + 1];
        for (auto recNo = first; recNo != end; ++recNo) {
            const auto [sire, dam] = m_pedigree.parents[*recNo];
            table.append({rows[sire], rows[dam]});
            rows[*recNo] = int(table.size()) - 1;
        }
        const int offspringRow = int(table.size());
        for (const auto& [item, sire, dam] : members.pairs)
            table.append({rows[sire], rows[dam]});
        const std::vector<double> coefficients = CoefficientsOfTable(table, &stop);
        for (int row = offspringRow; const SPair& pair : members.pairs)
            figures[pair.item] = coefficients[row++];
        for (auto recNo = first; recNo != end; ++recNo)
            rows[*recNo] = 0;
    }

private:
    struct SPair
    {
        int item;
        int sire;
        int dam;
    };

    struct SBand
    {
        int shallowest;
        int deepest;
        std::vector<SPair> pairs;
    };

    /// By record number.
    struct SReach
    {
        std::vector<int> shallowestWithin; ///< Of the animal and its ancestors within generations - 1 steps.
        std::vector<int> deepestBeyond;    ///< Of its ancestors exactly `generations` steps up; -1 for none.
    };

    SReach Reach(int generations) const
    {
        const std::vector<CBioParents>& parents = m_pedigree.parents;
        SReach reach{m_pedigree.depth, m_pedigree.depth};
        std::vector<int> before(parents.size());
        for (int step = 1; step <= generations; ++step) {
            before.swap(reach.deepestBeyond);
            for (std::size_t recNo = 1; recNo < parents.size(); ++recNo) {
                const auto [sire, dam] = parents[recNo];
                reach.deepestBeyond[recNo] = std::max(sire != 0 ? before[sire] : -1, dam != 0 ? before[dam] : -1);
            }
            if (step == generations)
                break;
            before = reach.shallowestWithin;
            for (std::size_t recNo = 1; recNo < parents.size(); ++recNo) {
                for (const int parent : {parents[recNo].first, parents[recNo].second}) {
                    if (parent != 0)
                        reach.shallowestWithin[recNo] = std::min(reach.shallowestWithin[recNo], before[parent]);
                }
            }
        }
        return reach;
    }

    void Place(int item, CBioParents pair, const SReach& reach)
    {
        const auto [sire, dam] = pair;
        const int shallowest = std::min(reach.shallowestWithin[sire], reach.shallowestWithin[dam]);
        const int beyond = std::max(reach.deepestBeyond[sire], reach.deepestBeyond[dam]);
        if (m_pedigree.tainted[sire] || m_pedigree.tainted[dam] || beyond >= shallowest) {
            m_alone.push_back(item);
            return;
        }
        const auto [found, isNew] = m_bandAt.try_emplace(shallowest, int(m_bands.size()));
        if (isNew)
            m_bands.push_back({shallowest, shallowest, {}});
        SBand& band = m_bands[found->second];
        band.deepest = std::max({band.deepest, m_pedigree.depth[sire], m_pedigree.depth[dam]});
        band.pairs.push_back({item, sire, dam});
    }

    /// The animals without a loop above them, which are all that the bands hold.
    void SortByDepth()
    {
        const std::vector<int>& depth = m_pedigree.depth;
        const int deepest = *std::max_element(depth.begin(), depth.end());
        m_depthStarts.assign(deepest + 2, 0);
        for (std::size_t recNo = 1; recNo < depth.size(); ++recNo) {
            if (!m_pedigree.tainted[recNo])
                ++m_depthStarts[depth[recNo] + 1];
        }
        std::partial_sum(m_depthStarts.begin(), m_depthStarts.end(), m_depthStarts.begin());
        m_byDepth.resize(m_depthStarts.back());
        std::vector<int> next(m_depthStarts.begin(), m_depthStarts.end() - 1);
        for (std::size_t recNo = 1; recNo < depth.size(); ++recNo) {
            if (!m_pedigree.tainted[recNo])
                m_byDepth[next[depth[recNo]]++] = int(recNo);
        }
    }

    /// The rows of its run.
    qsizetype Size(const SBand& band) const
    {
        return m_depthStarts[band.deepest + 1] - m_depthStarts[band.shallowest] + qsizetype(band.pairs.size());
    }

    /// So that the threads end together: the runs of the last bands handed out are the shortest.
    void LargestFirst()
    {
        std::ranges::stable_sort(m_bands, std::greater(), [this](const SBand& band) { return Size(band); });
        m_bandAt.clear();
    }

    const SFrozenPedigree& m_pedigree;
    std::vector<SBand> m_bands;
    std::map<int, int> m_bandAt; ///< By shallowest depth, while the pairs are placed.
    std::vector<int> m_alone;
    std::vector<int> m_byDepth;     ///< Record numbers.
    std::vector<int> m_depthStarts; ///< Of each depth in m_byDepth.
};

/// The figure of an offspring of a pair whose ancestry holds no loop, over the ancestors within the limit. The
/// relationship of sire and dam is the sum, over their common ancestors k, of T(sire, k) T(dam, k) d(k): the shares
/// of k's genes that each carries, and k's within-family variance. Only the common ancestors need coefficients of
/// their own, which is a much smaller computation than one over all the ancestors.
class CBioInbreedingPass::CCommonAncestry
{
public:
    /// Reads the pedigree, which must not change while it lives, and keeps scratch space of its own.
    explicit CCommonAncestry(const SFrozenPedigree& pedigree)
        : m_parents(pedigree.parents), m_depth(pedigree.depth), m_marks(m_depth.size()), m_shares(m_depth.size()),
          m_rows(m_depth.size())
    {}

    /// Unusable once `stop` (may be null) is set.
    double Coefficient(int sire, int dam, int generations, const std::atomic<bool>* stop)
    {
        FindAncestors(sire, dam, generations < 0 ? INT_MAX : generations);
        SortOffspringFirst();
        const std::vector<int> common = ShareGenes(sire, dam);
        const double relationship = SumOverCommonAncestors(common, stop);
        for (const int recNo : m_ancestors) {
            m_marks[recNo] = 0;
            m_shares[recNo] = {};
        }
        return relationship / 2;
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

    double SumOverCommonAncestors(const std::vector<int>& common, const std::atomic<bool>* stop)
    {
        const double sum = Relationship(common, CoefficientsOf(common, stop));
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
    std::vector<double> CoefficientsOf(const std::vector<int>& common, const std::atomic<bool>* stop)
    {
        QVector<CBioParents> table{{0, 0}};
        for (const int recNo : common) {
            const auto [sire, dam] = m_parents[recNo];
            table.append({IsAncestor(sire) ? m_rows[sire] : 0, IsAncestor(dam) ? m_rows[dam] : 0});
            m_rows[recNo] = int(table.size()) - 1;
        }
        return CoefficientsOfTable(table, stop);
    }

    /// -1 for a parent outside the limit, as for an unknown one.
    double CoefficientOf(int parent, const std::vector<double>& coefficients) const
    {
        return IsAncestor(parent) ? coefficients[m_rows[parent]] : -1;
    }

    const std::vector<CBioParents>& m_parents; ///< By record number, as all that follow.
    const std::vector<int>& m_depth;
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
    m_frozen = std::make_unique<SFrozenPedigree>(m_population, whole);
    const SPairsLeft left(m_population, whole, served);
    const std::vector<CBioParents>& pairsLeft = left.pairs;
    const CDepthBands bands(*m_frozen, m_generations, pairsLeft);
    const int itemCount = bands.Count() + int(bands.Alone().size());
    if (progress)
        progress->SetMaximumAndReset(served.Count() + itemCount);

    std::vector<double> figures(pairsLeft.size());
    CBioEveryCore workers(itemCount, [&] { return PairWork(pairsLeft, bands, figures); });
    // Meanwhile on this thread, which shows the progress until the workers take over.
    std::vector<double> coefficients(served.Count() + 1);
    if (!BioComputeInbreedingCoefficients(served.parents.data(), served.Count(), coefficients.data(), nullptr, nullptr,
                                          progress))
        return false;
    std::vector<double> byRecNo(m_frozen->parents.size(), kNoFigure);
    for (int recNo = 1; recNo < int(byRecNo.size()); ++recNo) {
        const auto [sire, dam] = m_frozen->parents[recNo];
        if (const int row = served.rows[whole.ordered.rows[recNo]]; row != 0 && sire != 0 && dam != 0)
            byRecNo[recNo] = coefficients[row];
    }
    if (!workers.Wait(progress, served.Count()))
        return false;
    for (int recNo = 1; recNo < int(left.pairOf.size()); ++recNo) {
        if (const int pair = left.pairOf[recNo]; pair >= 0)
            byRecNo[recNo] = figures[pair];
    }
    m_byRecNo = std::move(byRecNo);
    return true;
}

CBioItemWork CBioInbreedingPass::PairWork(const std::vector<CBioParents>& pairs, const CDepthBands& bands,
                                          std::vector<double>& figures) const
{
    /// What each thread has of its own, made when the first item that needs it comes.
    struct SScratch
    {
        CCommonAncestry& Ancestry()
        {
            if (!ancestry)
                ancestry.emplace(pedigree);
            return *ancestry;
        }

        std::vector<int>& Rows()
        {
            rows.resize(pedigree.parents.size());
            return rows;
        }

        const SFrozenPedigree& pedigree;
        std::optional<CCommonAncestry> ancestry;
        std::vector<int> rows;
    };
    auto scratch = std::make_shared<SScratch>(*m_frozen);
    return [this, &pairs, &bands, &figures, scratch](int item, const std::atomic<bool>& stop) {
        if (item < bands.Count())
            return bands.Compute(item, figures, scratch->Rows(), stop);
        const int pair = bands.Alone()[item - bands.Count()];
        figures[pair] = Figure(scratch->Ancestry(), pairs[pair].first, pairs[pair].second, &stop);
    };
}

double CBioInbreedingPass::Figure(CCommonAncestry& ancestry, int sire, int dam, const std::atomic<bool>* stop) const
{
    if (m_frozen->tainted[sire] || m_frozen->tainted[dam])
        return m_frozen->population.Pop_ComputeInbreeding(sire, dam, m_generations);
    return ancestry.Coefficient(sire, dam, m_generations, stop);
}

bool CBioInbreedingPass::Fits(const CBioPop& population, int generations) const
{
    return &population == &m_population && population.Revision() == m_revision && generations == m_generations;
}

double CBioInbreedingPass::Coefficient(int sire, int dam)
{
    if (!m_population.Known(sire) || !m_population.Known(dam))
        return 0;
    if (const std::optional<double> figure = NextInOrder(sire, dam))
        return *figure;
    IndexPairs();
    const quint64 key = Key(sire, dam);
    if (const auto found = m_byPair.constFind(key); found != m_byPair.cend())
        return *found;
    if (m_frozen && !m_commonAncestry)
        m_commonAncestry = std::make_unique<CCommonAncestry>(*m_frozen);
    const double coefficient = m_commonAncestry ? Figure(*m_commonAncestry, sire, dam, nullptr)
                                                : m_population.Pop_ComputeInbreeding(sire, dam, m_generations);
    m_byPair.insert(key, coefficient);
    return coefficient;
}

std::optional<double> CBioInbreedingPass::NextInOrder(int sire, int dam)
{
    const auto end = int(m_byRecNo.size());
    while (m_nextInOrder < end && std::isnan(m_byRecNo[m_nextInOrder]))
        ++m_nextInOrder;
    if (m_nextInOrder >= end || m_frozen->parents[m_nextInOrder] != CBioParents(sire, dam))
        return std::nullopt;
    return m_byRecNo[m_nextInOrder++];
}

void CBioInbreedingPass::IndexPairs()
{
    if (std::exchange(m_pairsIndexed, true))
        return;
    for (int recNo = 1; recNo < int(m_byRecNo.size()); ++recNo) {
        if (!std::isnan(m_byRecNo[recNo]))
            m_byPair.insert(Key(m_frozen->parents[recNo].first, m_frozen->parents[recNo].second), m_byRecNo[recNo]);
    }
}
