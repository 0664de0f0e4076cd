#pragma once
// The record of columns that the user changed under Customize, as the import will take the table's rows under them.

#include "tableimport/decide/record/datenotes.h"
#include "tableimport/decide/record/record.h"

/// What one reading of a table's rows gives under columns that can be imported.
struct SBioImportColumnsReading
{
    /// The rows taken and linked; none where the rows are more than the reading holds.
    std::optional<SBioImportRowsLinked> rowsLinked;
    std::optional<CBioImportDateNotes> dates;
    QList<SBioImportFieldLook> fieldLooks;
    std::optional<qsizetype> loneSexTicks;
};

/// Reads the rows of the table once under the columns, which can be imported, with the lines that hold no animal
/// for them and what the reading of the table found beside its rows; the headers tell the fields' looks. Nothing
/// where the reading was cancelled.
std::optional<SBioImportColumnsReading>
BioImportReadRowsOfColumns(const SBioImportTable& table, const CBioImportCols& cols, const QStringList& headers,
                           const SBioImportSkippedLines& skipped, const SBioImportLinesAside& aside, QWidget* window);

/// The record of columns other than those of `found`, automatic's record of the whole table, for which they must be
/// valid: the lines that hold no animal for them, the rows taken and linked, the dates' notes, the fields' looks and
/// the rows that ticks give no sex, made by the functions that made `found`, with its table, header and lines aside.
/// What explains only automatic's choices, such as what the surveys chose, is not in it. Nothing where a reading was
/// cancelled or there is no table to read.
std::optional<SBioImportDecision> BioImportRecordOfColumns(const SBioImportDecision& found,
                                                           const SBioImportTable& table, const CBioImportCols& cols,
                                                           QWidget* window);
