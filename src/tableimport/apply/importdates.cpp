#include "tableimport/apply/importdates.h"
#include "tableimport/lines/rowreader.h"
#include "tableimport/tell/datemessages.h"
#include "tableimport/words/dateformat.h"

#include "breeding/fieldids.h"
#include "foundation/dates/datetext.h"
#include "foundation/dates/dateunits.h"
#include "foundation/text/fill.h"

namespace {

int NextYear()
{
    return CmnDateYear(CCmnDate::Today()) + 1;
}

/// A date of birth that begins after next year, held by its first day rather than by its year, which each of a
/// million rows would work out.
bool BeyondNextYear(const CCmnDate& date)
{
    static const int firstDayAfter = CmnGregorianToDayNumber(1, 1, NextYear() + 1);
    return date.FirstDay() >= firstDayAfter;
}

/// The same day, month or year of the common era.
CCmnDate TakenBack(const CCmnDate& date)
{
    const SCmnCalendarDate known = CmnDateKnownComponents(date, ECmnCalendar::Gregorian);
    return CmnDateFromCalendarDate(ECmnCalendar::Gregorian, known.day, known.month,
                                   known.year - kBioImportBuddhistEraYears);
}

/// 29 February of the common era's count, of the day before a leap day of the Buddhist era.
CCmnDate LeapDayTakenBack(const CCmnDate& eve)
{
    return CmnDateFromCalendarDate(ECmnCalendar::Gregorian, 29, 2, CmnDateYear(eve) - kBioImportBuddhistEraYears);
}

CCmnDate StoredDate(const SBioImportRow& row, int fieldId)
{
    return row.record->Value(fieldId, ECmnDataType::Date).value<CCmnDate>();
}

} // namespace

CBioImportSettledDates::CBioImportSettledDates(const CBioImportCols& cols, const SBioImportFieldIds& fieldIds)
    : m_format(cols.dateformat), m_orderSwappable(BioImportDayOrderSwappable(cols.dateformat))
{
    for (int position = 0; position < cols.columns.size(); ++position) {
        const CBioImportCols::CElt& column = cols.columns[position];
        const int fieldId =
            column.kind == EBioImportColKind::DateOfBirth   ? kBioBirthField
            : column.kind == EBioImportColKind::DateOfDeath ? kBioDeathField
            : column.kind == EBioImportColKind::UserField && column.dataType == EBioImportColDataType::Date
                ? fieldIds.byColumn.value(position)
                : 0;
        if (fieldId != 0)
            m_columns.append({position, fieldId, column.kind == EBioImportColKind::DateOfBirth});
    }
}

void CBioImportSettledDates::Add(const SBioImportRow& row)
{
    static const int nextYear = NextYear();
    for (SColumn& column : m_columns) {
        const CCmnDate date = StoredDate(row, column.fieldId);
        if (date.IsEmpty())
            continue;
        ++column.dates;
        Tell(column, row, date);
        if (!BeyondNextYear(date))
            continue;
        ++column.beyondNextYear;
        const CCmnDate taken = BioImportDateFromTheFirstYear(TakenBack(date));
        column.takenBackFits = column.takenBackFits && !taken.IsEmpty() && CmnDateYear(taken) <= nextYear;
    }
}

void CBioImportSettledDates::Tell(SColumn& column, const SBioImportRow& row, const CCmnDate& date)
{
    static const int today = CCmnDate::Today().LastDay();
    const EBioImportDateForm form = row.DateForm(column.position);
    const bool leapDay = form == EBioImportDateForm::BuddhistLeapDay;
    const auto noteOrder = [&](SBioImportToldDates& swappable, const CCmnDate& kept) {
        NoteOrder(swappable, row.lineNumber, {kept, form});
    };
    const auto tellAfterToday = [&](SBioImportToldDates& dates, const CCmnDate& kept) {
        if (column.births && kept.FirstDay() > today)
            dates.Add(row.lineNumber, CmnFill("'%1'", kept.ToText(m_format)));
    };
    if (!leapDay) {
        tellAfterToday(column.afterToday, date);
        noteOrder(column.swappable, date);
    }
    if (!BeyondNextYear(date)) {
        tellAfterToday(column.afterTodayTakenBack, date);
        noteOrder(column.swappableTakenBack, date);
        return;
    }
    const CCmnDate taken = leapDay ? LeapDayTakenBack(date) : TakenBack(date);
    if (leapDay)
        column.leapDays = true;
    else
        noteOrder(column.swappableTakenBack, taken);
    const QString written = leapDay
                                ? CmnFormatDatePattern(m_format, {29, 2, CmnDateYear(date)}, ECmnCalendar::Gregorian)
                                : date.ToText(m_format);
    column.takenBack.Add(row.lineNumber, CmnFill("'%1' as %2", written, taken.ToText(m_format)));
    tellAfterToday(column.afterTodayTakenBack, taken);
}

void CBioImportSettledDates::Settle(SBioImportRow& row) const
{
    for (const SColumn& column : m_columns) {
        const CCmnDate date = StoredDate(row, column.fieldId);
        if (date.IsEmpty())
            continue;
        const bool leapDay = row.DateForm(column.position) == EBioImportDateForm::BuddhistLeapDay;
        if (leapDay && !column.TakesBack()) {
            row.record->SetValue(column.fieldId, ECmnDataType::Date, {});
            row.unconvertedColumns << column.position;
        } else if (column.TakesBack() && BeyondNextYear(date)) {
            const CCmnDate taken = leapDay ? LeapDayTakenBack(date) : TakenBack(date);
            row.record->SetValue(column.fieldId, ECmnDataType::Date, QVariant::fromValue(taken));
        }
    }
}

void CBioImportSettledDates::NoteOrder(SBioImportToldDates& swappable, int line, const SBioImportDate& read)
{
    if (!m_orderSwappable || m_dayAfterTwelfth)
        return;
    const EBioImportDayOrder order = BioImportDayOrderOf(read);
    m_dayAfterTwelfth = order == EBioImportDayOrder::Shown;
    if (order == EBioImportDayOrder::Swappable)
        swappable.Add(line, BioImportDateReadText(read.date.ToText(m_format), read.date));
}

bool CBioImportSettledDates::DayAfterTwelfth() const
{
    return m_dayAfterTwelfth ||
           std::ranges::any_of(m_columns, [](const SColumn& column) { return column.leapDays && column.TakesBack(); });
}

QStringList CBioImportSettledDates::Messages(const std::function<QString(int)>& columnName, bool order) const
{
    QStringList messages;
    for (const SColumn& column : m_columns) {
        const QString named = CmnFill("Column %1 (%2)", column.position + 1, columnName(column.position));
        const bool takesBack = column.TakesBack();
        if (takesBack && column.takenBack.count > 0)
            messages << BioImportBuddhistYearsText(named, column.takenBack);
        if (const SBioImportToldDates& after = takesBack ? column.afterTodayTakenBack : column.afterToday;
            after.count > 0)
            messages << BioImportBirthsAfterTodayText(named, after);
        if (const SBioImportToldDates& swappable = takesBack ? column.swappableTakenBack : column.swappable;
            order && swappable.count > 0 && !DayAfterTwelfth())
            messages << BioImportDateOrderUnshownText(named, CmnRemoveBrackets(m_format), swappable);
    }
    return messages;
}
