#pragma once

#include "foundation/dates/calendars.h"

#include <QMetaType>
#include <QStringList>

class QDataStream;

/// Nothing, a single day, or a span of days; a month or a year is the span of its days. The days are Julian Day
/// Numbers, so the calendar only records how the date was given.
class CCmnDate
{
public:
    CCmnDate() = default;
    /// Takes the days as they are; empty when one does not fit its field.
    CCmnDate(qint64 firstDay, qint64 lastDay, ECmnCalendar calendar);
    static CCmnDate Today();

    int FirstDay() const { return int(m_first); }
    int LastDay() const { return int(m_lastAndCalendar & kCmnMaxDayNumber); }
    ECmnCalendar Calendar() const { return ECmnCalendar(m_lastAndCalendar >> kCalendarShift); }
    /// Converts nothing.
    void SetCalendar(ECmnCalendar calendar);

    bool IsEmpty() const { return m_first == 0; }
    bool IsDay() const { return !IsEmpty() && FirstDay() == LastDay(); }
    /// True for a span of fewer than 100 days.
    bool HasMonth() const;
    /// The last day minus the first; 0 when empty.
    int DaySpan() const;
    /// `dayNumber` minus the last day; -1 when either is missing.
    int DaysUntil(int dayNumber) const;

    /// Puts the two days in order. Without one of them the date becomes empty.
    void Normalize();
    // These move the whole span, by months of 30.4375 and years of 365.25 days. Out of range, it becomes empty.
    void AddDays(int count);
    void AddMonths(int count);
    void AddYears(int count);

    // Day 0 gives the whole month, month 0 the whole year. A refused date leaves this empty and gives false.
    bool SetGregorian(int day, int month, int year, bool dual = false);
    bool SetJulian(int day, int month, int year);
    bool SetFrench(int day, int month, int year);
    bool SetHebrew(int day, int month, int year);
    // These replace the date by the month or year, in its own calendar, that holds its first day.
    void WholeMonth();
    void WholeYear();

    /// Reads a text under a pattern such as "[mm/[dd/]]yyyy" (see datetext.h). Empty when it is no such date.
    static CCmnDate FromText(const QString& text, const QString& pattern,
                             ECmnCalendar calendar = ECmnCalendar::Gregorian);
    QString ToText(const QString& pattern, ECmnCalendar calendar = ECmnCalendar::Gregorian) const;
    /// The input patterns, then those with the year first or with dots; each one with a month name is followed by its
    /// form in capitals.
    static const QStringList& InputFormats();

    /// The fixed form "14 May 2018", which reads GEDCOM's calendar escapes and month codes (see datetokens.h).
    static CCmnDate FromSettingsText(const QString& text);
    QString ToSettingsText(ECmnCalendar calendar = ECmnCalendar::Gregorian) const;

    void Write(QDataStream& stream) const;
    /// An unknown tag leaves the date unchanged. Day numbers out of range give an empty date.
    bool Read(QDataStream& stream);

    bool operator==(const CCmnDate&) const = default;
    /// By first day, then by last day. An empty date comes first.
    bool operator<(const CCmnDate& other) const;

private:
    static constexpr int kCalendarShift = 28;

    void Move(qint64 days);

    quint32 m_first = 0;
    quint32 m_lastAndCalendar = 0;
};

QDataStream& operator<<(QDataStream& stream, const CCmnDate& date);
QDataStream& operator>>(QDataStream& stream, CCmnDate& date);

Q_DECLARE_TYPEINFO(CCmnDate, Q_RELOCATABLE_TYPE);
Q_DECLARE_METATYPE(CCmnDate)

/// Day 0 gives the whole month, month 0 the whole year. Empty when the calendar has no such date.
CCmnDate CmnDateFromCalendarDate(ECmnCalendar calendar, int day, int month, int year);

// The components of the first or last day in the given calendar; 0 for one that the date does not fix.
int CmnDateYear(const CCmnDate& date, ECmnCalendar calendar = ECmnCalendar::Gregorian);
int CmnDateLastYear(const CCmnDate& date, ECmnCalendar calendar = ECmnCalendar::Gregorian);
int CmnDateMonth(const CCmnDate& date, ECmnCalendar calendar = ECmnCalendar::Gregorian);
int CmnDateLastMonth(const CCmnDate& date, ECmnCalendar calendar = ECmnCalendar::Gregorian);
int CmnDateDay(const CCmnDate& date, ECmnCalendar calendar = ECmnCalendar::Gregorian);
int CmnDateLastDay(const CCmnDate& date, ECmnCalendar calendar = ECmnCalendar::Gregorian);
/// The components of the last day that the date fixes, which is what its texts show.
SCmnCalendarDate CmnDateKnownComponents(const CCmnDate& date, ECmnCalendar calendar);

/// The middle of the span as a year with a fraction, in the date's own calendar; 0 for an empty date.
double CmnDecimalYear(const CCmnDate& date);
