#include "tableimport/columns/dateformat.h"

#include "foundation/dates/date.h"
#include "support/printers.h"
#include "support/timing.h"

#include <gtest/gtest.h>

namespace {

constexpr char kMonthFirst[] = "[mm/[dd/]]yyyy";
constexpr char kDayFirst[] = "[[dd/]mm/]yyyy";

} // namespace

TEST(ImportDateFormat, TheFormatThatReadsMostCells_WinsAndThePreferredOneBreaksTies)
{
    struct SCase
    {
        QStringList cells;
        const char* preferred;
        const char* format;
        qint64 unread;
        const char* firstUnread;
    };
    const SCase cases[] = {
        {{"01/02/2000", "03/04/2001"}, kDayFirst, kDayFirst, 0, ""},
        {{"01/02/2000", "03/04/2001"}, kMonthFirst, kMonthFirst, 0, ""},
        {{"01/02/2000", "13/04/2001"}, kMonthFirst, kDayFirst, 0, ""},
        {{"12.50", "28.01.2000", "1.2000"}, kMonthFirst, "[[dd.]mm.]yyyy", 0, ""},
        {{"2000-01-09", "2000-01", "2000"}, kDayFirst, "yyyy[-mm[-dd]]", 0, ""},
        {{"13/01/2000", "13/01/2000", "01/14/2000", "14/01/2000", "01/15/2000"},
         kMonthFirst,
         kDayFirst,
         2,
         "01/14/2000"},
        // These look like dates that no format reads.
        {{"31/31/2000", "01/02/2000", "12 May"}, kDayFirst, kDayFirst, 2, "31/31/2000"},
        // None of these looks like a date, so none counts.
        {{"2018", "12.5", "Rex", "unknown", "5 x 7", "May", "a-b"}, kDayFirst, kDayFirst, 0, ""},
    };
    for (const SCase& test : cases) {
        CBioImportDateCells cells;
        for (const QString& cell : test.cells)
            cells.Add({"1", cell});
        const SBioImportDateFormat format = cells.Format(test.preferred);
        EXPECT_EQ(format.pattern, test.format) << test.cells.join(' ');
        EXPECT_EQ(format.unread, test.unread) << test.cells.join(' ');
        EXPECT_EQ(format.firstUnread, test.firstUnread) << test.cells.join(' ');
        EXPECT_EQ(format.Note().isEmpty(), test.unread == 0);
    }
}

TEST(ImportDateFormat, OnlyTheColumnsOfDates_AreLookedAt)
{
    const QList<CBioImportCols::CElt> columns = {{EBioImportColKind::AnimalId, EBioImportColDataType::Text, {}},
                                                 {EBioImportColKind::UserField, EBioImportColDataType::Text, "Hips"},
                                                 {EBioImportColKind::DateOfBirth, EBioImportColDataType::Date, {}}};
    CBioImportDateCells cells(columns);
    EXPECT_TRUE(cells.IsEmpty());
    // A hip score reads as a month of 2010, which the dates of birth do not allow.
    cells.Add({"1", "12-10", "14/05/2018"});
    cells.Add({"2", "11-10"});
    EXPECT_FALSE(cells.IsEmpty());
    EXPECT_EQ(cells.Format(kMonthFirst).pattern, kDayFirst);
    EXPECT_EQ(cells.Format(kMonthFirst).unread, 0);
}

TEST(ImportDateFormat, EveryOfferedFormat_IsRememberedInTheTextFormOfTheColumns)
{
    for (const QString& format : CCmnDate::InputFormats()) {
        CBioImportCols cols;
        cols.dateformat = format;
        CBioImportCols read;
        ASSERT_TRUE(read.FromString(cols.ToString()));
        EXPECT_EQ(read.dateformat, format);
    }
}

TEST(ImportDateFormatSpeed, ManyDifferentDates_AreWeighedQuickly)
{
    // Years of dates of birth written year first, each day once, weighed against every offered format.
    constexpr int kDays = 12'000;
    constexpr qint64 kMostMilliseconds = 2'000;
    CBioImportDateCells cells;
    const QDate first(1990, 1, 1);
    for (int day = 0; day < kDays; ++day)
        cells.Add({"1", first.addDays(day).toString(Qt::ISODate)});
    const CProcessorTimer timer;
    EXPECT_EQ(cells.Format(kMonthFirst).pattern, "yyyy[-mm[-dd]]");
    EXPECT_LT(timer.elapsed(), kMostMilliseconds);
}
