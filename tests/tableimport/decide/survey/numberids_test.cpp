#include "tableimport/decide/survey/numberids.h"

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
    qint32 row = 0;
    for (const auto& [number, text] : {std::pair{5, "5"}, {7, "7"}, {9, "9"}, {7, "7"}, {5, "+5"}})
        ids.AddRow(number, text, row++);
    ids.AddParent(7, "007", Sire, 0);
    ids.AddParent(3, "3", Dam, 0);
    ids.AddParent(7, "7", Dam | DamInWholeRow, 1);
    // The same text twice is no pair of twins; 5 written as +5 is.
    EXPECT_EQ(ids.Twins(), QStringList({"5", "+5"}));
    EXPECT_EQ(Described(ids.Parent(7)), "007 11 of a row");
    EXPECT_EQ(Described(ids.Parent(3)), "3 2");
    EXPECT_EQ(Described(ids.Parent(5)), "none");

    // More cells after a question: 9 repeats later than 5 did, and 3 now names a row.
    ids.AddRow(9, "09", row++);
    ids.AddRow(3, "3", row);
    ids.AddParent(3, "03", Sire, row);
    EXPECT_EQ(ids.Twins(), QStringList({"5", "+5"}));
    EXPECT_EQ(Described(ids.Parent(3)), "3 3 of a row");
    EXPECT_TRUE(ids.IsRow(3));
    EXPECT_FALSE(ids.IsRow(4));
    qsizetype parents = 0;
    EXPECT_TRUE(ids.ForEachParent([&parents](const CBioImportNumberIds::SParent&) { return ++parents > 0; }));
    EXPECT_EQ(parents, 2);
}

TEST(NumberIds, GiveTheFirstRowAndTheCountOfEachParentsCells_AsSireAsDamAndAsTheIdOfARow)
{
    CBioImportNumberIds ids;
    // Rows 0 to 4 have IDs 1 to 5, and 9 comes twice; 7 names no row.
    for (qint32 row = 0; row < 5; ++row)
        ids.AddRow(row + 1, QString::number(row + 1), row);
    ids.AddRow(9, "9", 5);
    ids.AddRow(9, "09", 6);
    for (const auto& [row, sire, dam] : {std::tuple{1, 1, 2}, {2, 1, 7}, {3, 7, 1}, {5, 9, 7}, {6, 1, 0}}) {
        ids.AddParent(sire, QString::number(sire), Sire, row);
        if (dam != 0)
            ids.AddParent(dam, QString::number(dam), Dam, row);
    }
    QStringList parents;
    const auto at = [](SBioImportIdCellsAt cells) { return QString("%1x%2").arg(cells.first).arg(cells.cells); };
    ids.ForEachParentCells(
        [&](qint64 number, SBioImportIdCellsAt asSire, SBioImportIdCellsAt asDam, SBioImportIdCellsAt asRow) {
            parents << QString("%1: %2 %3 %4").arg(number).arg(at(asSire), at(asDam), at(asRow));
        });
    EXPECT_EQ(parents, QStringList({"1: 1x3 3x1 0x1", "2: -1x0 1x1 1x1", "7: 3x1 2x2 -1x0", "9: 5x1 -1x0 5x2"}));
    QStringList rows;
    ids.ForEachRowCells(
        [&](qint64 number, SBioImportIdCellsAt asRow) { rows << QString("%1: %2").arg(number).arg(at(asRow)); });
    EXPECT_EQ(rows, QStringList({"1: 0x1", "2: 1x1", "3: 2x1", "4: 3x1", "5: 4x1", "9: 5x2"}));
}
