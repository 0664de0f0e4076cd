#include "tableimport/lines/rowreader.h"

#include <gtest/gtest.h>

TEST(ImportIds, EachIdKeepsTheKeyOfItsFirstMention_ThroughTheGrowthOfTheTable)
{
    // Enough IDs to grow the table several times; numbers and texts that look alike stay apart.
    constexpr int kTexts = 5000;
    CBioImportIds ids;
    for (int i = 0; i < kTexts; ++i) {
        ASSERT_EQ(ids.Key(QString("N%1").arg(i, 7, 10, QChar('0'))), i + 1);
        ASSERT_EQ(ids.Key(QString("N%1").arg(i / 2, 7, 10, QChar('0'))), i / 2 + 1) << "mentioned again";
    }
    EXPECT_EQ(ids.Key(qint64(17)), kTexts + 1);
    EXPECT_EQ(ids.Key(QString("17")), kTexts + 2);
    EXPECT_EQ(ids.Count(), kTexts + 2);
    for (int i = 0; i < kTexts; ++i)
        ASSERT_EQ(ids.Find(QString("N%1").arg(i, 7, 10, QChar('0'))), i + 1);
    EXPECT_EQ(ids.Id(kTexts + 1), CBioImportId(qint64(17)));
    EXPECT_EQ(ids.Find(qint64(18)), 0);
    EXPECT_EQ(ids.Find(QString("n0000001")), 0) << "the case is the caller's to fold";
    EXPECT_EQ(CBioImportIds().Find(qint64(1)), 0);
    // A text is one ID whether it is asked for as a text or as an ID.
    EXPECT_EQ(ids.Find(CBioImportId(QString("N0000003"))), 4);
    EXPECT_EQ(ids.Key(CBioImportId(QString("17"))), kTexts + 2);
    EXPECT_EQ(ids.Find(CBioImportId(qint64(17))), kTexts + 1);
}

TEST(ImportIds, WrittenId_GivesTheCellsSpelling_OrNoneWhereNoCellWroteIt)
{
    const struct
    {
        CBioImportId id;
        const char* cell;
    } cases[] = {
        {qint64(1001), "1001"},
        {qint64(1001), "01001"},
        {QString("N0000001"), "N0000001"},
        {QString("REX"), "Rex"},
    };
    for (const auto& [id, cell] : cases)
        EXPECT_EQ(CBioImportWrittenId(id, cell).Text(id), cell);
    EXPECT_EQ(CBioImportWrittenId().Text(QString("\nREX")), QString());
}
