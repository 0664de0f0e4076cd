#include "tableimport/words/dateforms.h"
#include "tableimport/words/dateformat.h"

#include "foundation/dates/calendars.h"

namespace {

// The words that dates of East Asia are written with, in one place.

/// The marks after the year, the month and the day, in Chinese and Japanese, and in Korean.
constexpr std::array<QStringView, 3> kYearMonthDayMarks[] = {{u"年", u"月", u"日"}, {u"년", u"월", u"일"}};
/// The year of an era that is its first, 元年.
constexpr QStringView kFirstYearOfAnEra = u"元";

/// The eras of Japan since 1912, each with its first year as the Gregorian calendar counts it, and the first year of
/// the next one, which its last year may reach; a date of an earlier era is not read.
struct SJapaneseEra
{
    QStringView name;
    int firstYear;
    int nextFirstYear;
};
constexpr SJapaneseEra kJapaneseEras[] = {
    {u"大正", 1912, 1926}, // Taishō
    {u"昭和", 1926, 1989}, // Shōwa
    {u"平成", 1989, 2019}, // Heisei
    {u"令和", 2019, 0},    // Reiwa, the present one
};

constexpr QStringView kSeparators = u"-/. ";

bool IsSeparator(QChar c)
{
    return kSeparators.contains(c);
}

QStringView TakeSpaces(QStringView text)
{
    while (!text.isEmpty() && text.front().isSpace())
        text = text.sliced(1);
    return text;
}

/// The number that the digits at the start give, of any script, and how many there are.
std::pair<int, int> TakeNumber(QStringView& text)
{
    constexpr int kMostDigits = 4;
    int value = 0;
    int digits = 0;
    for (; digits < kMostDigits && !text.isEmpty() && text.front().isDigit(); text = text.sliced(1), ++digits)
        value = 10 * value + text.front().digitValue();
    return {value, digits};
}

CCmnDate GregorianDate(int day, int month, int year)
{
    CCmnDate date;
    if (month < 0 || month > 12 || (month > 0 && day > CmnGregorianMonthLength(month, year)) ||
        (month == 0 && day > 0) || !date.SetGregorian(day, month, year))
        return {};
    return date;
}

/// Of an era such as 平成17: the Gregorian year; 0 where the text begins with no era of those known.
int EraYear(QStringView& text)
{
    for (const SJapaneseEra& era : kJapaneseEras) {
        if (!text.startsWith(era.name))
            continue;
        QStringView rest = TakeSpaces(text.sliced(era.name.size()));
        int year = 0;
        if (rest.startsWith(kFirstYearOfAnEra)) {
            year = 1;
            rest = rest.sliced(kFirstYearOfAnEra.size());
        } else {
            year = TakeNumber(rest).first;
        }
        const int gregorian = era.firstYear + year - 1;
        if (year < 1 || (era.nextFirstYear > 0 && gregorian > era.nextFirstYear))
            return 0;
        text = rest;
        return gregorian;
    }
    return 0;
}

/// 2005年1月6日, 平成17年1月6日, 2005년 1월 6일; the day, or the month and the day, may be left out.
CCmnDate EastAsianDate(const QString& text)
{
    for (const auto& marks : kYearMonthDayMarks) {
        QStringView rest = text;
        int year = EraYear(rest);
        if (year == 0) {
            const auto [number, digits] = TakeNumber(rest);
            year = digits == 4 ? number : 0;
        }
        rest = TakeSpaces(rest);
        if (year == 0 || !rest.startsWith(marks[0]))
            continue;
        rest = TakeSpaces(rest.sliced(marks[0].size()));
        int parts[2] = {0, 0}; // the month and the day
        for (qsizetype i = 0; i < 2 && !rest.isEmpty(); ++i) {
            parts[i] = TakeNumber(rest).first;
            rest = TakeSpaces(rest);
            if (parts[i] == 0 || !rest.startsWith(marks[i + 1]))
                return {};
            rest = TakeSpaces(rest.sliced(marks[i + 1].size()));
        }
        return rest.isEmpty() ? GregorianDate(parts[1], parts[0], year) : CCmnDate();
    }
    return {};
}

/// 2019-04-03, 2005/1/6, 2019.04: the year of four digits first, then the month and the day.
CCmnDate YearFirstDate(const QString& text)
{
    const bool yearFirst = text.size() > 5 &&
                           std::all_of(text.begin(), text.begin() + 4, [](QChar c) { return c.isDigit(); }) &&
                           IsSeparator(text[4]);
    if (!yearFirst)
        return {};
    const QString separator = text.mid(4, 1);
    for (const QString& expansion : {"yyyy" + separator + "mm" + separator + "dd", "yyyy" + separator + "mm"}) {
        if (const CCmnDate date = CmnMatchDatePattern(text, expansion, ECmnCalendar::Gregorian); !date.IsEmpty())
            return date;
    }
    return {};
}

/// 3 May 1990, May 3, 1990, 3-May-90, May 1990: the month by its name, which tells it from the day.
CCmnDate DateWithMonthName(const QString& cell)
{
    if (std::ranges::none_of(cell, [](QChar c) { return c.isLetter(); }))
        return {};
    QString text = cell;
    for (QChar& c : text) {
        if (c == ',' || IsSeparator(c))
            c = ' ';
    }
    text = text.simplified();
    static const QStringList kExpansions = {"d mmm yyyy", "d mmmm yyyy", "mmm d yyyy", "mmmm d yyyy",
                                            "yyyy mmm d", "yyyy mmmm d", "mmm yyyy",   "mmmm yyyy"};
    for (const QString& expansion : kExpansions) {
        if (const CCmnDate date = CmnMatchDatePattern(text, expansion, ECmnCalendar::Gregorian); !date.IsEmpty())
            return date;
    }
    return {};
}

} // namespace

CBioImportDateReader::CBioImportDateReader(const QString& pattern)
    : m_pattern(pattern), m_fullest(CmnExpandDatePattern(pattern).value(0))
{}

SBioImportDate CBioImportDateReader::Read(const QString& cell) const
{
    using enum EBioImportDateForm;
    if (const CCmnDate date = BioImportDateOfCell(m_pattern, cell); !date.IsEmpty())
        return {date, Column};
    const QString text = CmnWithoutTimeOfDay(cell.trimmed());
    using CForm = CCmnDate (*)(const QString&);
    for (const CForm read : {CForm(EastAsianDate), CForm(YearFirstDate), CForm(DateWithMonthName)}) {
        if (const CCmnDate date = BioImportDateFromTheFirstYear(read(text)); !date.IsEmpty())
            return {date, OwnForm};
    }
    if (const CCmnDate date = BioImportDateFromTheFirstYear(InColumnOrder(text)); !date.IsEmpty())
        return {date, ColumnOrder};
    return {};
}

/// 03-01-90 where the column writes 03/01/1990: the numbers in the column's order, between other separators.
CCmnDate CBioImportDateReader::InColumnOrder(const QString& cell) const
{
    const auto separator = std::ranges::find_if(cell, IsSeparator);
    if (separator == cell.end() || std::ranges::any_of(cell, [](QChar c) { return c.isLetter(); }))
        return {};
    QString expansion;
    for (const QChar c : m_fullest)
        expansion += c.isLetter() ? c : *separator;
    return expansion == m_fullest ? CCmnDate() : CmnMatchDatePattern(cell, expansion, ECmnCalendar::Gregorian);
}
