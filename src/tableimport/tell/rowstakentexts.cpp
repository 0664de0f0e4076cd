#include "tableimport/tell/rowstakentexts.h"

#include "foundation/text/fill.h"
#include "tableimport/decide/linking/rowstaken.h"
#include "tableimport/lines/tablerecords.h"

QString BioImportCountedLinesText(const QList<int>& lines, const QString& one, const QString& many,
                                  const QString& detail)
{
    if (lines.isEmpty())
        return {};
    return CmnFill(lines.size() == 1 ? one : many, lines.size(), lines.first(), detail);
}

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

QStringList BioImportLitterTexts(const SBioImportLitterFills& fills)
{
    const QString cells = fills.births ? "the sire, the dam and the date of birth" : "the sire and the dam";
    QStringList texts;
    if (!fills.filled.isEmpty())
        texts << CmnFill(fills.filled.size() == 1
                             ? "1 row leaves %2 empty below the first row of its litter in '%3', as merged cells of a "
                               "litter do, and was given those of that row (line %4)."
                             : "%1 rows leave %2 empty below the first rows of their litters in '%3', as merged cells "
                               "of a litter do, and were given those of their litter's first row (first on line %4).",
                         fills.filled.size(), cells, fills.column, fills.filled.first());
    if (!fills.byIds.isEmpty())
        texts << CmnFill(fills.byIds.size() == 1
                             ? "1 row leaves %2 empty below the first row of its litter, as merged cells of a litter "
                               "do, and numbers on from that row's ID, as '%3' from '%4', so it was given those of "
                               "that row (line %5)."
                             : "%1 rows leave %2 empty below the first rows of their litters, as merged cells of a "
                               "litter do, and number on from those rows' IDs, as '%3' from '%4', so they were given "
                               "those of their litter's first row (first on line %5).",
                         fills.byIds.size(), cells, fills.firstById, fills.itsFirstRow, fills.byIds.first());
    if (!fills.unfilled.isEmpty())
        texts << CmnFill(fills.unfilled.size() == 1
                             ? "1 row between rows that give %2 leaves them empty, as merged cells of a litter do, but "
                               "no column shows a litter, so it was left without them (line %3)."
                             : "%1 rows between rows that give %2 leave them empty, as merged cells of a litter do, "
                               "but no column shows their litters, so they were left without them (first on line %3).",
                         fills.unfilled.size(), cells, fills.unfilled.first());
    return texts;
}
