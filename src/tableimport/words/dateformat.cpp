#include "tableimport/words/dateformat.h"
#include "foundation/textfiles/csvcell.h"
#include "tableimport/words/dateforms.h"

#include "foundation/dates/date.h"
#include "foundation/dates/datetext.h"
#include "foundation/dates/dateunits.h"
#include "foundation/dates/monthnames.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"

#include <QDate>

#include <limits>

namespace {

constexpr QStringView kDateSeparators = u"/:-. ";

bool IsDigits(QStringView word)
{
    return std::ranges::all_of(word, [](QChar c) { return c.isDigit(); });
}

/// A whole or decimal number is not: every format may read it as a year, and "12.50" is a weight before it is
/// December 1950.
bool LooksLikeDate(const QString& cell)
{
    if (CmnIsDecimalText(cell))
        return false;
    qsizetype words = 0;
    bool number = false;
    const QString date = CmnWithoutTimeOfDay(cell);
    for (QStringView rest = date; !rest.isEmpty();) {
        if (kDateSeparators.contains(rest.front())) {
            rest = rest.sliced(1);
            continue;
        }
        const auto end = std::find_if_not(rest.begin(), rest.end(), [](QChar c) { return c.isLetterOrNumber(); });
        const QStringView word = rest.first(end - rest.begin());
        if (word.isEmpty() ||
            (!IsDigits(word) && CmnGregorianMonthFromName(word.toString().toUpper(), false, false) == 0))
            return false;
        number = number || IsDigits(word);
        ++words;
        rest = rest.sliced(word.size());
    }
    return words >= 2 && number;
}

constexpr int kFirstYearOfAnimals = 1500;
constexpr char kEightDigitsPattern[] = "yyyy[mm[dd]]";
constexpr qsizetype kEightDigits = 8;

} // namespace

CCmnDate BioImportDateFromTheFirstYear(const CCmnDate& date)
{
    // The year by the day that begins it, which a date's first day is held against without working out its year.
    static const int firstDay = CmnGregorianToDayNumber(1, 1, kFirstYearOfAnimals);
    return !date.IsEmpty() && date.FirstDay() >= firstDay ? date : CCmnDate();
}

CCmnDate BioImportDateOfCell(const CCmnDatePattern& pattern, const QString& cell)
{
    return BioImportDateFromTheFirstYear(pattern.Read(cell));
}

CCmnDate BioImportDayBeforeBuddhistLeapDay(const QString& cell, const std::function<CCmnDate(const QString&)>& read)
{
    for (qsizetype at = cell.indexOf(u"29"); at >= 0; at = cell.indexOf(u"29", at + 1)) {
        const CCmnDate eve = read(QString(cell).replace(at + 1, 1, u'8'));
        if (eve.IsEmpty() || !eve.IsDay())
            continue;
        // Only the Buddhist era's count explains a year after next year.
        static const int nextYear = CmnDateYear(CCmnDate::Today()) + 1;
        const SCmnCalendarDate day = CmnDateKnownComponents(eve, ECmnCalendar::Gregorian);
        if (day.day == 28 && day.month == 2 && day.year > nextYear && !QDate::isLeapYear(day.year) &&
            QDate::isLeapYear(day.year - kBioImportBuddhistEraYears))
            return eve;
    }
    return {};
}

CCmnDate BioImportAnimalDate(const CCmnDatePattern& pattern, const QString& cell)
{
    const CCmnDate date = BioImportDateOfCell(pattern, cell);
    // Asked once: a session that runs into the next year still takes no later births than that year's.
    static const int dayAfter = CmnGregorianToDayNumber(1, 1, CmnDateYear(CCmnDate::Today()) + 2);
    return !date.IsEmpty() && date.FirstDay() < dayAfter ? date : CCmnDate();
}

namespace {

/// As BioImportAnimalDate, also where the year is counted in the Buddhist era, 543 ahead of the common era, which the
/// import takes back where a column's dates count so: the format is weighed by the dates that it reads.
bool IsDateOfEitherEra(const CCmnDatePattern& pattern, const QString& cell)
{
    if (!BioImportAnimalDate(pattern, cell).IsEmpty())
        return true;
    static const int nextYear = CmnDateYear(CCmnDate::Today()) + 1;
    CCmnDate date = BioImportDateOfCell(pattern, cell);
    if (date.IsEmpty())
        date = BioImportDayBeforeBuddhistLeapDay(
            cell, [&](const QString& text) { return BioImportDateOfCell(pattern, text); });
    return !date.IsEmpty() && CmnDateYear(date) - kBioImportBuddhistEraYears <= nextYear;
}

} // namespace

bool BioImportDayOrderSwappable(const QString& format)
{
    const QString pattern = CmnRemoveBrackets(format);
    // Dots are written day first nearly everywhere; a table whose dots put the month first shows it by its days.
    const bool dotsDayFirst = pattern.startsWith(u'd') && pattern.contains(u'.');
    return !pattern.startsWith(u'y') && !pattern.contains(u"mmm") && pattern.contains(u'd') && !dotsDayFirst;
}

EBioImportDayOrder BioImportDayOrderOf(const CCmnDate& date)
{
    constexpr int kMonths = 12;
    if (!date.IsDay())
        return EBioImportDayOrder::NotADay;
    const SCmnCalendarDate day = CmnDateKnownComponents(date, ECmnCalendar::Gregorian);
    return day.day > kMonths      ? EBioImportDayOrder::Shown
           : day.day != day.month ? EBioImportDayOrder::Swappable
                                  : EBioImportDayOrder::Same;
}

EBioImportDayOrder BioImportDayOrderOf(const SBioImportDate& read)
{
    return BioImportFormShowsDayOrder(read.form) ? BioImportDayOrderOf(read.date) : EBioImportDayOrder::NotADay;
}

QString BioImportDateReadText(const QString& written, const CCmnDate& date)
{
    return CmnFill("'%1' as %2", written, date.ToText("d mmmm yyyy"));
}

QString SBioImportDateFormat::Note() const
{
    QStringList lines;
    if (unread > 0) {
        const QString which = unread == 1
                                  ? CmnFill("1 of them, '%1',", firstUnread)
                                  : CmnFill("%1 of them, the first '%2',", CmnThousandsText64(unread), firstUnread);
        lines << CmnFill(
            "No offered date format reads every date in the file: %1 cannot be read as %2 and will be left out.", which,
            CmnRemoveBrackets(pattern));
    }
    if (swappable > 0) {
        lines << CmnFill(swappable == 1 ? "No date has a day after the 12th to show whether the day or the month comes "
                                          "first, so the dates will be read in the date format %1: 1 of them names "
                                          "another day the other way round, %3."
                                        : "No date has a day after the 12th to show whether the day or the month comes "
                                          "first, so the dates will be read in the date format %1: %2 of them name "
                                          "other days the other way round, such as %3.",
                         CmnRemoveBrackets(pattern), CmnThousandsText64(swappable), firstSwappable);
    }
    return lines.join(u' ');
}

CBioImportDateCells::CBioImportDateCells(const QList<CBioImportCols::CElt>& columns) : m_positions(QList<qsizetype>())
{
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns[i].dataType == EBioImportColDataType::Date)
            m_positions->append(i);
    }
}

void CBioImportDateCells::Add(const QStringList& row)
{
    const auto add = [this](const QString& text) {
        QString cleaned;
        const QString& cell = CmnCSVCellText(text, cleaned);
        if (const auto found = m_indexes.constFind(cell); found != m_indexes.cend()) {
            ++m_cells[*found].count;
        } else if (!cell.isEmpty() && LooksLikeDate(cell)) {
            m_indexes.insert(cell, m_cells.size());
            m_cells.append({cell, 1});
        }
    };
    if (!m_positions) {
        std::ranges::for_each(row, add);
        return;
    }
    for (const qsizetype position : std::as_const(*m_positions)) {
        if (position < row.size()) {
            add(row[position]);
            AddToColumnOfDates(row[position]);
        }
    }
}

void CBioImportDateCells::AddToColumnOfDates(const QString& text)
{
    static const CCmnDatePattern eightDigits(kEightDigitsPattern);
    QString cleaned;
    const QString& cell = CmnCSVCellText(text, cleaned);
    if (cell.size() == kEightDigits && IsDigits(cell) && !BioImportAnimalDate(eightDigits, cell).IsEmpty())
        ++m_eightDigitDates;
    else if (!cell.isEmpty())
        m_otherCellsInColumnsOfDates = true;
}

qint64 CBioImportDateCells::Unread(const QString& pattern, qint64 enough) const
{
    const CCmnDatePattern dates(pattern);
    qint64 unread = 0;
    for (auto cell = m_cells.cbegin(); cell != m_cells.cend() && unread < enough; ++cell) {
        if (!IsDateOfEitherEra(dates, cell->text))
            unread += cell->count;
    }
    return unread;
}

SBioImportDateFormat CBioImportDateCells::Format(const QString& preferred) const
{
    if (m_eightDigitDates > 0 && !m_otherCellsInColumnsOfDates)
        return {kEightDigitsPattern};
    const QStringList patterns = QStringList(preferred) + CCmnDate::InputFormats();
    // Weighing the likeliest format first lets every other stop at the first cells that show it cannot do better.
    qsizetype best = LikeliestFormat(patterns);
    qint64 bestUnread = Unread(patterns[best], std::numeric_limits<qint64>::max());
    for (qsizetype i = 0; i < patterns.size(); ++i) {
        // Of two formats that leave as many unread, the earlier wins.
        const qint64 enough = i < best ? bestUnread + 1 : bestUnread;
        if (i == best || enough == 0)
            continue;
        if (const qint64 unread = Unread(patterns[i], enough); unread < enough) {
            best = i;
            bestUnread = unread;
        }
    }
    // Counted as the import reads them, which keeps a date of a later year too, and one in a form of its own.
    SBioImportDateFormat result{patterns[best]};
    const CBioImportDateReader dates(result.pattern);
    for (const SCell& cell : m_cells) {
        if (!dates.Read(cell.text).date.IsEmpty())
            continue;
        if (result.unread == 0)
            result.firstUnread = cell.text;
        result.unread += cell.count;
    }
    CountSwappable(result, dates);
    return result;
}

void CBioImportDateCells::CountSwappable(SBioImportDateFormat& format, const CBioImportDateReader& dates) const
{
    // Every cell is looked at only where the columns of dates are not known, and may hold ear notches such as 12-3.
    if (!m_positions || !BioImportDayOrderSwappable(format.pattern))
        return;
    for (const SCell& cell : m_cells) {
        const SBioImportDate read = dates.Read(cell.text);
        const CCmnDate& date = read.date;
        switch (BioImportDayOrderOf(read)) {
        case EBioImportDayOrder::Shown: format.swappable = 0; return;
        case EBioImportDayOrder::Swappable:
            if (format.swappable == 0)
                format.firstSwappable = BioImportDateReadText(cell.text, date);
            format.swappable += cell.count;
            break;
        case EBioImportDayOrder::NotADay:
        case EBioImportDayOrder::Same: break;
        }
    }
}

qsizetype CBioImportDateCells::LikeliestFormat(const QStringList& patterns) const
{
    constexpr qsizetype kFirstCells = 64;
    const auto first = m_cells.first(std::min(kFirstCells, m_cells.size()));
    qsizetype likeliest = 0;
    qsizetype mostRead = -1;
    for (qsizetype i = 0; i < patterns.size(); ++i) {
        const CCmnDatePattern dates(patterns[i]);
        const auto read =
            std::ranges::count_if(first, [&](const SCell& cell) { return IsDateOfEitherEra(dates, cell.text); });
        if (read > mostRead) {
            likeliest = i;
            mostRead = read;
        }
    }
    return likeliest;
}
