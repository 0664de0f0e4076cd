#include "analysis/population.h"

#include "analysis/inbreeding.h"

#include <QHash>

#include <numeric>

void CBioPop::Pop_SetParents(int recNo, int sire, int dam)
{
    if (recNo <= 0)
        return;
    m_highestRecNo = qMax(m_highestRecNo, recNo);
    m_pages.resize(m_highestRecNo / kPageSize + 1);
    QVector<CBioParents>& page = m_pages[recNo / kPageSize];
    page.resize(kPageSize);
    page[recNo % kPageSize] = {sire, dam};
    m_revision = NextRevision();
}

quint64 CBioPop::NextRevision()
{
    static quint64 last = 0;
    return ++last;
}

QList<int> CBioPop::AnimalsWithParents() const
{
    QList<int> animals;
    for (int page = 0; page < m_pages.size(); ++page) {
        for (int index = 0; index < m_pages[page].size(); ++index) {
            if (const int recNo = page * kPageSize + index; Parents(recNo) != CBioParents())
                animals.append(recNo);
        }
    }
    return animals;
}

double CBioPop::Pop_ComputeInbreeding(int sire, int dam, int generations) const
{
    if (!Known(sire) || !Known(dam))
        return 0;
    const CBioSubPop ancestry = CBioSubPop::Create(*this, sire, dam, generations);
    QVector<double> coefficients(ancestry.parents.size());
    const bool computed =
        BioComputeInbreedingCoefficients(ancestry.parents.data(), ancestry.Count(), coefficients.data());
    return computed ? coefficients.last() : 0;
}

QMultiHash<int, int> CBioPop::ChildrenByParent() const
{
    QMultiHash<int, int> children;
    for (const int child : AnimalsWithParents()) {
        const auto [sire, dam] = Parents(child);
        for (const int parent : {sire, dam}) {
            if (parent != 0)
                children.insert(parent, child);
        }
    }
    return children;
}

/// Kosaraju's method: with offspring taken before their parents, the descendants of an animal that no earlier animal
/// has claimed are exactly those that are its ancestors as well.
QList<QList<int>> CBioPop::Loops() const
{
    const QList<int> animals = QList<int>{0} + AnimalsWithParents();
    const auto rowOf = [&](int recNo) {
        const auto found = std::ranges::lower_bound(animals, recNo);
        return found != animals.end() && *found == recNo ? int(found - animals.begin()) : 0;
    };
    QVector<CBioParents> table;
    for (const int recNo : animals)
        table.append({rowOf(Parents(recNo).first), rowOf(Parents(recNo).second)});
    const QVector<int> rows = CBioSubPop::FromTable(table).rows;
    QVector<int> offspringFirst(rows.size() - 1);
    for (int row = 1; row < rows.size(); ++row)
        offspringFirst[offspringFirst.size() - rows[row]] = animals[row];

    const QMultiHash<int, int> children = ChildrenByParent();
    QVector<bool> claimed(rows.size());
    QList<QList<int>> loops;
    for (const int start : std::as_const(offspringFirst)) {
        if (std::exchange(claimed[rowOf(start)], true))
            continue;
        QList<int> group{start};
        for (qsizetype next = 0; next < group.size(); ++next) {
            for (const int child : children.values(group[next])) {
                if (!std::exchange(claimed[rowOf(child)], true))
                    group.append(child);
            }
        }
        std::sort(group.begin(), group.end());
        if (group.size() > 1 || children.contains(start, start))
            loops.prepend(group);
    }
    return loops;
}

bool CBioPop::operator==(const CBioPop& other) const
{
    for (int recNo = qMax(HighestRecNo(), other.HighestRecNo()); recNo > 0; --recNo) {
        if (Parents(recNo) != other.Parents(recNo))
            return false;
    }
    return true;
}

CBioSubPop CBioSubPop::Create(const CBioPop& population, int sire, int dam, int generations)
{
    // Row 1 is the offspring. Breadth first, so each ancestor is met first at its nearest generation.
    QVector<CBioParents> table{{0, 0}, {population.Known(sire), population.Known(dam)}};
    QHash<int, int> rowOfRecord;
    const auto admit = [&](int recNo) {
        if (recNo != 0 && !rowOfRecord.contains(recNo)) {
            rowOfRecord.insert(recNo, int(table.size()));
            table.append(population.Parents(recNo));
        }
    };
    qsizetype next = 1;
    for (int generation = 1; next < table.size() && (generations < 0 || generation <= generations); ++generation) {
        for (const qsizetype end = table.size(); next < end; ++next) {
            const CBioParents parents = table[next];
            admit(parents.first);
            admit(parents.second);
        }
    }
    for (CBioParents& parents : table)
        parents = {rowOfRecord.value(parents.first), rowOfRecord.value(parents.second)};
    // Every row descends from row 1, which therefore ends up last.
    return FromTable(table);
}

CBioSubPop CBioSubPop::FromTable(const QVector<CBioParents>& table)
{
    // As most registers stand, which the search below would leave as they are.
    if (BioIsParentsFirst(table.data(), int(table.size()) - 1)) {
        CBioSubPop same{table, QVector<int>(table.size())};
        same.parents[0] = {0, 0};
        std::iota(same.rows.begin(), same.rows.end(), 0);
        return same;
    }
    CBioSubPop ordered{{{0, 0}}, QVector<int>(table.size())};
    const auto known = [&](int row) { return row > 0 && row < table.size() ? row : 0; };
    QVector<bool> entered(table.size());
    QVector<int> path;
    const auto enter = [&](int row) {
        if (row == 0 || entered[row])
            return false;
        entered[row] = true;
        path.append(row);
        return true;
    };
    for (int start = 1; start < table.size(); ++start) {
        enter(start);
        while (!path.isEmpty()) {
            const int sire = known(table[path.last()].first);
            const int dam = known(table[path.last()].second);
            if (enter(sire) || enter(dam))
                continue;
            // A parent that is still on the path has no row yet, which drops the link that closes the loop.
            ordered.parents.append({ordered.rows[sire], ordered.rows[dam]});
            ordered.rows[path.takeLast()] = ordered.Count();
        }
    }
    return ordered;
}
