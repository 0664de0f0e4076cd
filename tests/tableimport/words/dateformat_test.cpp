#include "tableimport/words/dateformat.h"
#include "tableimport/words/dateforms.h"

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

TEST(ImportDateReader, ACellInAFormOfItsOwn_IsReadSo_AndOneThatCouldBeReadTwoWays_FollowsTheColumn)
{
    using enum EBioImportDateForm;
    struct SCase
    {
        const char* pattern;
        QString cell;
        const char* date; ///< Day, month and year, 0 for one left open; empty for no date.
        EBioImportDateForm form;
    };
    const SCase cases[] = {
        {"[[dd.]mm.]yyyy", "03.04.2019", "3.4.2019", Column},
        {"[[dd.]mm.]yyyy", "2019-04-03", "3.4.2019", OwnForm},
        {"[[dd.]mm.]yyyy", "2005/1/6", "6.1.2005", OwnForm},
        {"[[dd.]mm.]yyyy", "2019-04", "0.4.2019", OwnForm},
        {"[mm/[dd/]]yyyy", "3 May 1990", "3.5.1990", OwnForm},
        {"[mm/[dd/]]yyyy", "May 3, 1990", "3.5.1990", OwnForm},
        {"[mm/[dd/]]yyyy", "3-Sep-1990", "3.9.1990", OwnForm},
        {"[mm/[dd/]]yyyy", "September 1990", "0.9.1990", OwnForm},
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"2005年1月6日"), "6.1.2005", OwnForm},
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"2005年1月"), "0.1.2005", OwnForm},
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"2005년 1월 6일"), "6.1.2005", OwnForm},
        // The eras from 1868 on, each year 1 its first, from its first day to the day before the next began.
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"明治30年1月6日"), "6.1.1897", OwnForm},
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"明治45年7月29日"), "29.7.1912", OwnForm},
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"明治45年7月30日"), "", Column},
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"大正元年7月29日"), "", Column},
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"大正2年3月4日"), "4.3.1913", OwnForm},
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"昭和64年1月7日"), "7.1.1989", OwnForm},
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"昭和64年1月8日"), "", Column},
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"昭和64年"), "0.0.1989", OwnForm},
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"昭和64年2月"), "", Column},
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"平成17年1月6日"), "6.1.2005", OwnForm},
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"平成元年1月8日"), "8.1.1989", OwnForm},
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"平成元年1月7日"), "", Column},
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"平成31年4月30日"), "30.4.2019", OwnForm},
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"令和元年4月30日"), "", Column},
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"令和元年5月1日"), "1.5.2019", OwnForm},
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"令和3年12月24日"), "24.12.2021", OwnForm},
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"平成40年1月6日"), "", Column},
        {"[[dd/]mm/]yyyy", QString::fromUtf16(u"慶応3年1月6日"), "", Column},
        // Day and month could be swapped: the column's order decides.
        {"[[dd/]mm/]yyyy", "03-01-90", "3.1.1990", ColumnOrder},
        {"[mm/[dd/]]yyyy", "03-01-90", "1.3.1990", ColumnOrder},
        {"yyyy[-mm[-dd]]", "03.01.1990", "", Column},
        // Dots are written day first, also in a column of the month first, unless the day could be no month.
        {"[mm/[dd/]]yyyy", "03.01.1990", "3.1.1990", DotsDayFirst},
        {"[mm/[dd/]]yyyy", "3.1.90", "3.1.1990", DotsDayFirst},
        {"[mm/[dd/]]yyyy", "25.01.1990", "25.1.1990", DotsDayFirst},
        {"[mm/[dd/]]yyyy", "01.25.1990", "25.1.1990", ColumnOrder},
        {"[mm.[dd.]]yyyy", "03.01.1990", "1.3.1990", Column},
        // Tags and notches stay no dates, nor does a day past the month's end.
        {"[[dd/]mm/]yyyy", "08-0001", "", Column},
        {"[[dd/]mm/]yyyy", "12-3", "", Column},
        {"[[dd/]mm/]yyyy", "2019-02-30", "", Column},
        {"[[dd/]mm/]yyyy", "Rex 2019", "", Column},
        // As spreadsheets and .NET write a date with its time, as Hungarians write it, or with its weekday.
        {"[mm/[dd/]]yyyy", "3/12/2019 12:00:00 AM", "12.3.2019", Column},
        {"[mm/[dd/]]yyyy", "3/12/2019 1:30 p.m.", "12.3.2019", Column},
        {"[[dd.]mm.]yyyy", "1995.01.11.", "11.1.1995", OwnForm},
        {"[[dd.]mm.]yyyy", "1995. 01. 11.", "11.1.1995", OwnForm},
        {"[[dd/]mm/]yyyy", "Wednesday, January 11, 1995", "11.1.1995", OwnForm},
        {"[[dd/]mm/]yyyy", "Wed, 11 Jan 1995", "11.1.1995", OwnForm},
        {"[[dd/]mm/]yyyy", "Rex, January 11, 1995", "", Column},
        {"[mm/[dd/]]yyyy", "05JAN2019", "5.1.2019", OwnForm},
        {"[mm/[dd/]]yyyy", "05JAN2019:00:00:00", "5.1.2019", OwnForm},
        // A month and its year, whatever the column's order.
        {"yyyy[-mm[-dd]]", "09/2013", "0.9.2013", OwnForm},
        {"[[dd.]mm.]yyyy", "9-2013", "0.9.2013", OwnForm},
        {"yyyy[-mm[-dd]]", "13/2013", "", Column},
        // A year that is only guessed at is that year.
        {"[[dd/]mm/]yyyy", "~2014", "0.0.2014", Approximate},
        {"[[dd/]mm/]yyyy", "c. 1998", "0.0.1998", Approximate},
        {"[[dd/]mm/]yyyy", "ca. 1998", "0.0.1998", Approximate},
        {"[[dd/]mm/]yyyy", "circa 1998", "0.0.1998", Approximate},
        {"[[dd/]mm/]yyyy", "1998?", "0.0.1998", Approximate},
        {"[[dd/]mm/]yyyy", "approx 2013", "0.0.2013", Approximate},
        {"[[dd/]mm/]yyyy", "2013 (est.)", "0.0.2013", Approximate},
        {"[[dd/]mm/]yyyy", "~05/2013", "0.5.2013", Approximate},
        {"[[dd/]mm/]yyyy", "cat 1998", "", Column},
        {"[[dd/]mm/]yyyy", "~", "", Column},
        // The eras of Japan by their letters.
        {"[[dd/]mm/]yyyy", "H2.1.3", "3.1.1990", OwnForm},
        {"[[dd/]mm/]yyyy", "S63.4.1", "1.4.1988", OwnForm},
        {"[[dd/]mm/]yyyy", "R1/5/1", "1.5.2019", OwnForm},
        {"[[dd/]mm/]yyyy", "h02.01.03", "3.1.1990", OwnForm},
        {"[[dd/]mm/]yyyy", "T2.3.4", "4.3.1913", OwnForm},
        {"[[dd/]mm/]yyyy", "H40.1.6", "", Column},
        {"[[dd/]mm/]yyyy", "X2.1.3", "", Column},
        // A spreadsheet's serial number of the day, with the time of day as its fraction.
        {"[[dd/]mm/]yyyy", "43536", "12.3.2019", SerialNumber},
        {"[[dd/]mm/]yyyy", "34710.5", "11.1.1995", SerialNumber},
        {"[[dd/]mm/]yyyy", "2019", "0.0.2019", Column},
        {"[[dd/]mm/]yyyy", "99999", "", Column},
    };
    for (const SCase& test : cases) {
        const SBioImportDate read = CBioImportDateReader(test.pattern).Read(test.cell);
        const QString date = read.date.IsEmpty() ? QString()
                                                 : QString("%1.%2.%3")
                                                       .arg(CmnDateDay(read.date))
                                                       .arg(CmnDateMonth(read.date))
                                                       .arg(CmnDateYear(read.date));
        EXPECT_EQ(date, test.date) << test.cell.toStdString();
        EXPECT_EQ(read.form, test.form) << test.cell.toStdString();
    }
}
