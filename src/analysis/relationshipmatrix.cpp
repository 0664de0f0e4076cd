#include "analysis/relationshipmatrix.h"

template<class Self, class Operation>
auto CBioRelationshipMatrix::WithChosenMatrix(Self& self, Operation operation)
{
    const auto withElement = [&](auto& matrices) {
        switch (self.m_element) {
        case EElement::Double: return operation(std::get<0>(matrices));
        case EElement::Float: return operation(std::get<1>(matrices));
        default: return operation(std::get<2>(matrices));
        }
    };
    return self.m_storage == EStorage::Vector ? withElement(self.m_vectors) : withElement(self.m_lists);
}

bool CBioRelationshipMatrix::ComputeAdditive(const CBioParents* parents, int n, int founder,
                                             const SBioMatrixWorkspace& workspace)
{
    return WithChosenMatrix(*this, [&](auto& matrix) {
        return BioComputeAdditiveRelationshipMatrix(parents, n, founder, matrix, workspace);
    });
}

bool CBioRelationshipMatrix::ComputeGenomic(const CBioParents* parents, int n, const SBioMatrixWorkspace& workspace)
{
    return WithChosenMatrix(
        *this, [&](auto& matrix) { return BioComputeGenomicRelationshipMatrix(parents, n, matrix, workspace); });
}

bool CBioRelationshipMatrix::ComputeDominance(const CBioParents* parents, int n, const SBioMatrixWorkspace& workspace)
{
    return WithChosenMatrix(
        *this, [&](auto& matrix) { return BioComputeDominanceRelationshipMatrix(parents, n, matrix, workspace); });
}

double CBioRelationshipMatrix::Value(int row, int column) const
{
    return WithChosenMatrix(*this, [&]<class Matrix>(const Matrix& matrix) {
        return double(matrix.Get(row, column)) / Matrix::Element::kOne;
    });
}
