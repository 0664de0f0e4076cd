#pragma once
// The format of a column of dates, and a cell read as an animal's date under it.

#include "tableimport/decide/record/columns.h"

#include <QHash>

#include <functional>

#include <optional>

class CCmnDate;
class CCmnDatePattern;
class CBioImportDateReader;
struct SBioImportDate;

/// How far the Buddhist era, in which some tables count their years, is ahead of the common era.
constexpr int kBioImportBuddhistEraYears = 543;

/// The date, or empty where it begins before 1500. The floor tells a tag or an ear notch, such as 08-0001 or 12-3,
/// from a birth in the year 1 or 3; a historical studbook's foalings of the 1700s are dates.
CCmnDate BioImportDateFromTheFirstYear(const CCmnDate& date);

/// The cell read under the pattern alone, with a year from 1500 on (two digits always give one).
CCmnDate BioImportDateOfCell(const CCmnDatePattern& pattern, const QString& cell);

/// Where the cell writes 29 February of a year after next year that counts the Buddhist era, 2563 for 2020, which the
/// common era's count makes no leap year: the 28th of that February as `read` takes the cell with its 29 written as
/// 28; else empty.
CCmnDate BioImportDayBeforeBuddhistLeapDay(const QString& cell, const std::function<CCmnDate(const QString&)>& read);

/// The cell read as the date of an animal, by which the cells' deduction tells dates from other cells: as
/// BioImportDateOfCell, and with a year no later than next year.
CCmnDate BioImportAnimalDate(const CCmnDatePattern& pattern, const QString& cell);

/// The format writes the day and the month as numbers before the year, in an order that a table may swap:
/// "[[dd/]mm/]yyyy" or "[mm/[dd/]]yyyy", but not "[[dd.]mm.]yyyy", as dots are written day first.
bool BioImportDayOrderSwappable(const QString& format);

/// What a date read in such a format shows of the order of its day and month.
enum class EBioImportDayOrder : quint8 {
    NotADay,   ///< A month or a year.
    Shown,     ///< A day after the 12th.
    Swappable, ///< A day and a month, both 12 at most, that differ: another day the other way round.
    Same,      ///< A day that is its month's number.
};
EBioImportDayOrder BioImportDayOrderOf(const CCmnDate& date);
/// The same of a cell as the column's reader read it: one written in a form that shows nothing of the order, such as
/// a serial number or 2019-04-25, is NotADay (BioImportFormShowsDayOrder).
EBioImportDayOrder BioImportDayOrderOf(const SBioImportDate& read);

/// A date as written and as read: "'05/06/2019' as 5 June 2019".
QString BioImportDateReadText(const QString& written, const CCmnDate& date);

/// The date format in which a table is read, and the dates of the table that it does not read.
struct SBioImportDateFormat
{
    /// The lines for the Columns page on the dates that are not read, and on an order of the day and the month that
    /// no date shows; else empty.
    QString Note() const;

    QString pattern;
    qint64 unread = 0;   ///< Cells that look like dates and that the import does not read in the pattern.
    QString firstUnread; ///< The first of them in the table.
    /// Where no date shows the order of the day and the month, the dates that are other days the other way round.
    qint64 swappable = 0;
    QString firstSwappable; ///< The first of them, as BioImportDateReadText gives it.
};

/// Gathers the cells of a table that look like dates: two or more numbers and month names between the separators of
/// the offered date formats, a number among them. Of the preferred format and the offered ones, the table is read in
/// the first that reads the most of them, each counted as often as the table holds it.
class CBioImportDateCells
{
public:
    /// Looks at every cell.
    CBioImportDateCells() = default;
    /// Looks only at the cells of the columns of dates.
    explicit CBioImportDateCells(const QList<CBioImportCols::CElt>& columns);

    void Add(const QStringList& row);
    bool IsEmpty() const { return m_cells.isEmpty() && m_eightDigitDates == 0; }
    /// Where every filled cell of the columns of dates is a date of eight digits, 19950119, as databases write them:
    /// the format of those.
    SBioImportDateFormat Format(const QString& preferred) const;

private:
    struct SCell
    {
        QString text;
        qint64 count = 0;
    };

    /// Of the cells in the order in which the table first holds them, those that the pattern does not read, counted
    /// until they reach `enough`.
    qint64 Unread(const QString& pattern, qint64 enough) const;
    /// The first of the patterns that reads the most of the first cells.
    qsizetype LikeliestFormat(const QStringList& patterns) const;
    /// Of the columns of dates, where no date shows whether the day or the month comes first, those that the other
    /// order reads as other days.
    void CountSwappable(SBioImportDateFormat& format, const CBioImportDateReader& dates) const;

    /// In the columns of dates: the cells that are dates of eight digits, and whether any other is filled.
    void AddToColumnOfDates(const QString& cell);

    std::optional<QList<qsizetype>> m_positions;
    qint64 m_eightDigitDates = 0;
    bool m_otherCellsInColumnsOfDates = false;
    QHash<QString, qsizetype> m_indexes; ///< Into m_cells.
    QList<SCell> m_cells;
};
