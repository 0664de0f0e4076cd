#pragma once

// Conversions between calendar dates and Julian Day Numbers. Day number 0 stands for no day. Gregorian and Julian
// years before A.D. 1 are negative; there is no year 0.

/// Stored in every date. None, and any other code, is treated as Gregorian.
enum class ECmnCalendar {
    None = 0,
    Gregorian = 1,
    GregorianDual = 2, ///< The year was given in both old and new style: 1699/00.
    Hebrew = 3,
    French = 4,
    Julian = 5,
};

/// A date has 28 bits for a day number.
constexpr int kCmnMaxDayNumber = (1 << 28) - 1;

constexpr double kCmnMeanYearDays = 365.25;
constexpr double kCmnMeanMonthDays = kCmnMeanYearDays / 12;

/// All zero for no date.
struct SCmnCalendarDate
{
    int day = 0;
    int month = 0;
    int year = 0;

    bool operator==(const SCmnCalendarDate&) const = default;
};

// These give 0 for a date outside the calendar. A day past the end of its month counts on into the next month.
int CmnGregorianToDayNumber(int day, int month, int year);
int CmnJulianToDayNumber(int day, int month, int year);
int CmnFrenchToDayNumber(int day, int month, int year);
/// Month 1 is Tishri. In a common year, months 6 and 7 are the same month.
int CmnHebrewToDayNumber(int day, int month, int year);
int CmnCalendarToDayNumber(ECmnCalendar calendar, int day, int month, int year);

SCmnCalendarDate CmnDayNumberToGregorian(int dayNumber);
SCmnCalendarDate CmnDayNumberToJulian(int dayNumber);
SCmnCalendarDate CmnDayNumberToFrench(int dayNumber);
SCmnCalendarDate CmnDayNumberToHebrew(int dayNumber);
SCmnCalendarDate CmnDayNumberToCalendar(ECmnCalendar calendar, int dayNumber);

// These give 0 for a month that the calendar lacks.
int CmnGregorianMonthLength(int month, int year);
int CmnJulianMonthLength(int month, int year);
int CmnFrenchMonthLength(int month, int year);
int CmnHebrewMonthLength(int month, int year);
int CmnCalendarMonthLength(ECmnCalendar calendar, int month, int year);

/// The number of the last month of a year: 12 or 13.
int CmnCalendarMonthCount(ECmnCalendar calendar);
