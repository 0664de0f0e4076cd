#include "tableimport/tell/importmessages.h"

#include "breeding/terminology.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "foundation/textfiles/csvcell.h"
#include "tableimport/decide/linking/parentsexes.h"
#include "tableimport/decide/linking/rowstaken.h"
#include "tableimport/decide/record/columns.h"
#include "tableimport/tell/rowstakentexts.h"
#include "tableimport/words/birthparts.h"
#include "tableimport/words/vocabulary.h"

#include <QHash>

#include <algorithm>

namespace {

/// "sires" or "sire", in lower case, and likewise the other terms.
QString Term(EBioTerm term, bool plural)
{
    return BioTerm(term, (plural ? EBioTermFlags(EBioTermFlag::Plural) : EBioTermFlags()) | EBioTermFlag::LowerCase);
}

/// "animal" or "animals", in lower case.
QString Animals(qint64 count)
{
    return Term(EBioTerm::Animal, count != 1);
}

} // namespace

QString BioImportBirthsByTheirDatesText(const CBioImportCols& cols, const QStringList& headers)
{
    const qsizetype position = cols.Position(EBioImportColKind::DateOfBirth);
    if (position < 0 || position >= headers.size())
        return {};
    const QString heading = CmnCSVCellText(headers[position]).trimmed();
    // The years of births written in three columns are told with their days and months.
    if (BioImportHeadingOf(heading)->IsBirthDate() || BioImportBirthPartHeadings(headers, position))
        return {};
    if (BioImportHeadingNamesAYearAlone(heading))
        return CmnFill("No heading names the births: they are read as years from '%1', whose heading names a year and "
                       "whose cells are years in nearly every row.",
                       heading);
    return CmnFill("No heading names the births: they are read from '%1', whose cells are dates in nearly every row.",
                   heading);
}

QString BioImportWordRowsText(const QList<SBioImportWordRows>& words)
{
    constexpr qsizetype kWordsNamed = 5;
    QStringList named;
    for (const SBioImportWordRows& word : words.first(std::min(kWordsNamed, words.size())))
        named << CmnFill(word.rows == 1 ? "'%1' in 1 row" : "'%1' in %2 rows", word.word, word.rows);
    if (const qsizetype others = words.size() - named.size(); others > 0)
        named << CmnFill(others == 1 ? "1 other word" : "%1 other words", others);
    return BioImportListed(named);
}

namespace {

/// "'Male' and 'Female'", of the columns of the ticks.
QString TickColumns(const std::pair<qsizetype, qsizetype>& ticks, const QStringList& headers)
{
    return BioImportQuotedColumnName(headers, ticks.first) + " and " + BioImportQuotedColumnName(headers, ticks.second);
}

} // namespace

QString BioImportSexTicksText(const CBioImportCols& cols, const QStringList& headers)
{
    const auto ticks = cols.SexTicks();
    return ticks ? CmnFill("The columns %1 give the sexes by their ticks.", TickColumns(*ticks, headers)) : QString();
}

QString BioImportLoneSexTicksText(const QStringList& headers, qsizetype position)
{
    return CmnFill("%1 stays a field: it ticks one sex, and no column ticks the other, so its empty cells may be "
                   "either sex, and it gives no sexes.",
                   BioImportQuotedColumnName(headers, position));
}

QString BioImportUnsexedByTicksText(const CBioImportCols& cols, const QStringList& headers, qint64 rows, int firstLine)
{
    const auto ticks = cols.SexTicks();
    if (!ticks || rows == 0)
        return {};
    const QString where =
        firstLine <= 0 ? QString() : CmnFill(rows == 1 ? " (line %1)" : " (first on line %1)", firstLine);
    return CmnFill(rows == 1 ? "1 row is ticked under both %2, or under neither, and was given no sex%3."
                             : "%1 rows are ticked under both %2, or under neither, and were given no sex%3.",
                   CmnThousandsText64(rows), TickColumns(*ticks, headers), where);
}

QList<SBioImportWordRows> BioImportWordsOfLines(const QList<int>& lines,
                                                const std::unordered_map<int, QString>& wordsOfLines)
{
    QHash<QString, qsizetype> rowsOfWord;
    QStringList words; // in the order of their first rows
    for (const int line : lines) {
        const auto found = wordsOfLines.find(line);
        const QString word = found == wordsOfLines.end() ? QString() : found->second;
        if (rowsOfWord[word]++ == 0)
            words << word;
    }
    std::ranges::stable_sort(words, std::greater(), [&](const QString& word) { return rowsOfWord[word]; });
    QList<SBioImportWordRows> counted;
    for (const QString& word : std::as_const(words))
        counted << SBioImportWordRows{word, rowsOfWord[word]};
    return counted;
}

QString BioImportNeuteredSexUnknownText(const QString& column, const QList<SBioImportWordRows>& words)
{
    const bool oneRow = words.size() == 1 && words.first().rows == 1;
    return CmnFill(oneRow              ? "'%1' writes %2, which names no sex: it was given none."
                   : words.size() == 1 ? "'%1' writes %2, which names no sex: they were given none."
                                       : "'%1' writes %2, which name no sex: they were given none.",
                   column, BioImportWordRowsText(words));
}

QString BioImportBothParentsText(int animals, int firstLine)
{
    const bool plural = animals != 1;
    return CmnFill(plural ? "%1 %2 stand as %3 in some rows and as %4 in others, so their sex is left "
                            "unknown (first on line %5)."
                          : "1 %2 stands as a %3 in some rows and as a %4 in others, so its sex is left "
                            "unknown (line %5).",
                   animals, Animals(animals), Term(EBioTerm::Sire, plural), Term(EBioTerm::Dam, plural), firstLine);
}

namespace {

/// "No column gives the sexes", "'Sex' gives no sexes" or "'Sex' gives a sex in 4 rows only".
QString ColumnOfNoSexes(const CBioImportCols& cols, const QStringList& headers, qint64 written)
{
    const qsizetype position = cols.Position(EBioImportColKind::Sex);
    if (position < 0)
        return "No column gives the sexes";
    const QString column = BioImportQuotedColumnName(headers, position);
    if (written == 0)
        return CmnFill("%1 gives no sexes", column);
    return CmnFill(written == 1 ? "%1 gives a sex in 1 row only" : "%1 gives a sex in %2 rows only", column,
                   CmnThousandsText64(written));
}

/// "67 dogs were made males, as rows name them only as sires", or where it follows the males, "70 females, as rows
/// name them only as dams".
QString MadeOfOneSide(qint64 animals, EBioTerm sex, EBioTerm parent, bool first)
{
    const bool plural = animals != 1;
    if (!first) {
        return CmnFill(plural ? "%1 %2, as rows name them only as %3" : "1 a %2, as rows name it only as a %3",
                       CmnThousandsText64(animals), Term(sex, plural), Term(parent, plural));
    }
    return CmnFill(plural ? "%1 %2 were made %3, as rows name them only as %4"
                          : "1 %2 was made a %3, as rows name it only as a %4",
                   CmnThousandsText64(animals), Animals(animals), Term(sex, plural), Term(parent, plural));
}

} // namespace

QStringList BioImportParentSexesTexts(const SBioImportParentSexes& sexes, const CBioImportCols& cols,
                                      const QStringList& headers)
{
    QStringList texts;
    if (const qint64 made = sexes.males + sexes.females; made > 0) {
        QStringList sides;
        if (sexes.males > 0)
            sides << MadeOfOneSide(sexes.males, EBioTerm::Male, EBioTerm::Sire, true);
        if (sexes.females > 0)
            sides << MadeOfOneSide(sexes.females, EBioTerm::Female, EBioTerm::Dam, sides.isEmpty());
        QString text = CmnFill(made == 1 ? "%1: %2 (line %3)" : "%1: %2 (first on line %3)",
                               ColumnOfNoSexes(cols, headers, sexes.written), sides.join(", and "), sexes.firstLine);
        if (sexes.noParents > 0) {
            text +=
                CmnFill(sexes.noParents == 1 ? "; 1 %2 that no row names as a %3 stays of unknown sex"
                                             : "; %1 %2 that no row names as a %3 stay of unknown sex",
                        CmnThousandsText64(sexes.noParents), Animals(sexes.noParents), Term(EBioTerm::Parent, false));
        }
        texts << text + '.';
    }
    if (sexes.both > 0)
        texts << BioImportBothParentsText(int(sexes.both), sexes.firstLineOfBoth);
    return texts;
}

namespace {

/// "3 written as the rows' IDs are, such as 'F9999' (first on line 360)".
QString ShapeText(const SBioImportParentsWithoutRows::SShape& shape)
{
    using enum SBioImportParentsWithoutRows::EShape;
    const char* how = shape.shape == AsTheIds     ? "written as the rows' IDs are"
                      : shape.shape == OtherShape ? "written otherwise than any row's ID"
                      : shape.shape == Name       ? "written as names"
                                                  : "written with a note in brackets";
    return CmnFill(shape.parents == 1 ? "1 %2, '%3' (line %4)" : "%1 %2, such as '%3' (first on line %4)",
                   CmnThousandsText64(shape.parents), how, shape.first, shape.line);
}

} // namespace

QString BioImportParentsWithoutRowsText(const SBioImportParentsWithoutRows& count, const QString& sires,
                                        const QString& dams, const QString& ids)
{
    QString shapes;
    if (count.shapes.size() > 1) {
        QStringList texts;
        for (const SBioImportParentsWithoutRows::SShape& shape : count.shapes)
            texts << ShapeText(shape);
        shapes = " Of those, " + texts.join("; ") + '.';
    }
    return CmnFill(count.placeholders == 1
                       ? "1 of the %2 parents in '%3' and '%4' is in no row of '%5', so a %6 without a row of its own "
                         "was made for it (line %7)."
                       : "%1 of the %2 parents in '%3' and '%4' are in no row of '%5', so a %6 without a row of its "
                         "own was made for each (first on line %7).",
                   CmnThousandsText64(count.placeholders), CmnThousandsText64(count.parents), sires, dams, ids,
                   Animals(1), count.firstLine) +
           shapes;
}

QString BioImportUnnamedText(int animals, const std::optional<QString>& keptBy)
{
    if (keptBy)
        return CmnFill(animals == 1 ? "1 %2 had no name and was named Unknown-1; the field %3 keeps its ID."
                                    : "%1 %2 had no names and were named Unknown-1 to Unknown-%1; the field %3 keeps "
                                      "their IDs.",
                       animals, Animals(animals), *keptBy);
    return CmnFill(animals == 1 ? "1 %2 had no name and was named Unknown-1, which does not keep its ID. To keep it, "
                                  "import again with \"Create ID field\" ticked."
                                : "%1 %2 had no name and were named Unknown-1 to Unknown-%1, which does not keep "
                                  "their IDs. To keep them, import again with \"Create ID field\" ticked.",
                   animals, Animals(animals));
}

QString BioImportIdsNotKeptText(int animals, int firstLine)
{
    return CmnFill(animals == 1
                       ? "1 %2 has an ID that is not the number that it receives, so its ID is not kept (line %3). To "
                         "keep it, import again with \"Create ID field\" ticked."
                       : "%1 %2 have IDs that are not the numbers 1, 2, 3, ... that they receive, so their IDs are not "
                         "kept (first on line %3). To keep them, import again with \"Create ID field\" ticked.",
                   animals, Animals(animals), firstLine);
}

QString BioImportUnconvertedCellsText(const QList<int>& lines, int position, const QString& columnName)
{
    return BioImportCountedLinesText(lines, "Column %3 (%4), %1 value could not be converted, ignored (line %2)",
                                     "Column %3 (%4), %1 values could not be converted, ignored (first on line %2)",
                                     position + 1, columnName);
}

QStringList BioImportUnconvertedCellsTexts(const SBioImportUnconverted& unconverted, const CBioImportCols& cols,
                                           const std::function<QString(int position)>& columnName)
{
    QStringList texts;
    for (const auto& [position, lines] : unconverted.linesByColumn) {
        QString text = BioImportUnconvertedCellsText(lines, position, columnName(position));
        if (cols.columns[position].kind == EBioImportColKind::Sex)
            text += ": " + BioImportWordRowsText(BioImportWordsOfLines(lines, unconverted.sexWords));
        texts << text;
    }
    return texts;
}

QStringList BioImportUnconvertedCellsNotes(const SBioImportUnconverted& unconverted, const CBioImportCols& cols)
{
    return BioImportUnconvertedCellsTexts(unconverted, cols, [&cols](int position) {
        const CBioImportCols::CElt& column = cols.columns[position];
        return column.kind == EBioImportColKind::UserField ? column.label.trimmed() : BioImportColKindText(column.kind);
    });
}
