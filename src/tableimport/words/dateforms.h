#pragma once
// Reads the cells of a column of dates, in the column's format or a form that reads one way only.

#include "foundation/dates/datetext.h"

/// How a cell of dates was read.
enum class EBioImportDateForm : quint8 {
    Column,       ///< In the column's date format.
    OwnForm,      ///< In a form that can be read only one way: the year first, a month's name, or the year, month and
                  ///< day marks of East Asia, with a Japanese era's year too.
    ColumnOrder,  ///< In the order of the column's format, with other separators or two digits of the year.
    DotsDayFirst, ///< With dots, day first as dots are written, where the column's format puts the month first.
    Approximate,  ///< A date that is only guessed at, such as ~2014 or 1998?, as the date it names.
    SerialNumber, ///< As a spreadsheet counts its days, 43536 for 12 March 2019.
    WithParts,    ///< A year, with the day and the month that the row writes in columns of their own.
    BuddhistLeapDay, ///< 29 February of a year that counts the Buddhist era, held as the 28th until the column's
                     ///< years are known to count so.
};

struct SBioImportDate
{
    CCmnDate date;
    EBioImportDateForm form = EBioImportDateForm::Column;
};

/// A date read in the form is written in the numbers of its column's format, in the format's order of the day and the
/// month, which it may show; one of a form of its own, a serial number or a guess shows nothing of that order.
bool BioImportFormShowsDayOrder(EBioImportDateForm form);

/// Where the cell is a date of a Japanese era that falls outside the era's days, as 令和元年4月30日 does, when and how
/// the era began or ended, as "令和 began on 2019-05-01"; else empty.
QString BioImportDateOutsideItsEra(const QString& cell);

/// Reads the cells of a column of dates as the import stores them. A cell that the column's format does not read is
/// read in a form that cannot be taken two ways, such as 2019-04-03 among 03.04.2019, 3 May 1990 or 2005年1月6日;
/// one that could be, such as 03-01-90, follows the order of day and month of the column's format. A whole number
/// of five digits is a spreadsheet's count of days, and a date marked as guessed at, c. 1998, is the date it names.
class CBioImportDateReader
{
public:
    explicit CBioImportDateReader(const QString& pattern);

    /// Empty where no form reads it with a year from 1500 on, nor as a leap day of the Buddhist era.
    SBioImportDate Read(const QString& cell) const;

private:
    /// As Read, but for a date that is guessed at.
    SBioImportDate ReadExactly(const QString& cell) const;
    CCmnDate DottedDayFirst(const QString& cell) const;
    CCmnDate InColumnOrder(const QString& cell) const;

    CCmnDatePattern m_pattern;
    QString m_fullest; ///< The pattern's fullest expansion, such as dd/mm/yyyy.
};
