#include "tableimport/tell/contradictiontexts.h"

#include "breeding/terminology.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"

namespace {

using enum EBioImportColKind;

/// " (first on line 7)", where the line is known.
QString FirstLine(int line)
{
    return line > 0 ? CmnFill(" (first on line %1)", line) : QString();
}

/// " (line 7)", where the line is known.
QString OneLine(int line)
{
    return line > 0 ? CmnFill(" (line %1)", line) : QString();
}

QString Plural(EBioTerm term)
{
    return BioTerm(term, EBioTermFlag::LowerCase | EBioTermFlag::Plural);
}

QString SexesText(const SBioImportContradictions::SCount& count, EBioTerm parents, EBioSex sex, const QString& column)
{
    if (count.count == 1) {
        return CmnFill("1 of the %1 %2 in '%3' that have rows of their own is a %4 there%5.",
                       CmnThousandsText64(count.of), Plural(parents), column, BioSexTerm(sex, EBioTermFlag::LowerCase),
                       OneLine(count.firstLine));
    }
    return CmnFill("%1 of the %2 %3 in '%4' that have rows of their own are %5 there%6.",
                   CmnThousandsText64(count.count), CmnThousandsText64(count.of), Plural(parents), column,
                   BioSexTerm(sex, EBioTermFlag::LowerCase | EBioTermFlag::Plural), FirstLine(count.firstLine));
}

QString OwnParentsText(const SBioImportContradictions::SCount& count, bool imported)
{
    const QString line = count.firstLine > 0
                             ? CmnFill(count.count == 1 ? " (line %1)" : " (first on line %1)", count.firstLine)
                             : QString();
    return CmnFill(count.count == 1 ? "1 of the %2 rows names its own %3 as its %4 or %5%6, and %7 linked so, as the "
                                      "file says."
                                    : "%1 of the %2 rows name their own %3 as its %4 or %5%6, and %8 linked so, as "
                                      "the file says.",
                   CmnThousandsText64(count.count), CmnThousandsText64(count.of),
                   BioTerm(EBioTerm::Animal, EBioTermFlag::LowerCase), BioTerm(EBioTerm::Sire, EBioTermFlag::LowerCase),
                   BioTerm(EBioTerm::Dam, EBioTermFlag::LowerCase), line, imported ? "it was" : "it would be",
                   imported ? "they were" : "they would be");
}

} // namespace

SBioImportLinkNames BioImportLinkNames(const CBioImportCols& cols, const QStringList& headers)
{
    return {BioImportColumnName(headers, cols.Position(AnimalId)), BioImportColumnName(headers, cols.Position(SireId)),
            BioImportColumnName(headers, cols.Position(DamId))};
}

QStringList BioImportContradictionTexts(const SBioImportContradictions& contradictions,
                                        const SBioImportLinkNames& names, bool imported, bool asked)
{
    SBioImportTooManyContradictions tooMany = BioImportTooMany(contradictions);
    // After the import a slip of the pen is told too: the sex word stood, and the animal is both its sex and a parent
    // of the other.
    if (imported) {
        tooMany.femaleSires |= contradictions.femaleSires.count > 0;
        tooMany.maleDams |= contradictions.maleDams.count > 0;
        tooMany.siresAlsoDams |= contradictions.siresAlsoDams.count > 0;
    }
    QStringList texts;
    if (tooMany.femaleSires)
        texts << SexesText(contradictions.femaleSires, EBioTerm::Sire, EBioSex::Female, names.sire);
    if (tooMany.maleDams)
        texts << SexesText(contradictions.maleDams, EBioTerm::Dam, EBioSex::Male, names.dam);
    if (const SBioImportContradictions::SCount& both = contradictions.siresAlsoDams; tooMany.siresAlsoDams) {
        texts << CmnFill("%1 of the %2 %3 in '%4' stand in '%5' as %6 too%7.", CmnThousandsText64(both.count),
                         CmnThousandsText64(both.of), Plural(EBioTerm::Sire), names.sire, names.dam,
                         Plural(EBioTerm::Dam), FirstLine(both.firstLine));
    }
    if (tooMany.herdParent) {
        const SBioImportParentUse& parent = contradictions.herdParent;
        const QString animal = BioTerm(EBioTerm::Animal, EBioTermFlag::LowerCase);
        texts << CmnFill(imported ? "'%1' is in no row of '%2', yet it is a parent in %3 of the %4 rows%5, so one %6 "
                                    "without a row of its own was made the parent of them all."
                                  : "'%1' is in no row of '%2', yet it is a parent in %3 of the %4 rows%5, so one %6 "
                                    "without a row of its own would be made the parent of them all.",
                         parent.written, names.id, CmnThousandsText64(BioImportOffspring(parent)),
                         CmnThousandsText64(contradictions.rows),
                         FirstLine(BioImportEarlierLine(parent.firstLineAsSire, parent.firstLineAsDam)), animal);
    }
    const SBioImportContradictions::SCount& own = contradictions.ownParents;
    if (own.count > 0 && (imported || asked || tooMany.ownParents || !texts.isEmpty()))
        texts << OwnParentsText(own, imported);
    return texts;
}

QStringList BioImportContradictionRemedies(const SBioImportContradictions& contradictions,
                                           const SBioImportLinkNames& names)
{
    const SBioImportTooManyContradictions tooMany = BioImportTooMany(contradictions);
    QStringList remedies;
    if (tooMany.femaleSires || tooMany.maleDams) {
        remedies << CmnFill("'%1' or '%2' may hold other animals than the parents, such as grandparents. To choose "
                            "the columns of the %3 and %4 yourself, click <b>Customize</b>; a sex written wrongly is "
                            "to be corrected in the table.",
                            names.sire.toHtmlEscaped(), names.dam.toHtmlEscaped(), Plural(EBioTerm::Sire),
                            Plural(EBioTerm::Dam));
    }
    if (tooMany.siresAlsoDams) {
        remedies << CmnFill("The import reads the %1 from one column and the %2 from the other. Where the table "
                            "writes them in either column, row by row, it is to be corrected in the table.",
                            Plural(EBioTerm::Sire), Plural(EBioTerm::Dam));
    }
    if (tooMany.herdParent) {
        remedies << CmnFill("'%1' may stand for an unknown parent, or be a cell of another kind, such as a sex. Under "
                            "<b>Customize</b>, a word for an unknown parent goes into Null ID, and a column of "
                            "another kind gets its own field.",
                            contradictions.herdParent.written.toHtmlEscaped());
    }
    return remedies;
}
