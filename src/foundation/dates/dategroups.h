#pragma once

#include "foundation/dates/date.h"

enum class ECmnDateGroupUnit { Century = 0, Decade = 1, HalfDecade = 2, Year = 3, Quarter = 4, Month = 5 };

/// The start of the group that holds `date`: day 0, and month 0 for groups of whole years.
SCmnCalendarDate CmnDateGroupStart(ECmnDateGroupUnit unit, const SCmnCalendarDate& date);
/// The start of the group after the one that starts at `start`.
SCmnCalendarDate CmnDateGroupAdvance(ECmnDateGroupUnit unit, const SCmnCalendarDate& start);

/// The first month or year of the date's group, or of the next group, in the date's own calendar.
CCmnDate CmnDateGroupOf(const CCmnDate& date, ECmnDateGroupUnit unit);
CCmnDate CmnDateNextGroup(const CCmnDate& date, ECmnDateGroupUnit unit);

/// The label of the group that starts at the date's first day: "1900-99", "1995-9", "Jan-Mar 2018".
QString CmnDateGroupLabel(const CCmnDate& date, ECmnDateGroupUnit unit,
                          ECmnCalendar calendar = ECmnCalendar::Gregorian);
