#pragma once

#include "foundation/dates/date.h"

// A date pattern is made of the tokens d, dd, m, mm, mmm, mmmm, yy and yyyy, separators, and optional groups in square
// brackets, which may nest. CCmnDate::FromText() and ToText() read and write dates under one.

/// The patterns that the user can choose from.
const QStringList& CmnDateInputPatterns();

/// The patterns without brackets that `pattern` stands for, the fullest first.
QStringList CmnExpandDatePattern(const QString& pattern);

/// Reads the whole text under one lower-case pattern without brackets. A day past the end of its month is refused.
CCmnDate CmnMatchDatePattern(const QString& text, const QString& expansion, ECmnCalendar calendar);

/// The date of a text that ends in a time of day, as databases write them ("2000-01-09 00:00:00",
/// "2000-01-09T14:30:00Z"); any other text as it is.
QString CmnWithoutTimeOfDay(const QString& text);

/// A pattern made ready to read the many date cells of a table. A time of day after the date, as databases write it,
/// is passed over; CCmnDate::FromText(), which reads what the user types, refuses it.
class CCmnDatePattern
{
public:
    explicit CCmnDatePattern(const QString& pattern);

    CCmnDate Read(const QString& text, ECmnCalendar calendar = ECmnCalendar::Gregorian) const;
    /// The whole text is the date.
    CCmnDate ReadDateOnly(const QString& text, ECmnCalendar calendar = ECmnCalendar::Gregorian) const;

    /// What a token of the pattern reads; unknown letters read nothing.
    enum class EToken : quint8 { Unknown, Day, Month, MonthName, FullMonthName, TwoDigitYear, FourDigitYear };
    /// Of an expansion: the separator before a run of tokens, which follow one another without one, as in yyyymmdd.
    struct SStep
    {
        QString separator;
        QList<EToken> tokens;
    };

private:
    CCmnDate Match(QStringView trimmed, ECmnCalendar calendar) const;

    QList<QList<SStep>> m_expansions; ///< the fullest first
};

/// Components that are 0 are left out. An `optional` group then also drops the separators after its first token.
QString CmnFormatDatePattern(QStringView pattern, const SCmnCalendarDate& components, ECmnCalendar calendar,
                             bool optional = false);
QString CmnFormatDateToken(QStringView token, const SCmnCalendarDate& components, ECmnCalendar calendar);

/// A year of 2 or 4 digits: "2018", "18", "0044B.C.", or "1699/00" when `dual`.
QString CmnDateYearText(int year, int digits, bool dual);

/// "on 05/14/2018" for a single day, otherwise "in 05/2018".
QString CmnDateOnOrInText(const CCmnDate& date, const QString& pattern,
                          ECmnCalendar calendar = ECmnCalendar::Gregorian);

/// "2018-05-14T00:00:00.000", "2018-05" or "2018".
QString CmnDateIsoText(const CCmnDate& date, ECmnCalendar calendar = ECmnCalendar::Gregorian);
