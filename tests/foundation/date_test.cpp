#include "foundation/dates/dategroups.h"
#include "foundation/dates/datetext.h"
#include "foundation/dates/datetokens.h"
#include "foundation/dates/period.h"
#include "foundation/streams/datastream.h"
#include "support/printers.h"

#include <QCalendar>
#include <QDate>
#include <gtest/gtest.h>

#include <climits>

void PrintTo(const CCmnDate& date, std::ostream* out)
{
    *out << date.FirstDay() << ".." << date.LastDay() << " in calendar " << int(date.Calendar());
}

namespace {

using enum ECmnCalendar;

CCmnDate Date(int day, int month, int year, ECmnCalendar calendar = Gregorian)
{
    return CmnDateFromCalendarDate(calendar, day, month, year);
}

} // namespace

TEST(Calendars, GregorianAndJulian_AgreeWithQt)
{
    for (const auto& [calendar, system] :
         {std::pair(Gregorian, QCalendar::System::Gregorian), std::pair(Julian, QCalendar::System::Julian)}) {
        const QCalendar reference(system);
        for (int number = 1; number < 2'600'000; number += 97) {
            const auto [year, month, day] = reference.partsFromDate(QDate::fromJulianDay(number));
            ASSERT_EQ(CmnDayNumberToCalendar(calendar, number), (SCmnCalendarDate{day, month, year})) << number;
            ASSERT_EQ(CmnCalendarToDayNumber(calendar, day, month, year), number);
            ASSERT_EQ(CmnCalendarMonthLength(calendar, month, year), reference.daysInMonth(month, year));
        }
    }
}

TEST(Calendars, HebrewAndFrench_AgreeWithPublishedDates)
{
    const std::tuple<ECmnCalendar, SCmnCalendarDate, QDate> cases[] = {
        {Hebrew, {1, 1, 5770}, {2009, 9, 19}},   {Hebrew, {5, 9, 5708}, {1948, 5, 14}},
        {Hebrew, {14, 7, 5779}, {2019, 3, 21}},  {Hebrew, {14, 6, 5778}, {2018, 3, 1}},
        {Hebrew, {25, 3, 5780}, {2019, 12, 23}}, {Hebrew, {1, 1, 5766}, {2005, 10, 4}},
        {Hebrew, {1, 1, 5745}, {1984, 9, 27}},   {French, {1, 1, 1}, {1792, 9, 22}},
        {French, {9, 11, 2}, {1794, 7, 27}},     {French, {18, 2, 8}, {1799, 11, 9}},
        {French, {6, 13, 3}, {1795, 9, 22}},
    };
    for (const auto& [calendar, given, gregorian] : cases) {
        EXPECT_EQ(CmnCalendarToDayNumber(calendar, given.day, given.month, given.year), gregorian.toJulianDay());
        EXPECT_EQ(CmnDayNumberToCalendar(calendar, int(gregorian.toJulianDay())), given) << given.year;
    }
}

TEST(Calendars, WholeMonths_FillTheirYearWithoutGaps)
{
    for (const auto& [calendar, firstYear, lastYear] : {std::tuple(Hebrew, 5700, 5800), std::tuple(French, 1, 14)}) {
        for (int year = firstYear; year <= lastYear; ++year) {
            const CCmnDate whole = Date(0, 0, year, calendar);
            for (int next = whole.FirstDay(); next <= whole.LastDay();) {
                CCmnDate month(next, next, calendar);
                month.WholeMonth();
                ASSERT_EQ(month.FirstDay(), next) << year;
                ASSERT_EQ(CmnDateLastMonth(month, calendar), CmnDateMonth(month, calendar));
                ASSERT_EQ(CmnDateLastYear(month, calendar), year);
                ASSERT_LT(month.DaySpan(), 30);
                next = month.LastDay() + 1;
            }
        }
    }
    EXPECT_EQ(Date(0, 7, 5778, Hebrew), Date(0, 6, 5778, Hebrew)) << "a common year has one Adar";
}

TEST(Calendars, DatesOutOfRange_AreEmpty)
{
    for (const ECmnCalendar calendar : {Gregorian, Julian, Hebrew, French}) {
        for (const int year : {0, INT_MIN, 800'000, INT_MAX}) {
            EXPECT_EQ(Date(1, 1, year, calendar), CCmnDate());
            EXPECT_EQ(Date(0, 0, year, calendar), CCmnDate());
        }
        EXPECT_EQ(CmnDayNumberToCalendar(calendar, INT_MAX), SCmnCalendarDate());
        EXPECT_EQ(CmnDayNumberToCalendar(calendar, -1), SCmnCalendarDate());
    }
    EXPECT_EQ(Date(24, 11, -4714), CCmnDate());
    EXPECT_EQ(Date(0, 11, -4714), CCmnDate());
    EXPECT_EQ(Date(0, 0, 15, French), CCmnDate());
    EXPECT_EQ(Date(31, 2, 2018), Date(3, 3, 2018)) << "days roll over";
}

TEST(Date, Stream_HoldsTheKindAndTheDayNumbers)
{
    const std::pair<CCmnDate, const char*> cases[] = {
        {{}, "03"}, {Date(14, 5, 2018), "02 1025828d"}, {Date(0, 5, 2018), "00 00258280 1025829e"}};
    for (const auto& [date, hex] : cases) {
        EXPECT_EQ(CmnToBytes(date), QByteArray::fromHex(hex));
        CCmnDate read = CCmnDate::Today();
        EXPECT_TRUE(CmnFromBytes(QByteArray::fromHex(hex), read));
        EXPECT_EQ(read, date);
    }
    CCmnDate read = CCmnDate::Today();
    EXPECT_FALSE(CmnFromBytes(QByteArray::fromHex("01 1025828d"), read));
    EXPECT_FALSE(CmnFromBytes(QByteArray::fromHex("02 1025"), read));
    EXPECT_TRUE(CmnFromBytes(QByteArray::fromHex("00 ffffffff 1025829e"), read));
    EXPECT_EQ(read, CCmnDate());
}

TEST(Date, Order_PutsTheShorterSpanFirstAndIgnoresTheCalendar)
{
    EXPECT_LT(CCmnDate(), Date(1, 1, 2018));
    EXPECT_LT(Date(1, 1, 2018, GregorianDual), Date(0, 1, 2018));
    EXPECT_LT(Date(0, 1, 2018), Date(0, 0, 2018));
    CCmnDate reversed(20, 10, Gregorian);
    reversed.Normalize();
    EXPECT_EQ(reversed, CCmnDate(10, 20, Gregorian));
}

TEST(Date, Adding_MovesTheSpanOrEmptiesIt)
{
    const auto moved = [](CCmnDate date, void (CCmnDate::*add)(int), int count) {
        (date.*add)(count);
        return date;
    };
    const CCmnDate span(5000, 5030, Julian);
    EXPECT_EQ(moved(span, &CCmnDate::AddMonths, -1), CCmnDate(4970, 5000, Julian));
    EXPECT_EQ(moved(span, &CCmnDate::AddYears, 4), CCmnDate(6461, 6491, Julian));
    EXPECT_EQ(moved(span, &CCmnDate::AddYears, INT_MAX), CCmnDate());
    EXPECT_EQ(moved(span, &CCmnDate::AddDays, -5000), CCmnDate());
    EXPECT_EQ(moved({}, &CCmnDate::AddDays, 5), CCmnDate());
}

TEST(Date, DecimalYear_HoldsInTheLastYearOfAnEra)
{
    EXPECT_DOUBLE_EQ(CmnDecimalYear(Date(2, 7, 2020)), 2020.5);
    EXPECT_DOUBLE_EQ(CmnDecimalYear(Date(2, 7, -1)), -0.5);
    EXPECT_DOUBLE_EQ(CmnDecimalYear(Date(14, 3, 14, French)), 14.2);
    EXPECT_EQ(CmnDecimalYear({}), 0);
}

TEST(DateText, Reading_TakesTheFullestFormThatFits)
{
    const char* american = "[mm/[dd/]]yyyy";
    const std::tuple<const char*, const char*, CCmnDate> cases[] = {
        {american, " 5/14/2018 ", Date(14, 5, 2018)},
        {american, "5/2018", Date(0, 5, 2018)},
        {american, "2018", Date(0, 0, 2018)},
        {american, "2/29/2000", Date(29, 2, 2000)},
        {american, "5/14/99", Date(14, 5, 1999)},
        {american, "14/5/2018", {}},
        {american, "02/31/2018", {}},
        {american, "2/29/1900", {}},
        {american, "0/2018", {}},
        {american, "5-14-2018", {}},
        {american, "201", {}},
        {american, "20180", {}},
        {american, "", {}},
        {"[[dd/]mm/]yy", "1/2/00", Date(1, 2, 2000)},
        {"[[dd/]mm/]yy", "1/2/2018", {}},
        {"dd MMM yyyy", "14 \t may 2018", Date(14, 5, 2018)},
        {"dd mmm yyyy", "14 Maya 2018", {}},
        {"dd mmm yyyy", "14May 2018", {}},
        {"dd / mm / yyyy", "14/5/2018", Date(14, 5, 2018)},
        {"dd yyyy", "14 2018", {}},
        {"yyyy[/mm", "2018/5", Date(0, 5, 2018)},
    };
    for (const auto& [pattern, text, date] : cases)
        EXPECT_EQ(CCmnDate::FromText(text, pattern), date) << pattern << " " << text;
    EXPECT_EQ(CCmnDate::FromText("5 iyar 5708", "d mmmm yyyy", Hebrew), Date(5, 9, 5708, Hebrew));
    EXPECT_EQ(CCmnDate::FromText("x", QString("[d]").repeated(60)), CCmnDate()) << "must not try 2^60 forms";
}

TEST(DateText, Writing_LeavesOutWhatIsNotKnown)
{
    const std::tuple<CCmnDate, const char*, const char*> cases[] = {
        {Date(4, 5, 2018), "[mm/[dd/]]yyyy", "05/04/2018"},
        {Date(0, 5, 2018), "[mm/[dd/]]yyyy", "05/2018"},
        {Date(0, 0, 2018), "[[dd/]mm/]yyyy", "2018"},
        {Date(4, 9, 2018), "d mmmm yy", "4 September 18"},
        {Date(0, 5, 2018), "MMM yyyy", "MAY 2018"},
        {Date(0, 0, -44), "yyyy", "0044B.C."},
        {{}, "mm/yyyy", ""},
    };
    for (const auto& [date, pattern, text] : cases)
        EXPECT_EQ(date.ToText(pattern), text);
    EXPECT_EQ(CmnDateIsoText(Date(14, 5, 2018)), "2018-05-14T00:00:00.000");
    EXPECT_EQ(CmnDateIsoText(Date(0, 5, 2018)), "2018-05");
    EXPECT_EQ(CmnDateOnOrInText(Date(0, 0, 2018), "yyyy"), "in 2018");
}

TEST(DateText, YearFirstPattern_LeavesOutTheSeparatorsOfWhatIsNotKnown)
{
    const std::tuple<CCmnDate, const char*, const char*> cases[] = {
        {Date(9, 1, 2000), "yyyy[-mm[-dd]]", "2000-01-09"}, {Date(0, 1, 2000), "yyyy[-mm[-dd]]", "2000-01"},
        {Date(0, 0, 2000), "yyyy[-mm[-dd]]", "2000"},       {Date(0, 0, 2000), "yyyy[/m[/d]]", "2000"},
        {Date(0, 3, 2000), "yyyy[/m[/d]]", "2000/3"},       {Date(0, 3, 2000), "yyyy[/[m]]", "2000/3"},
    };
    for (const auto& [date, pattern, text] : cases) {
        EXPECT_EQ(date.ToText(pattern), text) << pattern;
        EXPECT_EQ(CCmnDate::FromText(text, pattern), date) << pattern;
    }
}

TEST(DateText, OfferedFormats_ReadDatabaseAndDottedDates_AfterTheEarlierOnes)
{
    EXPECT_EQ(CmnDateInputPatterns().size(), 96);
    const QStringList& formats = CCmnDate::InputFormats();
    // The first and last of the 160 that came before, which remembered choices name.
    ASSERT_GT(formats.size(), 160);
    EXPECT_EQ(formats.mid(0, 4), QStringList({"[mm/[dd/]]yyyy", "[mm:[dd:]]yyyy", "[mm-[dd-]]yyyy", "[mm [dd ]]yyyy"}));
    EXPECT_EQ(formats.mid(4, 2), QStringList({"[m/[d/]]yyyy", "[m:[d:]]yyyy"}));
    EXPECT_EQ(formats.mid(8, 2), QStringList({"[mmm/[dd/]]yyyy", "[MMM/[dd/]]yyyy"}));
    EXPECT_EQ(formats.mid(158, 2), QStringList({"[[dd ]mmmm ]yy", "[[dd ]MMMM ]yy"}));
    EXPECT_EQ(formats.mid(0, 160).filter("."), QStringList());

    const std::pair<const char*, CCmnDate> cells[] = {
        {"2000-01-09", Date(9, 1, 2000)},   {"2000-01", Date(0, 1, 2000)},     {"2000/1/9", Date(9, 1, 2000)},
        {"28.01.2000", Date(28, 1, 2000)},  {"1.2000", Date(0, 1, 2000)},      {"28.1.00", Date(28, 1, 2000)},
        {"28.Jan.2000", Date(28, 1, 2000)}, {"2000.01.28", Date(28, 1, 2000)}, {"20000128", Date(28, 1, 2000)},
    };
    for (const auto& [text, date] : cells) {
        const auto reads = [&](const QString& format) { return CCmnDate::FromText(text, format) == date; };
        EXPECT_FALSE(std::ranges::any_of(formats.mid(0, 160), reads)) << text;
        EXPECT_TRUE(std::ranges::any_of(formats.mid(160), reads)) << text;
    }
    const auto firstReading = [&](const char* text) {
        return *std::ranges::find_if(formats, [&](const QString& f) { return !CCmnDate::FromText(text, f).IsEmpty(); });
    };
    EXPECT_EQ(firstReading("01.02.2000"), "[[dd.]mm.]yyyy") << "dots are written day first";
    EXPECT_EQ(firstReading("2000-01-09"), "yyyy[-mm[-dd]]");
}

TEST(DateText, TimeOfDayAfterTheDate_IsPassedOverInTableCellsOnly)
{
    const std::tuple<const char*, const char*, CCmnDate> cases[] = {
        {"2000-01-09 00:00:00", "yyyy[-mm[-dd]]", Date(9, 1, 2000)},
        {"2000-01-09T14:30:00Z", "yyyy[-mm[-dd]]", Date(9, 1, 2000)},
        {"2000-01-09T14:30:00.250+02:00", "yyyy[-mm[-dd]]", Date(9, 1, 2000)},
        {"28/01/2000 9:05", "[dd/[mm/]]yyyy", Date(28, 1, 2000)},
        {"28.01.2000  23:59:59 ", "[[dd.]mm.]yyyy", Date(28, 1, 2000)},
        {"3/12/2019 12:00:00 AM", "[mm/[dd/]]yyyy", Date(12, 3, 2019)},
        {"12.03.2019 1:30 p.m.", "[[dd.]mm.]yyyy", Date(12, 3, 2019)},
        {"2019-03-12 11:59 pm", "yyyy[-mm[-dd]]", Date(12, 3, 2019)},
        // Not a time of day, or nothing before it that is a date.
        {"2000-01-09 25", "yyyy[-mm[-dd]]", CCmnDate()},
        {"2000-01-09x14:30", "yyyy[-mm[-dd]]", CCmnDate()},
        {"14:30", "[mm:[dd:]]yyyy", CCmnDate()},
        {"2000-13-09 00:00", "yyyy[-mm[-dd]]", CCmnDate()},
        {"3/12/2019 12:00:00 AMX", "[mm/[dd/]]yyyy", CCmnDate()},
    };
    for (const auto& [text, pattern, date] : cases) {
        EXPECT_EQ(CCmnDatePattern(pattern).Read(text), date) << text;
        // A date box takes a date and nothing more: a time after it is a typing slip.
        if (!date.IsEmpty()) {
            EXPECT_TRUE(CCmnDate::FromText(text, pattern).IsEmpty()) << text;
        }
    }
    // A statistics package writes the time after a colon.
    EXPECT_EQ(CmnWithoutTimeOfDay("05JAN2019:00:00:00"), "05JAN2019");
    EXPECT_EQ(CmnWithoutTimeOfDay("12:30:45"), "12:30:45");
    EXPECT_TRUE(CCmnDate::FromText("2018 23:59", "[mm/[dd/]]yyyy").IsEmpty());
    EXPECT_EQ(CCmnDatePattern("[mm/[dd/]]yyyy").Read("2018 23:59"), CCmnDate::FromText("2018", "[mm/[dd/]]yyyy"));
}

TEST(DateText, EveryOfferedPattern_ReadsWhatItWrites)
{
    for (const QString& pattern : CCmnDate::InputFormats()) {
        for (const CCmnDate& date : {Date(3, 9, 2000), Date(31, 12, 1999), Date(0, 2, 2012), Date(0, 0, 2011)})
            EXPECT_EQ(CCmnDate::FromText(date.ToText(pattern), pattern), date) << pattern;
    }
}

TEST(DateSettingsText, Reading_KnowsTheShapesAndEscapes)
{
    const std::pair<const char*, CCmnDate> cases[] = {
        {"14 Maybe 2018", Date(14, 5, 2018)},
        {"MAY  14 2018", Date(14, 5, 2018)},
        {"JAN 5 XYZ", Date(0, 1, 5)},
        {"14 XYZ 2018", Date(0, 0, 14)},
        {"1699/00", Date(0, 0, 1700, GregorianDual)},
        {"1066BC", Date(0, 0, -1066)},
        {"@#DJULIAN@ 1 JAN 1700", Date(1, 1, 1700, Julian)},
        {"@#DFRENCH R@ 1 VEND 3", Date(1, 1, 3, French)},
        {"@#DHEBREW@ 1 TSH 5770", Date(1, 1, 5770, Hebrew)},
        {"@#DHEBREW@ 1 TISHRI 5770", Date(0, 0, 1, Hebrew)},
        {"4294969314", {}},
        {"MAY", {}},
        {"", {}},
    };
    for (const auto& [text, date] : cases)
        EXPECT_EQ(CCmnDate::FromSettingsText(text), date) << text;

    int count = 0;
    CmnDateFromTokens({"BORN", "@#DFRENCH", "R@", "VEND", "3", "PARIS"}, 1, &count);
    EXPECT_EQ(count, 4);
}

TEST(DateSettingsText, Writing_ReadsBack)
{
    for (const char* text : {"4 May 2018", "May 2018", "2018", "15 Mar 0044B.C.", ""})
        EXPECT_EQ(CCmnDate::FromSettingsText(text).ToSettingsText(), text);
    EXPECT_EQ(Date(0, 0, 1700).ToSettingsText(GregorianDual), "1699/00");
}

TEST(Period, Between_IsAsPreciseAsItsDates)
{
    const std::tuple<CCmnDate, CCmnDate, const char*> cases[] = {
        {Date(10, 5, 2000), Date(15, 3, 2001), "10m 5d"}, {Date(20, 5, 2000), Date(15, 5, 2001), "11m 26d"},
        {Date(20, 5, 2000), Date(15, 6, 2001), "1y 26d"}, {Date(0, 0, 1990), Date(14, 5, 2018), "28y"},
        {Date(0, 5, 2017), Date(0, 3, 2018), "10m"},      {{}, Date(0, 3, 2018), ""},
        {Date(0, 0, 1), Date(0, 0, 40'000), ""},
    };
    for (const auto& [a, b, text] : cases) {
        EXPECT_EQ(CmnPeriodText(CmnPeriodBetween(a, b), ECmnPeriodUnit::Day), text);
        EXPECT_EQ(CmnPeriodBetween(b, a), CmnPeriodBetween(a, b));
    }
}

TEST(Period, DaysAndTexts_RefuseWhatDoesNotFit)
{
    EXPECT_EQ(CmnPeriodFromDays(359), CCmnPeriod(0, 11, 29));
    EXPECT_EQ(CmnPeriodFromDays(LLONG_MAX), CCmnPeriod(32767, 11, 29));
    EXPECT_EQ(CmnPeriodMidpoint({1, 0, 0}, {2, 0, 0}), CCmnPeriod(1, 6, 0));
    EXPECT_EQ(CmnPeriodToDays({}), 0);
    EXPECT_EQ(CmnPeriodUnitsToDays(ECmnPeriodUnit::Month, 3), 91);
    EXPECT_EQ(CmnPeriodUnitsToDays(ECmnPeriodUnit::Year, INT_MAX), 0);

    EXPECT_EQ(CmnPeriodText({2, 3, 4}, ECmnPeriodUnit::Month), "2y 3m");
    EXPECT_EQ(CmnPeriodText({0, 0, 4}, ECmnPeriodUnit::Year), "<1y");
    EXPECT_EQ(CmnPeriodFromText("5Y", ECmnPeriodUnit::Day), CCmnPeriod(5, 0, 0));
    EXPECT_EQ(CmnPeriodFromText("7", ECmnPeriodUnit::Month), CCmnPeriod(0, 7, 0));
    for (const char* text : {"400d", "-3m", "32768y", "4294967297y", "y", ""})
        EXPECT_FALSE(CmnPeriodFromText(text, ECmnPeriodUnit::Day).IsValid()) << text;
}

TEST(DateGroups, EachUnit_HasItsStartItsSuccessorAndItsLabel)
{
    using Unit = ECmnDateGroupUnit;
    const std::tuple<Unit, CCmnDate, CCmnDate, const char*> cases[] = {
        {Unit::Century, Date(0, 0, 1900), Date(0, 0, 2000), "1900-99"},
        {Unit::Decade, Date(0, 0, 1990), Date(0, 0, 2000), "1990-9"},
        {Unit::HalfDecade, Date(0, 0, 1995), Date(0, 0, 2000), "1995-9"},
        {Unit::Year, Date(0, 0, 1997), Date(0, 0, 1998), "1997"},
        {Unit::Quarter, Date(0, 10, 1997), Date(0, 1, 1998), "Oct-Dec 1997"},
        {Unit::Month, Date(0, 11, 1997), Date(0, 12, 1997), "Nov 1997"},
    };
    for (const auto& [unit, start, next, label] : cases) {
        EXPECT_EQ(CmnDateGroupOf(Date(20, 11, 1997), unit), start);
        EXPECT_EQ(CmnDateNextGroup(Date(20, 11, 1997), unit), next);
        EXPECT_EQ(CmnDateGroupLabel(start, unit), label);
        EXPECT_EQ(CmnDateNextGroup({}, unit), CCmnDate());
    }
}
