#pragma once
// The messages on how the parent cells resolved: by name, by more than a row's ID, to no parent.

#include <QString>
#include <QStringList>

class CBioImportCols;
struct SBioImportParentLinks;

/// The parents given by name alone, the names of several rows or of the row itself, and the namesakes of their own
/// rows; empty where there are none.
QStringList BioImportParentsByNameTexts(const SBioImportParentLinks& links);
/// The cells taken for a row by their slips, by the row's ID beside a name or after a title, and those that name two.
QStringList BioImportWrittenOtherwiseTexts(const SBioImportParentLinks& links);
/// The codes for unknown parents and spreadsheets' errors; empty where there are none.
QString BioImportUnknownParentWordsText(const SBioImportParentLinks& links);
/// All of those, and the parents without rows, as the Columns page tells them before the import.
QStringList BioImportParentLinksNotes(const SBioImportParentLinks& links, const CBioImportCols& cols,
                                      const QStringList& headers);
