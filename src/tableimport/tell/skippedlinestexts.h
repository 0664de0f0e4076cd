#pragma once
// The texts on the lines that read as rows of the table but hold no animal, as the import and the Columns page tell
// them.

#include <QList>
#include <QString>
#include <QStringList>

struct SBioImportLoneLine;
struct SBioImportSkippedLines;

/// "Line 402 after the animals holds no name, sex or date of birth and looks like a total, so it was skipped.", or
/// counted for more lines; empty for none.
QString BioImportTotalsLinesText(const QList<int>& lines);
/// "12 lines such as 'Litter 2019:' on line 41 hold no animal and were skipped."; empty for none.
QString BioImportLoneLinesMessage(const QList<SBioImportLoneLine>& lines);
/// Of each kind of line skipped, in the order the import tells them; empty lines left out.
QStringList BioImportSkippedLinesTexts(const SBioImportSkippedLines& skipped);
