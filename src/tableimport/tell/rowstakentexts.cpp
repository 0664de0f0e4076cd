#include "tableimport/tell/rowstakentexts.h"

#include "breeding/terminology.h"
#include "foundation/textfiles/csvcell.h"

#include "tableimport/decide/linking/rowstaken.h"
#include "tableimport/lines/tablerecords.h"

QString BioImportStrippedInsideQuotesText(const QList<int>& lines)
{
    return BioImportCountedLinesText(
        lines,
        "Line %2 has a cell whose text in quotes begins or ends with spaces or line breaks, and they were stripped, "
        "as \"Strip spaces\" asks.",
        "%1 lines have cells whose text in quotes begins or ends with spaces or line breaks, and they were stripped, "
        "as \"Strip spaces\" asks (first on line %2).");
}

QString BioImportCommentRowsText(const QList<int>& lines, QChar comment)
{
    return BioImportCountedLinesText(lines,
                                     "Line %2 begins with \"%3\", but other rows name it as a parent, so it was read "
                                     "as a row.",
                                     "%1 lines begin with \"%3\", but other rows name them as parents, so they were "
                                     "read as rows (first on line %2).",
                                     comment);
}

QString BioImportCommentLinesText(const SBioImportLinesAside& aside, const QList<int>& readAsRows)
{
    QList<int> lines;
    for (const SBioImportCommentLine& comment : aside.comments) {
        if (!readAsRows.contains(comment.line))
            lines << comment.line;
    }
    return BioImportCountedLinesText(lines, "Line %2 begins with \"%3\" and was skipped as a comment.",
                                     "%1 lines begin with \"%3\" and were skipped as comments (first on line %2).",
                                     aside.comment);
}

namespace {

/// The word for the animals of the lines, lower-cased.
QString AnimalsOfLines(const QList<int>& lines)
{
    return BioTerm(EBioTerm::Animal, (lines.size() == 1 ? EBioTermFlags() : EBioTermFlags(EBioTermFlag::Plural)) |
                                         EBioTermFlag::LowerCase);
}

} // namespace

QString BioImportRowsWithoutIdText(const QList<int>& lines)
{
    return BioImportCountedLinesText(lines, "The %3 of line %2 has no ID and is ignored.",
                                     "The %3 of %1 lines have no ID and are ignored (first on line %2).",
                                     AnimalsOfLines(lines));
}

QString BioImportRepeatedIdsText(const SBioImportRepeatedIds& repeated)
{
    return BioImportCountedLinesText(repeated.lines,
                                     "The %3 of line %2 has a duplicate ID (%4), which a row above it has, and is "
                                     "ignored.",
                                     "The %3 of %1 lines have duplicate IDs, which rows above them have, and are "
                                     "ignored (first on line %2, %4).",
                                     AnimalsOfLines(repeated.lines), repeated.ids.value(0));
}

QStringList BioImportLitterTexts(const SBioImportLitterFills& fills)
{
    const QString cells = fills.births ? "the sire, the dam and the date of birth" : "the sire and the dam";
    QStringList texts{
        BioImportCountedLinesText(fills.filled,
                                  "1 row leaves %3 empty below the first row of its litter in '%4', as merged cells of "
                                  "a litter do, and was given those of that row (line %2).",
                                  "%1 rows leave %3 empty below the first rows of their litters in '%4', as merged "
                                  "cells of a litter do, and were given those of their litter's first row (first on "
                                  "line %2).",
                                  cells, fills.column),
        BioImportCountedLinesText(
            fills.byIds,
            "1 row leaves %3 empty below the first row of its litter, as merged cells of a litter "
            "do, and numbers on from that row's ID, as '%4' from '%5', so it was given those of "
            "that row (line %2).",
            "%1 rows leave %3 empty below the first rows of their litters, as merged cells of a "
            "litter do, and number on from those rows' IDs, as '%4' from '%5', so they were "
            "given those of their litter's first row (first on line %2).",
            cells, fills.firstById, fills.itsFirstRow),
        BioImportCountedLinesText(fills.unfilled,
                                  "1 row between rows that give %3 leaves them empty, as merged cells of a litter do, "
                                  "but no column shows a litter, so it was left without them (line %2).",
                                  "%1 rows between rows that give %3 leave them empty, as merged cells of a litter do, "
                                  "but no column shows their litters, so they were left without them (first on line "
                                  "%2).",
                                  cells)};
    texts.removeAll(QString());
    return texts;
}

QString BioImportEndOfRowsText(const SBioImportLinesAside& aside)
{
    if (aside.endOfRows.line == 0)
        return {};
    QStringList labels;
    for (const QString& cell : aside.endOfRows.cells) {
        if (const QString label = CmnCSVCellText(cell); !label.isEmpty())
            labels << label;
    }
    return CmnFill("The lines from line %1 on, headed '%2', name no column of the pedigree, so they were left out.",
                   aside.endOfRows.line, labels.join(", "));
}
