#include "analysis/pedigrees.h"
#include "analysis/relationshipmatrix.h"

#include <gtest/gtest.h>

namespace {

using EElement = CBioRelationshipMatrix::EElement;
using EStorage = CBioRelationshipMatrix::EStorage;

/// A gamete is a copy of either gamete of the parent it comes from, with equal chance.
CMatrix Gametic(const CTable& table)
{
    const int size = 2 * int(table.size()) - 1;
    CMatrix g(size, std::vector<double>(size));
    for (int i = 1; i < size; ++i) {
        const int parent = i % 2 ? table[(i + 1) / 2].first : table[i / 2].second;
        for (int j = 1; parent && j < i; ++j)
            g[i][j] = g[j][i] = (g[j][2 * parent - 1] + g[j][2 * parent]) / 2;
        g[i][i] = 1;
    }
    return g;
}

template<class Expected>
void ExpectMatrix(const CBioRelationshipMatrix& matrix, int size, Expected expected)
{
    for (int i = 1; i <= size; ++i) {
        for (int k = 1; k <= size; ++k)
            ASSERT_NEAR(matrix.Value(i, k), expected(i, k), 1e-4) << i << ", " << k;
    }
}

} // namespace

TEST(RelationshipMatrix, EveryForm_EqualsTheDefinitions)
{
    constexpr int n = 35;
    const CTable table = RandomPedigree(n, 3);
    const CMatrix a = Tabular(table), g = Gametic(table);
    std::vector<std::byte> block(200001);
    const SBioMatrixWorkspace workspace{{}, block.data() + 1, 200000};
    for (const EStorage storage : {EStorage::Vector, EStorage::LinkedList}) {
        for (const EElement element : {EElement::Double, EElement::Float, EElement::Int}) {
            CBioRelationshipMatrix matrix(element, storage);
            ASSERT_TRUE(matrix.ComputeAdditive(table.data(), n, 0, workspace));
            ExpectMatrix(matrix, n, [&](int i, int k) { return a[i][k]; });
            ASSERT_TRUE(matrix.ComputeGenomic(table.data(), n, workspace));
            ExpectMatrix(matrix, 2 * n, [&](int i, int k) { return g[i][k]; });
            ASSERT_TRUE(matrix.ComputeDominance(table.data(), n, workspace));
            ExpectMatrix(matrix, n, [&](int i, int k) {
                return g[2 * i - 1][2 * k - 1] * g[2 * i][2 * k] + g[2 * i - 1][2 * k] * g[2 * i][2 * k - 1];
            });
        }
    }
}

TEST(RelationshipMatrix, TheFoundersParts_AddUpToTheWhole)
{
    const CTable table{{}, {}, {}, {1, 2}, {}, {3, 4}, {3, 2}, {5, 6}};
    std::vector<CBioRelationshipMatrix> parts;
    for (const int founder : {1, 2, 4})
        ASSERT_TRUE(parts.emplace_back(EElement::Double, EStorage::Vector).ComputeAdditive(table.data(), 7, founder));
    const CMatrix whole = Tabular(table);
    ExpectMatrix(parts[0], 7, [&](int i, int k) { return whole[i][k] - parts[1].Value(i, k) - parts[2].Value(i, k); });
}

TEST(RelationshipMatrix, TooLittleMemoryOrCancellation_Fails)
{
    const CTable table = RandomPedigree(100, 1);
    std::vector<std::byte> block(4 * 24 + 16);
    CBioRelationshipMatrix list(EElement::Double, EStorage::LinkedList), vector(EElement::Double, EStorage::Vector);
    EXPECT_FALSE(list.ComputeAdditive(table.data(), 3, 0));
    EXPECT_FALSE(list.ComputeAdditive(table.data(), 3, 0, {{}, block.data(), 4 * 24}));
    EXPECT_FALSE(list.ComputeAdditive(table.data(), 3, 0, {{}, block.data(), 4 * 24 + 16}));

    qint64 bytes = 0;
    EXPECT_TRUE(vector.ComputeAdditive(table.data(), 3, 0, {{}, nullptr, 0, &bytes}));
    EXPECT_EQ(bytes, (6 + 3 + 1) * 8 + 3 * 4 + 12);
    EXPECT_FALSE(vector.ComputeAdditive(table.data(), 3, 0, {{}, block.data(), bytes - 1}));
    const signed char stop = 1;
    EXPECT_FALSE(vector.ComputeDominance(table.data(), 100, {{&stop}}));
}
