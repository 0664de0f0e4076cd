#include "tableimport/tell/skippedlinestexts.h"

#include "tableimport/lines/skippedlines.h"
#include "tableimport/tell/rowstakentexts.h"

QString BioImportTotalsLinesText(const QList<int>& lines)
{
    return BioImportCountedLinesText(lines,
                                     "Line %2 after the animals holds no name, sex or date of birth and looks like a "
                                     "total, so it was skipped.",
                                     "%1 lines after the animals hold no name, sex or date of birth and look like "
                                     "totals, so they were skipped (first on line %2).");
}

QString BioImportLoneLinesMessage(const QList<SBioImportLoneLine>& lines)
{
    if (lines.isEmpty())
        return {};
    QList<int> numbers;
    for (const SBioImportLoneLine& lone : lines)
        numbers << lone.line;
    return BioImportCountedLinesText(numbers, "Line %2, '%3', holds no animal and was skipped.",
                                     "%1 lines such as '%3' on line %2 hold no animal and were skipped.",
                                     lines.first().text);
}

QStringList BioImportSkippedLinesTexts(const SBioImportSkippedLines& skipped)
{
    QStringList texts{BioImportTotalsLinesText(skipped.totals), BioImportLoneLinesMessage(skipped.lone)};
    texts.removeAll(QString());
    return texts;
}
