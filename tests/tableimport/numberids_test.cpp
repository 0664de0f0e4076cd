#include "tableimport/columns/numberids.h"

#include <gtest/gtest.h>

namespace {

using enum CBioImportNumberIds::ESide;

QString Described(const std::optional<CBioImportNumberIds::SParent>& parent)
{
    if (!parent)
        return "none";
    return QString("%1 %2%3").arg(parent->written).arg(parent->sides).arg(parent->namesRow ? " of a row" : "");
}

} // namespace

TEST(NumberIds, KeepTheFirstTextOfEachNumber_AndTheFirstTwinsAsTheRowsCome_AcrossAskingAndAddingMore)
{
    CBioImportNumberIds ids;
    for (const auto& [number, text] : {std::pair{5, "5"}, {7, "7"}, {9, "9"}, {7, "7"}, {5, "+5"}})
        ids.AddRow(number, text);
    ids.AddParent(7, "007", Sire);
    ids.AddParent(3, "3", Dam);
    ids.AddParent(7, "7", Dam | DamInWholeRow);
    // The same text twice is no pair of twins; 5 written as +5 is.
    EXPECT_EQ(ids.Twins(), QStringList({"5", "+5"}));
    EXPECT_EQ(Described(ids.Parent(7)), "007 11 of a row");
    EXPECT_EQ(Described(ids.Parent(3)), "3 2");
    EXPECT_EQ(Described(ids.Parent(5)), "none");

    // More cells after a question: 9 repeats later than 5 did, and 3 now names a row.
    ids.AddRow(9, "09");
    ids.AddRow(3, "3");
    ids.AddParent(3, "03", Sire);
    EXPECT_EQ(ids.Twins(), QStringList({"5", "+5"}));
    EXPECT_EQ(Described(ids.Parent(3)), "3 3 of a row");
    EXPECT_TRUE(ids.IsRow(3));
    EXPECT_FALSE(ids.IsRow(4));
    qsizetype parents = 0;
    EXPECT_TRUE(ids.ForEachParent([&parents](const CBioImportNumberIds::SParent&) { return ++parents > 0; }));
    EXPECT_EQ(parents, 2);
}
