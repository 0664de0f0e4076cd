#include "analysis/pairinbreeding.h"

#include "analysis/inbreeding.h"
#include "analysis/matingpopulation.h"
#include "analysis/uniquevalues.h"

#include <QSet>

#include <algorithm>

namespace {

using CInfo = CBioPedigreeAnalysisAncInfo;

/// Walks every path from the virtual offspring depth first, and records each animal as its ancestry is completed.
class CPairWalk
{
public:
    CPairWalk(const CBioPop& population, int limit, bool refuseLoops, CCmnUniqueValuesInRange& found)
        : m_population(population), m_limit(limit), m_refuseLoops(refuseLoops), m_found(found)
    {}

    /// False on a loop that is refused; a cancelled walk just ends.
    bool Run(CBioParents pair, SBioCancelFlags flags)
    {
        m_path.append({{m_population.HighestRecNo() + 1}, pair});
        while (!m_path.isEmpty() && !flags.IsSet()) {
            SNode& node = m_path.last();
            if (node.parentsDone == 2)
                Complete();
            else if (!Follow(node.parentsDone++ == 0 ? node.parents.first : node.parents.second))
                return false;
        }
        return true;
    }

    /// Entry 0 holds no member.
    QVector<CInfo> SortedMembers()
    {
        std::sort(m_members.begin(), m_members.end(), CInfo::ltID);
        return QVector<CInfo>(1) + m_members;
    }

private:
    struct SNode
    {
        CInfo info;
        CBioParents parents;
        int parentsDone = 0;
        bool cut = false;
    };

    bool Follow(int parent)
    {
        const int generation = int(m_path.size());
        if (parent == 0) {
            m_path.last().info.firstGap = generation;
        } else if (m_limit >= 0 && generation > m_limit) {
            m_path.last().cut = true;
        } else {
            if (m_refuseLoops && m_onPath.contains(parent))
                return false;
            m_onPath.insert(parent);
            m_path.append({{parent, generation}, m_population.Parents(parent)});
        }
        return true;
    }

    void Complete()
    {
        const SNode node = m_path.takeLast();
        m_onPath.remove(node.info.recNo);
        if (m_path.isEmpty())
            return m_members.append(node.info);
        Record(node);
        SNode& child = m_path.last();
        child.cut |= node.cut;
        child.info.deepestGeneration =
            std::max({child.info.deepestGeneration, node.info.deepestGeneration, node.info.generation});
        if (node.info.firstGap > 0 && (child.info.firstGap < 0 || node.info.firstGap < child.info.firstGap))
            child.info.firstGap = node.info.firstGap;
        child.info.ancestorCount += node.info.ancestorCount + 1;
    }

    void Record(const SNode& node)
    {
        CInfo info = node.info;
        if (node.cut)
            info.ancestorCount = -1;
        const int ordinal = m_found.Add(info.recNo);
        if (ordinal == m_members.size())
            m_members.append(info);
        else if (info.generation < m_members[ordinal].generation)
            m_members[ordinal] = info;
    }

    const CBioPop& m_population;
    int m_limit;
    bool m_refuseLoops;
    CCmnUniqueValuesInRange& m_found;
    QVector<SNode> m_path;
    QSet<int> m_onPath;
    QVector<CInfo> m_members;
};

QVector<double> AncestralCoefficients(const CBioSubPop& population, const QVector<double>& coefficients)
{
    QVector<double> ancestral(coefficients.size());
    const auto share = [&](int row) { return row > 0 ? ancestral[row] + (1 - ancestral[row]) * coefficients[row] : 0; };
    for (int row = 1; row <= population.Count(); ++row)
        ancestral[row] = 0.5 * (share(population.parents[row].first) + share(population.parents[row].second));
    return ancestral;
}

QVector<double> InOriginalOrder(const CBioSubPop& population, const QVector<double>& values)
{
    QVector<double> reordered;
    for (const int row : population.rows)
        reordered.append(values[row]);
    return reordered;
}

bool ComputeCoefficients(const QVector<CBioParents>& table, SBioCancelFlags flags, QVector<double>& coefficients,
                         QVector<double>* ancestral)
{
    const CBioSubPop ordered = CBioSubPop::FromTable(table);
    QVector<double> values(table.size());
    if (!BioComputeInbreedingCoefficients(ordered.parents.data(), ordered.Count(), values.data(), flags.first,
                                          flags.second))
        return false;
    coefficients = InOriginalOrder(ordered, values);
    if (ancestral)
        *ancestral = InOriginalOrder(ordered, AncestralCoefficients(ordered, values));
    return true;
}

} // namespace

int BioComputePairInbreeding(const CBioPop& population, CBioCancelFlag cancel1, CBioCancelFlag cancel2,
                             QVector<int>* index, int generations, int sire, int dam, bool restart,
                             QVector<CInfo>* analysis, QVector<int>* recNos, QVector<double>* coefficients,
                             QVector<double>* ancestral)
{
    if (sire == dam || !population.Known(sire) || !population.Known(dam))
        return 0;
    const SBioCancelFlags flags{cancel1, cancel2};
    CCmnUniqueValuesInRange found(population.HighestRecNo(), index);
    CPairWalk walk(population, generations, generations < 0 || restart, found);
    if (!walk.Run({sire, dam}, flags))
        return -1;
    if (flags.IsSet())
        return 0;

    const QVector<CInfo> members = walk.SortedMembers();
    const int count = int(members.size()) - 1;
    QVector<int> numbers;
    for (const CInfo& member : members)
        numbers.append(member.recNo);
    if (analysis)
        *analysis = members;
    else if (recNos)
        *recNos = numbers;
    if (!coefficients)
        return count;

    QVector<CBioParents> table(count + 1);
    const std::span<const int> ancestors(numbers.constData() + 1, count - 1);
    const bool filled = BioFillMatingPopulation(population, table.data(), cancel1, cancel2, ancestors, !analysis, found,
                                                {&sire, 1}, {&dam, 1});
    // With a limit of 0 the analysis holds the offspring alone, as a founder.
    if (!(filled || (analysis && ancestors.empty())) || !ComputeCoefficients(table, flags, *coefficients, ancestral))
        return -1;
    return flags.IsSet() ? 0 : count;
}
