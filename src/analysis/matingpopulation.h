#pragma once

#include "analysis/cancellation.h"
#include "analysis/population.h"

#include <span>

class CCmnSimpleMemoryAllocator;
class CCmnUniqueValuesInRange;

// A mating population is a parent table of some animals, followed by one virtual offspring for each dam and, within
// it, each sire. One run of the inbreeding computation then gives the figures of many trial matings.

/// -1 when the count does not fit 32 bits.
int BioMatingPopulationRowCount(int animalCount, int sireCount, int damCount);
int BioPopulationRowCount(int animalCount);

/// A zeroed table of `*rowCount` + 1 entries. Null when there are no rows, more than twice `sizeBound`, or no memory.
CBioParents* BioAllocMatingPopulation(int animalCount, int sireCount, int damCount, int* rowCount,
                                      CCmnSimpleMemoryAllocator& allocator, int sizeBound);
CBioParents* BioAllocPopulation(int animalCount, int* rowCount, CCmnSimpleMemoryAllocator& allocator);

/// Replaces the record numbers in rows 1..count by their ordinals in `rows`; -1 for those it lacks. False when
/// cancelled.
bool BioRenumberPopulation(CBioParents* table, int count, CBioCancelFlag cancel1, CBioCancelFlag cancel2,
                           const CCmnUniqueValuesInRange& rows);

/// Fills `table` from `animals`, which `members` holds on entry; afterwards it maps each animal to its row.
/// A parent that is no member counts as missing, and with `dropBoth` so does the other parent then.
/// False when there are no animals, or when cancelled.
bool BioFillMatingPopulation(const CBioPop& population, CBioParents* table, CBioCancelFlag cancel1,
                             CBioCancelFlag cancel2, std::span<const int> animals, bool dropBoth,
                             CCmnUniqueValuesInRange& members, std::span<const int> sires, std::span<const int> dams);

/// The same for animals in any order, whose rows ascend by record number. Entries 1.. of `order` receive each row's
/// record number and its position in `animals`.
bool BioBuildMatingPopulation(const CBioPop& population, CBioParents* table, QPair<int, int>* order,
                              CBioCancelFlag cancel1, CBioCancelFlag cancel2, std::span<const int> animals,
                              bool dropBoth, CCmnUniqueValuesInRange& members, std::span<const int> sires,
                              std::span<const int> dams, CCmnSimpleMemoryAllocator* allocator = nullptr);
