#pragma once

#include "analysis/everycore.h"
#include "analysis/population.h"

#include <QHash>

#include <limits>
#include <memory>
#include <optional>
#include <vector>

class CCmnProgressDialog;

/// The coefficients of inbreeding of many offspring of one population at one generation limit, each equal to what
/// CBioPop::Pop_ComputeInbreeding gives for its sire and dam, but each pair computed only once. After ComputeAll, one
/// run gives the figure of every animal whose ancestry holds no loop and lies within the limit; one run over a band
/// of depths gives those of all the pairs whose ancestry within the limit is all they have in that band; and the
/// other pairs without a loop above them are worked out from their common ancestors alone. Fits() turns false once
/// the population changes.
class CBioInbreedingPass
{
public:
    /// A negative limit stands for none. The population must outlive the pass.
    CBioInbreedingPass(const CBioPop& population, int generations);
    ~CBioInbreedingPass();

    /// Works out the figures of the pairs of parents of every animal, those of different pairs on every thread of the
    /// global thread pool. False when the user cancelled in `progress` (which may be null, and whose maximum this
    /// sets); the pass then still computes each pair on its own.
    [[nodiscard]] bool ComputeAll(CCmnProgressDialog* progress);
    /// Whether the figures still hold for that population and limit.
    bool Fits(const CBioPop& population, int generations) const;
    /// The figure (0..1) of an offspring of the pair.
    double Coefficient(int sire, int dam);

private:
    struct SFrozenPedigree;
    class CDepthBands;
    class CCommonAncestry;

    static quint64 Key(int sire, int dam) { return quint64(quint32(sire)) << 32 | quint32(dam); }

    /// What one worker thread does: the figures of a band of pairs, or of one pair that no band serves.
    CBioItemWork PairWork(const std::vector<CBioParents>& pairs, const CDepthBands& bands,
                          std::vector<double>& figures) const;
    /// Of a pair found in the frozen pedigree; unusable once `stop` (may be null) is set.
    double Figure(CCommonAncestry& ancestry, int sire, int dam, const std::atomic<bool>* stop) const;
    /// Tables ask for the animals in the order of their record numbers: the figure of the next animal with both
    /// parents, when it has these, is read without a search.
    std::optional<double> NextInOrder(int sire, int dam);
    /// Enters the figures of ComputeAll into m_byPair, for those asked out of order.
    void IndexPairs();

    static constexpr double kNoFigure = std::numeric_limits<double>::quiet_NaN();

    const CBioPop& m_population;
    quint64 m_revision;
    int m_generations;
    QHash<quint64, double> m_byPair;
    std::vector<double> m_byRecNo; ///< After ComputeAll: of every animal with both parents, kNoFigure for the others.
    int m_nextInOrder = 1;         ///< In m_byRecNo.
    bool m_pairsIndexed = false;
    std::unique_ptr<const SFrozenPedigree> m_frozen;   ///< After ComputeAll.
    std::unique_ptr<CCommonAncestry> m_commonAncestry; ///< For the pairs asked for later, on the calling thread.
};
