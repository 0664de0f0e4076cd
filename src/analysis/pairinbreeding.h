#pragma once

#include "analysis/cancellation.h"
#include "analysis/population.h"

/// What is known of one ancestor of a pair's virtual offspring, which is generation 0.
struct CBioPedigreeAnalysisAncInfo
{
    int recNo = 0;
    int generation = 0;         ///< The nearest in which the animal occurs.
    int deepestGeneration = -1; ///< Of its own ancestors; -1 when none was reached.
    int firstGap = -1;          ///< The nearest generation with a missing parent in its ancestry; -1 for none.
    qint64 ancestorCount = 0;   ///< Counted once per path; -1 when the limit cut its ancestry.

    static bool ltID(const CBioPedigreeAnalysisAncInfo& a, const CBioPedigreeAnalysisAncInfo& b)
    {
        return a.recNo < b.recNo;
    }
    bool operator==(const CBioPedigreeAnalysisAncInfo&) const = default;
};

/// Analyses the ancestry of a proposed mating up to a generation limit (negative for none).
///
/// Returns the number n of members: the distinct ancestors, by ascending record number, and last the virtual offspring.
/// Member i is entry i (1..n) of each output that is not null, so coefficient n is the pair's; `recNos` is filled only
/// without `analysis`, and `ancestral` (Ballou, 1997) only with `coefficients`. Returns 0 when the two are not a pair
/// or when cancelled, and -1 on failure. A loop in the pedigree is a failure without a limit or with `restart`.
int BioComputePairInbreeding(const CBioPop& population, CBioCancelFlag cancel1, CBioCancelFlag cancel2,
                             QVector<int>* index, int generations, int sire, int dam, bool restart,
                             QVector<CBioPedigreeAnalysisAncInfo>* analysis, QVector<int>* recNos,
                             QVector<double>* coefficients, QVector<double>* ancestral);
