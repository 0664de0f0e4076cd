#pragma once

#include <limits>
#include <utility>
#include <vector>

/// Pairs the rows of a cost matrix with its columns at the least total cost, by the Hungarian method.
class CCmnAssignmentSolver
{
public:
    using Matrix = std::vector<std::vector<double>>;
    static constexpr double kForbidden = std::numeric_limits<double>::max();

    /// The (row, column) pairs in row order: as many as the forbidden cells allow, and none of those.
    /// Costs are not negative.
    static std::vector<std::pair<int, int>> Solve(const Matrix& costs);

private:
    explicit CCmnAssignmentSolver(const Matrix& costs);
    void AddRow(int row);

    int m_size;
    Matrix m_costs;
    std::vector<double> m_rowPotential;
    std::vector<double> m_columnPotential;
    std::vector<int> m_rowOfColumn;
};
