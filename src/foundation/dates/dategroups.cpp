#include "foundation/dates/dategroups.h"

#include "foundation/dates/monthnames.h"
#include "foundation/text/fill.h"

#include <utility>

namespace {

/// A group is either so many years or so many months long.
struct SGroupLength
{
    int years = 0;
    int months = 0;
};

SGroupLength LengthOf(ECmnDateGroupUnit unit)
{
    switch (unit) {
    case ECmnDateGroupUnit::Century: return {.years = 100};
    case ECmnDateGroupUnit::Decade: return {.years = 10};
    case ECmnDateGroupUnit::HalfDecade: return {.years = 5};
    case ECmnDateGroupUnit::Quarter: return {.months = 3};
    case ECmnDateGroupUnit::Month: return {.months = 1};
    default: return {.years = 1};
    }
}

SCmnCalendarDate StartOfGroupOf(const CCmnDate& date, ECmnDateGroupUnit unit)
{
    return CmnDateGroupStart(unit, CmnDayNumberToCalendar(date.Calendar(), date.FirstDay()));
}

/// The month or year `start` in the calendar of `date`.
CCmnDate InCalendarOf(const CCmnDate& date, const SCmnCalendarDate& start)
{
    return date.IsEmpty() ? CCmnDate() : CmnDateFromCalendarDate(date.Calendar(), 0, start.month, start.year);
}

} // namespace

SCmnCalendarDate CmnDateGroupStart(ECmnDateGroupUnit unit, const SCmnCalendarDate& date)
{
    const auto [years, months] = LengthOf(unit);
    if (years != 0)
        return {.year = date.year - date.year % years};
    return {.month = date.month - (date.month - 1) % months, .year = date.year};
}

SCmnCalendarDate CmnDateGroupAdvance(ECmnDateGroupUnit unit, const SCmnCalendarDate& start)
{
    const auto [years, months] = LengthOf(unit);
    const bool newYear = months != 0 && start.month > 12 - months;
    const qint64 year = qint64(start.year) + years + (newYear ? 1 : 0);
    if (!std::in_range<int>(year))
        return {};
    return {start.day, newYear ? 1 : start.month + months, int(year)};
}

CCmnDate CmnDateGroupOf(const CCmnDate& date, ECmnDateGroupUnit unit)
{
    return InCalendarOf(date, StartOfGroupOf(date, unit));
}

CCmnDate CmnDateNextGroup(const CCmnDate& date, ECmnDateGroupUnit unit)
{
    return InCalendarOf(date, CmnDateGroupAdvance(unit, StartOfGroupOf(date, unit)));
}

QString CmnDateGroupLabel(const CCmnDate& date, ECmnDateGroupUnit unit, ECmnCalendar calendar)
{
    if (date.IsEmpty())
        return {};
    const SCmnCalendarDate first = CmnDayNumberToCalendar(calendar, date.FirstDay());
    const QString year = QString::number(CmnDateGroupStart(unit, first).year);
    const auto month = [&](int offset) { return CmnCalendarMonthName(calendar, first.month + offset, false); };
    switch (unit) {
    case ECmnDateGroupUnit::Century: return year + "-99";
    case ECmnDateGroupUnit::Decade: return year + "-9";
    case ECmnDateGroupUnit::HalfDecade: return year + (first.year % 10 > 4 ? "-9" : "-4");
    case ECmnDateGroupUnit::Year: return year;
    case ECmnDateGroupUnit::Quarter: return CmnFill("%1-%2 %3", month(0), month(2), year);
    case ECmnDateGroupUnit::Month: return month(0) + ' ' + year;
    }
    return {};
}
