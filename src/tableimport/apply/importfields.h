#pragma once
// The user fields that an imported table adds to the register, and the input ID and line number fields.

#include "register/fields/fieldssettings.h"
#include "tableimport/lines/rowreader.h"

class CBioReg;

/// The field definitions for an imported table.
struct SBioImportFields
{
    CCmnRegFieldsSettings settings;
    SBioImportFieldIds ids;
    int discardedColumns = 0; ///< Those for which there was no room.
    /// The positions of the columns whose labels are longer than a data file holds in one text, and were cut.
    QList<int> cutLabels;
};

/// Adds to the register's initial fields a user field for each column of a valid set that asks for one, and the fields
/// for the input ID and the line number. Room is kept for those two.
SBioImportFields BioCreateImportFields(const CBioReg& reg, const CBioImportCols& cols, const CCmnRegUsageMask& usage,
                                       int maxUserFields);

/// Tells the user of the columns whose labels were cut to name their fields.
QStringList BioCutLabelsMessages(const CBioImportCols& cols, const QList<int>& positions);

/// Tells the user that this many columns were discarded. The note may be empty.
QString BioDiscardedColumnsMessage(int count, const QString& note);
