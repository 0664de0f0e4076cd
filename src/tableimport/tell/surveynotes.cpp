// The survey's note on the Columns page, written from what it chose and what that rested on.
#include "breeding/terminology.h"
#include "foundation/application/appinfo.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "tableimport/decide/survey/survey.h"
#include "tableimport/tell/cellrefusaltexts.h"
#include "tableimport/tell/surveyevidence.h"
#include "tableimport/words/headerwords.h"

namespace {

using SEvidence = SBioImportSurveyEvidence;

QString Lower(EBioTerm term, EBioTermFlags flags = {})
{
    return BioTerm(term, flags | EBioTermFlag::LowerCase);
}

QString Plural(EBioTerm term)
{
    return Lower(term, EBioTermFlag::Plural);
}

/// A quoted list: 'a', 'b' and 'c'.
QString Quoted(const QStringList& texts)
{
    QStringList quoted;
    for (const QString& text : texts)
        quoted << '\'' + text + '\'';
    return BioImportListed(quoted);
}

/// After the words for unknown parents, if any.
QString NullMarkerNote(const SEvidence& evidence)
{
    if (!evidence.nullMarkerAsEmpty)
        return {};
    return CmnFill("Databases write '%1' for every missing value, so it is read as an empty cell in every column.",
                   kBioImportNullMarker.toString());
}

/// How a note opens where the import takes no column for the parents by its heading: a table without a header line
/// has none, and the headings of another may be in words that the import does not know.
QString NoHeadingOpening(const SEvidence& evidence, const QString& columns)
{
    return evidence.withoutHeader
               ? CmnFill("No header names the columns%1", columns)
               : CmnFill("The headings do not name the columns%1 in words that the import knows", columns);
}

/// What becomes of the deduced ID column, which the sentence names as `column`.
QString IdColumnNote(const QString& column, const SBioImportFormerIds& former)
{
    return former.leftOut
               ? CmnFill("%1 holds the numbers that the animals receive in any case, and is not imported.", column)
               : CmnFill("%1 is kept as a user field.", column);
}

/// What became of the former ID column, where another links the animals.
QString FormerIdColumnNote(const SBioImportFormerIds& former)
{
    const QString formerColumn = CmnFill("The column '%1'", former.column);
    return former.names ? formerColumn + " holds their names." : IdColumnNote(formerColumn, former);
}

QString ParentsIdColumnNote(const SEvidence::SParentsColumn& parents)
{
    if (parents.besideNames) {
        const QString linked =
            CmnFill("The parents are given both by '%1' and '%2', which name the column '%3', and by their names in "
                    "'%4' and '%5', so the animals are linked by '%3', and the names are kept as user fields.",
                    parents.sires, parents.dams, parents.ids, parents.sireNames, parents.damNames);
        return parents.former ? linked + ' ' + FormerIdColumnNote(*parents.former) : linked;
    }
    return CmnFill("The parents in '%1' and '%2' are given by the column '%3', not by '%4', so the animals are linked "
                   "by '%3'.",
                   parents.sires, parents.dams, parents.ids, parents.former->column) +
           ' ' + FormerIdColumnNote(*parents.former);
}

QString NameHeadingNote(const SEvidence& evidence)
{
    if (!evidence.nameHeading)
        return {};
    const QString& heading = evidence.nameHeading->heading;
    const QString animals = Plural(EBioTerm::Animal);
    if (evidence.nameHeading->registered)
        return CmnFill("The column '%1' gives the %2 their registered names.", heading, animals);
    return CmnFill("The column '%1' gives the %2 their names: its heading holds the word \"Name\", and no heading is "
                   "a name word itself.",
                   heading, animals);
}

QString ByNamesNote(const SEvidence::SByNames& names)
{
    return CmnFill("The parents are given by the names in the column '%1', so the animals are linked by name. ",
                   names.names) +
           IdColumnNote(CmnFill("The column '%1'", names.ids.column), names.ids) +
           (names.caseSensitive
                ? " Some names differ only in case, so 'Case Sensitive IDs' is ticked to tell those animals apart."
                : QString());
}

QString ProvenLinksNote(const SEvidence& evidence)
{
    const SEvidence::SProven& proven = *evidence.proven;
    const EBioTermFlags plural = EBioTermFlag::Plural | EBioTermFlag::LowerCase;
    const QString linked = CmnFill(
        proven.ofIds ? "%1, but %2 holds a different ID in each row, %3 only IDs of %4 among them and %5 only IDs of "
                       "%6: so the animals are linked by the IDs in %2, with the %7 in %3 and the %8 in %5."
                     : "%1, but %2 holds a different name in each row, %3 only names of %4 among them and %5 only "
                       "names of %6: so the animals are linked by name, with the %7 in %3 and the %8 in %5.",
        NoHeadingOpening(evidence, {}), proven.linking, proven.sires, BioSexTerm(EBioSex::Male, plural), proven.dams,
        BioSexTerm(EBioSex::Female, plural), Lower(EBioTerm::Sire), Lower(EBioTerm::Dam));
    return proven.former ? linked + ' ' + IdColumnNote(proven.former->column, *proven.former) : linked;
}

/// Where columns hold nothing but the names, and the sexes do not show which of them are the parents.
QString UnprovenLinksNote(const SEvidence& evidence)
{
    const SEvidence::SUnproven& unproven = *evidence.unproven;
    return CmnFill("%1. %2 hold only names that %3 holds, one in each row, but the sexes do not show which holds the "
                   "%4 and which the %5: to link the animals by these names, choose the fields with Customize.",
                   NoHeadingOpening(evidence, {}), BioImportListed(unproven.columns), unproven.names,
                   Lower(EBioTerm::Sire), Lower(EBioTerm::Dam));
}

/// How the cells told the sires' column from the dams'.
QString CellsBasisNote(const SEvidence::SCells& cells)
{
    const QString sires = Plural(EBioTerm::Sire);
    const QString dams = Plural(EBioTerm::Dam);
    using enum CBioImportCellLinks::EBasis;
    if (cells.basis == Sexes)
        return CmnFill("by the sexes of those rows, the %1 are in %2 and the %3 in %4.", sires, cells.sires, dams,
                       cells.dams);
    if (cells.basis == Order)
        return CmnFill("as no sex word tells them apart, the first, %1, is taken for the %2 and %3 for the %4.",
                       cells.sires, sires, cells.dams, dams);
    return CmnFill(
        "as the rows of only one of them write a sex word, the later, %1, is taken for the %2 and %3 for the "
        "%4, against their order, which Finish asks about.",
        cells.sires, sires, cells.dams, dams);
}

/// Where the header words leave the parents open: which columns the cells took for the IDs and the parents, and why, or
/// why they took none.
QString CellLinksNote(const SEvidence& evidence)
{
    const SEvidence::SCells& cells = *evidence.cells;
    const QString opening =
        NoHeadingOpening(evidence, CmnFill(" of the %1 and the %2", Plural(EBioTerm::Sire), Plural(EBioTerm::Dam)));
    if (cells.undecided)
        return CmnFill("%1, and the cells do not show them either: %2.", opening, BioImportCellRefusalText(cells.why));
    const QString found = CmnFill("%1, but %2 holds a different value in each row, and %3 and %4 name rows of it",
                                  opening, cells.ids, cells.sires, cells.dams);
    return found + ": " + CellsBasisNote(cells) +
           (cells.former ? ' ' + IdColumnNote(cells.former->column, *cells.former) : QString());
}

QString LinksNote(const SEvidence& evidence)
{
    if (evidence.byNames)
        return ByNamesNote(*evidence.byNames);
    if (evidence.proven)
        return ProvenLinksNote(evidence);
    if (evidence.cells)
        return CellLinksNote(evidence);
    return evidence.unproven ? UnprovenLinksNote(evidence) : QString();
}

QString NamesBesideTheParentsNote(const SEvidence& evidence)
{
    if (evidence.namesBesideTheParents.isEmpty())
        return {};
    return CmnFill("%1 holds texts that differ from row to row and that no parent's cell names, so it gives the %2 "
                   "their names.",
                   evidence.namesBesideTheParents, Plural(EBioTerm::Animal));
}

QString ParentsByPlaceNote(const SEvidence& evidence)
{
    if (!evidence.parentsByPlace)
        return {};
    return CmnFill("Only their places tell '%1' from '%2': the first is taken for the %3 and the second for the %4, "
                   "which Finish asks about.",
                   evidence.parentsByPlace->first, evidence.parentsByPlace->second, Plural(EBioTerm::Sire),
                   Plural(EBioTerm::Dam));
}

QString LateParentsNote(const SEvidence& evidence)
{
    if (!evidence.lateParents)
        return {};
    return CmnFill("%1 and %2 hold IDs of %3 and of %4 only further on in the file, so they are taken for the %5 and "
                   "the %6.",
                   evidence.lateParents->first, evidence.lateParents->second,
                   BioSexTerm(EBioSex::Male, EBioTermFlag::Plural | EBioTermFlag::LowerCase),
                   BioSexTerm(EBioSex::Female, EBioTermFlag::Plural | EBioTermFlag::LowerCase), Lower(EBioTerm::Sire),
                   Lower(EBioTerm::Dam));
}

QString NullIdNote(const SEvidence& evidence)
{
    const QStringList& words = evidence.nullIds;
    QStringList sentences;
    if (!words.isEmpty())
        sentences << CmnFill(words.size() == 1 ? "%1 names no %2 of the table but stands for parents, so it is taken "
                                                 "for an unknown parent (Null ID)."
                                               : "%1 name no %2 of the table but stand for parents, so they are taken "
                                                 "for unknown parents (Null ID).",
                             Quoted(words), Lower(EBioTerm::Animal));
    sentences << NullMarkerNote(evidence);
    sentences.removeAll(QString());
    return sentences.join(' ');
}

QString SexCodesNote(const SEvidence& evidence)
{
    const std::optional<SEvidence::SSexCodes>& sexes = evidence.sexCodes;
    if (!sexes)
        return {};
    const CBioImportSexCodes::SCodes& racing = sexes->racingLetters;
    if (racing.male.isEmpty())
        return BioImportSexCodesNote(sexes->column, sexes->codes, sexes->words);
    // What the letters give, the parents need not prove.
    CBioImportSexCodes::SCodes proven = sexes->codes;
    proven.male.removeIf([&racing](const QString& code) { return racing.male.contains(code); });
    proven.female.removeIf([&racing](const QString& code) { return racing.female.contains(code); });
    const QString letters = CmnFill("The column '%1' writes racing's letters: %2 for males and %3 for females.",
                                    sexes->column, BioImportListed(racing.male), BioImportListed(racing.female));
    const QString note = BioImportSexCodesNote(sexes->column, proven, sexes->words);
    return note.isEmpty() ? letters : letters + ' ' + note;
}

QStringList IdKeepingNotes(const SEvidence& evidence)
{
    QStringList notes;
    if (!evidence.numberTwins.isEmpty())
        notes << CmnFill("The IDs %1 are one number written in two ways, so the IDs are read as text to tell those "
                         "animals apart.",
                         Quoted(evidence.numberTwins));
    if (evidence.caseTwins)
        notes << CmnFill("The IDs %1 differ only in case, so 'Case Sensitive IDs' is ticked to tell those animals "
                         "apart.",
                         Quoted(*evidence.caseTwins));
    if (evidence.idsNeedField)
        notes << CmnFill("The IDs in '%1' are not the numbers 1, 2, 3, ... that the animals receive, so 'Create ID "
                         "field' is ticked to keep them in the field 'Input ID'.",
                         *evidence.idsNeedField);
    else if (!evidence.parentNeedingField.isEmpty())
        notes << CmnFill("'%1' names no row and is kept by its ID alone, as are the other parents without rows whose "
                         "IDs are no numbers, so 'Create ID field' is ticked to keep them in the field 'Input ID'.",
                         evidence.parentNeedingField);
    return notes;
}

/// Where parents name no row, as when a registry names parents that the table holds no row of, or when the parent
/// cells mean another column than the IDs.
QString ParentsOfNoRowNote(const SEvidence& evidence)
{
    if (!evidence.parentsOfNoRow)
        return {};
    const SEvidence::SParentsOfNoRow& parents = *evidence.parentsOfNoRow;
    return CmnFill(parents.ofNoRow == 1
                       ? "1 of the %2 parents in '%3' and '%4' is in no row of '%5', so a %6 without a row of its own "
                         "is made for it."
                       : "%1 of the %2 parents in '%3' and '%4' are in no row of '%5', so a %6 without a row of its "
                         "own is made for each.",
                   CmnThousandsText64(parents.ofNoRow), CmnThousandsText64(parents.all), parents.sires, parents.dams,
                   parents.ids, Lower(EBioTerm::Animal));
}

QString LeftOutColumnsNote(const SEvidence& evidence)
{
    if (!evidence.rowNumbers.isEmpty())
        return CmnFill(evidence.rowNumbers.size() == 1
                           ? "%1, which has no heading, numbers the rows 0, 1, 2, ... or 1, 2, 3, ..., as a data "
                             "frame's index does, and is not imported."
                           : "%1, which have no heading, number the rows 0, 1, 2, ... or 1, 2, 3, ..., as a data "
                             "frame's index does, and are not imported.",
                       BioImportListed(evidence.rowNumbers));
    if (!evidence.inbreedingHeading.isEmpty())
        return CmnFill("The column '%1' holds figures that %2 works out itself, so it is not imported.",
                       evidence.inbreedingHeading, CmnGetAppInfo().applicationTitle);
    return {};
}

} // namespace

QString BioImportSurveyNote(const SBioImportSurveyEvidence& evidence)
{
    if (evidence.parentsColumn)
        return ParentsIdColumnNote(*evidence.parentsColumn);
    QStringList lines = {NameHeadingNote(evidence),    LinksNote(evidence),       NamesBesideTheParentsNote(evidence),
                         ParentsByPlaceNote(evidence), LateParentsNote(evidence), NullIdNote(evidence),
                         SexCodesNote(evidence)};
    lines << IdKeepingNotes(evidence) << ParentsOfNoRowNote(evidence) << LeftOutColumnsNote(evidence);
    lines.removeAll(QString());
    return lines.join('\n');
}

QString CBioImportColsSurvey::Note() const
{
    return BioImportSurveyNote(BioImportSurveyEvidence(*this));
}
