#pragma once
// The account of the columns: what each became, and why a field whose cells read as a pedigree column was not taken.

#include "tableimport/decide/record/columns.h"
#include "tableimport/decide/record/fieldlooks.h"

#include <QStringList>

/// Of each column, what it became, in the columns' order: "The columns were read as: 'ID' as the Dog ID and 'Born' as
/// the Date of Birth; 'Colour' kept as a field; 'Notes' left out." The headers name the columns; empty cells at the
/// end of every line, beyond the headers, are no columns of the table.
QString BioImportColumnsAccount(const CBioImportCols& cols, const QStringList& headers);

/// Of each column kept as a field that nearly all of its cells show to be a pedigree column, why it was not taken:
/// "'Hatch Date' stays a field, though 98 of its 100 filled cells are dates: its heading names no birth, so it gives
/// no births." The same texts stand on the Columns page before the import and in the messages after it.
QStringList BioImportFieldLookTexts(const QList<SBioImportFieldLook>& looks, const CBioImportCols& cols,
                                    const QStringList& headers);
