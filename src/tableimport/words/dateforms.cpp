#include "tableimport/words/dateforms.h"
#include "tableimport/words/dateformat.h"

#include "foundation/dates/calendars.h"
#include "foundation/text/fill.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// The words that dates of East Asia are written with, in one place.

/// The marks after the year, the month and the day, in Chinese and Japanese, and in Korean.
constexpr std::array<QStringView, 3> kYearMonthDayMarks[] = {{u"年", u"月", u"日"}, {u"년", u"월", u"일"}};
/// The year of an era that is its first, 元年.
constexpr QStringView kFirstYearOfAnEra = u"元";

/// The eras of Japan since 1868, each with its first day as the Gregorian calendar counts it; each lasts to the day
/// before the next began. Meiji is counted from the first day of 1868, as its years are; a date of an earlier era is
/// not read.
struct SJapaneseEra
{
    QStringView name;
    int firstYear;
    int firstMonth;
    int firstDay;
};
constexpr SJapaneseEra kJapaneseEras[] = {
    {u"明治", 1868, 1, 1},   // Meiji
    {u"大正", 1912, 7, 30},  // Taishō
    {u"昭和", 1926, 12, 25}, // Shōwa
    {u"平成", 1989, 1, 8},   // Heisei
    {u"令和", 2019, 5, 1},   // Reiwa, the present one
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

/// The date, as far as it is known, falls within the era's days.
bool WithinEra(const CCmnDate& date, const SJapaneseEra& era)
{
    const auto firstDay = [](const SJapaneseEra& e) {
        return CmnGregorianToDayNumber(e.firstDay, e.firstMonth, e.firstYear);
    };
    const bool last = &era == std::end(kJapaneseEras) - 1;
    return date.LastDay() >= firstDay(era) && (last || date.FirstDay() < firstDay(*(&era + 1)));
}

/// Of an era such as 平成17: the era and the Gregorian year; none where the text begins with no era of those known.
std::pair<const SJapaneseEra*, int> EraYear(QStringView& text)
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
        if (year < 1)
            return {};
        text = rest;
        return {&era, era.firstYear + year - 1};
    }
    return {};
}

/// A date as East Asia writes it, and the era whose years it counts; null for none.
struct SEastAsianDate
{
    CCmnDate date;
    const SJapaneseEra* era = nullptr;
};

/// 2005年1月6日, 平成17年1月6日, 2005년 1월 6일; the day, or the month and the day, may be left out. The date may fall
/// outside its era.
SEastAsianDate EastAsianDateOfAnyEra(const QString& text)
{
    for (const auto& marks : kYearMonthDayMarks) {
        QStringView rest = text;
        auto [era, year] = EraYear(rest);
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
        return {rest.isEmpty() ? GregorianDate(parts[1], parts[0], year) : CCmnDate(), era};
    }
    return {};
}

CCmnDate EastAsianDate(const QString& text)
{
    const SEastAsianDate read = EastAsianDateOfAnyEra(text);
    return !read.era || read.date.IsEmpty() || WithinEra(read.date, *read.era) ? read.date : CCmnDate();
}

QString IsoDate(int dayNumber)
{
    const SCmnCalendarDate date = CmnDayNumberToGregorian(dayNumber);
    return QDate(date.year, date.month, date.day).toString(Qt::ISODate);
}

/// 2019-04-03, 2005/1/6, 2019.04, and as Hungarians write it, 1995.01.11. or 1995. 01. 11.: the year of four digits
/// first, then the month and the day.
CCmnDate YearFirstDate(const QString& cell)
{
    QString text = cell;
    if (text.endsWith(u'.')) {
        text.chop(1);
        text.replace(". ", ".");
    }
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

/// The text without a first word that names a day of the week, in English or in the language of the system.
QString WithoutWeekday(const QString& text)
{
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0)
        return text;
    const QString word = text.first(blank);
    for (const QLocale& locale : {QLocale(QLocale::English), QLocale::system()}) {
        for (int day = 1; day <= 7; ++day) {
            for (const QLocale::FormatType format : {QLocale::LongFormat, QLocale::ShortFormat}) {
                if (word.compare(locale.dayName(day, format), Qt::CaseInsensitive) == 0)
                    return text.sliced(blank + 1);
            }
        }
    }
    return text;
}

/// 3 May 1990, May 3, 1990, 3-May-90, 05JAN2019, May 1990, Wednesday, January 11, 1995: the month by its name,
/// which tells it from the day.
CCmnDate DateWithMonthName(const QString& cell)
{
    if (std::ranges::none_of(cell, [](QChar c) { return c.isLetter(); }))
        return {};
    // A statistics package writes the three without separators, 05JAN2019.
    QString text;
    for (const QChar c : cell) {
        if (!text.isEmpty() && c.isLetterOrNumber() && text.back().isLetterOrNumber() &&
            c.isDigit() != text.back().isDigit())
            text += u' ';
        text += c == ',' || IsSeparator(c) ? QChar(u' ') : c;
    }
    text = WithoutWeekday(text.simplified());
    static const QStringList kExpansions = {"d mmm yyyy", "d mmmm yyyy", "mmm d yyyy", "mmmm d yyyy",
                                            "yyyy mmm d", "yyyy mmmm d", "mmm yyyy",   "mmmm yyyy"};
    for (const QString& expansion : kExpansions) {
        if (const CCmnDate date = CmnMatchDatePattern(text, expansion, ECmnCalendar::Gregorian); !date.IsEmpty())
            return date;
    }
    return {};
}

/// 09/2013: a month and a year of four digits, which no order of day and month reads otherwise.
CCmnDate MonthAndYear(const QString& text)
{
    static const QRegularExpression kShape(R"(^(\d{1,2})[-/. ](\d{4})$)");
    const QRegularExpressionMatch match = kShape.match(text);
    return match.hasMatch() ? GregorianDate(0, match.captured(1).toInt(), match.captured(2).toInt()) : CCmnDate();
}

/// The eras of Japan by the letters that write them in short, H2.1.3 for 平成2年1月3日.
struct SJapaneseEraLetter
{
    QChar letter;
    QStringView era;
};
constexpr SJapaneseEraLetter kJapaneseEraLetters[] = {
    {u'M', u"明治"}, {u'T', u"大正"}, {u'S', u"昭和"}, {u'H', u"平成"}, {u'R', u"令和"},
};

/// H2.1.3, S63.4.1, R1/5: the era's letter, its year, the month and the day, as the era's marks write them,
/// 平成2年1月3日; empty for another text.
QString WithEraMarks(const QString& text)
{
    static const QRegularExpression kShape(R"(^([A-Za-z])(\d{1,2})([-/.])(\d{1,2})(?:\3(\d{1,2}))?$)");
    const QRegularExpressionMatch match = kShape.match(text);
    if (!match.hasMatch())
        return {};
    const QChar letter = match.captured(1).front().toUpper();
    const auto era = std::ranges::find(kJapaneseEraLetters, letter, &SJapaneseEraLetter::letter);
    if (era == std::end(kJapaneseEraLetters))
        return {};
    const auto& marks = kYearMonthDayMarks[0];
    QString written = era->era.toString();
    for (int part = 0; part < 3; ++part) {
        if (const QString number = match.captured(part == 0 ? 2 : part + 3); !number.isEmpty())
            written += QString::number(number.toInt()) + marks[part].toString();
    }
    return written;
}

CCmnDate DateWithEraLetter(const QString& text)
{
    const QString written = WithEraMarks(text);
    return written.isEmpty() ? CCmnDate() : EastAsianDate(written);
}

/// 43536 or 43536.5: the days since 30 December 1899, as spreadsheets count them, with the time as the fraction. Only
/// five digits are taken, from 1927 to next year, which no other number of a column of dates is.
CCmnDate SpreadsheetSerialDate(const QString& text)
{
    static const QRegularExpression kShape(R"(^(\d{5})(?:\.\d*)?$)");
    static const int dayZero = CmnGregorianToDayNumber(30, 12, 1899);
    static const int lastDay = CmnGregorianToDayNumber(31, 12, CmnDateYear(CCmnDate::Today()) + 1);
    const QRegularExpressionMatch match = kShape.match(text);
    if (!match.hasMatch())
        return {};
    const int day = dayZero + match.captured(1).toInt();
    return day <= lastDay ? CCmnDate(day, day, ECmnCalendar::Gregorian) : CCmnDate();
}

/// The words that mark a date as guessed at, before it or after it.
constexpr QStringView kApproximateBefore[] = {u"~",      u"c.",   u"ca.", u"ca",    u"circa", u"approx.",
                                              u"approx", u"abt.", u"abt", u"about", u"est.",  u"est"};
constexpr QStringView kApproximateAfter[] = {u"?",    u"(?)",       u"(est.)",   u"(est)",
                                             u"est.", u"(approx.)", u"(approx)", u"(ca.)"};

/// What a date that is guessed at writes without its mark; null where it has none.
QString WithoutApproximation(const QString& text)
{
    for (const QStringView mark : kApproximateBefore) {
        if (text.startsWith(mark, Qt::CaseInsensitive))
            return text.sliced(mark.size()).trimmed();
    }
    for (const QStringView mark : kApproximateAfter) {
        if (text.endsWith(mark, Qt::CaseInsensitive))
            return text.first(text.size() - mark.size()).trimmed();
    }
    return {};
}

} // namespace

QString BioImportDateOutsideItsEra(const QString& cell)
{
    const QString text = CmnWithoutTimeOfDay(cell.trimmed());
    const QString written = WithEraMarks(text);
    const SEastAsianDate read = EastAsianDateOfAnyEra(written.isEmpty() ? text : written);
    if (!read.era || read.date.IsEmpty() || WithinEra(read.date, *read.era))
        return {};
    const SJapaneseEra& era = *read.era;
    const int firstDay = CmnGregorianToDayNumber(era.firstDay, era.firstMonth, era.firstYear);
    if (read.date.LastDay() < firstDay)
        return CmnFill("%1 began on %2", era.name.toString(), IsoDate(firstDay));
    const SJapaneseEra& next = *(&era + 1);
    return CmnFill("%1 ended on %2", era.name.toString(),
                   IsoDate(CmnGregorianToDayNumber(next.firstDay, next.firstMonth, next.firstYear) - 1));
}

bool BioImportFormShowsDayOrder(EBioImportDateForm form)
{
    using enum EBioImportDateForm;
    return form == Column || form == ColumnOrder || form == BuddhistLeapDay;
}

CBioImportDateReader::CBioImportDateReader(const QString& pattern)
    : m_pattern(pattern), m_fullest(CmnExpandDatePattern(pattern).value(0))
{}

SBioImportDate CBioImportDateReader::Read(const QString& cell) const
{
    if (const SBioImportDate date = ReadExactly(cell); !date.date.IsEmpty())
        return date;
    if (const QString exact = WithoutApproximation(cell.trimmed()); !exact.isEmpty()) {
        if (const SBioImportDate date = ReadExactly(exact); !date.date.IsEmpty())
            return {date.date, EBioImportDateForm::Approximate};
    }
    if (const CCmnDate eve =
            BioImportDayBeforeBuddhistLeapDay(cell, [this](const QString& text) { return ReadExactly(text).date; });
        !eve.IsEmpty())
        return {eve, EBioImportDateForm::BuddhistLeapDay};
    return {};
}

SBioImportDate CBioImportDateReader::ReadExactly(const QString& cell) const
{
    using enum EBioImportDateForm;
    if (const CCmnDate date = BioImportDateOfCell(m_pattern, cell); !date.IsEmpty())
        return {date, Column};
    const QString text = CmnWithoutTimeOfDay(cell.trimmed());
    using CForm = CCmnDate (*)(const QString&);
    for (const CForm read : {CForm(EastAsianDate), CForm(YearFirstDate), CForm(DateWithMonthName),
                             CForm(DateWithEraLetter), CForm(MonthAndYear)}) {
        if (const CCmnDate date = BioImportDateFromTheFirstYear(read(text)); !date.IsEmpty())
            return {date, OwnForm};
    }
    if (const CCmnDate date = BioImportDateFromTheFirstYear(DottedDayFirst(text)); !date.IsEmpty())
        return {date, DotsDayFirst};
    if (const CCmnDate date = BioImportDateFromTheFirstYear(InColumnOrder(text)); !date.IsEmpty())
        return {date, ColumnOrder};
    if (const CCmnDate date = SpreadsheetSerialDate(text); !date.IsEmpty())
        return {date, SerialNumber};
    return {};
}

/// 12.04.2019 where the column writes 04/12/2019: dots are written day first nearly everywhere, so a dotted date is
/// read so where the column puts the month first, unless its day is no day, as in 04.25.2019.
CCmnDate CBioImportDateReader::DottedDayFirst(const QString& cell) const
{
    static const QRegularExpression kShape(R"(^\d{1,2}\.\d{1,2}\.(?:\d{2}|\d{4})$)");
    if (!m_fullest.startsWith(u'm') || !kShape.match(cell).hasMatch())
        return {};
    const QString year = cell.size() - cell.lastIndexOf(u'.') - 1 == 2 ? "yy" : "yyyy";
    return CmnMatchDatePattern(cell, "d.m." + year, ECmnCalendar::Gregorian);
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
