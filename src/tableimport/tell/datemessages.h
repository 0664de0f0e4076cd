#pragma once
// The messages after the import on the dates that it read otherwise than the column's format, or took back or kept.

#include "tableimport/words/dateforms.h"

#include <QString>

#include <utility>

/// Dates of a column told in one message: how many, and the first with its line.
struct SBioImportToldDates
{
    void Add(int line, const QString& text);

    qint64 count = 0;
    int firstLine = 0;
    QString first;
};

/// The message on the dates of a column written in a form other than its format: the text for one date and that for
/// more, with %1 the column's number, %2 its name, %3 the count, %4 the format, %5 the first date and %6 its line.
std::pair<const char*, const char*> BioImportDatesInFormTexts(EBioImportDateForm form);

// These take the column as "Column 4 (Date of Birth)" and dates that count at least one.

/// The years of the Buddhist era that were taken back; the first as "'2560' as 2017".
QString BioImportBuddhistYearsText(const QString& column, const SBioImportToldDates& dates);
/// The births after the day of the import, which were kept.
QString BioImportBirthsAfterTodayText(const QString& column, const SBioImportToldDates& dates);
/// The dates read in the order of `format`, which no date with a day after the 12th showed, and of which these name
/// another day the other way round; the first as "'05/06/2019' as 5 June 2019".
QString BioImportDateOrderUnshownText(const QString& column, const QString& format, const SBioImportToldDates& dates);
