#include "support/printers.h"
#include "widgets/controls/accelerators.h"
#include "widgets/controls/assignmentsolver.h"

#include <QMenuBar>
#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace {

TEST(Accelerators, GoWhereTheyCostLeast)
{
    const std::pair<QStringList, QStringList> cases[] = {
        {{"Open", "Options", "Print"}, {"Op&en", "&Options", "&Print"}},
        {{"Save", "Save As"}, {"&Save", "Save &As"}},
        {{"E&xit", "Xy"}, {"E&xit", "X&y"}},
        {{"&R", "R&&D"}, {"&R", "R&&&D"}},
        {{"ßß x", "...", ""}, {"ßß &x", "...", ""}},
        {{"A", "AB", "B"}, {"&A", "AB", "&B"}},
    };
    for (const auto& [captions, expected] : cases) {
        EXPECT_EQ(CmnAssignAccelerators(captions), expected);
        EXPECT_EQ(CmnAssignAccelerators(expected), expected);
        EXPECT_TRUE(CmnHasUniqueAccelerators(expected));
    }
    EXPECT_FALSE(CmnHasUniqueAccelerators({"&Open", "Cl&ose"}));
}

TEST(Accelerators, EachMenuIsASetOfItsOwn)
{
    QMenuBar bar;
    QMenu* file = bar.addMenu("File");
    QMenu unowned("Forms");
    file->addMenu(&unowned);
    const QAction* find = unowned.addAction("Find");
    CmnAssignMenuAccelerators(&bar);
    EXPECT_EQ(QStringList({file->title(), unowned.title(), find->text()}), QStringList({"&File", "&Forms", "&Find"}));
}

TEST(AssignmentSolver, MatchesAnExhaustiveSearch)
{
    constexpr int kSize = 5;
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        CCmnAssignmentSolver::Matrix costs(kSize, std::vector<double>(kSize));
        for (auto& row : costs)
            std::ranges::generate(row, [&] { return double(random() % 20); });

        std::vector<int> columns(kSize);
        std::iota(columns.begin(), columns.end(), 0);
        double best = CCmnAssignmentSolver::kForbidden;
        do {
            double total = 0;
            for (int row = 0; row < kSize; ++row)
                total += costs[row][columns[row]];
            best = std::min(best, total);
        } while (std::ranges::next_permutation(columns).found);

        double solved = 0;
        for (const auto& [row, column] : CCmnAssignmentSolver::Solve(costs))
            solved += costs[row][column];
        EXPECT_EQ(solved, best);
    }
}

} // namespace
