#include "tableimport/lines/rowblocks.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr qsizetype kRowsPerBlock = 4;

struct SRow
{
    int number = 0;
    QString text;
    bool operator==(const SRow&) const = default;
};

std::vector<SRow> Contents(const TBioImportRowBlocks<SRow, kRowsPerBlock>& rows)
{
    std::vector<SRow> contents;
    for (const SRow& row : rows)
        contents.push_back(row);
    for (qsizetype i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], contents[size_t(i)]) << "by index, row " << i;
    return contents;
}

} // namespace

TEST(RowBlocks, RowsDroppedAcrossBlocks_LeaveTheOthersInOrder_AndRowsAddedAfterwardsFollowThem)
{
    // Each case keeps a different number of rows of 13: none, some of several blocks, all but the last, and all.
    const std::pair<const char*, bool (*)(const SRow&)> cases[] = {
        {"all dropped", [](const SRow&) { return true; }},
        {"every third", [](const SRow& row) { return row.number % 3 == 0; }},
        {"the first block", [](const SRow& row) { return row.number < kRowsPerBlock; }},
        {"the last", [](const SRow& row) { return row.number == 12; }},
        {"none", [](const SRow&) { return false; }},
    };
    for (const auto& [what, drop] : cases) {
        TBioImportRowBlocks<SRow, kRowsPerBlock> rows;
        std::vector<SRow> expected;
        for (int number = 0; number < 13; ++number) {
            rows.push_back({number, QString::number(number)});
            expected.push_back({number, QString::number(number)});
        }
        rows.EraseIf(drop);
        std::erase_if(expected, drop);
        EXPECT_EQ(Contents(rows), expected) << what;
        for (int number = 100; number < 106; ++number) {
            rows.push_back({number, QString::number(number)});
            expected.push_back({number, QString::number(number)});
        }
        EXPECT_EQ(rows.size(), qsizetype(expected.size())) << what;
        EXPECT_EQ(Contents(rows), expected) << what << ", rows added after";
        EXPECT_EQ(rows.back(), expected.back()) << what;
    }
}
