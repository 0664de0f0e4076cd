#pragma once

#include "foundation/dates/date.h"

enum class ECmnPeriodUnit { Day = 0, Month = 1, Year = 2 };

/// A length of time in whole years, months and days, such as an age; or no period.
class CCmnPeriod
{
public:
    static constexpr int kMaxYears = 32767;

    /// No period.
    CCmnPeriod() = default;
    /// No period when a component is negative or too large: months go up to 255, and so do days, except that
    /// 255 days alone is the value that stands for no period.
    CCmnPeriod(qint64 years, qint64 months, qint64 days);

    bool IsValid() const { return m_packed != kNoPeriod; }
    int Years() const { return int(m_packed >> 16); }
    int Months() const { return quint8(m_packed >> 8); }
    int Days() const { return IsValid() ? quint8(m_packed) : 0; }

    bool operator==(const CCmnPeriod&) const = default;

private:
    static constexpr quint32 kNoPeriod = 255;

    quint32 m_packed = kNoPeriod;
};

// These three count months of 30 and years of 360 days, and stop at the longest period.
int CmnPeriodToDays(CCmnPeriod period);
CCmnPeriod CmnPeriodFromDays(qint64 days);
CCmnPeriod CmnPeriodMidpoint(CCmnPeriod a, CCmnPeriod b);

/// From the earlier to the later date by the calendar, as precise as the less precise of them.
CCmnPeriod CmnPeriodBetween(const CCmnDate& a, const CCmnDate& b);

/// "2y 3m 4d", down to the given unit; "<1m" or "<1y" for less than that.
QString CmnPeriodText(CCmnPeriod period, ECmnPeriodUnit precision);
/// One number, optionally followed by "y", "m" or "d". No period for anything else, or a number that does not fit.
CCmnPeriod CmnPeriodFromText(const QString& text, ECmnPeriodUnit defaultUnit);

/// Counts years of 365.25 days. 0 when the result does not fit.
int CmnPeriodUnitsToDays(ECmnPeriodUnit unit, int count);
