#include "analysis/ancestors.h"

#include "analysis/uniquevalues.h"

#include <QSet>

namespace {

constexpr int kPollInterval = 1000;
constexpr int kSpareGenerations = 8;

class CAncestorWalk
{
public:
    CAncestorWalk(const CBioPop& population, SBioCancelFlags flags, int limit, QVector<int>* index)
        : m_population(population), m_flags(flags), m_limit(limit), m_found(population.HighestRecNo(), index)
    {}

    bool WalkSide(int subject, int QPair<int, int>::*side)
    {
        QVector<QPair<int, int>> pending;
        const auto push = [&](int animal, int generation) {
            if (animal != 0)
                pending.append({animal, generation});
        };
        push(m_population.Known(subject), 1);
        for (qint64 step = 0; !pending.isEmpty(); ++step) {
            const auto [animal, generation] = pending.takeLast();
            if (m_flags.Poll(step, kPollInterval) || (m_limit < 0 && !ExtendPath(animal, generation)))
                return false;
            ++(Visit(animal, generation).*side);
            if (m_limit < 0 || generation < m_limit) {
                const auto [sire, dam] = m_population.Parents(animal);
                push(dam, generation + 1);
                push(sire, generation + 1);
            }
        }
        return true;
    }

    const QList<CBioAncestor>& Ancestors() const { return m_ancestors; }
    const QVector<int>& Ids() const { return m_ids; }

private:
    /// False when the animal is on the path from the subject already.
    bool ExtendPath(int animal, int generation)
    {
        while (m_path.size() >= generation)
            m_onPath.remove(m_path.takeLast());
        if (m_onPath.contains(animal))
            return false;
        m_onPath.insert(animal);
        m_path.append(animal);
        return true;
    }

    /// Returns the animal's counts for that generation.
    QPair<int, int>& Visit(int animal, int generation)
    {
        const int ordinal = m_found.Add(animal);
        if (ordinal == m_ids.size()) {
            m_ids.append(animal);
            m_ancestors.append({generation, generation, {}});
        }
        CBioAncestor& ancestor = m_ancestors[ordinal];
        ancestor.lowestGeneration = qMin(ancestor.lowestGeneration, generation);
        ancestor.highestGeneration = qMax(ancestor.highestGeneration, generation);
        if (ancestor.counts.size() <= generation)
            ancestor.counts.resize(generation + kSpareGenerations);
        return ancestor.counts[generation];
    }

    const CBioPop& m_population;
    SBioCancelFlags m_flags;
    int m_limit;
    CCmnUniqueValuesInRange m_found;
    QList<CBioAncestor> m_ancestors;
    QVector<int> m_ids;
    QVector<int> m_path;
    QSet<int> m_onPath;
};

bool IsHighlighted(const CBioAncestor& ancestor, EBioAncestorHighlight mode)
{
    qint64 firstSide = 0;
    qint64 secondSide = 0;
    for (const auto& [first, second] : ancestor.counts) {
        firstSide += first;
        secondSide += second;
    }
    if (mode == EBioAncestorHighlight::Repeat)
        return firstSide + secondSide > 1;
    return mode == EBioAncestorHighlight::Common && firstSide > 0 && secondSide > 0;
}

} // namespace

bool BioTraceAncestors(const CBioPop& population, CBioCancelFlag cancel1, CBioCancelFlag cancel2, int generations,
                       int subject1, int subject2, QList<CBioAncestor>* ancestors, QVector<int>* ids,
                       QVector<int>* index)
{
    const SBioCancelFlags flags{cancel1, cancel2};
    CAncestorWalk walk(population, flags, generations, index);
    const bool finished =
        walk.WalkSide(subject1, &QPair<int, int>::first) && walk.WalkSide(subject2, &QPair<int, int>::second);
    if (ancestors)
        *ancestors += walk.Ancestors();
    if (ids)
        *ids += walk.Ids();
    return finished && !flags.IsSet();
}

QHash<int, QString> BioAncestorHighlightColours(const CBioPop&, EBioAncestorHighlight mode,
                                                const QList<CBioAncestor>& ancestors, const QVector<int>& ids)
{
    QHash<int, QString> colours;
    CCmnUniquePastelColors palette;
    for (qsizetype i = 0; i < qMin(ids.size(), ancestors.size()); ++i) {
        if (IsHighlighted(ancestors[i], mode))
            colours.insert(ids[i], palette.Next());
    }
    return colours;
}

QString CCmnUniquePastelColors::Next()
{
    static constexpr const char* kColours[] = {
        "#FF7575", "#4985D6", "#6CA870", "#FF86E3", "#5FFEF7", "#A827FE", "#4BFE78", "#CDD11B",
        "#FFBBBB", "#8EB4E6", "#A6CAA9", "#FFACEC", "#B5FFFC", "#D698FE", "#A3FEBA", "#EEF093",
        "#FFDFDF", "#BAD0EF", "#DBEADC", "#FFDFF8", "#E1FFFE", "#E8C6FF", "#E3FBE9", "#FFFFB5",
        "#FFF2F2", "#E0EAF8", "#F3F8F4", "#FFEEFB", "#F2FFFE", "#F9EEFF", "#EAFFEF", "#FCFCE9"};
    return m_next < std::ssize(kColours) ? kColours[m_next++] : "#ffffff";
}
