#include "foundation/dates/date.h"

#include "foundation/streams/datastream.h"

#include <QDate>

namespace {

enum class EStreamKind : qint8 { Span = 0, Day = 2, Empty = 3 };

constexpr int kShortestYearSpan = 100;

/// The code that a date made in this calendar carries.
ECmnCalendar StoredCalendar(ECmnCalendar calendar)
{
    const bool known = calendar >= ECmnCalendar::Gregorian && calendar <= ECmnCalendar::Julian;
    return known ? calendar : ECmnCalendar::Gregorian;
}

/// 0 when the calendar has no such month.
qint64 LastDayOfMonth(ECmnCalendar calendar, int month, int year)
{
    const qint64 first = CmnCalendarToDayNumber(calendar, 1, month, year);
    return first == 0 ? 0 : first + CmnCalendarMonthLength(calendar, month, year) - 1;
}

SCmnCalendarDate KnownComponents(const CCmnDate& date, int dayNumber, ECmnCalendar calendar)
{
    if (date.IsEmpty())
        return {};
    const auto [day, month, year] = CmnDayNumberToCalendar(calendar, dayNumber);
    return {date.IsDay() ? day : 0, date.HasMonth() ? month : 0, year};
}

bool SetDate(CCmnDate& date, ECmnCalendar calendar, int day, int month, int year)
{
    date = CmnDateFromCalendarDate(calendar, day, month, year);
    return !date.IsEmpty();
}

} // namespace

CCmnDate::CCmnDate(qint64 firstDay, qint64 lastDay, ECmnCalendar calendar)
{
    if (std::min(firstDay, lastDay) < 0 || std::max(firstDay, lastDay) > kCmnMaxDayNumber)
        return;
    m_first = quint32(firstDay);
    m_lastAndCalendar = quint32(lastDay);
    SetCalendar(calendar);
}

CCmnDate CCmnDate::Today()
{
    const qint64 today = QDate::currentDate().toJulianDay();
    return {today, today, ECmnCalendar::Gregorian};
}

void CCmnDate::SetCalendar(ECmnCalendar calendar)
{
    m_lastAndCalendar = quint32(LastDay()) | quint32(calendar) << kCalendarShift;
}

bool CCmnDate::HasMonth() const
{
    return !IsEmpty() && DaySpan() < kShortestYearSpan;
}

int CCmnDate::DaySpan() const
{
    return IsEmpty() ? 0 : LastDay() - FirstDay();
}

int CCmnDate::DaysUntil(int dayNumber) const
{
    return IsEmpty() || dayNumber <= 0 ? -1 : dayNumber - LastDay();
}

void CCmnDate::Normalize()
{
    const int first = std::min(FirstDay(), LastDay());
    const int last = std::max(FirstDay(), LastDay());
    *this = {first, first == 0 ? 0 : last, Calendar()};
}

void CCmnDate::AddDays(int count)
{
    Move(count);
}

void CCmnDate::AddMonths(int count)
{
    Move(qint64(count * kCmnMeanMonthDays));
}

void CCmnDate::AddYears(int count)
{
    Move(qint64(count * kCmnMeanYearDays));
}

void CCmnDate::Move(qint64 days)
{
    if (!IsEmpty())
        *this = FirstDay() + days > 0 ? CCmnDate(FirstDay() + days, LastDay() + days, Calendar()) : CCmnDate();
}

bool CCmnDate::SetGregorian(int day, int month, int year, bool dual)
{
    return SetDate(*this, dual ? ECmnCalendar::GregorianDual : ECmnCalendar::Gregorian, day, month, year);
}

bool CCmnDate::SetJulian(int day, int month, int year)
{
    return SetDate(*this, ECmnCalendar::Julian, day, month, year);
}

bool CCmnDate::SetFrench(int day, int month, int year)
{
    return SetDate(*this, ECmnCalendar::French, day, month, year);
}

bool CCmnDate::SetHebrew(int day, int month, int year)
{
    return SetDate(*this, ECmnCalendar::Hebrew, day, month, year);
}

void CCmnDate::WholeMonth()
{
    const SCmnCalendarDate first = CmnDayNumberToCalendar(Calendar(), FirstDay());
    SetDate(*this, Calendar(), 0, first.month, first.year);
}

void CCmnDate::WholeYear()
{
    SetDate(*this, Calendar(), 0, 0, CmnDateYear(*this, Calendar()));
}

void CCmnDate::Write(QDataStream& stream) const
{
    if (IsEmpty())
        stream << EStreamKind::Empty;
    else if (IsDay())
        stream << EStreamKind::Day << m_lastAndCalendar;
    else
        stream << EStreamKind::Span << m_first << m_lastAndCalendar;
}

bool CCmnDate::Read(QDataStream& stream)
{
    switch (CmnRead<EStreamKind>(stream)) {
    case EStreamKind::Empty: *this = {}; break;
    case EStreamKind::Span: stream >> m_first >> m_lastAndCalendar; break;
    case EStreamKind::Day:
        stream >> m_lastAndCalendar;
        m_first = quint32(LastDay());
        break;
    default: return CmnRefuse(stream);
    }
    if (m_first == 0 || m_first > kCmnMaxDayNumber)
        *this = {};
    return CmnIsOk(stream);
}

bool CCmnDate::operator<(const CCmnDate& other) const
{
    return std::pair(FirstDay(), LastDay()) < std::pair(other.FirstDay(), other.LastDay());
}

QDataStream& operator<<(QDataStream& stream, const CCmnDate& date)
{
    date.Write(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnDate& date)
{
    date.Read(stream);
    return stream;
}

CCmnDate CmnDateFromCalendarDate(ECmnCalendar calendar, int day, int month, int year)
{
    const bool wholeYear = month == 0;
    const bool singleDay = !wholeYear && day != 0;
    const int lastMonth = wholeYear ? CmnCalendarMonthCount(calendar) : month;
    const qint64 first = CmnCalendarToDayNumber(calendar, singleDay ? day : 1, wholeYear ? 1 : month, year);
    const qint64 last = singleDay ? first : LastDayOfMonth(calendar, lastMonth, year);
    return first == 0 || last == 0 ? CCmnDate() : CCmnDate(first, last, StoredCalendar(calendar));
}

int CmnDateYear(const CCmnDate& date, ECmnCalendar calendar)
{
    return KnownComponents(date, date.FirstDay(), calendar).year;
}

int CmnDateLastYear(const CCmnDate& date, ECmnCalendar calendar)
{
    return KnownComponents(date, date.LastDay(), calendar).year;
}

int CmnDateMonth(const CCmnDate& date, ECmnCalendar calendar)
{
    return KnownComponents(date, date.FirstDay(), calendar).month;
}

int CmnDateLastMonth(const CCmnDate& date, ECmnCalendar calendar)
{
    return KnownComponents(date, date.LastDay(), calendar).month;
}

int CmnDateDay(const CCmnDate& date, ECmnCalendar calendar)
{
    return KnownComponents(date, date.FirstDay(), calendar).day;
}

int CmnDateLastDay(const CCmnDate& date, ECmnCalendar calendar)
{
    return KnownComponents(date, date.LastDay(), calendar).day;
}

SCmnCalendarDate CmnDateKnownComponents(const CCmnDate& date, ECmnCalendar calendar)
{
    return KnownComponents(date, date.LastDay(), calendar);
}

double CmnDecimalYear(const CCmnDate& date)
{
    const ECmnCalendar calendar = date.Calendar();
    const int middle = date.IsEmpty() ? 0 : (date.FirstDay() + date.LastDay()) / 2;
    const int year = CmnDayNumberToCalendar(calendar, middle).year;
    const int start = CmnCalendarToDayNumber(calendar, 1, 1, year);
    const qint64 end = LastDayOfMonth(calendar, CmnCalendarMonthCount(calendar), year);
    return end == 0 ? 0 : year + double(middle - start) / double(end + 1 - start);
}
