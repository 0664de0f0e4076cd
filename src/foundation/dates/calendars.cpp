#include "foundation/dates/calendars.h"

#include <QtGlobal>

namespace {

int CheckedDayNumber(qint64 dayNumber)
{
    return dayNumber >= 1 && dayNumber <= kCmnMaxDayNumber ? int(dayNumber) : 0;
}

// The Gregorian and Julian arithmetic counts years from March of 4801 B.C., so that the leap day ends a year.

constexpr int kYearOffset = 4800;
constexpr int kEarliestYear = -4714;
constexpr int kDaysPer5Months = 153;
constexpr int kDaysPer4Years = 1461;
constexpr int kDaysPer400Years = 146097;
constexpr int kGregorianOffset = 32045;
constexpr int kJulianOffset = 32083;

int AstronomicalYear(int year)
{
    return year < 0 ? year + 1 : year;
}

bool IsSolarDate(int day, int month, int year)
{
    return year != 0 && year >= kEarliestYear && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

qint64 MarchYear(int month, int year)
{
    return qint64(AstronomicalYear(year)) + kYearOffset - (month <= 2 ? 1 : 0);
}

int DayOfMarchYear(int day, int month)
{
    return (kDaysPer5Months * ((month + 9) % 12) + 2) / 5 + day;
}

/// The date that lies so many quarter days after the start of a March year, with a leap day every fourth year.
SCmnCalendarDate SolarDate(qint64 marchYear, qint64 quarterDays)
{
    const int fifthDays = int(quarterDays % kDaysPer4Years) / 4 * 5 + 2;
    const int month = (fifthDays / kDaysPer5Months + 2) % 12 + 1;
    const int year = int(marchYear + quarterDays / kDaysPer4Years) + (month <= 2 ? 1 : 0) - kYearOffset;
    return {fifthDays % kDaysPer5Months / 5 + 1, month, year > 0 ? year : year - 1};
}

int SolarMonthLength(int month, bool leapYear)
{
    constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return kLengths[month - 1] + (month == 2 && leapYear ? 1 : 0);
}

// The French republican calendar was in use for fourteen years.

constexpr int kFrenchOffset = 2375474;
constexpr int kFrenchYears = 14;
constexpr int kFrenchFirstDay = 2375840;
constexpr int kFrenchLastDay = kFrenchFirstDay + 5112;

// The Hebrew calendar follows the mean new moon (molad), timed in parts of 1/1080 hour from 6 p.m.

constexpr int kHebrewOffset = 347997;
constexpr qint64 kPartsPerHour = 1080;
constexpr qint64 kPartsPerDay = 24 * kPartsPerHour;
constexpr qint64 kPartsPerLunation = 765433;
constexpr qint64 kFirstMolad = 31524;
constexpr int kYearsPerCycle = 19;
constexpr int kLunationsPerCycle = 235;

enum EHebrewMonth { Tishri = 1, Cheshvan, Kislev, Tevet, Shevat, Adar, AdarSheni, Nisan, Elul = 13 };
enum EWeekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday };

bool IsHebrewLeapYear(qint64 year)
{
    return (7 * year + 1) % kYearsPerCycle < 7;
}

qint64 CmnHebrewTishriMolad(qint64 year)
{
    const qint64 lunationsBefore = (kLunationsPerCycle * (year - 1) + 1) / kYearsPerCycle;
    return kFirstMolad + lunationsBefore * kPartsPerLunation;
}

/// The day number of 1 Tishri: the day of the molad, put off by the rules of postponement.
qint64 CmnHebrewStartOfYear(qint64 year)
{
    const qint64 molad = CmnHebrewTishriMolad(year);
    const qint64 time = molad % kPartsPerDay;
    qint64 day = molad / kPartsPerDay;
    if (time >= 18 * kPartsPerHour ||
        (day % 7 == Tuesday && time >= 9 * kPartsPerHour + 204 && !IsHebrewLeapYear(year)) ||
        (day % 7 == Monday && time >= 15 * kPartsPerHour + 589 && IsHebrewLeapYear(year - 1)))
        ++day;
    if (day % 7 == Sunday || day % 7 == Wednesday || day % 7 == Friday)
        ++day;
    return day + kHebrewOffset;
}

/// Only Cheshvan and Kislev vary in length, so the later months are counted back from the next new year.
qint64 HebrewStartOfMonth(int month, qint64 year)
{
    constexpr int kDaysBeforeNewYear[] = {265, 236, 206, 206, 177, 147, 118, 88, 59, 29}; // Tevet to Elul
    constexpr int kLeapMonthLength = 30;
    const qint64 start = CmnHebrewStartOfYear(year);
    const qint64 next = CmnHebrewStartOfYear(year + 1);
    const bool longCheshvan = (next - start) % 10 == 5;
    switch (month) {
    case Tishri: return start;
    case Cheshvan: return start + 30;
    case Kislev: return start + 59 + (longCheshvan ? 1 : 0);
    default:
        return next - kDaysBeforeNewYear[month - Tevet] -
               (month <= Adar && IsHebrewLeapYear(year) ? kLeapMonthLength : 0);
    }
}

struct SCalendarRules
{
    int (*toDayNumber)(int day, int month, int year);
    SCmnCalendarDate (*fromDayNumber)(int dayNumber);
    int (*monthLength)(int month, int year);
    int monthCount;
};

SCalendarRules RulesOf(ECmnCalendar calendar)
{
    switch (calendar) {
    case ECmnCalendar::Julian: return {CmnJulianToDayNumber, CmnDayNumberToJulian, CmnJulianMonthLength, 12};
    case ECmnCalendar::French: return {CmnFrenchToDayNumber, CmnDayNumberToFrench, CmnFrenchMonthLength, 13};
    case ECmnCalendar::Hebrew: return {CmnHebrewToDayNumber, CmnDayNumberToHebrew, CmnHebrewMonthLength, 13};
    default: return {CmnGregorianToDayNumber, CmnDayNumberToGregorian, CmnGregorianMonthLength, 12};
    }
}

} // namespace

int CmnGregorianToDayNumber(int day, int month, int year)
{
    if (!IsSolarDate(day, month, year))
        return 0;
    const qint64 years = MarchYear(month, year);
    return CheckedDayNumber(years / 100 * kDaysPer400Years / 4 + years % 100 * kDaysPer4Years / 4 +
                            DayOfMarchYear(day, month) - kGregorianOffset);
}

int CmnJulianToDayNumber(int day, int month, int year)
{
    if (!IsSolarDate(day, month, year) || year == kEarliestYear)
        return 0;
    return CheckedDayNumber(MarchYear(month, year) * kDaysPer4Years / 4 + DayOfMarchYear(day, month) - kJulianOffset);
}

int CmnFrenchToDayNumber(int day, int month, int year)
{
    if (year < 1 || year > kFrenchYears || month < 1 || month > 13 || day < 1 || day > 30)
        return 0;
    return year * kDaysPer4Years / 4 + (month - 1) * 30 + day + kFrenchOffset;
}

int CmnHebrewToDayNumber(int day, int month, int year)
{
    if (year < 1 || month < Tishri || month > Elul || day < 1 || day > 30)
        return 0;
    return CheckedDayNumber(HebrewStartOfMonth(month, year) + day - 1);
}

int CmnCalendarToDayNumber(ECmnCalendar calendar, int day, int month, int year)
{
    return RulesOf(calendar).toDayNumber(day, month, year);
}

SCmnCalendarDate CmnDayNumberToGregorian(int dayNumber)
{
    if (!CheckedDayNumber(dayNumber))
        return {};
    const qint64 quarterDays = 4 * (qint64(dayNumber) + kGregorianOffset) - 1;
    return SolarDate(quarterDays / kDaysPer400Years * 100, quarterDays % kDaysPer400Years / 4 * 4 + 3);
}

SCmnCalendarDate CmnDayNumberToJulian(int dayNumber)
{
    if (!CheckedDayNumber(dayNumber))
        return {};
    return SolarDate(0, 4 * (qint64(dayNumber) + kJulianOffset) - 1);
}

SCmnCalendarDate CmnDayNumberToFrench(int dayNumber)
{
    if (dayNumber < kFrenchFirstDay || dayNumber > kFrenchLastDay)
        return {};
    const int quarterDays = 4 * (dayNumber - kFrenchOffset) - 1;
    const int dayOfYear = quarterDays % kDaysPer4Years / 4;
    return {dayOfYear % 30 + 1, dayOfYear / 30 + 1, quarterDays / kDaysPer4Years};
}

SCmnCalendarDate CmnDayNumberToHebrew(int dayNumber)
{
    if (dayNumber <= kHebrewOffset || dayNumber > kCmnMaxDayNumber)
        return {};
    const qint64 lunations = (dayNumber - kHebrewOffset) * kPartsPerDay / kPartsPerLunation;
    int year = int(lunations * kYearsPerCycle / kLunationsPerCycle) + 2;
    while (CmnHebrewStartOfYear(year) > dayNumber)
        --year;
    int month = Elul;
    while (HebrewStartOfMonth(month, year) > dayNumber || (month == AdarSheni && !IsHebrewLeapYear(year)))
        --month;
    return {int(dayNumber - HebrewStartOfMonth(month, year)) + 1, month, year};
}

SCmnCalendarDate CmnDayNumberToCalendar(ECmnCalendar calendar, int dayNumber)
{
    return RulesOf(calendar).fromDayNumber(dayNumber);
}

int CmnGregorianMonthLength(int month, int year)
{
    const int counted = AstronomicalYear(year);
    return SolarMonthLength(month, counted % 4 == 0 && (counted % 100 != 0 || counted % 400 == 0));
}

int CmnJulianMonthLength(int month, int year)
{
    return SolarMonthLength(month, AstronomicalYear(year) % 4 == 0);
}

int CmnFrenchMonthLength(int month, int year)
{
    if (month == 13)
        return year % 4 == 3 ? 6 : 5;
    return month >= 1 && month <= 12 ? 30 : 0;
}

int CmnHebrewMonthLength(int month, int year)
{
    if (year < 1 || month < Tishri || month > Elul)
        return 0;
    const int nextMonth = month == Adar && !IsHebrewLeapYear(year) ? Nisan : month + 1;
    const qint64 next = month == Elul ? CmnHebrewStartOfYear(qint64(year) + 1) : HebrewStartOfMonth(nextMonth, year);
    return int(next - HebrewStartOfMonth(month, year));
}

int CmnCalendarMonthLength(ECmnCalendar calendar, int month, int year)
{
    return RulesOf(calendar).monthLength(month, year);
}

int CmnCalendarMonthCount(ECmnCalendar calendar)
{
    return RulesOf(calendar).monthCount;
}
