#pragma once

#include "analysis/inbreeding.h"
#include "analysis/sparsematrix.h"

#include <tuple>

// Relationship matrices of the animals 1..n of a parent table that lists parents first. Each computation returns false
// when the table is not in that order, when it is cancelled, or when memory runs out.

/// Where a matrix is stored, and how its computation is stopped.
struct SBioMatrixWorkspace
{
    SBioCancelFlags flags;
    void* block = nullptr; ///< Null lets the matrix allocate what it can.
    qint64 blockSize = 0;
    qint64* bytesUsed = nullptr; ///< Receives the bytes that the result occupies.

    /// Initialises the matrix and calls `fillColumn` for the animals 1..n.
    template<class Matrix, class FillColumn>
    bool Fill(Matrix& matrix, int size, int n, FillColumn fillColumn) const
    {
        constexpr int kPollInterval = 100;
        if (!matrix.Init(size, block, blockSize))
            return false;
        for (int animal = 1; animal <= n; ++animal) {
            if (flags.Poll(animal, kPollInterval))
                return false;
            fillColumn(animal);
            if (matrix.HasError())
                return false;
        }
        if (bytesUsed)
            *bytesUsed = matrix.BytesUsed();
        return true;
    }
};

/// With a founder other than 0, only the part of the matrix that descends from that animal.
template<class Matrix>
bool BioComputeAdditiveRelationshipMatrix(const CBioParents* parents, int n, int founder, Matrix& a,
                                          const SBioMatrixWorkspace& workspace = {})
{
    using Element = typename Matrix::Element;
    const auto fillColumn = [&](int i) {
        const auto own = founder == 0 || founder == i ? Element::kOne : i > founder ? a.Get(i, founder) : 0;
        a.Set(i, i, own + Element::Half(a.Get(parents[i].first, parents[i].second)));
        for (int k = i + 1; k <= n; ++k)
            a.Set(k, i, Element::Half(a.Get(parents[k].first, i) + a.Get(parents[k].second, i)));
    };
    return BioIsParentsFirst(parents, n) && workspace.Fill(a, n, n, fillColumn);
}

/// The probabilities of identity by descent between gametes: animal i has 2i - 1 from its sire and 2i from its dam.
template<class Matrix>
bool BioComputeGenomicRelationshipMatrix(const CBioParents* parents, int n, Matrix& g,
                                         const SBioMatrixWorkspace& workspace = {})
{
    using Element = typename Matrix::Element;
    const auto fillColumns = [&](int i) {
        for (const int column : {2 * i - 1, 2 * i}) {
            g.Set(column, column, Element::kOne);
            for (int gamete = column + 1; gamete <= 2 * n; ++gamete) {
                const auto [sire, dam] = parents[(gamete + 1) / 2];
                if (const int parent = gamete % 2 ? sire : dam)
                    g.Set(gamete, column, Element::Half(g.Get(column, 2 * parent - 1) + g.Get(column, 2 * parent)));
            }
        }
    };
    return n < INT_MAX / 2 && BioIsParentsFirst(parents, n) && workspace.Fill(g, 2 * n, n, fillColumns);
}

/// A block must hold the gametic matrix as well, before the result.
template<class Matrix>
bool BioComputeDominanceRelationshipMatrix(const CBioParents* parents, int n, Matrix& d,
                                           const SBioMatrixWorkspace& workspace = {})
{
    Matrix g;
    qint64 taken = 0;
    if (!BioComputeGenomicRelationshipMatrix(parents, n, g,
                                             {workspace.flags, workspace.block, workspace.blockSize, &taken}))
        return false;
    const SBioMatrixWorkspace rest{{},
                                   workspace.block ? static_cast<std::byte*>(workspace.block) + taken : nullptr,
                                   workspace.blockSize - taken,
                                   workspace.bytesUsed};
    return rest.Fill(d, n, n, [&](int i) {
        for (int k = i; k <= n; ++k) {
            const auto straight = g.Get(2 * i - 1, 2 * k - 1) * g.Get(2 * i, 2 * k);
            const auto crossed = g.Get(2 * i - 1, 2 * k) * g.Get(2 * i, 2 * k - 1);
            d.Set(k, i, Matrix::Element::Rescale(straight + crossed));
        }
    });
}

/// A relationship matrix whose element type and storage are chosen at run time.
class CBioRelationshipMatrix
{
public:
    enum class EElement { Double = 0, Float = 1, Int = 2 };
    enum class EStorage { Vector = 0, LinkedList = 1 };

    CBioRelationshipMatrix(EElement element, EStorage storage) : m_element(element), m_storage(storage) {}

    bool ComputeAdditive(const CBioParents* parents, int n, int founder, const SBioMatrixWorkspace& workspace = {});
    bool ComputeGenomic(const CBioParents* parents, int n, const SBioMatrixWorkspace& workspace = {});
    bool ComputeDominance(const CBioParents* parents, int n, const SBioMatrixWorkspace& workspace = {});

    /// An element of the last result, as a real number.
    double Value(int row, int column) const;

private:
    template<template<class> class Matrix>
    using TOfEachElement = std::tuple<Matrix<double>, Matrix<float>, Matrix<int>>;

    template<class Self, class Operation>
    static auto WithChosenMatrix(Self& self, Operation operation);

    EElement m_element;
    EStorage m_storage;
    TOfEachElement<TCmnSparseMatrix_Symmetric_Vector> m_vectors;
    TOfEachElement<TCmnSparseMatrix_Symmetric_LinkedList> m_lists;
};
