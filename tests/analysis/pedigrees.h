#pragma once

#include "analysis/population.h"

#include <algorithm>
#include <numeric>
#include <random>

using CTable = QVector<CBioParents>;
using CMatrix = std::vector<std::vector<double>>;

/// Parents first; some parents are unknown, and close relatives mate often.
inline CTable RandomPedigree(int count, unsigned seed)
{
    std::mt19937 random(seed);
    CTable table(count + 1);
    for (int animal = 4; animal <= count; ++animal) {
        const auto parent = [&] { return random() % 8 == 0 ? 0 : std::max(1, animal - 1 - int(random() % 12)); };
        table[animal] = {parent(), parent()};
    }
    return table;
}

/// The animals of the table with the record number `recNos[row]` for each row; `recNos[0]` must be 0.
inline CBioPop Renumbered(const CTable& table, const QVector<int>& recNos)
{
    CBioPop population;
    for (int row = 1; row < table.size(); ++row)
        population.Pop_SetParents(recNos[row], recNos[table[row].first], recNos[table[row].second]);
    return population;
}

/// The same animals entered in a random order; `recNos` receives the record number of each row.
inline CBioPop Shuffled(const CTable& table, unsigned seed, QVector<int>& recNos)
{
    recNos.resize(table.size());
    std::iota(recNos.begin(), recNos.end(), 0);
    std::shuffle(recNos.begin() + 1, recNos.end(), std::mt19937(seed));
    return Renumbered(table, recNos);
}

inline CBioPop Population(const QVector<CBioParents>& animals)
{
    CBioPop population;
    for (int recNo = 1; const auto& [sire, dam] : animals)
        population.Pop_SetParents(recNo++, sire, dam);
    return population;
}

/// The additive relationships by the textbook's tabular method.
inline CMatrix Tabular(const CTable& table)
{
    CMatrix a(table.size(), std::vector<double>(table.size()));
    for (int i = 1; i < table.size(); ++i) {
        const auto [sire, dam] = table[i];
        for (int j = 1; j < i; ++j)
            a[i][j] = a[j][i] = (a[j][sire] + a[j][dam]) / 2;
        a[i][i] = 1 + a[sire][dam] / 2;
    }
    return a;
}
