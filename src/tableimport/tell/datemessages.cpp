#include "tableimport/tell/datemessages.h"

#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"

namespace {

/// %1 is the column, %2 the count, %3 the first and %4 its line.
QString Told(const QString& column, const SBioImportToldDates& dates, const char* one, const char* many)
{
    return CmnFill(dates.count == 1 ? one : many, column, CmnThousandsText64(dates.count), dates.first,
                   dates.firstLine);
}

} // namespace

void SBioImportToldDates::Add(int line, const QString& text)
{
    if (count++ == 0) {
        firstLine = line;
        first = text;
    }
}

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
    case EBioImportDateForm::DotsDayFirst:
        return {"Column %1 (%2), 1 date written with dots was read day first, as dots are written, rather than in the "
                "order of %4: '%5' (line %6)",
                "Column %1 (%2), %3 dates written with dots were read day first, as dots are written, rather than in "
                "the order of %4, such as '%5' (first on line %6)"};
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
    case EBioImportDateForm::Column:
    case EBioImportDateForm::BuddhistLeapDay: break;
    }
    return {};
}

QString BioImportBuddhistYearsText(const QString& column, const SBioImportToldDates& dates)
{
    return Told(column, dates,
                "%1, 1 date counts its year in the Buddhist era, 543 years ahead of the common era, and was taken "
                "back: %3 (line %4)",
                "%1, %2 dates count their years in the Buddhist era, 543 years ahead of the common era, and were taken "
                "back, such as %3 (first on line %4)");
}

QString BioImportBirthsAfterTodayText(const QString& column, const SBioImportToldDates& dates)
{
    return Told(column, dates,
                "%1, 1 birth is after today, the day of the import: %3 (line %4). It was kept as the file writes it.",
                "%1, %2 births are after today, the day of the import, such as %3 (first on line %4). They were kept "
                "as the file writes them.");
}

QString BioImportDateOrderUnshownText(const QString& column, const QString& format, const SBioImportToldDates& dates)
{
    return CmnFill(
        dates.count == 1
            ? "%1, no date has a day after the 12th to show whether the day or the month comes first, so the dates "
              "were read as %2; 1 of them names another day the other way round: %4 (line %5)"
            : "%1, no date has a day after the 12th to show whether the day or the month comes first, so the dates "
              "were read as %2; %3 of them name other days the other way round, such as %4 (first on line %5)",
        column, format, CmnThousandsText64(dates.count), dates.first, dates.firstLine);
}
