#include "tableimport/apply/importdates.h"
#include "tableimport/lines/rowreader.h"
#include "tableimport/words/dateformat.h"

#include "breeding/fieldids.h"
#include "foundation/dates/datetext.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"

namespace {

int NextYear()
{
    return CmnDateYear(CCmnDate::Today()) + 1;
}

/// The same day, month or year of the common era.
CCmnDate TakenBack(const CCmnDate& date)
{
    const SCmnCalendarDate known = CmnDateKnownComponents(date, ECmnCalendar::Gregorian);
    return CmnDateFromCalendarDate(ECmnCalendar::Gregorian, known.day, known.month,
                                   known.year - kBioImportBuddhistEraYears);
}

CCmnDate StoredDate(const SBioImportRow& row, int fieldId)
{
    return row.record->Value(fieldId, ECmnDataType::Date).value<CCmnDate>();
}

} // namespace

std::pair<const char*, const char*> BioImportDatesInFormTexts(EBioImportDateForm form)
{
    switch (form) {
    case EBioImportDateForm::OwnForm:
        return {"Column %1 (%2), 1 date is written otherwise than %4, and was read as it is written: '%5' (line %6)",
                "Column %1 (%2), %3 dates are written otherwise than %4, and were read as they are written, such as "
                "'%5' (first on line %6)"};
    case EBioImportDateForm::ColumnOrder:
        return {"Column %1 (%2), 1 date written with other separators or two digits of the year was read in the order "
                "of %4: '%5' (line %6)",
                "Column %1 (%2), %3 dates written with other separators or two digits of the year were read in the "
                "order of %4, such as '%5' (first on line %6)"};
    case EBioImportDateForm::Approximate:
        return {"Column %1 (%2), 1 date is marked as approximate, and was read as the date it names: '%5' (line %6)",
                "Column %1 (%2), %3 dates are marked as approximate, and were read as the dates they name, such as "
                "'%5' (first on line %6)"};
    case EBioImportDateForm::SerialNumber:
        return {"Column %1 (%2), 1 date is written as a spreadsheet's serial number of days since 30 December 1899, "
                "and was read so: '%5' (line %6)",
                "Column %1 (%2), %3 dates are written as a spreadsheet's serial numbers of days since 30 December "
                "1899, and were read so, such as '%5' (first on line %6)"};
    case EBioImportDateForm::WithParts:
        return {"Column %1 (%2), 1 year was read with the day and the month that its row writes in the columns of "
                "days and months: '%5' (line %6)",
                "Column %1 (%2), %3 years were read with the days and the months that their rows write in the columns "
                "of days and months, such as '%5' (first on line %6)"};
    case EBioImportDateForm::Column: break;
    }
    return {};
}

CBioImportSettledDates::CBioImportSettledDates(const CBioImportCols& cols, const SBioImportFieldIds& fieldIds)
    : m_format(cols.dateformat)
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
        if (CmnDateYear(date) <= nextYear)
            continue;
        ++column.beyondNextYear;
        const CCmnDate taken = BioImportDateFromTheFirstYear(TakenBack(date));
        column.takenBackFits = column.takenBackFits && !taken.IsEmpty() && CmnDateYear(taken) <= nextYear;
    }
}

void CBioImportSettledDates::Settle(SBioImportRow& row)
{
    static const int nextYear = NextYear();
    static const int today = CCmnDate::Today().LastDay();
    for (SColumn& column : m_columns) {
        CCmnDate date = StoredDate(row, column.fieldId);
        if (date.IsEmpty())
            continue;
        if (column.TakesBack() && CmnDateYear(date) > nextYear) {
            const CCmnDate taken = TakenBack(date);
            column.takenBack.Add(row.lineNumber, CmnFill("'%1' as %2", date.ToText(m_format), taken.ToText(m_format)));
            row.record->SetValue(column.fieldId, ECmnDataType::Date, QVariant::fromValue(taken));
            date = taken;
        }
        if (column.births && date.FirstDay() > today)
            column.afterToday.Add(row.lineNumber, CmnFill("'%1'", date.ToText(m_format)));
    }
}

void CBioImportSettledDates::STold::Add(int line, const QString& text)
{
    if (count++ == 0) {
        firstLine = line;
        first = text;
    }
}

QStringList CBioImportSettledDates::Messages(const std::function<QString(int)>& columnName) const
{
    // %1 is the column's number, %2 its name, %3 the count, %4 the first and %5 its line.
    QStringList messages;
    const auto tell = [&](const SColumn& column, const STold& told, const char* one, const char* many) {
        if (told.count > 0)
            messages << CmnFill(told.count == 1 ? one : many, column.position + 1, columnName(column.position),
                                CmnThousandsText64(told.count), told.first, told.firstLine);
    };
    for (const SColumn& column : m_columns) {
        tell(column, column.takenBack,
             "Column %1 (%2), 1 date counts its year in the Buddhist era, 543 years ahead of the common era, and was "
             "taken back: %4 (line %5)",
             "Column %1 (%2), %3 dates count their years in the Buddhist era, 543 years ahead of the common era, and "
             "were taken back, such as %4 (first on line %5)");
        tell(column, column.afterToday,
             "Column %1 (%2), 1 birth is after today, the day of the import: %4 (line %5). It was kept as the file "
             "writes it.",
             "Column %1 (%2), %3 births are after today, the day of the import, such as %4 (first on line %5). They "
             "were kept as the file writes them.");
    }
    return messages;
}
