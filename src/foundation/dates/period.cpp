#include "foundation/dates/period.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kDaysPerMonth = 30;
constexpr int kMonthsPerYear = 12;
constexpr int kDaysPerYear = kDaysPerMonth * kMonthsPerYear;
constexpr qint64 kLongestPeriodDays = qint64(CCmnPeriod::kMaxYears + 1) * kDaysPerYear - 1;

ECmnPeriodUnit UnitOfLetter(QChar letter, ECmnPeriodUnit fallback)
{
    switch (letter.toUpper().unicode()) {
    case 'Y': return ECmnPeriodUnit::Year;
    case 'M': return ECmnPeriodUnit::Month;
    case 'D': return ECmnPeriodUnit::Day;
    default: return fallback;
    }
}

} // namespace

CCmnPeriod::CCmnPeriod(qint64 years, qint64 months, qint64 days)
{
    if (std::min({years, months, days}) >= 0 && years <= kMaxYears && std::max(months, days) <= 255)
        m_packed = quint32(years << 16 | months << 8 | days);
}

int CmnPeriodToDays(CCmnPeriod period)
{
    return period.Days() + kDaysPerMonth * period.Months() + kDaysPerYear * period.Years();
}

CCmnPeriod CmnPeriodFromDays(qint64 days)
{
    if (days < 0)
        return {};
    days = std::min(days, kLongestPeriodDays);
    return {days / kDaysPerYear, days / kDaysPerMonth % kMonthsPerYear, days % kDaysPerMonth};
}

CCmnPeriod CmnPeriodMidpoint(CCmnPeriod a, CCmnPeriod b)
{
    if (!a.IsValid() || !b.IsValid())
        return {};
    return CmnPeriodFromDays((CmnPeriodToDays(a) + CmnPeriodToDays(b)) / 2);
}

CCmnPeriod CmnPeriodBetween(const CCmnDate& a, const CCmnDate& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return {};
    const auto [earlier, later] = std::minmax(a, b);
    const SCmnCalendarDate from = CmnDayNumberToCalendar(earlier.Calendar(), earlier.FirstDay());
    const SCmnCalendarDate to = CmnDayNumberToCalendar(earlier.Calendar(), later.LastDay());

    int years = to.year - from.year;
    int months = a.HasMonth() && b.HasMonth() ? to.month - from.month : 0;
    int days = a.IsDay() && b.IsDay() ? to.day - from.day : 0;
    if (days < 0) {
        days += CmnGregorianMonthLength(from.month, from.year);
        --months;
    }
    if (months < 0) {
        months += kMonthsPerYear;
        --years;
    }
    return {years, months, days};
}

QString CmnPeriodText(CCmnPeriod period, ECmnPeriodUnit precision)
{
    QStringList pieces;
    if (period.Years() != 0)
        pieces << QString::number(period.Years()) + "y";
    if (period.Months() != 0 && precision != ECmnPeriodUnit::Year)
        pieces << QString::number(period.Months()) + "m";
    if (period.Days() != 0 && precision == ECmnPeriodUnit::Day)
        pieces << QString::number(period.Days()) + "d";
    if (pieces.isEmpty() && CmnPeriodToDays(period) != 0)
        return precision == ECmnPeriodUnit::Year ? "<1y" : "<1m";
    return pieces.join(' ');
}

CCmnPeriod CmnPeriodFromText(const QString& text, ECmnPeriodUnit defaultUnit)
{
    if (text.isEmpty())
        return {};
    bool isNumber = false;
    const qint64 count = (text.back().isDigit() ? text : text.chopped(1)).toLongLong(&isNumber);
    if (!isNumber)
        return {};
    switch (UnitOfLetter(text.back(), defaultUnit)) {
    case ECmnPeriodUnit::Day: return {0, 0, count};
    case ECmnPeriodUnit::Month: return {0, count, 0};
    default: return {count, 0, 0};
    }
}

int CmnPeriodUnitsToDays(ECmnPeriodUnit unit, int count)
{
    if (unit != ECmnPeriodUnit::Month && unit != ECmnPeriodUnit::Year)
        return count;
    const auto days = qint64(count * (unit == ECmnPeriodUnit::Month ? kCmnMeanMonthDays : kCmnMeanYearDays));
    return std::in_range<int>(days) ? int(days) : 0;
}
