#include "widgets/controls/assignmentsolver.h"

#include <algorithm>

std::vector<std::pair<int, int>> CCmnAssignmentSolver::Solve(const Matrix& costs)
{
    CCmnAssignmentSolver solver(costs);
    for (int row = 0; row < solver.m_size; ++row)
        solver.AddRow(row);

    std::vector<std::pair<int, int>> pairs;
    for (int column = 0; column < solver.m_size; ++column) {
        const int row = solver.m_rowOfColumn[column];
        if (row < std::ssize(costs) && column < std::ssize(costs[row]) && costs[row][column] < kForbidden)
            pairs.emplace_back(row, column);
    }
    std::ranges::sort(pairs);
    return pairs;
}

// The matrix is padded to a square. A forbidden cell gets a cost that outweighs all others together, yet is small
// enough not to swallow them in a sum. The column after the last is where the search for each row starts.
CCmnAssignmentSolver::CCmnAssignmentSolver(const Matrix& costs) : m_size(int(costs.size()))
{
    double prohibitive = 1;
    for (const std::vector<double>& row : costs) {
        m_size = std::max(m_size, int(row.size()));
        for (const double cost : row)
            prohibitive += cost < kForbidden ? cost : 0;
    }
    m_costs = costs;
    m_costs.resize(m_size);
    for (std::vector<double>& row : m_costs) {
        row.resize(m_size);
        std::ranges::replace(row, kForbidden, prohibitive);
    }
    m_rowPotential.resize(m_size);
    m_columnPotential.resize(m_size + 1);
    m_rowOfColumn.assign(m_size + 1, -1);
}

// Grows the cheapest alternating path from the row until it reaches a free column, then shifts the rows along it.
void CCmnAssignmentSolver::AddRow(int row)
{
    const int start = m_size;
    std::vector<double> slack(m_size, kForbidden);
    std::vector<int> previous(m_size, start);
    std::vector<bool> reached(m_size + 1);

    m_rowOfColumn[start] = row;
    int current = start;
    while (m_rowOfColumn[current] >= 0) {
        reached[current] = true;
        const int from = m_rowOfColumn[current];
        int nearest = -1;
        for (int column = 0; column < m_size; ++column) {
            if (reached[column])
                continue;
            const double reduced = m_costs[from][column] - m_rowPotential[from] - m_columnPotential[column];
            if (reduced < slack[column]) {
                slack[column] = reduced;
                previous[column] = current;
            }
            if (nearest < 0 || slack[column] < slack[nearest])
                nearest = column;
        }
        const double step = slack[nearest];
        for (int column = 0; column <= m_size; ++column) {
            if (reached[column]) {
                m_rowPotential[m_rowOfColumn[column]] += step;
                m_columnPotential[column] -= step;
            } else {
                slack[column] -= step;
            }
        }
        current = nearest;
    }
    for (; current != start; current = previous[current])
        m_rowOfColumn[current] = m_rowOfColumn[previous[current]];
}
