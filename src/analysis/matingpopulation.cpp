#include "analysis/matingpopulation.h"

#include "analysis/memoryallocator.h"
#include "analysis/uniquevalues.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kPollInterval = 1000;

CBioParents ParentsAmong(const CCmnUniqueValuesInRange& members, CBioParents parents, bool dropBoth)
{
    const auto member = [&](int recNo) { return members.IndexOf(recNo) >= 0 ? recNo : 0; };
    const CBioParents kept{member(parents.first), member(parents.second)};
    return dropBoth && kept != parents ? CBioParents() : kept;
}

} // namespace

int BioMatingPopulationRowCount(int animalCount, int sireCount, int damCount)
{
    const qint64 rows = animalCount + qint64(sireCount) * damCount;
    return rows > INT_MAX ? -1 : int(rows);
}

int BioPopulationRowCount(int animalCount)
{
    return animalCount;
}

CBioParents* BioAllocMatingPopulation(int animalCount, int sireCount, int damCount, int* rowCount,
                                      CCmnSimpleMemoryAllocator& allocator, int sizeBound)
{
    *rowCount = BioMatingPopulationRowCount(animalCount, sireCount, damCount);
    if (*rowCount <= 0 || *rowCount > 2 * qint64(sizeBound))
        return nullptr;
    return allocator.Allocate<CBioParents>(std::size_t(*rowCount) + 1);
}

CBioParents* BioAllocPopulation(int animalCount, int* rowCount, CCmnSimpleMemoryAllocator& allocator)
{
    return BioAllocMatingPopulation(BioPopulationRowCount(animalCount), 0, 0, rowCount, allocator, INT_MAX);
}

bool BioRenumberPopulation(CBioParents* table, int count, CBioCancelFlag cancel1, CBioCancelFlag cancel2,
                           const CCmnUniqueValuesInRange& rows)
{
    const auto rowOf = [&](int recNo) { return recNo == 0 ? 0 : rows.IndexOf(recNo); };
    for (int row = 1; row <= count; ++row) {
        if (SBioCancelFlags{cancel1, cancel2}.Poll(row, kPollInterval))
            return false;
        table[row] = {rowOf(table[row].first), rowOf(table[row].second)};
    }
    return true;
}

bool BioFillMatingPopulation(const CBioPop& population, CBioParents* table, CBioCancelFlag cancel1,
                             CBioCancelFlag cancel2, std::span<const int> animals, bool dropBoth,
                             CCmnUniqueValuesInRange& members, std::span<const int> sires, std::span<const int> dams)
{
    if (animals.empty())
        return false;
    int rows = 0;
    for (const int animal : animals) {
        if (SBioCancelFlags{cancel1, cancel2}.Poll(rows, kPollInterval))
            return false;
        table[++rows] = ParentsAmong(members, population.Parents(animal), dropBoth);
    }
    for (const int dam : dams) {
        for (const int sire : sires)
            table[++rows] = {sire, dam};
    }
    members.Reset();
    members.Add(0);
    for (const int animal : animals)
        members.Add(animal);
    return BioRenumberPopulation(table, rows, cancel1, cancel2, members);
}

bool BioBuildMatingPopulation(const CBioPop& population, CBioParents* table, QPair<int, int>* order,
                              CBioCancelFlag cancel1, CBioCancelFlag cancel2, std::span<const int> animals,
                              bool dropBoth, CCmnUniqueValuesInRange& members, std::span<const int> sires,
                              std::span<const int> dams, CCmnSimpleMemoryAllocator* allocator)
{
    const CCmnSimpleMemoryAllocator::CScopeMark mark(allocator);
    const TCmnWorkArray<int> sorted(animals.size(), allocator);
    if (animals.empty() || !sorted.Data())
        return false;
    const int count = int(animals.size());
    order[0] = {0, 0};
    for (int i = 0; i < count; ++i)
        order[i + 1] = {animals[i], i};
    std::sort(order + 1, order + count + 1);
    members.Reset();
    for (int i = 0; i < count; ++i) {
        sorted[i] = order[i + 1].first;
        members.Add(sorted[i]);
    }
    return BioFillMatingPopulation(population, table, cancel1, cancel2, {sorted.Data(), animals.size()}, dropBoth,
                                   members, sires, dams);
}
