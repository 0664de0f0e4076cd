#pragma once
// The dates of an import once its rows are read: years of the Buddhist era taken back, later births told.

#include "tableimport/decide/record/columns.h"
#include "tableimport/tell/datemessages.h"

#include <QStringList>

#include <functional>

struct SBioImportFieldIds;
struct SBioImportRow;

/// The dates that the rows of an import stored, once every row is read. A column whose dates count the years of the
/// Buddhist era, 543 ahead of the common era, has them taken back, its leap days too, which the rows hold as the day
/// before; in another column such a leap day is no date, as its row tells. Births after the day of the import stay as
/// the file writes them. Where no date has a day after the 12th, the file does not show whether the day or the month
/// comes first, and the dates that name another day the other way round are told. All three are told, from the rows as
/// they were read, so that the Columns page tells them alike.
class CBioImportSettledDates
{
public:
    CBioImportSettledDates(const CBioImportCols& cols, const SBioImportFieldIds& fieldIds);

    /// Each row once, before Settle.
    void Add(const SBioImportRow& row);
    /// Each row once more, after every Add, before the row's cells that were not converted are told.
    void Settle(SBioImportRow& row) const;
    /// Each column named as `columnName` names it by its position. Without `order`, the dates that do not show the
    /// order of the day and the month are not told, as the Columns page tells them with the date format.
    QStringList Messages(const std::function<QString(int)>& columnName, bool order = true) const;

private:
    struct SColumn
    {
        bool TakesBack() const { return takenBackFits && 2 * beyondNextYear > dates; }

        int position = 0;
        int fieldId = 0;
        bool births = false;
        qint64 dates = 0;
        qint64 beyondNextYear = 0;               ///< Of those, where they count the common era.
        bool takenBackFits = true;               ///< Each of those, 543 years earlier, lies from 1500 to next year.
        SBioImportToldDates takenBack;           ///< The first as it was read and as it was taken.
        SBioImportToldDates afterTodayTakenBack; ///< Of the births, where the column's years are taken back.
        SBioImportToldDates afterToday;          ///< Where they are not.
        /// Day dates whose day and month, both 12 at most, differ, where the years are taken back or not.
        SBioImportToldDates swappableTakenBack;
        SBioImportToldDates swappable;
        bool leapDays = false; ///< Of the Buddhist era: taken back, each shows the day after the 12th.
    };

    /// Whether the column's years are taken back is known once every row is read: the dates are told both ways.
    void Tell(SColumn& column, const SBioImportRow& row, const CCmnDate& date);
    /// Notes a day date that does or does not show whether the format's day or month comes first, as the Columns page
    /// notes its cells (BioImportDayOrderOf).
    void NoteOrder(SBioImportToldDates& swappable, int line, const SBioImportDate& read);
    bool DayAfterTwelfth() const;

    const QString m_format; ///< Of the column set, in which the dates are told.
    /// The format writes the day and the month as numbers before the year, in an order that a table may swap.
    const bool m_orderSwappable;
    bool m_dayAfterTwelfth = false; ///< Some date of any column but a leap day shows the format's order.
    QList<SColumn> m_columns;
};
