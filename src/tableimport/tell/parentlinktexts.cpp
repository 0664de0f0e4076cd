#include "tableimport/tell/parentlinktexts.h"

#include "breeding/terminology.h"
#include "foundation/text/fill.h"
#include "tableimport/decide/linking/parentlinks.h"
#include "tableimport/tell/contradictiontexts.h"
#include "tableimport/tell/rowstakentexts.h"

#include <ranges>

namespace {

QString Lower(EBioTerm term, EBioTermFlags flags = {})
{
    return BioTerm(term, flags | EBioTermFlag::LowerCase);
}

QString ParentsByNameText(const SBioImportParentLinks& links)
{
    const QString animal = Lower(EBioTerm::Animal);
    QString madeForThem;
    if (links.namesWithoutRows == 1)
        madeForThem =
            CmnFill(" 1 of those names is in no row, so a %1 without a row of its own was made by that name.", animal);
    else if (links.namesWithoutRows > 1)
        madeForThem = CmnFill(" %1 of those names are in no row, so a %2 without a row of its own was made by each.",
                              links.namesWithoutRows, animal);
    return BioImportCountedLinesText(links.byNameLines,
                                     "Line %2 names its sire or dam by name alone, with no ID beside it, and was "
                                     "linked by that name.%3",
                                     "%1 rows name their sire or dam by name alone, with no ID beside it, and "
                                     "were linked by that name (first on line %2).%3",
                                     madeForThem);
}

QString OwnNamesText(const std::vector<SBioImportNameMention>& mentions)
{
    const SBioImportNameMention& first = mentions.front();
    const QString animal = Lower(EBioTerm::Animal);
    const QString parent = Lower(first.side == EBioSex::Male ? EBioTerm::Sire : EBioTerm::Dam);
    return mentions.size() == 1
               ? CmnFill("Line %1 names its %2 by the name of its own %3, '%4', with no ID beside it, so a %3 without "
                         "a row of its own was made for the %2 by that name.",
                         first.line, parent, animal, first.name)
               : CmnFill("%1 rows name their sire or dam by the name of their own %2, with no ID beside it (first on "
                         "line %3, '%4'), so a %2 without a row of its own was made for each by that name.",
                         qsizetype(mentions.size()), animal, first.line, first.name);
}

QString NameOfSeveralRowsText(const SBioImportParentLinks::SNameOfSeveralRows& named)
{
    const SBioImportNameMention& first = named.mentions.front();
    const bool sire = first.side == EBioSex::Male;
    const QString animals = Lower(EBioTerm::Animal, EBioTermFlag::Plural);
    const QString rows = named.rows == 2 ? CmnFill("two %1 (lines %2 and %3)", animals, named.lines[0], named.lines[1])
                                         : CmnFill("%1 %2 (first on lines %3 and %4)", named.rows, animals,
                                                   named.lines[0], named.lines[1]);
    const qsizetype others = qsizetype(named.mentions.size()) - 1;
    const QString more =
        others == 0 ? QString()
                    : CmnFill(others == 1 ? ", and that of 1 more row," : ", and those of %1 more rows,", others);
    return CmnFill("'%1' names %2; line %3's %4%5 was made a %6 of %7 own.", first.name, rows, first.line,
                   Lower(sire ? EBioTerm::Sire : EBioTerm::Dam), more, Lower(EBioTerm::Animal), sire ? "his" : "her");
}

QString NamesakesText(const SBioImportParentLinks& links)
{
    return BioImportCountedLinesText(
        links.namesakeLines,
        "Line %2 names a sire or dam by the name of its own row, '%3', which was taken for a namesake "
        "without a row of its own.",
        "%1 rows name a sire or dam by the name of their own row, such as '%3', each taken for a "
        "namesake without a row of its own (first on line %2).",
        links.firstNamesake);
}

/// Names the first few.
QString TakenForText(const std::vector<SBioImportTakenFor>& taken, const QString& one, const QString& many)
{
    constexpr qsizetype kNamed = 3;
    QStringList named;
    for (const SBioImportTakenFor& cell : taken | std::views::take(kNamed))
        named << CmnFill("line %1: '%2' taken for '%3'", cell.line, cell.written, cell.row);
    if (const qsizetype more = qsizetype(taken.size()) - named.size(); more > 0)
        named << CmnFill("and %1 more", more);
    return CmnFill(taken.size() == 1 ? one : many, qsizetype(taken.size()), named.join("; "));
}

/// "F0052/F0059" as a sire: the file cannot tell which of the two.
QString TwoRowsText(const std::vector<SBioImportTakenFor>& cells)
{
    QStringList lines;
    for (const SBioImportTakenFor& cell : cells)
        lines << CmnFill("line %1: '%2'", cell.line, cell.written);
    return CmnFill(cells.size() == 1 ? "1 parent cell names two %2 joined by '/', 'or' or 'x', of which the file "
                                       "cannot tell the parent, so it gives none: %3."
                                     : "%1 parent cells name two %2 each, joined by '/', 'or' or 'x', of which "
                                       "the file cannot tell the parent, so they give none: %3.",
                   qsizetype(cells.size()), Lower(EBioTerm::Animal, EBioTermFlag::Plural), lines.join("; "));
}

} // namespace

QStringList BioImportParentsByNameTexts(const SBioImportParentLinks& links)
{
    QStringList texts;
    if (!links.byNameLines.isEmpty())
        texts << ParentsByNameText(links);
    if (!links.ownNames.empty())
        texts << OwnNamesText(links.ownNames);
    for (const SBioImportParentLinks::SNameOfSeveralRows& named : links.namesOfSeveralRows)
        texts << NameOfSeveralRowsText(named);
    if (!links.namesakeLines.isEmpty())
        texts << NamesakesText(links);
    return texts;
}

QStringList BioImportWrittenOtherwiseTexts(const SBioImportParentLinks& links)
{
    using enum EBioImportNamedWithin;
    const auto within = [&links](EBioImportNamedWithin how) {
        const auto found = links.within.find(how);
        return found == links.within.end() ? std::vector<SBioImportTakenFor>() : found->second;
    };
    const struct
    {
        std::vector<SBioImportTakenFor> taken;
        const char* one;
        const char* many;
    } kinds[] = {
        {links.withoutSlips,
         "1 parent cell names no row as it is written, but one row once a note in brackets, a ? or *, the case, "
         "spaces, invisible characters and typographic apostrophes are set aside, and was taken for that row: %2.",
         "%1 parent cells name no row as they are written, but one row each once a note in brackets, a ? or *, the "
         "case, spaces, invisible characters and typographic apostrophes are set aside, and were taken for that row: "
         "%2."},
        {within(LeadingId),
         "1 parent cell begins with the ID of a row followed by more text, which was left aside: %2.",
         "%1 parent cells begin with the ID of a row followed by more text, which was left aside: %2."},
        {within(IdInBrackets),
         "1 parent cell ends with the ID of a row in brackets after a name, and was taken for that row: %2.",
         "%1 parent cells end with the ID of a row in brackets after a name, and were taken for that row: %2."},
        {within(NameBesideId),
         "1 parent cell writes a registration beside the name of a row, which was left aside: %2.",
         "%1 parent cells write a registration beside the name of a row, which was left aside: %2."},
        {within(Title), "1 parent cell names a row after a title, which was left aside: %2.",
         "%1 parent cells name a row after a title, which was left aside: %2."},
    };
    QStringList texts;
    for (const auto& [taken, one, many] : kinds) {
        if (!taken.empty())
            texts << TakenForText(taken, one, many);
    }
    if (const std::vector<SBioImportTakenFor> two = within(TwoRows); !two.empty())
        texts << TwoRowsText(two);
    return texts;
}

QString BioImportUnknownParentWordsText(const SBioImportParentLinks& links)
{
    if (links.unknownCells == 0)
        return {};
    return CmnFill(links.unknownCells == 1 ? "1 parent cell holds a word for an unknown parent or a spreadsheet's "
                                             "error, and gives no parent (line %2): %3."
                                           : "%1 parent cells hold words for unknown parents or spreadsheets' errors, "
                                             "and give no parent (first on line %2): %3.",
                   links.unknownCells, links.firstUnknownLine, BioImportWordRowsText(links.unknownWords));
}

QStringList BioImportParentLinksNotes(const SBioImportParentLinks& links, const CBioImportCols& cols,
                                      const QStringList& headers)
{
    QStringList notes = BioImportParentsByNameTexts(links) + BioImportWrittenOtherwiseTexts(links);
    notes << BioImportUnknownParentWordsText(links);
    if (links.withoutRows.placeholders > 0) {
        const SBioImportLinkNames names = BioImportLinkNames(cols, headers);
        notes << BioImportParentsWithoutRowsText(links.withoutRows, names.sire, names.dam, names.id);
    }
    notes.removeAll(QString());
    return notes;
}
