#include "foundation/dates/datetokens.h"

#include "foundation/dates/monthnames.h"

#include <limits>

namespace {

/// The value of a text made of digits only; 0 for any other text, or a value that is too large.
int DigitsValue(QStringView text)
{
    const bool digitsOnly = std::all_of(text.begin(), text.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    return digitsOnly ? text.toInt() : 0;
}

CCmnDate MakeDate(ECmnCalendar calendar, int day, int month, const QString& yearToken)
{
    bool dual = false;
    const int year =
        calendar == ECmnCalendar::Gregorian ? CmnGregorianYearFromToken(yearToken, dual) : CmnYearFromToken(yearToken);
    return CmnDateFromCalendarDate(dual ? ECmnCalendar::GregorianDual : calendar, day, month, year);
}

CCmnDate ReadShapes(ECmnCalendar calendar, const QStringList& tokens, int start, int* count)
{
    const auto token = [&](int offset) { return tokens.value(qsizetype(start) + offset); };
    const auto monthAt = [&](int offset) { return CmnCalendarMonthFromName(calendar, token(offset), false, false); };
    const auto read = [&](int day, int month, int tokenCount) {
        const CCmnDate date = MakeDate(calendar, day, month, token(tokenCount - 1));
        if (count)
            *count = date.IsEmpty() ? 0 : tokenCount;
        return date;
    };

    if (const int month = monthAt(0)) {
        const int day = CmnDayFromToken(token(1));
        const CCmnDate singleDay = day ? read(day, month, 3) : CCmnDate();
        return singleDay.IsEmpty() ? read(0, month, 2) : singleDay;
    }
    if (const int day = CmnDayFromToken(token(0)); day && monthAt(1) && !token(2).isEmpty())
        return read(day, monthAt(1), 3);
    return read(0, 0, 1);
}

} // namespace

CCmnDate CmnDateFromTokens(const QStringList& tokens, int start, int* count)
{
    static const std::pair<QStringList, ECmnCalendar> kEscapes[] = {
        {{"@#DGREGORIAN@"}, ECmnCalendar::Gregorian},
        {{"@#DJULIAN@"}, ECmnCalendar::Julian},
        {{"@#DHEBREW@"}, ECmnCalendar::Hebrew},
        {{"@#DFRENCH", "R@"}, ECmnCalendar::French},
    };
    for (const auto& [escape, calendar] : kEscapes) {
        if (tokens.mid(start, escape.size()) != escape)
            continue;
        const CCmnDate date = ReadShapes(calendar, tokens, start + int(escape.size()), count);
        if (count && !date.IsEmpty())
            *count += int(escape.size());
        return date;
    }
    return CmnGregorianDateFromTokens(tokens, start, count);
}

CCmnDate CmnGregorianDateFromTokens(const QStringList& tokens, int start, int* count)
{
    return ReadShapes(ECmnCalendar::Gregorian, tokens, start, count);
}

CCmnDate CmnJulianDateFromTokens(const QStringList& tokens, int start, int* count)
{
    return ReadShapes(ECmnCalendar::Julian, tokens, start, count);
}

CCmnDate CmnHebrewDateFromTokens(const QStringList& tokens, int start, int* count)
{
    return ReadShapes(ECmnCalendar::Hebrew, tokens, start, count);
}

CCmnDate CmnFrenchDateFromTokens(const QStringList& tokens, int start, int* count)
{
    return ReadShapes(ECmnCalendar::French, tokens, start, count);
}

int CmnYearFromToken(const QString& token)
{
    for (const QStringView suffix : {u"B.C.", u"B.C", u"BC"}) {
        if (token.endsWith(suffix))
            return -DigitsValue(token.chopped(suffix.size()));
    }
    return DigitsValue(token);
}

int CmnGregorianYearFromToken(const QString& token, bool& dual)
{
    dual = false;
    const qsizetype slash = token.indexOf('/');
    if (slash < 0)
        return CmnYearFromToken(token);
    const int earlier = DigitsValue(token.left(slash));
    const QString later = token.mid(slash + 1, 2);
    dual = earlier > 0 && earlier < std::numeric_limits<int>::max() && later.size() == 2 && later[0].isDigit() &&
           later[1].isDigit();
    return dual ? earlier + 1 : 0;
}

int CmnDayFromToken(const QString& token)
{
    const int day = token.size() <= 2 ? DigitsValue(token) : 0;
    return day <= 31 ? day : 0;
}

CCmnDate CCmnDate::FromSettingsText(const QString& text)
{
    return CmnDateFromTokens(text.toUpper().split(' ', Qt::SkipEmptyParts), 0);
}

QString CCmnDate::ToSettingsText(ECmnCalendar calendar) const
{
    return IsEmpty() ? QString("") : ToText("[[d ]mmm ]yyyy", calendar);
}
