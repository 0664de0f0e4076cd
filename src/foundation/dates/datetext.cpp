#include "foundation/dates/datetext.h"

#include "foundation/dates/monthnames.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <span>

namespace {

// clang-format off
constexpr const char* kBasePatterns[] = {
    "[mm/[dd/]]yyyy", "[m/[d/]]yyyy", "[mmm/[dd/]]yyyy", "[mmm/[d/]]yyyy", "[mmmm/[dd/]]yyyy", "[mmmm/[d/]]yyyy",
    "[mm/[dd/]]yy", "[m/[d/]]yy", "[mmm/[dd/]]yy", "[mmm/[d/]]yy", "[mmmm/[dd/]]yy", "[mmmm/[d/]]yy",
    "[[dd/]mm/]yyyy", "[[d/]m/]yyyy", "[[d/]mmm/]yyyy", "[[dd/]mmm/]yyyy", "[[d/]mmmm/]yyyy", "[[dd/]mmmm/]yyyy",
    "[[dd/]mm/]yy", "[[d/]m/]yy", "[[d/]mmm/]yy", "[[dd/]mmm/]yy", "[[d/]mmmm/]yy", "[[dd/]mmmm/]yy"};
// clang-format on
constexpr qsizetype kMonthFirstPatterns = 12;
constexpr const char* kYearFirstPatterns[] = {"yyyy[/mm[/dd]]", "yyyy[/m[/d]]"};
constexpr char kSeparators[] = {'/', ':', '-', ' '};
/// As databases write dates: 19950119.
constexpr char kEightDigitsPattern[] = "yyyy[mm[dd]]";
constexpr char kDot = '.';

/// Each optional group doubles the expansions, and a pattern can come from a file.
constexpr qsizetype kMostExpansions = 1024;

/// The position of the "]" that closes the "[" at `open`, or the pattern's length.
qsizetype ClosingBracket(QStringView pattern, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < pattern.size(); ++i) {
        if (pattern[i] == '[')
            ++depth;
        else if (pattern[i] == ']' && --depth == 0)
            return i;
    }
    return pattern.size();
}

/// Removes and returns the leading characters that pass the test.
template<class Test>
QStringView TakeWhile(QStringView& text, Test test)
{
    const QStringView run = text.first(std::find_if_not(text.begin(), text.end(), test) - text.begin());
    text = text.sliced(run.size());
    return run;
}

bool IsWordCharacter(QChar c)
{
    return c.isLetterOrNumber();
}

/// Asking the clock for the date consults the time zone each time, and a table may have a million dates to read: the
/// year is asked for again only after a second.
int CurrentYear()
{
    constexpr qint64 kAskAgainMilliseconds = 1000;
    thread_local QElapsedTimer sinceAsked;
    thread_local int year = 0;
    if (!sinceAsked.isValid() || sinceAsked.elapsed() > kAskAgainMilliseconds) {
        year = CmnDateYear(CCmnDate::Today());
        sinceAsked.start();
    }
    return year;
}

/// The latest year that ends in these two digits and does not lie in the future.
int YearOfTwoDigits(int digits)
{
    return digits + (digits <= CurrentYear() % 100 ? 2000 : 1900);
}

using EDateToken = CCmnDatePattern::EToken;

/// Reads the components of a date from a text, one element of a pattern at a time.
class CDateTextReader
{
public:
    CDateTextReader(QStringView text, ECmnCalendar calendar) : m_rest(text), m_calendar(calendar) {}

    bool ReadSeparator(QStringView separator)
    {
        const auto isSpace = [](QChar c) { return c.isSpace(); };
        while (!separator.isEmpty()) {
            if (!TakeWhile(separator, isSpace).isEmpty()) {
                if (TakeWhile(m_rest, isSpace).isEmpty())
                    return false;
            } else if (m_rest.startsWith(separator.front())) {
                m_rest = m_rest.sliced(1);
                separator = separator.sliced(1);
            } else {
                return false;
            }
        }
        return true;
    }

    bool ReadToken(EDateToken token)
    {
        switch (token) {
        case EDateToken::Day: return (m_date.day = TakeDigits(2).value) > 0;
        case EDateToken::Month: return (m_date.month = TakeDigits(2).value) > 0;
        case EDateToken::MonthName: return (m_date.month = TakeMonthName(false)) > 0;
        case EDateToken::FullMonthName: return (m_date.month = TakeMonthName(true)) > 0;
        case EDateToken::TwoDigitYear: return (m_date.year = TakeYear(2)) > 0;
        case EDateToken::FourDigitYear: return (m_date.year = TakeYear(4)) > 0;
        case EDateToken::Unknown: return false;
        }
        return false;
    }

    /// Empty unless the whole text was read and names a date of the calendar.
    CCmnDate Result() const
    {
        const auto [day, month, year] = m_date;
        if (!m_rest.isEmpty() || day > CmnCalendarMonthLength(m_calendar, month, year))
            return {};
        return CmnDateFromCalendarDate(m_calendar, day, month, year);
    }

private:
    struct SNumber
    {
        int value = 0;
        int digits = 0;
    };

    SNumber TakeDigits(int most)
    {
        SNumber number;
        for (; number.digits < most && !m_rest.isEmpty() && m_rest.front().isDigit(); m_rest = m_rest.sliced(1))
            number = {number.value * 10 + m_rest.front().digitValue(), number.digits + 1};
        return number;
    }

    int TakeMonthName(bool full)
    {
        const QStringView word = TakeWhile(m_rest, IsWordCharacter);
        // Every name begins with a letter, and a digit stays one in upper case.
        if (word.isEmpty() || word.front().isDigit())
            return 0;
        return CmnCalendarMonthFromName(m_calendar, word.toString().toUpper(), true, full);
    }

    int TakeYear(int mostDigits)
    {
        const auto [value, digits] = TakeDigits(mostDigits);
        if (digits == 2)
            return YearOfTwoDigits(value);
        return digits == 4 ? value : 0;
    }

    QStringView m_rest;
    ECmnCalendar m_calendar;
    SCmnCalendarDate m_date;
};

/// The letters of one token at the start of a pattern: those of one kind, so that yyyymmdd is three tokens.
QStringView TakeToken(QStringView& pattern)
{
    constexpr char16_t kLowerCaseBit = 0x20;
    const char16_t* const letters = pattern.utf16();
    const qsizetype size = pattern.size();
    const auto lower = [&](qsizetype i) { return char16_t(letters[i] | kLowerCaseBit); };
    qsizetype length = size > 0 ? 1 : 0;
    while (length < size && letters[0] < 0x80 && lower(length) == lower(0))
        ++length;
    const QStringView token = pattern.first(length);
    pattern = pattern.sliced(length);
    return token;
}

/// Empty for 0.
QString ComponentText(qint64 number, qsizetype width)
{
    return number == 0 ? QString() : QString::number(number).rightJustified(width, '0');
}

QStringList WithSeparator(std::span<const char* const> bases, char separator)
{
    QStringList patterns;
    for (const char* base : bases)
        patterns << QString(base).replace('/', separator);
    return patterns;
}

/// The patterns with the year first, as databases write dates, and with dots, which come before them with the day
/// first, as they are mostly written, and after them with the month first.
QStringList LaterInputPatterns()
{
    const std::span<const char* const> bases = kBasePatterns;
    QStringList patterns = WithSeparator(bases.subspan(kMonthFirstPatterns), kDot);
    for (const char separator : kSeparators)
        patterns << WithSeparator(kYearFirstPatterns, separator);
    patterns << WithSeparator(kYearFirstPatterns, kDot);
    return patterns + WithSeparator(bases.first(kMonthFirstPatterns), kDot) + QStringList(kEightDigitsPattern);
}

EDateToken TokenOf(QStringView token)
{
    if (token == u"d" || token == u"dd")
        return EDateToken::Day;
    if (token == u"m" || token == u"mm")
        return EDateToken::Month;
    if (token == u"mmm" || token == u"mmmm")
        return token.size() == 4 ? EDateToken::FullMonthName : EDateToken::MonthName;
    if (token == u"yy" || token == u"yyyy")
        return token.size() == 4 ? EDateToken::FourDigitYear : EDateToken::TwoDigitYear;
    return EDateToken::Unknown;
}

/// The steps that read a text under an expansion, taken apart once rather than for every text read.
QList<CCmnDatePattern::SStep> StepsOf(QStringView expansion)
{
    QList<CCmnDatePattern::SStep> steps;
    for (QStringView rest = expansion; !rest.isEmpty();) {
        QStringView separator = TakeWhile(rest, std::not_fn(IsWordCharacter));
        QStringView tokens = TakeWhile(rest, IsWordCharacter);
        if (!tokens.isEmpty() && !separator.trimmed().isEmpty())
            separator = separator.trimmed();
        CCmnDatePattern::SStep& step = steps.emplace_back(CCmnDatePattern::SStep{separator.toString(), {}});
        // Tokens may follow one another without a separator, as in yyyymmdd.
        while (!tokens.isEmpty())
            step.tokens << TokenOf(TakeToken(tokens));
    }
    return steps;
}

CCmnDate MatchSteps(QStringView text, const QList<CCmnDatePattern::SStep>& steps, ECmnCalendar calendar)
{
    CDateTextReader reader(text, calendar);
    for (const CCmnDatePattern::SStep& step : steps) {
        if (!reader.ReadSeparator(step.separator))
            return {};
        for (const EDateToken token : step.tokens) {
            if (!reader.ReadToken(token))
                return {};
        }
    }
    return reader.Result();
}

} // namespace

const QStringList& CmnDateInputPatterns()
{
    static const QStringList patterns = [] {
        QStringList list;
        for (const char* base : kBasePatterns) {
            for (const char separator : kSeparators)
                list << QString(base).replace('/', separator);
        }
        return list;
    }();
    return patterns;
}

const QStringList& CCmnDate::InputFormats()
{
    static const QStringList formats = [] {
        QStringList list;
        // Remembered choices find their item by its text, and those before keep their places.
        for (const QString& pattern : CmnDateInputPatterns() + LaterInputPatterns()) {
            list << pattern;
            if (pattern.contains("mmm"))
                list << QString(pattern).replace('m', 'M');
        }
        return list;
    }();
    return formats;
}

QStringList CmnExpandDatePattern(const QString& pattern)
{
    QStringList expansions;
    QStringList pending = {pattern};
    while (!pending.isEmpty() && expansions.size() < kMostExpansions) {
        const QString next = pending.takeLast();
        const qsizetype open = next.indexOf('[');
        if (open < 0) {
            expansions << next;
            continue;
        }
        const qsizetype close = ClosingBracket(next, open);
        const QString before = next.left(open);
        const QString after = next.mid(close + 1);
        pending << before + after << before + next.mid(open + 1, close - open - 1) + after;
    }
    return expansions;
}

CCmnDate CmnMatchDatePattern(const QString& text, const QString& expansion, ECmnCalendar calendar)
{
    return MatchSteps(text, StepsOf(expansion), calendar);
}

CCmnDatePattern::CCmnDatePattern(const QString& pattern)
{
    for (const QString& expansion : CmnExpandDatePattern(pattern.toLower()))
        m_expansions << StepsOf(expansion.trimmed());
}

QString CmnWithoutTimeOfDay(const QString& text)
{
    // Hours and minutes, seconds and their fractions, the half of the day as spreadsheets and .NET write it ("12:00:00
    // AM", "1:30 p.m.") or a zone, after a blank, after a "T" that follows a digit, or after the colon with which a
    // statistics package follows a date such as 05JAN2019.
    static const QRegularExpression kTimeOfDay(
        R"((?:\s+|(?<=\d)T|(?<=[A-Za-z]\d{4}):)\d{1,2}:\d{2}(?::\d{2}(?:[.,]\d+)?)?)"
        R"((?:\s*[AaPp]\.?[Mm]\.?|\s*(?:Z|[+-]\d{2}(?::?\d{2})?))?\s*$)");
    if (!text.contains(u':'))
        return text;
    const QRegularExpressionMatch time = kTimeOfDay.match(text);
    return time.hasMatch() && time.capturedStart() > 0 ? text.first(time.capturedStart()) : text;
}

CCmnDate CCmnDatePattern::Read(const QString& text, ECmnCalendar calendar) const
{
    const QStringView trimmed = QStringView(text).trimmed();
    if (const CCmnDate date = Match(trimmed, calendar); !date.IsEmpty() || !trimmed.contains(u':'))
        return date;
    if (const QString date = CmnWithoutTimeOfDay(trimmed.toString()); date.size() < trimmed.size())
        return ReadDateOnly(date, calendar);
    return {};
}

CCmnDate CCmnDatePattern::ReadDateOnly(const QString& text, ECmnCalendar calendar) const
{
    return Match(QStringView(text).trimmed(), calendar);
}

CCmnDate CCmnDatePattern::Match(QStringView trimmed, ECmnCalendar calendar) const
{
    for (const QList<SStep>& steps : m_expansions) {
        if (const CCmnDate date = MatchSteps(trimmed, steps, calendar); !date.IsEmpty())
            return date;
    }
    return {};
}

CCmnDate CCmnDate::FromText(const QString& text, const QString& pattern, ECmnCalendar calendar)
{
    return CCmnDatePattern(pattern).ReadDateOnly(text, calendar);
}

QString CCmnDate::ToText(const QString& pattern, ECmnCalendar calendar) const
{
    return IsEmpty() ? QString() : CmnFormatDatePattern(pattern, CmnDateKnownComponents(*this, calendar), calendar);
}

QString CmnFormatDatePattern(QStringView pattern, const SCmnCalendarDate& components, ECmnCalendar calendar,
                             bool optional)
{
    QString text;
    bool firstOptionalToken = optional;
    bool skipSeparators = false;
    // Separators that open an optional group, as in "yyyy[-mm]", are shown only with what follows them.
    QString leadingSeparators;
    bool beforeFirstToken = optional;
    const auto append = [&](const QString& shown) {
        if (std::exchange(beforeFirstToken, false) && !shown.isEmpty())
            text += leadingSeparators;
        text += shown;
    };
    while (!pattern.isEmpty()) {
        if (pattern.front() == '[') {
            const qsizetype close = ClosingBracket(pattern, 0);
            if (close < pattern.size())
                append(CmnFormatDatePattern(pattern.sliced(1, close - 1), components, calendar, true));
            pattern = pattern.mid(close + 1);
        } else if (pattern.front().isLetter()) {
            const QStringView token = TakeToken(pattern);
            const QString shown = CmnFormatDateToken(token, components, calendar);
            append(shown);
            const bool beforeSeparator = !pattern.startsWith('[');
            skipSeparators = beforeSeparator && std::exchange(firstOptionalToken, false) && shown.isEmpty();
        } else {
            if (beforeFirstToken)
                leadingSeparators += pattern.front();
            else if (!skipSeparators)
                text += pattern.front();
            pattern = pattern.sliced(1);
        }
    }
    return beforeFirstToken ? text + leadingSeparators : text;
}

QString CmnFormatDateToken(QStringView token, const SCmnCalendarDate& components, ECmnCalendar calendar)
{
    const auto is = [&](QStringView a, QStringView b) {
        return token.compare(a, Qt::CaseInsensitive) == 0 || token.compare(b, Qt::CaseInsensitive) == 0;
    };
    if (token == u"d" || token == u"dd")
        return ComponentText(components.day, token.size());
    if (is(u"m", u"mm"))
        return ComponentText(components.month, token.size());
    if (is(u"yy", u"yyyy"))
        return CmnDateYearText(components.year, int(token.size()), calendar == ECmnCalendar::GregorianDual);
    if (!is(u"mmm", u"mmmm"))
        return {};
    const QString name = CmnCalendarMonthName(calendar, components.month, token.size() == 4);
    return token.contains('M') ? name.toUpper() : name;
}

QString CmnDateYearText(int year, int digits, bool dual)
{
    const qint64 number = std::abs(qint64(year));
    const QString padded = QString::number(number).rightJustified(4, '0');
    const QString era = year < 0 ? "B.C." : "";
    if (dual)
        return QString::number(number - 1) + '/' + padded.right(2) + era;
    return (digits == 2 ? padded.right(2) : padded) + era;
}

QString CmnDateOnOrInText(const CCmnDate& date, const QString& pattern, ECmnCalendar calendar)
{
    return (date.IsDay() ? "on " : "in ") + date.ToText(pattern, calendar);
}

QString CmnDateIsoText(const CCmnDate& date, ECmnCalendar calendar)
{
    if (date.IsDay())
        return date.ToText("yyyy-mm-dd", calendar) + "T00:00:00.000";
    return date.ToText(date.HasMonth() ? "yyyy-mm" : "yyyy", calendar);
}
