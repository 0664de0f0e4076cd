#pragma once

#include "foundation/dates/dategroups.h"
#include "foundation/dates/period.h"

enum class ECmnDatePrecision { Day = 0, Month = 1, Year = 2 };

// A value without a text gives "??".
QString CmnPeriodUnitText(ECmnPeriodUnit unit, bool plural = false);
QString CmnDateGroupUnitText(ECmnDateGroupUnit unit, bool plural = false);
QString CmnDatePrecisionText(ECmnDatePrecision precision);

/// A date pattern as the user reads it: "[mm/[dd/]]yyyy" becomes "mm/dd/yyyy".
QString CmnRemoveBrackets(QString pattern);
/// The pattern, or the user's input date format when it is empty.
QString CmnPatternOrInputDateFormat(const QString& pattern);
