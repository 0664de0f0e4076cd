#include "tableimport/tell/skippedlinestexts.h"

#include "foundation/text/fill.h"
#include "tableimport/lines/skippedlines.h"

QString BioImportTotalsLinesText(const QList<int>& lines)
{
    if (lines.isEmpty())
        return {};
    return CmnFill(lines.size() == 1 ? "Line %2 after the animals holds no name, sex or date of birth and looks like a "
                                       "total, so it was skipped."
                                     : "%1 lines after the animals hold no name, sex or date of birth and look like "
                                       "totals, so they were skipped (first on line %2).",
                   lines.size(), lines.first());
}

QString BioImportLoneLinesMessage(const QList<SBioImportLoneLine>& lines)
{
    if (lines.isEmpty())
        return {};
    const SBioImportLoneLine& first = lines.first();
    return lines.size() == 1 ? CmnFill("Line %1, '%2', holds no animal and was skipped.", first.line, first.text)
                             : CmnFill("%1 lines such as '%2' on line %3 hold no animal and were skipped.",
                                       lines.size(), first.text, first.line);
}

QStringList BioImportSkippedLinesTexts(const SBioImportSkippedLines& skipped)
{
    QStringList texts{BioImportTotalsLinesText(skipped.totals), BioImportLoneLinesMessage(skipped.lone)};
    texts.removeAll(QString());
    return texts;
}
