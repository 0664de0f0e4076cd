#pragma once
// The notes above the columns on the Columns page, on what automatic found in the table.

#include <QStringList>

struct SBioImportDecision;

/// The lines that the Columns page shows above the columns on what automatic found in the table: that its reading was
/// cancelled, what the surveys of the whole table chose, the dates that the date format does not read, and those that
/// the import reads in other forms, takes back, keeps after today or leaves out, the rows that it ignores, and the
/// lines that hold no animal. Empty lines are left out.
QStringList BioImportDecisionNotes(const SBioImportDecision& decision);
