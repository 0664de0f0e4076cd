#pragma once
// The texts on what the import makes of the lines and the rows before it links them, as the import and the Columns
// page tell them.

#include "foundation/text/fill.h"

#include <QList>
#include <QString>
#include <QStringList>

struct SBioImportLinesAside;
struct SBioImportLitterFills;
struct SBioImportRepeatedIds;

/// `one` where there is one line, `many` else: %1 is the number of lines, %2 the first of them, %3 on the details.
/// Empty for no lines.
template<class... Details>
QString BioImportCountedLinesText(const QList<int>& lines, const QString& one, const QString& many,
                                  const Details&... details)
{
    if (lines.isEmpty())
        return {};
    return CmnFill(lines.size() == 1 ? one : many, lines.size(), lines.first(), details...);
}

/// "Line 224 has a cell whose text in quotes begins or ends with spaces or line breaks, …", or counted for more lines.
QString BioImportStrippedInsideQuotesText(const QList<int>& lines);
/// "The lines from line 303 on, headed 'Row Labels, Count of ID', name no column of the pedigree, …"; else empty.
QString BioImportEndOfRowsText(const SBioImportLinesAside& aside);
/// "Line 4 begins with "#", but other rows name it as a parent, so it was read as a row.", or counted.
QString BioImportCommentRowsText(const QList<int>& lines, QChar comment);
/// Of the comment lines, those not read as rows: "Line 3 begins with "#" and was skipped as a comment.", or counted.
QString BioImportCommentLinesText(const SBioImportLinesAside& aside, const QList<int>& readAsRows);
/// "The dog of line 562 has no ID and is ignored.", or counted.
QString BioImportRowsWithoutIdText(const QList<int>& lines);
/// "The dog of line 540 has a duplicate ID (AB1300), which a row above it has, and is ignored.", or counted.
QString BioImportRepeatedIdsText(const SBioImportRepeatedIds& repeated);
/// Of the rows filled from their litter's first row, by a column or by their IDs, and those left without.
QStringList BioImportLitterTexts(const SBioImportLitterFills& fills);
