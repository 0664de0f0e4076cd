#include "tableimport/tell/finishquestion.h"

#include "breeding/terminology.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "tableimport/decide/record/record.h"
#include "tableimport/tell/contradictiontexts.h"
#include "tableimport/tell/headingsnottakentexts.h"

namespace {

using enum EBioImportColKind;

/// The first line is the reason, the others what the breeder can do about it; empty where there is nothing to ask.
using CQuestion = QStringList;

/// Most parents without a row of their own suggest that the parent cells name the animals otherwise than the IDs; so
/// do several of them, most of those without a row, that name rows of another column.
CQuestion ParentsWithoutRows(const SBioImportDecision& decision, const SBioImportLinkNames& names)
{
    constexpr qsizetype kLeastInAnotherColumn = 5;
    const SBioImportParentCount& parents = decision.parents;
    const qsizetype ofNoRow = parents.all - parents.ofRows;
    const std::optional<SBioImportOtherParentsColumn>& other = decision.otherColumnOfParents;
    const bool inAnotherColumn = other && other->parents >= kLeastInAnotherColumn && 2 * other->parents > ofNoRow;
    if (2 * ofNoRow <= parents.all && !inAnotherColumn)
        return {};
    const QString animal = BioTerm(EBioTerm::Animal, EBioTermFlag::LowerCase);
    CQuestion lines = {
        CmnFill(ofNoRow == 1 ? "1 of the %2 parents in '%3' and '%4' is in no row of '%5', so a %6 without a row of "
                               "its own would be made for it."
                             : "%1 of the %2 parents in '%3' and '%4' are in no row of '%5', so a %6 without a row of "
                               "its own would be made for each.",
                CmnThousandsText64(ofNoRow), CmnThousandsText64(parents.all), names.sire, names.dam, names.id, animal),
        CmnFill("The import reads each parent by its ID as '%1' writes it, or by its name where another column "
                "writes the names so. A parent written in another form, such as a name with the ID in brackets, is to "
                "be corrected in the table.",
                names.id.toHtmlEscaped())};
    if (other) {
        lines << CmnFill("Some of the parents are in '%1': to link the %2 by that column, click <b>Customize</b> and "
                         "make it the ID column.",
                         BioImportColumnName(decision.headers, other->position).toHtmlEscaped(),
                         BioTerm(EBioTerm::Animal, EBioTermFlag::LowerCase | EBioTermFlag::Plural));
    } else {
        lines
            << "Where the table holds no rows of the parents, as a list of litters does, it can be imported as it is.";
    }
    return lines;
}

/// Where only their places tell the sires' column from the dams': the reason and what the breeder can do.
CQuestion ParentsByPlace(const SBioImportDecision& decision, const SBioImportLinkNames& names)
{
    if (!decision.parentsByPlace)
        return {};
    const EBioTermFlags plural = EBioTermFlag::Plural | EBioTermFlag::LowerCase;
    const QString sires = BioTerm(EBioTerm::Sire, plural);
    const QString dams = BioTerm(EBioTerm::Dam, plural);
    const qsizetype sex = decision.cols.Position(Sex);
    return {CmnFill("'%1' is taken for the %2 and '%3' for the %4 by their places alone: neither their headings nor "
                    "the sexes of the rows that they name tell which of the two holds the %2%5.",
                    names.sire, sires, names.dam, dams,
                    sex >= 0 ? CmnFill(", and the sexes in '%1' are read by the same guess",
                                       BioImportColumnName(decision.headers, sex))
                             : QString()),
            CmnFill("If '%1' holds the %2, click <b>Customize</b> and swap the fields of the two columns.",
                    names.dam.toHtmlEscaped(), sires)};
}

CQuestion ParentsByOneSex(const SBioImportDecision& decision, const SBioImportLinkNames& names)
{
    const qsizetype sex = decision.cols.Position(Sex);
    if (!decision.parentsByOneSex || sex < 0)
        return {};
    const EBioTermFlags plural = EBioTermFlag::Plural | EBioTermFlag::LowerCase;
    const QString sires = BioTerm(EBioTerm::Sire, plural);
    const QString sexes = BioImportColumnName(decision.headers, sex);
    return {CmnFill("'%1' is taken for the %2 and '%3' for the %4 against their places, by the sex word that the rows "
                    "of one of them write: the rows that the other names write no sex word, and the sexes in '%5' are "
                    "read by the same guess, so a word for males may stand for females there, as M for mares.",
                    names.sire, sires, names.dam, BioTerm(EBioTerm::Dam, plural), sexes),
            CmnFill("If '%1' holds the %2, click <b>Customize</b>, swap the fields of the two columns, and write the "
                    "file's words for the sexes under Male sex and Female sex.",
                    names.dam.toHtmlEscaped(), sires)};
}

/// Which columns the groups above the labels head is a guess where no label repeats under them.
CQuestion Groups(const SBioImportDecision& decision)
{
    const SBioImportGroupLine& groups = decision.header.groupLine;
    if (groups.line == 0 || groups.read)
        return {};
    return {CmnFill("Line %1 groups the column labels below it under %2, but no label repeats under the groups, so "
                    "they were not read with them.",
                    groups.line, BioImportQuotedGroups(groups)),
            "To choose the field of each column yourself, click <b>Customize</b>."};
}

/// The rows that name 0 as a parent, after the sentence on the row of 0; empty where none does.
QString RowsNamingZero(const SBioImportAnimalZero& zero)
{
    if (zero.rowsNamingIt == 0)
        return {};
    const QString line =
        zero.firstLineNamingIt > 0
            ? CmnFill(zero.rowsNamingIt == 1 ? " (line %1)" : " (first on line %1)", zero.firstLineNamingIt)
            : QString();
    return CmnFill(zero.rowsNamingIt == 1 ? ", and the 1 row that names 0 as its %2 or %3%4 would have no such parent"
                                          : ", and the %1 rows that name 0 as their %2 or %3%4 would have no such "
                                            "parent",
                   CmnThousandsText64(zero.rowsNamingIt), BioTerm(EBioTerm::Sire, EBioTermFlag::LowerCase),
                   BioTerm(EBioTerm::Dam, EBioTermFlag::LowerCase), line);
}

/// Where the row of 0 is an animal, which whole-number IDs take for none: what the import would lose, and how to
/// keep it.
CQuestion AnimalZero(const SBioImportDecision& decision, const SBioImportLinkNames& names)
{
    const std::optional<SBioImportAnimalZero>& zero = decision.animalZero;
    if (!zero)
        return {};
    const QString animal = BioTerm(EBioTerm::Animal, EBioTermFlag::LowerCase);
    const QString row = zero->line > 0 ? CmnFill("Line %1 is", zero->line) : QString("A row is");
    const QString leftOut = zero->line > 0 ? CmnFill("line %1", zero->line) : QString("the row of 0");
    return {
        CmnFill("%1 a %2 whose ID in '%3' is 0, which stands for no %2 where the IDs are whole numbers, so that row "
                "would be left out%4.",
                row, animal, names.id, RowsNamingZero(*zero)),
        CmnFill("If 0 is a %1 of the table, click <b>Customize</b> and make the type of '%2', '%3' and '%4' Text: "
                "then 0 is a %1 like any other. Import Anyway leaves %5 out, and takes 0 for no parent.",
                animal, names.id.toHtmlEscaped(), names.sire.toHtmlEscaped(), names.dam.toHtmlEscaped(), leftOut)};
}

/// Numbers that lost their digits tell no animal from another, whatever else the table shows: asked about alone.
QString CutNumbersQuestion(const SBioImportCutNumbers& cut)
{
    const QString reason = CmnFill("'%1' holds numbers that a spreadsheet wrote short, as %2: their last digits are "
                                   "lost, so they tell no animal from another.",
                                   cut.column, cut.example);
    const QString remedy = CmnFill("In the spreadsheet, give '%1' the format of text or of a number without decimals, "
                                   "and save the file again. Import Anyway imports the numbers as they stand.",
                                   cut.column.toHtmlEscaped());
    return "<p>" + reason.toHtmlEscaped() + "</p><p>" + remedy + "</p><p>Do you want to import the file anyway?</p>";
}

} // namespace

QString BioImportFinishQuestion(const SBioImportDecision& decision)
{
    if (decision.cutNumbers)
        return CutNumbersQuestion(*decision.cutNumbers);
    if (!decision.whole)
        return {};
    const SBioImportLinkNames names = BioImportLinkNames(decision.cols, decision.headers);
    const SBioImportContradictions& contradictions = decision.contradictions;
    QStringList reasons = BioImportContradictionTexts(contradictions, names, false);
    QStringList remedies = BioImportContradictionRemedies(contradictions, names);
    if (const CQuestion parents = ParentsWithoutRows(decision, names); !parents.isEmpty()) {
        // Counted beside the others, where the question asks for another reason.
        if (reasons.isEmpty())
            reasons = BioImportContradictionTexts(contradictions, names, false, true);
        reasons.prepend(parents.first());
        remedies = parents.mid(1) + remedies;
    }
    for (const CQuestion& guess : {AnimalZero(decision, names), ParentsByPlace(decision, names),
                                   ParentsByOneSex(decision, names), Groups(decision)}) {
        if (!guess.isEmpty()) {
            reasons.prepend(guess.first());
            remedies = guess.mid(1) + remedies;
        }
    }
    if (reasons.isEmpty())
        return {};
    for (QString& reason : reasons)
        reason = reason.toHtmlEscaped();
    return "<p>" + (reasons + remedies).join("</p><p>") + "</p><p>Do you want to import the file anyway?</p>";
}

QString BioImportHeadingsNotTakenText(const SBioImportDecision& decision)
{
    if (!decision.headingsNotTaken)
        return {};
    const SBioImportHeadingsNotTaken& notTaken = *decision.headingsNotTaken;
    const QString what = notTaken.missing == AnimalId
                             ? "the IDs"
                             : "the " + BioTerm(notTaken.missing == SireId ? EBioTerm::Sire : EBioTerm::Dam,
                                                EBioTermFlag::Plural | EBioTermFlag::LowerCase);
    QStringList reasons;
    for (const SBioImportHeadingRefusal& reason : notTaken.reasons)
        reasons << BioImportHeadingRefusalText(reason);
    return "<p>" + CmnFill("No heading was taken for %1: %2.", what, BioImportListed(reasons)).toHtmlEscaped() + "</p>";
}
