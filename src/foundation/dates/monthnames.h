#pragma once

#include "foundation/dates/calendars.h"

#include <QString>

// The full or short name of a month: empty for month 0, "?" for one that the calendar lacks.
QString CmnGregorianMonthName(int month, bool full);
QString CmnFrenchMonthName(int month, bool full);
QString CmnHebrewMonthName(int month, bool full);
QString CmnCalendarMonthName(ECmnCalendar calendar, int month, bool full);
void CmnCalendarMonthNames(ECmnCalendar calendar, int month, QString& shortName, QString& fullName);

// The month of an upper-case name, or 0. Unless `whole` is set, any name that begins with a short name is found.
int CmnGregorianMonthFromName(const QString& name, bool whole, bool full);
int CmnFrenchMonthFromName(const QString& name, bool whole, bool full);
int CmnHebrewMonthFromName(const QString& name, bool full);
int CmnCalendarMonthFromName(ECmnCalendar calendar, const QString& name, bool whole, bool full);
