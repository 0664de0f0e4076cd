#include "tableimport/tell/pagenotes.h"

#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "tableimport/decide/record/record.h"
#include "tableimport/tell/importaccount.h"
#include "tableimport/tell/importmessages.h"
#include "tableimport/tell/namefieldsnote.h"
#include "tableimport/tell/parentlinktexts.h"
#include "tableimport/tell/rowstakentexts.h"
#include "tableimport/tell/skippedlinestexts.h"
#include "tableimport/words/birthparts.h"

QStringList BioImportDecisionNotes(const SBioImportDecision& decision)
{
    QStringList lines;
    for (const SBioImportSurveyEvidence& survey : decision.surveys)
        lines << BioImportSurveyNote(survey);
    lines << BioImportParentNamesNote(decision.cols, decision.headers);
    lines << BioImportBirthPartsNote(decision.cols, decision.headers);
    lines << BioImportBirthPartsNotTakenNote(decision.cols, decision.headers);
    lines << BioImportBirthsByTheirDatesText(decision.cols, decision.headers);
    lines << BioImportSexTicksText(decision.cols, decision.headers);
    if (decision.loneSexTicks)
        lines << BioImportLoneSexTicksText(decision.headers, *decision.loneSexTicks);
    if (decision.sexTicks) {
        lines << BioImportUnsexedByTicksText(decision.cols, decision.headers, decision.sexTicks->unsexed,
                                             decision.sexTicks->firstUnsexedLine);
    }
    if (decision.dateFormat)
        lines << decision.dateFormat->Note();
    lines << decision.dateNotes;
    lines << BioImportFieldLookTexts(decision.fieldLooks, decision.cols, decision.headers);
    if (decision.rowsLinked) {
        const SBioImportRowsTaken& taken = decision.rowsLinked->taken;
        lines << BioImportParentLinksNotes(decision.rowsLinked->links, decision.cols, decision.headers);
        lines << BioImportRowsWithoutIdText(taken.withoutId);
        lines << BioImportLitterTexts(taken.litters);
        lines << BioImportRepeatedIdsText(taken.repeatedIds);
        lines << BioImportUnconvertedCellsNotes(taken.unconverted, decision.cols);
        lines << BioImportCommentRowsText(taken.commentRows, decision.linesAside.comment);
        lines << BioImportCommentLinesText(decision.linesAside, taken.commentRows);
        if (const auto& sexes = decision.rowsLinked->parentSexes)
            lines << BioImportParentSexesTexts(*sexes, decision.cols, decision.headers);
    }
    lines << BioImportStrippedInsideQuotesText(decision.linesAside.strippedInsideQuotes);
    lines << BioImportEndOfRowsText(decision.linesAside);
    lines << BioImportSkippedLinesTexts(decision.skipped);
    if (!decision.whole) {
        lines.prepend(CmnFill("Reading the file was cancelled, so the columns are deduced from its first %1 only.",
                              CmnCountText64(decision.size.rows, "row", "rows")));
    }
    lines.removeAll(QString());
    return lines;
}
