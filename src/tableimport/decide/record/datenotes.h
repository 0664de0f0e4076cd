#pragma once
// What the import will tell of the dates of a table, from its rows read as the import reads them.

#include "tableimport/apply/importdates.h"
#include "tableimport/tell/dateaccount.h"

#include <optional>

/// The two read the same dates of each row, in the same format; so do two that read none.
bool BioImportReadsDatesAlike(const CBioImportCols& one, const CBioImportCols& other);

/// Reads the dates of each row with the import's own row reader and counts them in the import's own accounts, so that
/// the Columns page tells before Finish what the messages tell after it: the dates read in other forms, those left
/// out as outside their era, the years taken back from the Buddhist era and the births after today.
class CBioImportDateNotes
{
public:
    /// `dump` as the row reader takes it.
    CBioImportDateNotes(const CBioImportCols& cols, bool dump);

    void Add(const QStringList& row, int line);
    /// The cols' dates are those that were read.
    bool ReadAs(const CBioImportCols& cols) const;
    /// In the order of the import's messages; the order of the day and the month only with `order`, where no date
    /// format's note gives it.
    QStringList Notes(bool order = false) const;

private:
    QString ColumnName(int position) const;

    const CBioImportCols m_cols;
    const SBioImportFieldIds m_fieldIds;               ///< Of the columns of dates alone.
    const std::optional<CBioImportRowReader> m_reader; ///< None without IDs, which no import reads, or dates.
    CBioImportDateAccount m_account;
    CBioImportSettledDates m_settled;
};
