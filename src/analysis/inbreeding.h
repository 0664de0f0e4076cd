#pragma once

#include "analysis/cancellation.h"
#include "analysis/population.h"

class CCmnProgressDialog;
class CCmnSimpleMemoryAllocator;

/// Wright's coefficient of inbreeding of the animals 1..count of a parent table, by the sire-by-sire method of
/// Sargolzaei, Iwaisaki and Colleau (2005). `coefficients` has count + 1 entries; entry 0 receives -1.
/// False, with the coefficients unusable, when cancelled, when the allocator runs out, or when an animal does not
/// stand after its parents. Instantiated for double.
template<class T>
[[nodiscard]] bool BioComputeInbreedingCoefficients(const CBioParents* parents, int count, T* coefficients,
                                                    CBioCancelFlag cancel1 = nullptr, CBioCancelFlag cancel2 = nullptr,
                                                    CCmnProgressDialog* progress = nullptr,
                                                    CCmnSimpleMemoryAllocator* allocator = nullptr);

/// The same in double precision, stopped (returning false) also once another thread sets `stop`.
[[nodiscard]] bool BioComputeInbreedingCoefficientsUntil(const CBioParents* parents, int count, double* coefficients,
                                                         const std::atomic<bool>& stop);

/// Whether every parent of the animals 1..count is unknown or stands before its offspring.
bool BioIsParentsFirst(const CBioParents* parents, int count);
