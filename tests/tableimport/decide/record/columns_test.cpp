#include "tableimport/decide/record/columns.h"

#include "breeding/terminology.h"
#include "foundation/text/fill.h"
#include "support/printers.h"
#include "support/timing.h"
#include "tableimport/decide/deduction/columnrules.h"
#include "tableimport/decide/record/record.h"
#include "tableimport/decide/survey/survey.h"
#include "tableimport/lines/tablerecords.h"
#include "tableimport/tell/contradictions.h"
#include "tableimport/tell/finishquestion.h"
#include "tableimport/words/headerwords.h"
#include "tableimport/words/unknownparents.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

constexpr char kDayFirst[] = "[[dd/]mm/]yyyy";
/// Where a database writes its null marker for unknown parents.
const QString kNullMarkerNote = "'\\N' names no dog of the table but stands for parents, so it is taken for an unknown "
                                "parent (Null ID). Databases write '\\N' for every missing value, so it is read as "
                                "an empty cell in every column.";

CBioImportCols Parsed(const QString& text)
{
    CBioImportCols cols;
    EXPECT_TRUE(cols.FromString(text));
    return cols;
}

/// "Dog ID/Integer/ID | ..."; the label only of a user field, and "+Sire Name" after one that also gives the sires'
/// names.
QString Described(const CBioImportCols& cols)
{
    QStringList texts;
    for (const auto& [kind, type, label, parentsName] : cols.columns) {
        const QString names =
            parentsName == EBioImportColKind::Ignore ? QString() : '+' + BioImportColKindText(parentsName);
        texts << (kind == EBioImportColKind::UserField ? '<' + label + '>' + names : BioImportColKindText(kind)) + '/' +
                     BioImportColDataTypeText(type);
    }
    return texts.join(" | ");
}

QList<QStringList> Rows(const QString& lines)
{
    QList<QStringList> rows;
    for (const QString& line : lines.split('\n', Qt::SkipEmptyParts))
        rows << line.split(',');
    return rows;
}

QString Deduced(const QString& header, const QString& lines)
{
    CBioImportCols cols;
    cols.Deduce(header.isEmpty() ? QStringList() : header.split(','), Rows(lines), kDayFirst);
    return Described(cols);
}

/// Deduced from the first row alone, then read whole.
CBioImportColsSurvey Survey(const QString& header, const QString& lines)
{
    const QList<QStringList> rows = Rows(lines);
    const QStringList headers = header.isEmpty() ? QStringList() : header.split(',');
    CBioImportCols cols;
    cols.Deduce(headers, rows.mid(0, 1), kDayFirst);
    CBioImportColsSurvey survey(cols, headers, false);
    for (const QStringList& row : rows)
        survey.Add(row);
    return survey;
}

/// The columns as the whole table corrects them, and the note for the user.
std::pair<QString, QString> Surveyed(const QString& header, const QString& lines)
{
    const CBioImportColsSurvey survey = Survey(header, lines);
    return {Described(survey.Result()), survey.Note()};
}

} // namespace

TEST(ImportCols, SexWords_FollowTheSpecies_WithoutAmbiguousInitials)
{
    EXPECT_EQ(CBioImportCols().male, "M,MALE,DOG,D");
    EXPECT_EQ(CBioImportCols().female, "F,FEMALE,BITCH,B");

    CBioTerminologySettings horses;
    horses.SetSpecies(EBioTerminology::Horses);
    CBioTerminologySettings::SetGlobal(horses);
    EXPECT_FALSE(CBioImportCols().MaleWords().contains("S"));
    EXPECT_FALSE(CBioImportCols().FemaleWords().contains("M"));
    EXPECT_TRUE(CBioImportCols().FemaleWords().contains("MARE"));
    CBioTerminologySettings::SetGlobal({});
}

TEST(ImportCols, Listed_JoinsTheLastWithAnd_AndOfNothingSaysNothing)
{
    EXPECT_EQ(BioImportListed({}), QString());
    EXPECT_EQ(BioImportListed({"'Sire'"}), "'Sire'");
    EXPECT_EQ(BioImportListed({"'Sire'", "'Dam'", "'Sex'"}), "'Sire', 'Dam' and 'Sex'");
}

TEST(ImportCols, TextForm_IsStable_AndDropsWhatItCannotCarry)
{
    const QString text = "0;1:1,1,ID;2:2,1,Sire;3:12,3,Weight kg;cs:1;addidfield:0;addlinenumberfield:1;nullid:NA;"
                         "male:M,MALE;female:F,FEMALE;dateformat:[[dd/]mm/]yyyy";
    CBioImportCols cols = Parsed(text);
    EXPECT_TRUE(cols.cs && !cols.addidfield && cols.addlinenumberfield);
    EXPECT_EQ(Described(cols), "Dog ID/Text | Sire ID/Text | <Weight kg>/Integer");
    cols.columns[2].label = "Weight:, k;g";
    EXPECT_EQ(cols.ToString(), text);

    cols.dateformat = "dd:mm:yyyy";
    EXPECT_TRUE(cols.FromString(cols.ToString()));
    EXPECT_EQ(cols.dateformat, "dd:mm:yyyy");
}

TEST(ImportCols, DamagedTextForm_KeepsColumnsInTheirPlaces)
{
    const std::pair<QString, QString> cases[] = {
        {"0", ""},
        {"0;2:6,1,Name", "Ignore/Text | Name/Text"},
        {"0; 1: 12 , 4 ,a, b;junk;:x", "<a, b>/Number"},
        {"0;1:16,1,X;2:1,5,ID;3:1,ID", "Ignore/Text | Ignore/Text | Ignore/Text"},
        {"0;256:1,1,ID;+1:1,1,ID", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Described(Parsed(text)), expected) << text.toStdString();

    CBioImportCols cols = Parsed("0;CS:1;addidfield:yes");
    EXPECT_TRUE(cols.cs && !cols.addidfield);
    EXPECT_FALSE(cols.FromString("1:1,1,ID"));
    EXPECT_EQ(cols, CBioImportCols());
}

TEST(ImportCols, Deduce_FromHeaderWords)
{
    EXPECT_EQ(Deduced("Name,Father,Mother's No.,gender,Date Born,Died", "Rex,a,b"),
              "Dog ID/Text | Sire ID/Text | Dam ID/Text | Sex/Text | Date of Birth/Date | Date of Death/Date");
    EXPECT_EQ(Deduced("Sire Name,Sire ID,Name,ID,Dam,Dam", "x,1,y,2,3,z"),
              "Sire Name/Text | Sire ID/Integer | Name/Text | Dog ID/Integer | Dam ID/Integer | Dam Name/Text");
    EXPECT_EQ(Deduced("ID,Sire Name,ID,Void,Sire Title,Suffix", "1,Rex,a"),
              "Dog ID/Text | Sire ID/Text | <ID>/Text | Ignore/Text | Title/Text | Name Suffix/Text");
    // A heading of two relations names a grandparent where another heading names the parent alone.
    EXPECT_EQ(Deduced("id,name,sire_id,sire_sire_id,sire_dam_id,dam_id,dam_sire_id,dam_dam_id", "1,Rex,2,3,4,5,6,7"),
              "Dog ID/Integer | Name/Text | Sire ID/Integer | <sire_sire_id>/Integer | <sire_dam_id>/Integer | Dam "
              "ID/Integer | <dam_sire_id>/Integer | <dam_dam_id>/Integer");
    EXPECT_EQ(Deduced("ID,Sire's Dam No,Sire,Dam Sire ID,Dam", "1,2,3,4,5"),
              "Dog ID/Integer | <Sire's Dam No>/Integer | Sire ID/Integer | <Dam Sire ID>/Integer | Dam ID/Integer");
    // Also where none does: the table then has no column of that parent.
    EXPECT_EQ(
        Deduced("id,name,sex,sire_id,sire_dam_id,dam_sire_id", "1,Rex,M,2,3,4"),
        "Dog ID/Integer | Name/Text | Sex/Text | Sire ID/Integer | <sire_dam_id>/Integer | <dam_sire_id>/Integer");
    EXPECT_EQ(Deduced("ID,Name,Dam Sire ID,Dam,Mother's Father Name", "1,Rex,2,3,Max"),
              "Dog ID/Integer | Name/Text | <Dam Sire ID>/Integer | Dam ID/Integer | <Mother's Father Name>/Text");
    // The figure that the program works out itself is not kept twice.
    EXPECT_EQ(Deduced("ID,Coefficient of Inbreeding,Inbreeding", "1,12.5%,low"),
              "Dog ID/Integer | Ignore/Text | <Inbreeding>/Text");
}

TEST(ImportCols, Deduce_ReadsTheHeadingsOfStatisticsPackagesAndDatabases)
{
    // A date abbreviated DT beside its event, and the sexes as a code.
    const std::pair<const char*, const char*> cases[] = {
        {"REGNO,SIRE,DAM,BIRTH_DT,DEATH_DT",
         "Dog ID/Integer | Sire ID/Integer | Dam ID/Integer | Date of Birth/Date | Date of "
         "Death/Date"},
        {"ANIMAL,SIRE,DAM,SEXCODE", "Dog ID/Integer | Sire ID/Integer | Dam ID/Integer | Sex/Text"},
        {"animal,sire,dam,sex_code", "Dog ID/Integer | Sire ID/Integer | Dam ID/Integer | Sex/Text"},
        {"ID,Sire,Dam,Sex Code", "Dog ID/Integer | Sire ID/Integer | Dam ID/Integer | Sex/Text"},
        // DT is no date where no event stands beside it.
        {"ID,Sire,Dam,DT", "Dog ID/Integer | Sire ID/Integer | Dam ID/Integer | <DT>/Integer"},
    };
    for (const auto& [header, columns] : cases)
        EXPECT_EQ(Deduced(header, "").toStdString(), columns) << header;
}

TEST(ImportCols, Deduce_TakesAHeadingThatHoldsName_WhereNoneIsANameWord)
{
    const std::pair<QString, QString> cases[] = {
        {"ID,Registered Name,Sire,Dam,Breeder Name", "Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer | "
                                                     "<Breeder Name>/Integer"},
        {"Reg No,Registered Name,Sire Reg No,Dam Reg No", "Dog ID/Integer | Name/Text | Sire ID/Integer | "
                                                          "Dam ID/Integer"},
        // A name word itself goes first, a parent's name is no animal's, and a word that holds NAME is none.
        {"ID,Registered Name,Name,Sire,Dam",
         "Dog ID/Integer | <Registered Name>/Integer | Name/Text | Sire ID/Integer | "
         "Dam ID/Integer"},
        {"ID,Sire Name,Dam's Name,Owner", "Dog ID/Integer | Sire ID/Integer | Dam ID/Integer | <Owner>/Integer"},
        {"ID,Surname,Sire,Dam", "Dog ID/Integer | <Surname>/Integer | Sire ID/Integer | Dam ID/Integer"},
    };
    for (const auto& [header, columns] : cases)
        EXPECT_EQ(Deduced(header, "1,2,3,4,5"), columns) << header.toStdString();
    // Cells that repeat name an owner or a breeder, not the animals, whose columns the cells then decide.
    EXPECT_EQ(Deduced("Reg No,Sire Reg No,Dam Reg No,Owner Name", "R1,,,Moor\nR2,,,Moor\nR3,R1,R2,Moor"),
              "Dog ID/Text | Sire ID/Text | Dam ID/Text | <Owner Name>/Text");
    EXPECT_EQ(Surveyed("ID,Full Name,Sire,Dam", "1,Rex,,\n2,Bella,,\n3,Pup,1,2").second,
              "The column 'Full Name' gives the dogs their names: its heading holds the word \"Name\", and no "
              "heading is a name word itself.");
    EXPECT_EQ(
        Surveyed("ID,Call Name,Registered Name,Sire,Dam", "1,Rex,Moor Rex,,\n2,Rex,Vale Bella,,\n3,Pup,Pup,1,2").second,
        "The column 'Registered Name' gives the dogs their registered names.");
}

TEST(ImportCols, Deduce_TakesTheHeadingsOfRegistriesAndHerdPrograms)
{
    // Three animals, the third by the first two; a column that repeats itself beside each.
    const QString farm = "T1,826 001,F,01/02/2020,Texel,,,\nT2,826 002,M,01/02/2020,Texel,,,\n"
                         "T3,826 003,F,01/03/2021,Texel,T2,T1,sold";
    const std::tuple<QString, QString, QString> cases[] = {
        // A parent's heading alone brings the headings in; the ID word heads the IDs, the others are user fields.
        {"Tag No,EID,Sex,DOB,Breed,Sire,Dam,Status", farm,
         "Dog ID/Text | <EID>/Text | Sex/Text | Date of Birth/Date | <Breed>/Text | Sire ID/Text | Dam ID/Text | "
         "<Status>/Text"},
        {"Tag No,EID,Sex,Lambed,Breed,Sire Tag,Dam Tag,Status", farm,
         "Dog ID/Text | <EID>/Text | Sex/Text | Date of Birth/Date | <Breed>/Text | Sire ID/Text | Dam ID/Text | "
         "<Status>/Text"},
        // Of two ID words, the one that the parents name; the ID test's own word before any.
        {"EID,Tag No,Sex,DOB,Breed,Sire Tag,Dam Tag,Status",
         "826 001,T1,F,,Texel,,,\n826 002,T2,M,,Texel,,,\n826 003,T3,F,,Texel,T2,T1,sold",
         "<EID>/Text | Dog ID/Text | Sex/Text | Date of Birth/Date | <Breed>/Text | Sire ID/Text | Dam ID/Text | "
         "<Status>/Text"},
        {"Litter No,ID,Name,Sire,Dam", "4,1,Rex,,\n4,2,Bella,,\n5,3,Pup,1,2",
         "<Litter No>/Integer | Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer"},
        // An ID word over cells that repeat heads no IDs: the names stand in, as without it.
        {"Litter No,Name,Sire,Dam", "4,Rex,,\n4,Bella,,\n5,Pup,Rex,Bella",
         "<Litter No>/Integer | Dog ID/Text | Sire ID/Text | Dam ID/Text"},
        // The registered name names the animals, beside a call name that many share.
        {"Reg No,Call Name,Registered Name,Sire Reg No,Dam Reg No,Whelped",
         "R1,Rex,Moor Rex,,,\nR2,Rex,Vale Bella,,,\nR3,Tess,Moor Tess,R1,R2,2020",
         "Dog ID/Text | <Call Name>/Text | Name/Text | Sire ID/Text | Dam ID/Text | Date of Birth/Date"},
        // A kennel club's abbreviation of its stud book's number, beside names that the parents do not name.
        {"Stamboeknr,Naam,Geslacht,Vader,Moeder",
         "NHSB 2840001,Amber van de Zuiderhoeve,T,,\nNHSB 2840002,Bram van de Zuiderhoeve,R,,\n"
         "NHSB 2840003,Cleo van de Zuiderhoeve,T,NHSB 2840002,NHSB 2840001",
         "Dog ID/Text | Name/Text | Sex/Text | Sire ID/Text | Dam ID/Text"},
        // Where no heading heads the IDs, the column whose cells differ and that the parents name.
        {"Kennung,Farbe,Sire,Dam", "k1,black,,\nk2,black,,\nk3,tan,k1,k2",
         "Dog ID/Text | <Farbe>/Text | Sire ID/Text | Dam ID/Text"},
        {"Farbe,Sire,Dam", "black,,\nblack,,\ntan,k1,k2", "<Farbe>/Text | Sire ID/Text | Dam ID/Text"},
        // Beside them, the cells give the names and the sexes that no heading names.
        {"Szám,Név,Ivar,Sire,Dam", "1,Rex,M,,\n2,Bella,F,,\n3,Pup,M,1,2",
         "Dog ID/Integer | Name/Text | Sex/Text | Sire ID/Integer | Dam ID/Integer"},
        // A name that holds a heading's words is no heading.
        {"Nummer,Rasse,Geschlecht,Vater,Mutter",
         "1,Orpington,m,,\n2,Orpington,w,,\n3,Sundheimer,w,1,2\n4,Orpington,m,1,2\n5,Orpington,w,1,2",
         "Dog ID/Integer | <Rasse>/Text | Sex/Text | Sire ID/Integer | Dam ID/Integer"},
    };
    for (const auto& [header, rows, columns] : cases)
        EXPECT_EQ(Deduced(header, rows).toStdString(), columns.toStdString());
}

TEST(ImportCols, HeadingsInTheBreedersLanguages_NameTheColumnsAsTheEnglishWordsDo)
{
    const QString parents = "Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer | Sex/Text";
    const std::pair<QString, QString> cases[] = {
        {"Numéro,Nom,Père,Mère,Sexe", parents},
        {"Nr,Name,Vater,Mutter,Geschlecht", parents},
        {"Nummer,Naam,Vader,Moeder,Geslacht", parents},
        {"Nr,Namn,Far,Mor,Kön", parents},
        {"Numer,Imię,Ojciec,Matka,Płeć", parents},
        {"Αριθμός,Όνομα,Πατέρας,Μητέρα,Φύλο", parents},
        {"Номер,Кличка,Батько,Мати,Стать", parents},
        {"番号,名前,父,母,性別", parents},
        {"编号,名号,父号,母号,性别", parents},
        {"No,Ad,Baba,Anne,Cinsiyet", parents},
        {"Rhif,Enw,Tad,Mam,Rhyw", parents},
        // A birth's word, also in a word made of words; a name's and a parent's word written as one.
        {"Nr,Name,Vater,Mutter,Geschlecht,Geburtsdatum", parents + " | Date of Birth/Date"},
        {"ID,Name,SIREID,SIRENAME,DamId,Dam_Name",
         "Dog ID/Text | Name/Text | Sire ID/Text | Sire Name/Text | Dam ID/Text | Dam Name/Text"},
    };
    for (const auto& [header, columns] : cases)
        EXPECT_EQ(Deduced(header, "1,Rex,,,M,\n2,Bella,,,F,\n3,Pup,1,2,F,").toStdString(), columns.toStdString())
            << header.toStdString();
}

TEST(ImportCols, AParentsSingleLetter_HeadsThatParent_UnlessItsCellsAreTheSexes)
{
    const QString parents = "Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer";
    const std::tuple<QString, QString, QString> cases[] = {
        // Of the father and the mother, in English, German and Dutch, with cells or without.
        {"ID,Name,S,D", "1,Rex,,\n2,Bella,,\n3,Pup,1,2", parents},
        {"ID,Name,F,M", "1,Rex,,\n2,Bella,,\n3,Pup,1,2", parents},
        {"Nr,Name,V,M", "1,Rex,,\n2,Bella,,\n3,Pup,1,2", parents},
        {"ID,Name,F,M", "", parents},
        {"Nr,Name,V,M", "", parents},
        // Over the sexes' codes, M, F or S holds the sexes.
        {"ID,Name,M,Sire,Dam", "1,Rex,M,,\n2,Bella,F,,\n3,Pup,F,1,2",
         "Dog ID/Integer | Name/Text | Sex/Text | Sire ID/Integer | Dam ID/Integer"},
        {"ID,Name,F,S,D", "1,Rex,M,,\n2,Bella,F,,\n3,Pup,F,1,2",
         "Dog ID/Integer | Name/Text | Sex/Text | Sire ID/Integer | Dam ID/Integer"},
        {"ID,Name,Sire,Dam,S", "1,Rex,,,M\n2,Bella,,,F\n3,Pup,1,2,F", parents + " | Sex/Text"},
        {"Nr,Name,V,M,G", "1,Rex,,,M\n2,Bella,,,W\n3,Pup,1,2,W", parents + " | Sex/Text"},
    };
    for (const auto& [header, lines, columns] : cases)
        EXPECT_EQ(Deduced(header, lines).toStdString(), columns.toStdString()) << header.toStdString();
}

TEST(ImportCols, AWordOfTheVocabulary_MatchesAsAWholeWord_OrAsAPartOfAWordMadeOfWords_NeverInsideAnother)
{
    const std::tuple<const char*, bool (*)(const QString&), bool> cases[] = {
        {"AMSTERDAM", BioImportHeaderHoldsDamWord, false},
        {"FARBE", BioImportHeaderHoldsSireWord, false},
        {"EMAIL", BioImportHeaderHoldsDamWord, false},
        {"SIRE AMSTERDAM", BioImportHeadingNamesAGrandparent, false},
        {"FARMOR", BioImportHeadingNamesAGrandparent, true},
        {"MUTTERSVATER", BioImportHeadingNamesAGrandparent, true},
        {"DAMSIRE", BioImportHeadingNamesAGrandparent, true},
        // Herd books abbreviate the paternal and maternal grandsires and granddams.
        {"PGS", BioImportHeadingNamesAGrandparent, true},
        {"MGD", BioImportHeadingNamesAGrandparent, true},
        {"MATERNAL GRANDSIRE", BioImportHeadingNamesAGrandparent, true},
        {"GRANDDAMS", BioImportHeadingNamesAGrandparent, true},
        // Two letters that each head a parent alone, as wide exports head the grandparents.
        {"SS", BioImportHeadingNamesAGrandparent, true},
        {"SD", BioImportHeadingNamesAGrandparent, true},
        {"DS", BioImportHeadingNamesAGrandparent, true},
        {"dd", BioImportHeadingNamesAGrandparent, true},
        {"S", BioImportHeadingNamesAGrandparent, false},
        {"SDS", BioImportHeadingNamesAGrandparent, false},
        {"S D", BioImportHeadingNamesAGrandparent, false},
        // F and M are also the sexes' letters.
        {"MF", BioImportHeadingNamesAGrandparent, false},
        {"FM", BioImportHeadingNamesAGrandparent, false},
        {"VATERSNAME", BioImportHeaderIsSireName, true},
        {"NAME DER MUTTER", BioImportHeaderIsDamName, true},
        {"NUMÉRO DU PÈRE", BioImportHeaderIsSireId, true},
        {"GEBURTSDATUM", BioImportHeaderIsBirthDate, true},
        {"GEBURTSGEWICHT", BioImportHeaderIsBirthDate, false},
        {"DATE DE DÉCÈS", BioImportHeaderIsDeathDate, true},
        {"BIRTH WEIGHT", BioImportHeaderIsBirthDate, false},
        {"YEAR OF BIRTH", BioImportHeaderIsBirthDate, true},
        {"BIRTHYEAR", BioImportHeaderIsBirthDate, true},
        {"WEANING YEAR", BioImportHeaderIsBirthDate, false},
        {"SIRE NOTES", BioImportHeaderIsSireId, false},
        {"IDENTITY OF THE SIRE", BioImportHeaderIsSireId, false},
    };
    for (const auto& [heading, test, passes] : cases)
        EXPECT_EQ(test(heading), passes) << heading;
}

TEST(ImportCols, AParentsCellSaysUnknown_InTheLanguageOfTheParentsWordBesideIt)
{
    const std::pair<const char*, bool> cases[] = {
        {"Père inconnu", true},    {"Vater unbekannt", true},  {"Padre desconocido", true},  {"Okänd far", true},
        {"Мать неизвестна", true}, {"Farbe unbekannt", false}, {"Amsterdam unknown", false},
    };
    for (const auto& [cell, unknown] : cases)
        EXPECT_EQ(BioImportSaysParentIsUnknown(QString::fromUtf8(cell)), unknown) << cell;
}

TEST(ImportCols, HeaderLine_IsTheFirstWhoseHeadingsNameTheIdsAndAParent_WhateverStandsAbove)
{
    const auto header = [](const QString& lines) {
        const std::optional<qsizetype> found = BioImportParentsHeader(Rows(lines));
        return found ? int(*found) : -1;
    };
    const std::pair<QString, int> cases[] = {
        {"Moor Kennel,Printed,2024-03-01\nID,Name,Sire,Dam,Sex\n1,Rex,,,M", 1},
        {"Printed:,2024-03-01,by,J. Smith\nID,Name,Sire,Dam,Sex\n1,Rex,,,M", 1},
        {"Flock Export\nHill Farm,Printed,by,J. Smith,2024\nTag No,EID,Sex,DOB,Breed,Sire Tag,Dam Tag\nT1,8,F,,,,", 2},
        // Names and IDs that hold the words are no headings, and a line shaped as a title still makes one.
        {"1,Desiree Noble of Amsterdam,Idris Sire-Noble,Nora Damsire,M\nID,Name,Sire,Dam,Sex", 1},
        {"Moor Kennel\nNr,Sire,Dam\n1,,", 1},
        // A row of the table's own shape is no header, though its cells hold the words.
        {"1,Chip,Sire unknown,M\n2,Rex,Dam unknown,F\nID,Name,Sire,Sex", 2},
        {"Nr,Vater,Mutter\n1,,", 0},
        {"Zuchtbuch Moor\nNr,Name,Vater,Mutter,Geschlecht\n1,Rex,,,M", 1},
        {"Cheptel du Moulin\nNuméro,Nom,Père,Mère,Sexe\n1,Rex,,,M", 1},
        {"Zk,Aita,Ama\n1,,", -1},
    };
    for (const auto& [lines, line] : cases)
        EXPECT_EQ(header(lines), line) << lines.toStdString();
}

TEST(ImportCols, WholeTable_NamesTheColumnsInItsNotesByTheirHeadings_OrElseTheirPlaces)
{
    // Numbers but for the last ID, so that the IDs are kept in a field; the parents are the first ten dogs, and one
    // sire has no row.
    QString rows;
    for (int i = 1; i <= 40; ++i) {
        const QString id = i == 40 ? "KC40" : QString::number(i);
        const QString sire = i == 33 ? "99" : QString::number(i % 5 * 2 + 1);
        rows += i <= 10 ? CmnFill("%1,Dog %1,0,0,%2\n", id, i % 2 ? "M" : "F")
                        : CmnFill("%1,Dog %1,%2,%3,%4\n", id, sire, i % 5 * 2 + 2, i % 2 ? "M" : "F");
    }
    const std::tuple<QString, QString, QString> cases[] = {
        {"Numero,Nome,Padre,Madre,Sesso", "The IDs in 'Numero'",
         "parents in 'Padre' and 'Madre' is in no row of 'Numero'"},
        {"", "The IDs in 'Col 1'", "parents in 'Col 3' and 'Col 4' is in no row of 'Col 1'"},
    };
    for (const auto& [header, ids, parents] : cases) {
        const QString note = Surveyed(header, rows).second;
        EXPECT_TRUE(note.contains(ids)) << note.toStdString();
        EXPECT_TRUE(note.contains("1 of the 11 " + parents)) << note.toStdString();
    }
}

TEST(ImportCols, WholeTable_LeavesOutAColumnWithoutHeadingThatNumbersTheRows)
{
    const QString kLeftOut = "Col 1, which has no heading, numbers the rows 0, 1, 2, ... or 1, 2, 3, ..., as a data "
                             "frame's index does, and is not imported.";
    const std::tuple<QString, QString, bool> cases[] = {
        {"0,1001,Rex,,\n1,1002,Bella,,\n2,1003,Pup,1001,1002",
         "Ignore/Text | Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer", true},
        {"1,1001,Rex,,\n2,1002,Bella,,\n3,1003,Pup,1001,1002",
         "Ignore/Text | Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer", true},
        // The index of rows that a filter left, which numbers them no more.
        {"0,1001,Rex,,\n4,1002,Bella,,\n9,1003,Pup,1001,1002",
         "<>/Integer | Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer", false},
    };
    for (const auto& [rows, columns, leftOut] : cases) {
        const auto [described, note] = Surveyed(",id,name,sire,dam", rows);
        EXPECT_EQ(described, columns) << rows.toStdString();
        EXPECT_EQ(note.contains(kLeftOut), leftOut) << note.toStdString();
    }
}

TEST(ImportCols, WholeTable_LinksByName_OnlyWhereItsParentsAreItsNames)
{
    const QString kByIds = "Dog ID/Text | Name/Text | Sire ID/Text | Dam ID/Text";
    const QString kIgnored = "The parents are given by the names in the column 'Name', so the animals are linked by "
                             "name. The column 'ID' holds the numbers that the animals receive in any case, and is "
                             "not imported.";
    const QString kIdField = "The IDs in 'ID' are not the numbers 1, 2, 3, ... that the animals receive, so 'Create ID "
                             "field' is ticked to keep them in the field 'Input ID'.";
    const std::tuple<QString, QString, QString> cases[] = {
        // A studbook: words for unknown parents, on both sides or on one, then numbers that are its IDs.
        {"1,Bull 1,WILD,UNK\n2,Cow 2,MULT,WILD\n3,Calf 3,1,2",
         "Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer",
         "'MULT', 'UNK' and 'WILD' name no dog of the table but stand for parents, so they are taken for unknown "
         "parents (Null ID)."},
        {"a,Rex,,\nb,Pup,Rex,a", kByIds,
         kIdField + "\n1 of the 2 parents in 'Sire' and 'Dam' is in no row of 'ID', so a dog without a row of its own "
                    "is made for it."},
        {"a,Rex,x,y", kByIds,
         kIdField + "\n2 of the 2 parents in 'Sire' and 'Dam' are in no row of 'ID', so a dog without a row of its own "
                    "is made for each."},
        // As the program exports a register, with the parents after the start.
        {"1,Rex,,\n2,Bella,,\n3,Pup,rex,Bella", "Ignore/Text | Dog ID/Text | Sire ID/Text | Dam ID/Text", kIgnored},
        {"7,Rex,,\n9,Pup,Rex,Bella", "<ID>/Integer | Dog ID/Text | Sire ID/Text | Dam ID/Text",
         "The parents are given by the names in the column 'Name', so the animals are linked by name. The column "
         "'ID' is kept as a user field."},
        {"a7,Rex,,\nb9,Pup,Rex,", "<ID>/Text | Dog ID/Text | Sire ID/Text | Dam ID/Text",
         "The parents are given by the names in the column 'Name', so the animals are linked by name. The column "
         "'ID' is kept as a user field."},
    };
    for (const auto& [rows, columns, note] : cases)
        EXPECT_EQ(Surveyed("ID,Name,Sire,Dam", rows), std::pair(columns, note)) << rows.toStdString();
}

TEST(ImportCols, WholeTable_LinksByTheColumnThatTheParentsName)
{
    const auto linked = [](const QString& header, const QString& lines) {
        const QList<QStringList> rows = Rows(lines);
        const QStringList headers = header.split(',');
        CBioImportCols cols;
        cols.Deduce(headers, rows.mid(0, 1), kDayFirst);
        CBioImportColsSurvey survey(cols, headers, false);
        for (const QStringList& row : rows)
            survey.Add(row);
        const std::optional<CBioImportCols> relinked = survey.LinkedByTheParentsColumn();
        return relinked ? Described(*relinked) : QString("as deduced");
    };
    const std::tuple<QString, QString, QString> cases[] = {
        {"Ord,Name,Sire,Dam", "1,Rex,,\n2,Bella,,\n3,Pup,1,2",
         "Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer"},
        {"Ord,Name,Sire,Dam", "k1,Rex,,\nk2,Bella,,\nk3,Pup,K1,k2",
         "Dog ID/Text | Name/Text | Sire ID/Text | Dam ID/Text"},
        // Beside a column of names, the former IDs are kept.
        {"ID,Nr,Name,Sire,Dam", "DE-1,1,Rex,,\nDE-2,2,Bella,,\nDE-3,3,Pup,1,2",
         "<ID>/Text | Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer"},
        // The parents fit the IDs, a column repeats itself or has an empty cell, or two columns fit.
        {"Ord,Name,Sire,Dam", "1,Rex,,\n2,Bella,,\n3,Pup,Rex,2", "as deduced"},
        {"Ord,Name,Sire,Dam", "1,Rex,,\n1,Bella,,\n3,Pup,1,3", "as deduced"},
        {"Ord,Name,Sire,Dam", "1,Rex,,\n,Bella,,\n3,Pup,1,3", "as deduced"},
        {"Ord,Chip,Name,Sire,Dam", "1,1,Rex,,\n2,2,Bella,,\n3,3,Pup,1,2", "as deduced"},
        // The parents by registration and by titled name: the registrations link, and the names are kept.
        {"Kennung,Name,Sire Reg,Sire Name,Dam Reg,Dam Name", "R1,Rex,,,,\nR2,Bella,,,,\nR3,Pup,R1,CH Rex,r2,Bella",
         "Dog ID/Text | Name/Text | Sire ID/Text | <Sire Name>/Text | Dam ID/Text | <Dam Name>/Text"},
        {"ID,Name,Sire Reg,Sire Name,Dam Reg,Dam Name", "R1,Rex,,,,\nR2,Bella,,,,\nR3,Pup,R1,CH Rex,r2,Bella",
         "Dog ID/Text | Name/Text | Sire ID/Text | <Sire Name>/Text | Dam ID/Text | <Dam Name>/Text"},
        // Other matter of the parents names no row.
        {"Kennung,Name,Sire Colour,Sire Name,Dam Colour,Dam Name",
         "R1,Rex,,,,\nR2,Bella,,,,\nR3,Pup,black,Rex,tan,Bella", "as deduced"},
    };
    for (const auto& [header, rows, columns] : cases)
        EXPECT_EQ(linked(header, rows), columns) << rows.toStdString();
}

namespace {

/// All that the page and the import take from a survey of the whole table.
QString Outcome(const CBioImportColsSurvey& survey)
{
    const CBioImportCols cols = survey.Result();
    const SBioImportParentCount& parents = survey.ParentsOfRows();
    const SBioImportContradictions contradictions = BioImportContradictions(survey.Facts(), cols);
    const std::optional<SBioImportOtherParentsColumn> other = BioImportOtherColumnOfParents(survey.Facts(), cols);
    return CmnFill("%1\ncs %2 nullid '%3' idfield %4 male '%5' female '%6'\n%7\nparents %8 of rows %9\n",
                   Described(cols), cols.cs, cols.nullid, cols.addidfield, cols.male, cols.female, survey.Note(),
                   parents.all, parents.ofRows) +
           CmnFill("female sires %1/%2 line %3, male dams %4/%5 line %6, both %7/%8, herd parent '%9' ",
                   contradictions.femaleSires.count, contradictions.femaleSires.of,
                   contradictions.femaleSires.firstLine, contradictions.maleDams.count, contradictions.maleDams.of,
                   contradictions.maleDams.firstLine, contradictions.siresAlsoDams.count,
                   contradictions.siresAlsoDams.of, contradictions.herdParent.written) +
           CmnFill("%1 rows %2, other column %3", contradictions.herdParent.cellsAsSire, contradictions.rows,
                   other ? other->position : -1);
}

} // namespace

TEST(ImportCols, WholeTableRelinked_FromOnePass_IsAsReadAgain)
{
    static constexpr int kRows = 420;
    /// A number with the prefix of another kind of ID; other parents' cells as they are.
    const auto prefixed = [](const QString& prefix, const QString& id) {
        return id.isEmpty() || !id[0].isDigit() ? id : prefix + id;
    };
    struct SCase
    {
        const char* header;
        /// The cells of the row, counted from 1, whose parents are written as numbers of rows.
        std::function<QString(int row, const QString& sire, const QString& dam, const QString& sex)> row;
        bool onePass = true;
    };
    const auto byNumber = [](int row, const QString& sire, const QString& dam, const QString& sex) {
        return CmnFill("DE-%1,%1,Dog %1,%2,%3,%4", row, sire, dam, sex);
    };
    const SCase cases[] = {
        {"ID,Nr,Name,Sire,Dam,Sex", byNumber},
        // Sexes as codes, and the IDs the animals' numbers, beside no column of names.
        {"ID,Nr,Sire,Dam,Sex",
         [&](int row, const QString& sire, const QString& dam, const QString& sex) {
             return CmnFill("%1,9000%1,%2,%3,%4", row, prefixed("9000", sire), prefixed("9000", dam),
                            sex == "M" ? "1" : "2");
         }},
        // Names in the IDs' column, which become the names, a data frame's index, and a row cut short.
        {",ID,Nr,Sire,Dam,Sex",
         [&](int row, const QString& sire, const QString& dam, const QString& sex) {
             return row == 380 ? CmnFill("%1,Dog %2,9000%2,%3", row - 1, row, prefixed("9000", sire))
                               : CmnFill("%1,Dog %2,9000%2,%3,%4,%5", row - 1, row, prefixed("9000", sire),
                                         prefixed("9000", dam), sex);
         }},
        {"Kennung,Name,Sire Reg,Sire Name,Dam Reg,Dam Name,Sex",
         [&](int row, const QString& sire, const QString& dam, const QString& sex) {
             return CmnFill("R%1,Dog %1,%2,%3,%4,%5,%6", row, prefixed("R", sire), prefixed("CH Dog ", sire),
                            prefixed("R", dam), prefixed("CH Dog ", dam), sex);
         }},
        {"ID,Name,Titles,Sire Reg,Sire Name,Dam Reg,Dam Name,Sex",
         [&](int row, const QString& sire, const QString& dam, const QString& sex) {
             return CmnFill("R%1,Dog %1,,%2,Dog %2,%3,Dog %3,%4", row, prefixed("R", sire), prefixed("R", dam), sex);
         }},
        // A line of totals at the end, which the IDs of both columns tell.
        {"ID,Nr,Name,Sire,Dam,Sex",
         [&](int row, const QString& sire, const QString& dam, const QString& sex) {
             return row == kRows ? QString("Count,Count,,,,") : byNumber(row, sire, dam, sex);
         }},
        // A line of totals at the end without a word of totals, which only the IDs of one of the columns tell: read
        // again.
        {"ID,Nr,Name,Sire,Dam,Sex",
         [&](int row, const QString& sire, const QString& dam, const QString& sex) {
             return row == kRows ? CmnFill("All,%1,,,,", row) : byNumber(row, sire, dam, sex);
         },
         false},
        // The row of the words for unknown repeats an ID of the deduced column, or has none there, which leaves its
        // parents out of those of that column: read again.
        {"ID,Nr,Name,Sire,Dam,Sex",
         [&](int row, const QString& sire, const QString& dam, const QString& sex) {
             const QString cells = byNumber(row, sire, dam, sex);
             return row == 350 ? "DE-1" + cells.mid(cells.indexOf(',')) : cells;
         },
         false},
        {"ID,Nr,Name,Sire,Dam,Sex",
         [&](int row, const QString& sire, const QString& dam, const QString& sex) {
             const QString cells = byNumber(row, sire, dam, sex);
             return row == 350 ? cells.mid(cells.indexOf(',')) : cells;
         },
         false},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.header);
        QList<QStringList> rows;
        for (int row = 1; row <= kRows; ++row) {
            // Past the first screenful: words for unknown parents, a parent without a row, and a female sire.
            QString sire = row > 10 ? QString::number(2 * ((row - 1) / 4) + 1) : QString();
            QString dam = row > 10 ? QString::number(2 * ((row - 1) / 4) + 2) : QString();
            if (row == 350)
                sire = dam = "unknown";
            if (row == 360)
                sire = "9999";
            if (row == 370)
                sire = "8";
            rows << test.row(row, sire, dam, row % 2 ? "M" : "F").split(',');
        }
        const QStringList headers = QString(test.header).split(',');
        CBioImportCols deduced;
        deduced.Deduce(headers, rows.mid(0, 20), kDayFirst);
        CBioImportColsSurvey survey(deduced, headers, false);
        for (qsizetype i = 0; i < rows.size(); ++i)
            survey.Add(rows[i], int(i) + 2 + (i > 300 ? 1 : 0));
        const std::optional<CBioImportCols> cols = survey.LinkedByTheParentsColumn();
        ASSERT_TRUE(cols);
        CBioImportColsSurvey readAgain(*cols, headers, false);
        for (qsizetype i = 0; i < rows.size(); ++i)
            readAgain.Add(rows[i], int(i) + 2 + (i > 300 ? 1 : 0));
        const std::optional<CBioImportColsSurvey> relinked = survey.Relinked(*cols);
        ASSERT_EQ(relinked.has_value(), test.onePass);
        if (relinked) {
            EXPECT_EQ(Outcome(*relinked), Outcome(readAgain));
        }
    }
}

TEST(ImportCols, WholeTableWithoutHeader_LinksByName_WhereItsColumnsProveIt)
{
    const QString kExported = "Ignore/Text | Dog ID/Text | Sex/Text | Sire ID/Text | Dam ID/Text | <User1>/Integer";
    const QString kAsDeduced = "Dog ID/Integer | Name/Text | Sex/Text | <User1>/Text | <User2>/Text | Sire ID/Integer";
    const auto proven = [](int name, int sire, int dam) {
        return QString("No header names the columns, but Col %1 holds a different name in each row, Col %2 only names "
                       "of males among them and Col %3 only names of females: so the animals are linked by name, with "
                       "the sire in Col %2 and the dam in Col %3.")
            .arg(name)
            .arg(sire)
            .arg(dam);
    };
    const QString kUndecided = "No header names the columns of the sires and the dams, and the cells do not show them "
                               "either: ";
    const QString kRefused = "Dog ID/Integer | Name/Text | Sex/Text | <User1>/Text | <User2>/Text | <User3>/Integer";
    const QString kNumbered = " Col 1 holds the numbers that the animals receive in any case, and is not imported.";
    const std::tuple<QString, QString, QString> cases[] = {
        // As the program exports a register without its header line: ID, name, sex, sire, dam, litter.
        {"1,Rex,M,,,3\n2,Bella,F,,,4\n3,Pup,F,Rex,bella,0", kExported, proven(2, 4, 5) + kNumbered},
        {"7,Rex,M,,,3\n9,Bella,F,,,4\n12,Pup,F,Rex,Bella,0",
         "<ID>/Integer | Dog ID/Text | Sex/Text | Sire ID/Text | Dam ID/Text | <User1>/Integer",
         proven(2, 4, 5) + " Col 1 is kept as a user field."},
        // The sexes tell the sire from the dam, not the order of the columns.
        {"1,Rex,M,,,3\n2,Bella,F,,,4\n3,Pup,F,Bella,Rex,0",
         "Ignore/Text | Dog ID/Text | Sex/Text | Dam ID/Text | Sire ID/Text | <User1>/Integer",
         proven(2, 5, 4) + kNumbered},
        // Without sexes, the order of the columns tells them.
        {"1,Rex,,,,3\n2,Bella,,,,4\n3,Pup,,Rex,Bella,0",
         "Ignore/Text | Dog ID/Text | <User1>/Integer | Sire ID/Text | Dam ID/Text | <User2>/Integer",
         "No header names the columns of the sires and the dams, but Col 2 holds a different value in each row, and "
         "Col 4 and Col 5 name rows of it: as no sex word tells them apart, the first, Col 4, is taken for the sires "
         "and Col 5 for the dams." +
             kNumbered},
        // Nothing is proven: a parent that is not in the table, a name twice, a column of both sexes. No column is
        // taken
        // for the parents, so that none are invented, and the user is told why.
        {"1,Rex,M,,,3\n2,Bella,F,,,4\n3,Pup,F,Rex,Tess,0", kRefused, kUndecided + "only Col 4 names rows of Col 2."},
        {"1,Rex,M,,,3\n2,Rex,F,,,4\n3,Pup,F,Rex,Rex,0", kRefused, kUndecided + "no column names rows of Col 1."},
        {"1,Rex,M,,,3\n2,Bella,F,,,4\n3,Pup,F,Rex,Bella,0\n4,Max,M,Bella,Rex,1", kRefused,
         kUndecided + "Col 4 and Col 5 name rows of Col 2, but the sexes of those rows do not show which holds the "
                      "sires and which the dams."},
        // Without the ID column the names are the IDs, and where the sample shows the parents nothing changes.
        {"Rex,M,,\nBella,F,,\nPup,F,Rex,Bella", "Dog ID/Text | Sex/Text | Sire ID/Text | Dam ID/Text", proven(1, 3, 4)},
        {"Pup,F,Rex,Bella\nRex,M,,\nBella,F,,", "Dog ID/Text | Sex/Text | Sire ID/Text | Dam ID/Text", ""},
    };
    for (const auto& [rows, columns, note] : cases)
        EXPECT_EQ(Surveyed("", rows), std::pair(columns, note)) << rows.toStdString();
}

TEST(ImportCols, WholeTableWithoutHeader_OfTextIdsBesideNames_SaysInItsNotesThatTheParentsNameTheIds)
{
    const QString kKept =
        "The IDs in 'Col %1' are not the numbers 1, 2, 3, ... that the animals receive, so 'Create ID "
        "field' is ticked to keep them in the field 'Input ID'.";
    const QString kNames =
        "Col %1 holds texts that differ from row to row and that no parent's cell names, so it gives "
        "the dogs their names.";
    const std::tuple<QString, QString, QString> cases[] = {
        // A flock's tags before the names: the names rule finds the column that the parents name.
        {"08-0001,Rex,M,,\n08-0002,Bella,F,,\n08-0003,Pup,F,08-0001,08-0002\n08-0004,Max,M,08-0001,08-0002",
         "Dog ID/Text | Name/Text | Sex/Text | Sire ID/Text | Dam ID/Text",
         "No header names the columns, but Col 1 holds a different ID in each row, Col 4 only IDs of males among them "
         "and Col 5 only IDs of females: so the animals are linked by the IDs in Col 1, with the sire in Col 4 and the "
         "dam in Col 5.\n" +
             kNames.arg(2) + '\n' + kKept.arg(1)},
        // The names before a pen's tags: the cells find it.
        {"Rex,A-1,M,,\nBella,B-1,F,,\nPup,C-1,F,A-1,B-1\nMax,D-1,M,A-1,B-1",
         "Name/Text | Dog ID/Text | Sex/Text | Sire ID/Text | Dam ID/Text",
         "No header names the columns of the sires and the dams, but Col 2 holds a different value in each row, and "
         "Col 4 and Col 5 name rows of it: by the sexes of those rows, the sires are in Col 4 and the dams in Col "
         "5.\n" +
             kNames.arg(1) + '\n' + kKept.arg(2)},
    };
    for (const auto& [rows, columns, note] : cases)
        EXPECT_EQ(Surveyed("", rows), std::pair(columns, note)) << rows.toStdString();
}

TEST(ImportCols, WholeTableWithoutHeader_FindsParentsThatComeOnlyBeyondTheSample)
{
    const auto found = [](int sire, int dam) {
        return QString("Col %1 and Col %2 hold IDs of males and of females only further on in the file, so they are "
                       "taken for the sire and the dam.")
            .arg(sire)
            .arg(dam);
    };
    const QString kUnknown = '\n' + kNullMarkerNote;
    const QString kUndecided = "No header names the columns of the sires and the dams, and the cells do not show them "
                               "either: ";
    const QString kUnfound = "Dog ID/Integer | Name/Text | Sex/Text | <User1>/Integer | <User2>/Integer";
    const std::tuple<QString, QString, QString> cases[] = {
        {"1,Rex,M,\\N,\\N\n2,Bella,F,\\N,\\N\n3,Pup,F,1,2",
         "Dog ID/Integer | Name/Text | Sex/Text | Sire ID/Integer | Dam ID/Integer", found(4, 5) + kUnknown},
        // The sexes tell the sire from the dam, not the order of the columns.
        {"1,Rex,M,,\n2,Bella,F,,\n3,Pup,F,2,1",
         "Dog ID/Integer | Name/Text | Sex/Text | Dam ID/Integer | Sire ID/Integer", found(5, 4)},
        // Nothing is found, and the page says why: a column naming both sexes, a number that names no row, a decimal.
        {"1,Rex,M,,\n2,Bella,F,,\n3,Pup,F,1,2\n4,Max,M,2,1", kUnfound,
         kUndecided + "Col 4 and Col 5 name rows of Col 1, but the sexes of those rows do not show which holds the "
                      "sires and which the dams."},
        {"1,Rex,M,,\n2,Bella,F,,\n3,Pup,F,1,9", kUnfound, kUndecided + "only Col 4 names rows of Col 1."},
        {"1,Rex,M,,\n2,Bella,F,,\n3,Pup,F,1,2.5",
         "Dog ID/Integer | Name/Text | Sex/Text | <User1>/Integer | <User2>/Number",
         kUndecided + "only Col 4 names rows of Col 1."},
        // A word without digits in one column only stands for an unknown parent, among whole-number IDs.
        {"1,Rex,M,?,\n2,Bella,F,,\n3,Pup,F,1,2",
         "Dog ID/Integer | Name/Text | Sex/Text | Sire ID/Integer | Dam ID/Integer",
         found(4, 5) + "\n'?' names no dog of the table but stands for parents, so it is taken for an unknown parent "
                       "(Null ID)."},
        // A word without digits in one column only stands for an unknown parent, among whole-number IDs.
        {"1,Rex,M,?,\n2,Bella,F,,\n3,Pup,F,1,2",
         "Dog ID/Integer | Name/Text | Sex/Text | Sire ID/Integer | Dam ID/Integer",
         found(4, 5) + "\n'?' names no dog of the table but stands for parents, so it is taken for an unknown parent "
                       "(Null ID)."},
        // Without sexes, the order of the columns tells them.
        {"1,Rex,,\n2,Bella,,\n3,Pup,1,2", "Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer",
         "No header names the columns of the sires and the dams, but Col 1 holds a different value in each row, and "
         "Col 3 and Col 4 name rows of it: as no sex word tells them apart, the first, Col 3, is taken for the sires "
         "and Col 4 for the dams."},
        // Also where a later column, such as the size of the litter, holds numbers of rows.
        {"1,Rex,,,1\n2,Bella,,,2\n3,Pup,1,2,2",
         "Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer | <User1>/Integer",
         "No header names the columns of the sires and the dams, but Col 1 holds a different value in each row, and "
         "Col 3 and Col 4 name rows of it: as no sex word tells them apart, the first, Col 3, is taken for the sires "
         "and Col 4 for the dams."},
    };
    for (const auto& [rows, columns, note] : cases)
        EXPECT_EQ(Surveyed("", rows), std::pair(columns, note)) << rows.toStdString();
}

TEST(ImportCols, HeadingsInWordsTheImportDoesNotKnow_AreNamedInTheNotes_WhichSayOneThingOfTheParents)
{
    const QString kUnknown = "The headings do not name the columns of the sires and the dams in words that the import "
                             "knows";
    // Basque, of which the vocabulary holds no word.
    const std::tuple<QString, QString, QString, QString> cases[] = {
        // The cells take the parents, and the note says so alone.
        {"Zk,Izena,Sexua,Ama,Aita", "1,Rex,M,,\n2,Bella,F,,\n3,Pup,F,2,1",
         "Dog ID/Integer | Name/Text | Sex/Text | Dam ID/Integer | Sire ID/Integer",
         kUnknown +
             ", but 'Zk' holds a different value in each row, and 'Aita' and 'Ama' name rows of it: by the sexes "
             "of those rows, the sires are in 'Aita' and the dams in 'Ama'."},
        {"Zk,Izena,Sexua,Aita,Ama", "1,Rex,M,,\n2,Bella,F,,\n3,Pup,F,Rex,Bella",
         "Ignore/Text | Dog ID/Text | Sex/Text | Sire ID/Text | Dam ID/Text",
         kUnknown + ", but 'Izena' holds a different value in each row, and 'Aita' and 'Ama' name rows of it: by the "
                    "sexes of those rows, the sires are in 'Aita' and the dams in 'Ama'. 'Zk' holds the numbers that "
                    "the animals receive in any case, and is not imported."},
        // The cells take no parents, so neither does the import, although both columns name rows further on.
        {"Zk,Izena,Sexua,Aita,Ama", "1,Rex,M,?,\n2,Bella,F,,\n3,Pup,F,1,2",
         "Dog ID/Integer | Name/Text | Sex/Text | <Aita>/Text | <Ama>/Integer",
         kUnknown + ", and the cells do not show them either: only 'Ama' names rows of 'Zk'."},
        // A grandmother's heading holds the sire's: the sires' mothers name rows too, but are no dams.
        {"Zk,Izena,Sexua,Aita,Aitama", "1,Rex,M,,\n2,Bella,F,,\n3,Max,M,1,\n4,Pup,F,3,2",
         "Dog ID/Integer | Name/Text | Sex/Text | <Aita>/Integer | <Aitama>/Integer",
         kUnknown + ", and the cells do not show them either: only 'Aita' names rows of 'Zk' as a parent: 'Aitama' "
                    "names rows of it too, but its heading names a relative of the dogs in 'Aita', not a parent."},
        // A heading that only begins like another's, inside a word, names no relative of its animals.
        {"Zk,Izena,Sexua,Aita,Stammor", "1,Rex,M,,\n2,Bella,F,,\n3,Pup,F,1,2",
         "Dog ID/Integer | Name/Text | Sex/Text | Sire ID/Integer | Dam ID/Integer",
         kUnknown + ", but 'Zk' holds a different value in each row, and 'Aita' and 'Stammor' name rows of it: by the "
                    "sexes of those rows, the sires are in 'Aita' and the dams in 'Stammor'."},
    };
    for (const auto& [header, rows, columns, note] : cases)
        EXPECT_EQ(Surveyed(header, rows), std::pair(columns, note)) << rows.toStdString();
}

TEST(ImportCols, BreedersWordsForTheSexes_ProveTheParentsColumns_AsTheTerminologysWordsDo)
{
    const QString kProven =
        "The headings do not name the columns of the sires and the dams in words that the import knows, but 'Zk' "
        "holds a different value in each row, and 'Aita' and 'Ama' name rows of it: by the sexes of those rows, the "
        "sires are in 'Aita' and the dams in 'Ama'.";
    const QString kColumns = "Dog ID/Integer | Name/Text | Sex/Text | Dam ID/Integer | Sire ID/Integer";
    for (const QString sexes : {"Cock,Hen", "Cockerel,Pullet", "Stallion,Mare", "Neutered Male,Spayed Female"}) {
        const QString male = sexes.section(',', 0, 0), female = sexes.section(',', 1);
        const QString rows = CmnFill("1,Rex,%1,,\n2,Bella,%2,,\n3,Pup,%2,2,1", male, female);
        const auto [columns, note] = Surveyed("Zk,Izena,Sexua,Ama,Aita", rows);
        EXPECT_EQ(columns.toStdString(), kColumns.toStdString()) << rows.toStdString();
        const QString told = CmnFill("\nThe column 'Sexua' writes %1 for males and %2 for females, as the sires and "
                                     "dams of the file show.",
                                     male.toUpper(), female.toUpper());
        EXPECT_EQ(note.toStdString(), (kProven + told).toStdString()) << rows.toStdString();
    }
}

TEST(ImportCols, ParentsHeadings_AreRead_InDecomposedLetters_AfterASexSign_BeforeACodeInBrackets_AndInHindi)
{
    // The dams' column first, so that a guess by the places alone would take it for the sires.
    const QString rows = "1,An,,\n2,Binh,,\n3,Cuong,2,1";
    const QString kDamsFirst = "Dog ID/Integer | Name/Text | Dam ID/Integer | Sire ID/Integer";
    const QString headings[] = {
        "Mã số,Tên,Mẹ,Bố",
        QString("Mã số,Tên,Mẹ,Bố").normalized(QString::NormalizationForm_D),
        "ID,Name,♀,♂",
        "ID,Name,♀ Mother,♂ Father",
        "번호,이름,모(KPN),부(KPN)",
        "ID,Name,Dam (Reg.),Sire (Reg.)",
        "क्रमांक,नाम,माता,पिता",
    };
    for (const QString& header : headings) {
        const auto [columns, note] = Surveyed(header, rows);
        EXPECT_EQ(columns.toStdString(), kDamsFirst.toStdString()) << header.toStdString() << "\n"
                                                                   << note.toStdString();
    }
    // A sign before a name is the parent's, not the animal's.
    EXPECT_EQ(Surveyed("ID,Name,♀ Name,♂ Name", "1,An,,\n2,Binh,,\n3,Cuong,Binh,An").first.toStdString(),
              "Ignore/Text | Dog ID/Text | Dam ID/Text | Sire ID/Text");
    // In Indonesian the number of the dam, "induk", is also the animal's own registered number.
    const auto [columns, note] = Surveyed("No. Induk,Nama,Induk,Pejantan", rows);
    EXPECT_EQ(columns.toStdString(), kDamsFirst.toStdString()) << note.toStdString();
}

TEST(ImportCols, DatesInNearlyEveryRow_GiveTheBirths_WhereNoHeadingNamesThemOrAnotherEvent)
{
    const QString rows = "1,Rex,,,%1\n2,Bella,,,%2\n3,Pup,1,2,%3\n4,Tip,1,2,%4\n5,Zip,1,2,%5";
    const QString dates = rows.arg("11/01/1995", "12/02/1996", "13/03/1998", "13/03/1998", "14/05/1999");
    const QString kBirths = "Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer | Date of Birth/Date";
    const QString kField = "Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer | <%1>/Text";
    const std::tuple<QString, QString, QString> cases[] = {
        {"ID,Name,Sire,Dam,Date", dates, kBirths},
        {"ID,Name,Sire,Dam,Datum", dates, kBirths},
        {"ID,Name,Sire,Dam,Fecha", dates, kBirths},
        // The species' words of a birth, and the small words beside them.
        {"ID,Name,Sire,Dam,Kindled", dates, kBirths},
        {"ID,Name,Sire,Dam,Hatch Date", dates, kBirths},
        {"ID,Name,Sire,Dam,Né le", dates, kBirths},
        {"ID,Name,Sire,Dam,Schlupf", dates, kBirths},
        // A heading of another event, and dates in only a few rows, give no births.
        {"ID,Name,Sire,Dam,Weaned", dates, kField.arg("Weaned")},
        {"ID,Name,Sire,Dam,Date Registered", dates, kField.arg("Date Registered")},
        {"ID,Name,Sire,Dam,Last Changed", dates, kField.arg("Last Changed")},
        {"ID,Name,Sire,Dam,Date of Sale", dates, kField.arg("Date of Sale")},
        {"ID,Name,Sire,Dam,Show Date", dates, kField.arg("Show Date")},
        {"ID,Name,Sire,Dam,Weigh Date", dates, kField.arg("Weigh Date")},
        {"ID,Name,Sire,Dam,Died", dates,
         "Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer | "
         "Date of Death/Date"},
        {"ID,Name,Sire,Dam,Date", rows.arg("", "", "13/03/1998", "", ""), kField.arg("Date")},
    };
    for (const auto& [header, lines, columns] : cases)
        EXPECT_EQ(Surveyed(header, lines).first.toStdString(), columns.toStdString()) << header.toStdString();
}

TEST(ImportCols, NumbersThatASpreadsheetWroteShort_AreOneQuestion_ThatNamesTheColumnAndSaysTheDigitsAreLost)
{
    const auto question = [](const QString& header, const QString& lines) {
        return BioImportFinishQuestion(BioImportDecide(header.split(','), Rows(lines), {}, nullptr));
    };
    const QString cut = "9.85112E+14,Rex,,\n9.85112E+14,Bella,,\n9.85112E+14,Pup,9.85112E+14,9.85112E+14";
    EXPECT_EQ(question("Microchip,Name,Sire,Dam", cut).toStdString(),
              "<p>'Microchip' holds numbers that a spreadsheet wrote short, as 9.85112E+14: their last digits are "
              "lost, so they tell no animal from another.</p><p>In the spreadsheet, give 'Microchip' the format of "
              "text or of a number without decimals, and save the file again. Import Anyway imports the numbers as "
              "they stand.</p><p>Do you want to import the file anyway?</p>");
    // Written whole, or as a number that holds its digits, they are asked about no more.
    EXPECT_EQ(question("Microchip,Name,Sire,Dam",
                       "985112000000001,Rex,,\n985112000000002,Bella,,\n985112000000003,Pup,985112000000001,"
                       "985112000000002"),
              "");
    EXPECT_EQ(question("ID,Name,Sire,Dam,Count", "1,Rex,,,1.5E+3\n2,Bella,,,2.5E+3\n3,Pup,1,2,3.5E+3"), "");
}

TEST(ImportCols, WholeTable_CountsTheParentsWithoutRows_HoweverItIsLinked)
{
    using enum EBioImportLinking;
    struct SCase
    {
        QString header;
        QString lines;
        EBioImportLinking linking;
        SBioImportParentCount parents;
    };
    const SCase cases[] = {
        // 9 names no row; 0 stands for an unknown parent, where no row has it.
        {"ID,Name,Sire,Dam", "1,Rex,,\n2,Bella,,\n3,Pup,1,2\n4,Max,1,9\n5,Tess,0,0", AsDeduced, {3, 2}},
        {"ID,Name,Sire,Dam", "7,Rex,,\n9,Bella,,\n12,Pup,Rex,Bella\n13,Max,Rex,Tess", ByNameColumn, {3, 2}},
        // A parent that writes a row's registration beside its name is no sign that the parents are registrations.
        {"Reg No,Name,Sire,Dam",
         "KC10001,Rex,,\nKC10002,Bella,,\nKC10003,Pup,Rex,Bella\nKC10004,Max,Rex (KC10001),Bella\nKC10005,Tess,Max,"
         "KC10002 Bella",
         ByNameColumn,
         {5, 5}},
        // A row without an ID is dropped by the import, and so are the parents that it names.
        {"ID,Name,Sire,Dam", "1,Rex,,\n2,Bella,,\n,Stray,5,6\n3,Pup,1,2", AsDeduced, {2, 2}},
        // So is a row whose ID repeats an earlier row's, with its parents, whether they are numbers or texts and
        // the IDs numbers or texts. Written otherwise, but for the case or with zeros, it is a row of its own.
        {"ID,Name,Sire,Dam", "1,Rex,,\n2,Bella,,\n3,Pup,1,2\n2,Again,5,X9", AsDeduced, {2, 2}},
        {"ID,Name,Sire,Dam", "A1,Rex,,\nA2,Bella,,\nA3,Pup,A1,A2\nA2,Again,5,X9", AsDeduced, {2, 2}},
        {"ID,Name,Sire,Dam", "1,Rex,,\n2,Bella,,\n3,Pup,1,2\n02,Again,5,X9", AsDeduced, {4, 2}},
        // Where the IDs are texts, so are the numbers among them: 007 names no row beside 7, nor 07 beside 7.
        {"ID,Name,Sire,Dam", "7,Rex,,\n07,Max,,\n3,Pup,007,07\n4,Pip,7,", AsDeduced, {3, 2}},
        {"ID,Name,Sire,Dam", "ab,Rex,,\nAB,Bella,,\n7,Max,,\nP1,Pup,ab,007\nP2,Pip,AB,7", AsDeduced, {4, 3}},
        // Among whole numbers, 0 stands for no animal: the import drops the row that has it, and a parent cell 0 names
        // none.
        {"ID,Name,Sire,Dam", "0,Rex,,\n1,Bella,,\n2,Pup,0,1\n3,Max,0,9", AsDeduced, {2, 1}},
        // IDs told apart by their case ("ab" and "AB") are parents apart, and "bella" names no row beside "Bella".
        {"ID,Name,Sire,Dam", "ab,Rex,,\nAB,Bella,,\nBella,Tess,,\nP1,Pup,ab,bella\nP2,Pip,AB,Bella", AsDeduced, {4, 3}},
        {"", "Rex,M,,\nBella,F,,\nPup,F,Rex,Bella\nMax,M,Rex,Bella", ByProvenColumns, {2, 2}},
        {"", "1,Rex,M,\\N,\\N\n2,Bella,F,\\N,\\N\n3,Pup,F,1,2\n4,Max,M,1,0", ByLateColumns, {2, 2}},
    };
    for (const auto& [header, lines, linking, parents] : cases) {
        const CBioImportColsSurvey survey = Survey(header, lines);
        const SBioImportLinking found = BioImportLinking(survey.Facts());
        EXPECT_EQ(found.how, linking) << lines.toStdString();
        EXPECT_EQ(BioImportParentsOfRows(survey.Facts(), found), parents) << lines.toStdString();
    }
}

/// The columns by their positions, and the parents counted.
static void PrintTo(const SBioImportLinkingEvidence& read, std::ostream* out)
{
    *out << "ids " << read.ids << ", former " << read.formerIds << ", sires " << read.sires << ", dams " << read.dams
         << ", names " << read.sireNames << " and " << read.damNames;
    if (read.parents)
        *out << ", parents " << read.parents->ofRows << " of rows of " << read.parents->all;
}

TEST(ImportCols, WholeTable_IsLinkedByTheFirstStrategyThatHolds_InTheOrderForItsHeaderLine_WithWhatItRead)
{
    using enum EBioImportLinkingRule;
    struct SCase
    {
        QString header;
        QString lines;
        EBioImportLinkingRule rule;
        SBioImportLinkingEvidence evidence;
    };
    // A name, a sex, the parents' names and a litter's size beside the running numbers.
    const QString kNamed = "1,Rex,M,,,3\n2,Bella,F,,,4\n3,Pup,F,Rex,Bella,0\n4,Max,M,Rex,Bella,2";
    const SCase cases[] = {
        // Under headings in words that the import does not know, the cells decide before the columns of names; without
        // a header line, the names are tried first. Both read the same columns.
        {"Zk,Izena,Sexua,Aita,Ama,Kumeak", kNamed, Cells, {.ids = 1, .formerIds = 0, .sires = 3, .dams = 4}},
        {"", kNamed, ProvenColumns, {.ids = 1, .formerIds = 0, .sires = 3, .dams = 4}},
        // Of the two parents that the registrations name, both have rows.
        {"ID,Name,Sire Reg,Sire Name,Dam Reg,Dam Name",
         "R1,Rex,,,,\nR2,Bella,,,,\nR3,Pup,R1,CH Rex,R2,Bella",
         ParentIdsBesideNames,
         {.ids = 0, .formerIds = 0, .sires = 2, .dams = 4, .sireNames = 3, .damNames = 5, .parents = {{2, 2}}}},
        {"ID,Name,Sire,Dam",
         "7,Rex,,\n9,Bella,,\n12,Pup,Rex,Bella",
         NameColumn,
         {.ids = 1, .formerIds = 0, .sires = 2, .dams = 3}},
        {"ID,Nr,Name,Sire,Dam",
         "DE-1,1,Rex,,\nDE-2,2,Bella,,\nDE-3,3,Pup,1,2",
         ParentsColumn,
         {.ids = 1, .formerIds = 0, .sires = 3, .dams = 4}},
        {"",
         "1,Rex,M,\\N,\\N\n2,Bella,F,\\N,\\N\n3,Pup,F,1,2\n4,Max,M,1,0",
         LateColumns,
         {.ids = 0, .sires = 3, .dams = 4}},
        {"ID,Name,Sire,Dam", "1,Rex,,\n2,Bella,,\n3,Pup,1,2", Deduced, {.ids = 0, .sires = 2, .dams = 3}},
    };
    for (const auto& [header, lines, rule, evidence] : cases) {
        const SBioImportLinking linking = BioImportLinking(Survey(header, lines).Facts());
        EXPECT_EQ(linking.rule, rule) << lines.toStdString();
        EXPECT_EQ(linking.evidence, evidence) << lines.toStdString();
    }
}

TEST(ImportCols, WholeTable_GivesTypesThatKeepCellsBeyondTheSample)
{
    const auto [columns, note] = Surveyed("ID,Sire,Dam,Notes,Pups,Born", "1,,,,2,2018\n2,1,A7,Won twice,2.5,1999");
    EXPECT_EQ(columns, "Dog ID/Text | Sire ID/Text | Dam ID/Text | <Notes>/Text | <Pups>/Number | Date of Birth/Date");
    EXPECT_EQ(note, "1 of the 2 parents in 'Sire' and 'Dam' is in no row of 'ID', so a dog without a row of its own "
                    "is made for it.");
}

TEST(ImportCols, WholeTable_GivesTheBirthDatesToOneOfTheColumnsThatTheCellsFree)
{
    // The first row has no dates, so that the deduction takes 'W' for a user field and 'S' for the sires; the cells
    // link by 'Reg', 'P1' and 'P2', and free both columns of dates.
    const QString rows = "A1,,,,\nA2,,,05/06/2011,07/08/2013\nA3,A1,A2,09/10/2012,11/12/2014";
    const std::pair<QString, QString> cases[] = {
        {"Reg,P1,P2,W,S", "Dog ID/Text | Sire ID/Text | Dam ID/Text | Date of Birth/Date | <S>/Text"},
        // Where the deduction found the birth dates, no column freed gives them again.
        {"Reg,P1,P2,Born,S", "Dog ID/Text | Sire ID/Text | Dam ID/Text | Date of Birth/Date | <S>/Text"},
        {"Reg,P1,P2,S,Born", "Dog ID/Text | Sire ID/Text | Dam ID/Text | <S>/Text | Date of Birth/Date"},
    };
    for (const auto& [header, columns] : cases)
        EXPECT_EQ(Surveyed(header, rows).first, columns) << header.toStdString();
}

TEST(ImportCols, WholeTable_TakesTheDatabaseNullMarkerForAnEmptyCell_WhereItsParentsDo)
{
    const QString header = "ID,Sire,Dam,Litter,Weight";
    const std::tuple<QString, QString, QString> cases[] = {
        {"1,\\N,\\N,3,\\N\n2,\\N,\\N,\\N,2.5\n3,1,2,\\N,\\N",
         "Dog ID/Integer | Sire ID/Integer | Dam ID/Integer | <Litter>/Integer | <Weight>/Number", kNullMarkerNote},
        // Elsewhere \N is text, as are other words for unknown.
        {"1,,,3,2.5\n2,,,\\N,\\N", "Dog ID/Integer | Sire ID/Integer | Dam ID/Integer | <Litter>/Text | <Weight>/Text",
         ""},
        {"1,NA,NA,3,NA\n2,NA,NA,\\N,2.5\n3,1,2,4,3.5",
         "Dog ID/Integer | Sire ID/Integer | Dam ID/Integer | <Litter>/Text | <Weight>/Text",
         "'NA' names no dog of the table but stands for parents, so it is taken for an unknown parent (Null ID)."},
    };
    for (const auto& [rows, columns, note] : cases)
        EXPECT_EQ(Surveyed(header, rows), std::pair(columns, note)) << rows.toStdString();

    // A dump without its header, whose first row shows no parents.
    EXPECT_EQ(Surveyed("", "1,Rex,M,\\N,\\N,2.5\n2,Bella,F,\\N,\\N,\\N\n3,Pup,F,1,2,\\N").first,
              "Dog ID/Integer | Name/Text | Sex/Text | Sire ID/Integer | Dam ID/Integer | <User1>/Number");
}

TEST(ImportCols, WholeTable_ReadsSexCodesThatTheSiresAndDamsProve)
{
    const QString header = "ID,Sire,Dam,Sex";
    // The codes added to the male words and to the female words, and the note.
    const std::tuple<QString, QString, QString, QString> cases[] = {
        {"1,,,1\n2,,,2\n3,1,2,1\n4,1,2,0", "1", "2",
         "The column 'Sex' writes 1 for males and 2 for females, as the sires and dams of the file show."},
        {"1,,,2\n2,,,1\n3,1,2,2", "2", "1",
         "The column 'Sex' writes 2 for males and 1 for females, as the sires and dams of the file show."},
        // 1 stands for a sire and for a dam, and so for neither sex.
        {"1,,,1\n2,,,2\n3,,,1\n4,1,3,1\n5,1,2,2", "", "2",
         "The column 'Sex' writes 2 for females, as the dams of the file show."},
        {"1,,,1\n2,,,2\n3,,,1", "", "", ""},
        // Beside words that no parent's row writes, such as those of kids and wethers.
        {"1,,,Buck\n2,,,Doe\n3,1,2,Wether\n4,1,2,Buckling\n5,1,2,Doeling\n6,1,2,Kid", "BUCK", "DOE",
         "The column 'Sex' writes BUCK for males and DOE for females, as the sires and dams of the file show."},
        // A different value in every row is no sex.
        {"1,,,x1\n2,,,x2\n3,,,x3\n4,,,x4\n5,,,x5\n6,,,x6\n7,1,6,x7\n8,2,6,x8\n9,3,6,x9\n10,4,6,x10\n11,5,6,x11", "", "",
         ""},
    };
    for (const auto& [lines, male, female, note] : cases) {
        const QList<QStringList> rows = Rows(lines);
        CBioImportCols deduced;
        deduced.Deduce(header.split(','), rows.mid(0, 1), kDayFirst);
        CBioImportColsSurvey survey(deduced, header.split(','), false);
        for (const QStringList& row : rows)
            survey.Add(row);
        const CBioImportCols result = survey.Result();
        const auto added = [](const QStringList& words, const QStringList& before) {
            return QStringList(words.begin() + std::min(before.size(), words.size()), words.end()).join(',');
        };
        EXPECT_EQ(result.MaleWords().mid(0, deduced.MaleWords().size()), deduced.MaleWords());
        EXPECT_EQ(added(result.MaleWords(), deduced.MaleWords()), male) << lines.toStdString();
        EXPECT_EQ(added(result.FemaleWords(), deduced.FemaleWords()), female) << lines.toStdString();
        EXPECT_EQ(survey.Note(), note) << lines.toStdString();
    }
}

TEST(ImportCols, WholeTable_KeepsASexCodeThatNearlyAllItsParentsProve_AgainstOneSlip)
{
    // 20 toms and 20 queens in codes that the vocabulary does not know, and kittens of theirs; one kitten's dam is
    // written as a tom, by a slip.
    QString lines;
    for (int i = 1; i <= 40; ++i)
        lines += CmnFill("%1,,,%2\n", i, i % 2 ? "ARRA" : "EMEA");
    for (int i = 41; i <= 120; ++i) {
        const int sire = 2 * (i % 20) + 1;
        lines += CmnFill("%1,%2,%3,%4\n", i, sire, i == 100 ? 3 : sire + 1, i % 2 ? "ARRA (KASTRATUA)" : "EMEA");
    }
    const CBioImportColsSurvey survey = Survey("ID,Sire,Dam,Sex", lines.trimmed());
    EXPECT_TRUE(survey.Result().MaleWords().contains("ARRA"));
    EXPECT_TRUE(survey.Result().FemaleWords().contains("EMEA"));
}

TEST(ImportCols, WholeTable_NotesEachWordOfASexThatItsParentsShow_ThoughASlipNamesOneAsTheOtherParent)
{
    // Toms and queens, half of them neutered since; one kitten's dam is written as a tom, by a slip.
    QString lines;
    for (int i = 1; i <= 40; ++i) {
        const bool whole = i % 4 < 2;
        lines += CmnFill("%1,,,%2\n", i,
                         i % 2   ? (whole ? "KOCUR" : "KOCUR (KASTRAT)")
                         : whole ? "KOTKA"
                                 : "KOTKA (STERYLIZOWANA)");
    }
    for (int i = 41; i <= 120; ++i) {
        const int sire = 2 * (i % 20) + 1;
        lines += CmnFill("%1,%2,%3,%4\n", i, sire, i == 100 ? 1 : sire + 1, i % 2 ? "KOCUR" : "KOTKA");
    }
    const CBioImportColsSurvey survey = Survey("ID,Sire,Dam,Sex", lines.trimmed());
    EXPECT_TRUE(survey.Result().MaleWords().contains("KOCUR"));
    EXPECT_EQ(survey.Note().toStdString(),
              "The column 'Sex' writes KOCUR and KOCUR (KASTRAT) for males and KOTKA and "
              "KOTKA (STERYLIZOWANA) for females, as the sires and dams of the file show.");
}

TEST(ImportCols, WholeTable_ReadsRacingsLetters_InAColumnOfThem)
{
    const auto surveyed = [](const QString& lines) {
        const CBioImportColsSurvey survey = Survey("ID,Name,Sire,Dam,Sex", lines);
        const CBioImportCols result = survey.Result();
        return std::tuple(result.MaleWords(), result.FemaleWords(), survey.Note());
    };
    // No parent's row proves a letter: the letters tell the sexes, and a mare's M is female.
    const auto [male, female, note] =
        surveyed("1,Ajax,,,H\n2,Bree,,,M\n3,Cato,,,C\n4,Dora,,,F\n5,Eddy,,,G\n6,Finn,,,R");
    for (const QString letter : {"C", "G", "H", "R"})
        EXPECT_TRUE(male.contains(letter)) << letter.toStdString();
    EXPECT_FALSE(male.contains("M"));
    EXPECT_TRUE(female.contains("M"));
    EXPECT_TRUE(female.contains("F"));
    EXPECT_EQ(note.toStdString(), "The column 'Sex' writes racing's letters: C, G, H and R for males and F and M for "
                                  "females.");
    // One letter of a horse beside M and F is no racing list: M stays male.
    EXPECT_TRUE(std::get<0>(surveyed("1,Ajax,,,H\n2,Bree,,,M\n3,Dora,,,F")).contains("M"));
}

TEST(ImportCols, WholeTable_TakesAWordForTheOtherSex_WhereNearlyAllTheParentsProveIt)
{
    // A racing list: 10 sires written H and 20 dams written M, of which `otherwise` write F, and their foals.
    const auto racingList = [](int otherwise) {
        QString lines;
        for (int row = 1; row <= 30; ++row)
            lines += QString("%1,,,%2\n").arg(row).arg(row <= 10 ? "H" : row <= 10 + otherwise ? "F" : "M");
        for (int foal = 31; foal <= 70; ++foal)
            lines +=
                QString("%1,%2,%3,%4\n").arg(foal).arg(1 + foal % 10).arg(11 + foal % 20).arg(foal % 2 ? "H" : "M");
        return lines;
    };
    const std::tuple<int, bool, const char*> cases[] = {
        {0, true,
         "The column 'Sex' writes H for males and M for females, as the sires and dams of the file show. "
         "Elsewhere M stands for males."},
        // One dam in twenty mistyped does not hide the proof; two do.
        {1, true,
         "The column 'Sex' writes H for males and M for females, as the sires and dams of the file show. "
         "Elsewhere M stands for males."},
        {2, false, "The column 'Sex' writes H for males, as the sires of the file show."},
    };
    for (const auto& [otherwise, mares, note] : cases) {
        const CBioImportColsSurvey survey = Survey("ID,Sire,Dam,Sex", racingList(otherwise));
        const CBioImportCols result = survey.Result();
        EXPECT_EQ(result.FemaleWords().contains("M"), mares) << otherwise;
        EXPECT_EQ(result.MaleWords().contains("M"), !mares) << otherwise;
        EXPECT_EQ(survey.Note().toStdString(), note) << otherwise;
    }
    // Listed by sex with the mares first, the dams' rows come before any row that writes H.
    QStringList lines = racingList(0).split('\n', Qt::SkipEmptyParts);
    std::ranges::stable_partition(lines, [](const QString& line) { return line.endsWith(",M"); });
    const CBioImportColsSurvey survey = Survey("ID,Sire,Dam,Sex", lines.join('\n'));
    EXPECT_TRUE(survey.Result().FemaleWords().contains("M"));
    EXPECT_EQ(survey.Note().toStdString(), std::get<2>(cases[0]));
}

TEST(ImportCols, WholeTableUnderUnknownHeadings_FindsTheSexesThatTheParentsProve_WhateverTheIds)
{
    // Deduced from the whole table, which shows the parents' columns.
    const auto surveyed = [](const QString& header, const QString& lines) {
        const QStringList headers = header.split(',');
        CBioImportCols cols;
        cols.Deduce(headers, Rows(lines), kDayFirst);
        CBioImportColsSurvey survey(cols, headers, false);
        for (const QStringList& row : Rows(lines))
            survey.Add(row);
        const CBioImportCols result = survey.Result();
        return Described(result) + " " + result.MaleWords().last() + "/" + result.FemaleWords().last();
    };
    // Headings in Basque, of which the vocabulary holds no word.
    const QString herdHeadings = "Zk,Izena,Aita,Ama,Sexua";
    const QString studHeadings = "Zk,Izena,Aita,Ama,Generoa";
    const QString herd = "1,Toro 1,,,%1\n2,Toro 2,,,%1\n3,Vacca 3,,,%2\n4,Vacca 4,,,%2\n5,Vacca 5,,,%2\n"
                         "6,Vitello 6,1,3,%3\n7,Vitello 7,2,4,%4\n8,Vitello 8,1,5,%3\n9,Vitello 9,2,3,%4\n"
                         "10,Vitello 10,1,4,%3\n11,Vitello 11,2,5,%4";
    // The parents' sex words, and then those of their offspring.
    const QString stud = "1,Hengst 1,,,%1\n2,Hengst 2,,,%1\n3,Stute 3,,,%2\n4,Stute 4,,,%2\n5,Stute 5,,,%2\n"
                         "6,Fohlen 6,1,3,%3\n7,Fohlen 7,2,4,%4\n8,Fohlen 8,1,5,%5\n9,Fohlen 9,2,3,%6\n"
                         "10,Fohlen 10,1,4,%7\n11,Fohlen 11,2,5,%8";
    const std::tuple<QString, QString, QString> cases[] = {
        {herdHeadings, herd.arg("maschio", "femmina", "maschio", "femmina"),
         "Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer | Sex/Text MASCHIO/FEMMINA"},
        {herdHeadings,
         QString(herd).replace(QRegularExpression("^(\\d+)"), "k\\1").arg("maschio", "femmina", "maschio", "femmina"),
         "Dog ID/Text | Name/Text | Sire ID/Text | Dam ID/Text | Sex/Text MASCHIO/FEMMINA"},
        // Bulls of one breed and cows of another, whose calves are crosses: a breed, not a sex.
        {herdHeadings, herd.arg("Angus", "Hereford", "Incrocio", "Incrocio"),
         "Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer | <Sexua>/Text D/B"},
        // Five sex words, of which the parents prove two: the others are no sex that the import knows.
        {studHeadings, stud.arg("Stallion", "Mare", "Stallion", "Mare", "Gelding", "Colt", "Filly", "Mare"),
         "Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer | Sex/Text STALLION/MARE"},
        {herdHeadings, stud.arg("Buck", "Doe", "Doeling", "Buck", "Wether", "Buckling", "Doe", "Doeling"),
         "Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer | Sex/Text BUCK/DOE"},
        // Values of the parents that half of the rows or fewer write are some other matter.
        {studHeadings, stud.arg("Bay", "Grey", "Chestnut", "Black", "Roan", "Chestnut", "Black", "Roan"),
         "Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer | <Generoa>/Text D/B"},
        // Unless they are all breeders' words for the sexes, which tell the sexes of their own.
        {studHeadings, stud.arg("Stallion", "Mare", "Gelding", "Colt", "Filly", "Gelding", "Colt", "Filly"),
         "Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer | Sex/Text STALLION/MARE"},
    };
    for (const auto& [header, lines, columns] : cases)
        EXPECT_EQ(surveyed(header, lines).toStdString(), columns.toStdString()) << lines.toStdString();
}

TEST(ImportCols, WholeTableUnderUnknownHeadings_SaysWhereTheSexWordOfOneParentAloneTakesThemAgainstTheirOrder)
{
    // The horses' sex H is no sex word, the mares' M is one for males: by it alone the second column would hold the
    // sires, and M would be male, as the parents' places would have it the other way round.
    const auto stud = [](const QString& horses, const QString& mares) {
        QString lines;
        for (int row = 1; row <= 30; ++row)
            lines += QString("%1,Pferd %1,,,%2\n").arg(row).arg(row <= 10 ? horses : mares);
        for (int foal = 31; foal <= 70; ++foal) {
            lines += QString("%1,Fohlen %1,%2,%3,%4\n")
                         .arg(foal)
                         .arg(1 + foal % 10)
                         .arg(11 + foal % 20)
                         .arg(foal % 2 ? horses : mares);
        }
        return lines;
    };
    // Headings in Basque, of which the vocabulary holds no word.
    const QStringList headers = QString("Zk,Izena,Aita,Ama,Sexua").split(',');
    const std::tuple<QString, QString, std::optional<std::pair<qsizetype, qsizetype>>> cases[] = {
        {"H", "M", std::pair(3, 2)},
        // The same sex word where the places agree, and words for both sexes, ask nothing.
        {"M", "W", std::nullopt},
        {"M", "F", std::nullopt},
    };
    for (const auto& [horses, mares, byOneSex] : cases) {
        const QList<QStringList> rows = Rows(stud(horses, mares));
        CBioImportCols cols;
        cols.Deduce(headers, rows, kDayFirst);
        CBioImportColsSurvey survey(cols, headers, false);
        for (const QStringList& row : rows)
            survey.Add(row);
        EXPECT_EQ(survey.ParentsByOneSex(), byOneSex) << horses.toStdString();
        EXPECT_EQ(survey.ParentsByPlace(), std::nullopt) << horses.toStdString();
    }
}

TEST(ImportCols, Deduce_HidesTheWordsForUnknownThatTheWholeTableTakes)
{
    // Where the table is only its sample, as the wizard may read it: the deduced columns, and the survey's words.
    const auto deducedAndWords = [](const QString& header, const QString& lines) {
        const QStringList headers = header.isEmpty() ? QStringList() : header.split(',');
        CBioImportCols cols;
        cols.Deduce(headers, Rows(lines), kDayFirst);
        CBioImportColsSurvey survey(cols, headers, false);
        for (const QStringList& row : Rows(lines))
            survey.Add(row);
        return Described(cols) + " " + survey.Result().nullid;
    };
    // The founders of the first rows, whose sires alone are written as unknown.
    const QString founders = "1,Rex,M,%1,%2\n2,Bella,F,%1,%2\n3,Max,M,%1,%2\n4,Tess,F,%1,%2\n5,Pup,F,1,2\n6,Pip,M,3,4\n"
                             "7,Pia,F,1,4\n8,Pan,M,3,2";
    const QString parents = "Dog ID/Integer | Name/Text | Sex/Text | Sire ID/Integer | Dam ID/Integer";
    const std::tuple<QString, QString, QString> cases[] = {
        {"", founders.arg("Unknown", ""), parents + " Unknown"},
        {"Zk,Izena,Sexua,Aita,Ama", founders.arg("?", ""), parents + " ?"},
        {"", founders.arg("Unknown", "Unknown"), parents + " Unknown"},
        {"", founders.arg("Unknown", "?"), parents + " ?,Unknown"},
        // A cell with digits is an ID of another kind, which the parents' column holds as text.
        {"", founders.arg("A7", ""), "Dog ID/Integer | Name/Text | Sex/Text | <User1>/Text | Sire ID/Integer "},
    };
    for (const auto& [header, lines, columns] : cases)
        EXPECT_EQ(deducedAndWords(header, lines), columns) << lines.toStdString();
}

TEST(ImportCols, WholeTable_TakesForUnknownParentsOnlyTheCellsThatSaySo_OnEitherSide)
{
    // Numbered rows; the cells of the last two rows' parents name no row.
    const QString lines = "1,Rex,,\n2,Bella,,\n3,Pup,1,2\n4,Max,%1,%2\n5,Tess,%1,2\n6,Pip,1,%2";
    const std::tuple<QString, QString, QString, EBioImportColDataType> cases[] = {
        {"Unknown Sire", "Unknown Dam", "Unknown Dam,Unknown Sire", EBioImportColDataType::Integer},
        {"Sire: unknown", "(dam unknown)", "(dam unknown),Sire: unknown", EBioImportColDataType::Integer},
        {"n/a", "N/A", "n/a", EBioImportColDataType::Integer},
        {"?", "-", "-,?", EBioImportColDataType::Integer},
        {"NULL", "not recorded", "NULL,not recorded", EBioImportColDataType::Integer},
        {"Unbekannt", "0", "0,Unbekannt", EBioImportColDataType::Integer},
        // A name among the numbers is a parent without a row, on one side or on both; so are words that only
        // begin as the words for unknown do.
        {"Champion", "", "", EBioImportColDataType::Text},
        {"Shadow", "Shadow", "", EBioImportColDataType::Text},
        {"Unknown Soldier", "Nonesuch", "", EBioImportColDataType::Text},
        {"Sire", "Dam", "", EBioImportColDataType::Text},
    };
    for (const auto& [sire, dam, nullId, idType] : cases) {
        const CBioImportColsSurvey survey = Survey("ID,Name,Sire,Dam", lines.arg(sire, dam));
        const CBioImportCols cols = survey.Result();
        EXPECT_EQ(cols.nullid, nullId) << sire.toStdString();
        EXPECT_EQ(cols.Find(EBioImportColKind::AnimalId)->dataType, idType) << sire.toStdString();
        EXPECT_EQ(cols.Find(EBioImportColKind::SireId)->dataType, idType) << sire.toStdString();
    }
}

TEST(ImportCols, Deduce_ChoosesOnlyTypesThatKeepEverySampledCell)
{
    EXPECT_EQ(Deduced("ID,Pups,Weight,Chip,Tattoo", "956000012345678,0,3,956000012345678,0042\n2,,3.5,1,1"),
              "Dog ID/Integer | <Pups>/Integer | <Weight>/Number | <Chip>/Text | <Tattoo>/Text");
    EXPECT_EQ(Deduced("", "1,0,0\n2,99999999999999999999,0"), "Dog ID/Text | Sire ID/Text | Dam ID/Text");
}

TEST(ImportCols, Deduce_FromCells)
{
    // 12 and 10 also read as years.
    EXPECT_EQ(Deduced("", "1,Rex,0,0,M,14/05/2018,01/02/2020,Black\n12,Pup,10,11,F,2019,,Tan"),
              "Dog ID/Integer | Name/Text | Sire ID/Integer | Dam ID/Integer | Sex/Text | Date of Birth/Date | "
              "<User1>/Date | <User2>/Text");
    EXPECT_EQ(Deduced("Kind,Who,Pa,Ma,When,Kg", "dog,Rex,,,2018,3.5\nbitch,Pup,Rex,Bella,2019,4"),
              "Sex/Text | Dog ID/Text | Sire ID/Text | Dam ID/Text | Date of Birth/Date | <Kg>/Number");
    EXPECT_EQ(Deduced("", ""), "Dog ID/Text | Sire ID/Text | Dam ID/Text | Sex/Text | Date of Birth/Date");
}

TEST(ImportCols, DeduceFromCells_TakesForDatesOnlyTheBirthsOfAnimals)
{
    struct SCase
    {
        const char* what;
        const char* dateFormat;
        QString lines;
        const char* columns;
    };
    QString tags, notches, someDates;
    for (int row = 1; row <= 20; ++row) {
        const QString parents = row > 4 ? QString("%1-%2,%1-%3").arg(row / 10 + 1).arg(1).arg(2) : ",";
        tags += QString("%1-%2,%3,%4,05-06-2001\n")
                    .arg(row % 20, 2, 10, QChar('0'))
                    .arg(row, 4, 10, QChar('0'))
                    .arg(row > 4 ? "01-0001,02-0002" : ",", row % 2 ? "M" : "F");
        notches +=
            QString("%1-%2,%3,%4,2001-06-05\n").arg(row / 10 + 1).arg(row % 10 + 1).arg(parents, row % 2 ? "M" : "F");
        someDates += QString("%1,Rex %1,%2,05/06/2001\n").arg(row).arg(row % 5 ? "calm" : "01/02/2003");
    }
    const SCase cases[] = {
        // Read as August of the year 1.
        {"visual tags", "[mm-[dd-]]yyyy", tags,
         "Dog ID/Text | Sire ID/Text | Dam ID/Text | Sex/Text | Date of Birth/Date"},
        // Read as March 2012 by this format, but not where every row has its own.
        {"ear notches", "yyyy[-m[-d]]", notches,
         "Dog ID/Text | Sire ID/Text | Dam ID/Text | Sex/Text | Date of Birth/Date"},
        // A date in one note of five makes no column of births.
        {"notes", "[dd/[mm/]]yyyy", someDates, "Dog ID/Integer | Name/Text | <User1>/Text | Date of Birth/Date"},
    };
    for (const auto& [what, dateFormat, lines, columns] : cases) {
        CBioImportCols cols;
        cols.Deduce({}, Rows(lines), dateFormat);
        EXPECT_EQ(Described(cols).toStdString(), columns) << what;
    }
}

TEST(ImportCols, Validate_GivesTheFirstProblem)
{
    const std::pair<QString, QString> cases[] = {
        {"4:12,1,;5:12,2,;6:13,1,;7:13,1,", ""},
        {"3:13,1,", "There is no 'Dam ID' ID column. This column is required."},
        {"4:4,1,;5:4,1,", "The 'Sex' column appears more than once. You can only have one 'Sex' column."},
        {"1:1,2,", "The Dog ID column data type must be string or integer"},
        {"3:3,3,", "The Dog ID and Dam ID columns must both be string or integer"},
        {"4:7,1,", "If the Sire Name column is included, the Name column must also be present"},
        {"4:9,1,", "The Date of Death column must be date type"},
        {"4:14,3,", "The Title column must be string type"},
    };
    for (const auto& [change, refusal] : cases)
        EXPECT_EQ(Parsed("0;1:1,1,;2:2,1,;3:3,1,;" + change).Validate(), refusal);
}

TEST(ImportColsSpeed, TenTimesTheColumnsUnderUnknownHeadings_TakeAboutTenTimesAsLong)
{
    // Columns of numbers, each with another in every row and so a candidate for the IDs, before the IDs, the parents
    // and the sexes. Before, each candidate walked all the columns again: ten times the columns took twenty times as
    // long, and a hundred times as long where the numbers were more. The margin is for a busy machine.
    static constexpr int kColumns = 1200;
    static constexpr int kRows = 50;
    static constexpr qint64 kMostRatio = 15;
    const auto surveyMilliseconds = [](int columns) {
        QStringList header;
        for (int column = 0; column < columns; ++column)
            header << QString("h%1").arg(column);
        QStringList lines;
        for (int row = 1; row <= kRows; ++row) {
            QStringList cells;
            for (int column = 4; column < columns; ++column)
                cells << QString::number(row * column);
            cells << QString::number(row) << (row > 2 ? "1" : "") << (row > 2 ? "2" : "") << (row % 2 ? "M" : "F");
            lines << cells.join(',');
        }
        const CProcessorTimer timer;
        const CBioImportColsSurvey survey = Survey(header.join(','), lines.join('\n'));
        const CBioImportCols cols = survey.Result();
        const qint64 milliseconds = timer.elapsed();
        EXPECT_EQ(cols.Position(EBioImportColKind::AnimalId), columns - 4);
        EXPECT_EQ(cols.Position(EBioImportColKind::SireId), columns - 3);
        EXPECT_EQ(cols.Position(EBioImportColKind::DamId), columns - 2);
        EXPECT_EQ(cols.Position(EBioImportColKind::Sex), columns - 1);
        return milliseconds;
    };
    const qint64 small = std::max<qint64>(surveyMilliseconds(kColumns), 1);
    const qint64 large = surveyMilliseconds(10 * kColumns);
    EXPECT_LT(large, kMostRatio * small) << small << " ms for " << kColumns << " columns, " << large
                                         << " ms for ten times";
}

namespace {

using enum EBioImportColKind;
using enum EBioImportColRule;
using enum EBioImportTypeRule;

SBioImportColsDeduction DeducedWithReasons(const QString& header, const QString& lines)
{
    return BioImportDeduceColumns(header.isEmpty() ? QStringList() : header.split(','), Rows(lines), kDayFirst);
}

struct SExpected
{
    EBioImportColKind kind;
    EBioImportColRule rule;
};

struct SCase
{
    const char* header;
    const char* rows;
    QList<SExpected> columns;
};

} // namespace

TEST(ColumnRules, EachColumn_NamesTheRuleThatChoseIt)
{
    const SCase cases[] = {
        // The headings decide, and one that no rule takes is a field under it.
        {"ID,Name,Sire,Dam,Sex,Colour",
         "1,Rex,,,M,Black\n2,Bella,,,F,Tan\n3,Max,1,2,M,Black\n",
         {{AnimalId, IdsByTheirHeading},
          {Name, HeadingOfTheNames},
          {SireId, Heading},
          {DamId, Heading},
          {Sex, Heading},
          {UserField, UserFieldByHeading}}},
        // A column headed to be ignored is left out; the sexes are found by their words under a foreign heading.
        {"ID,Sire,Dam,Xq,Ignore",
         "1,,,Dog,0.1\n2,,,Bitch,0.2\n3,1,2,Dog,0.3\n",
         {{AnimalId, IdsByTheirHeading},
          {SireId, Heading},
          {DamId, Heading},
          {Sex, SexWords},
          {Ignore, LeftOutByHeading}}},
        // The set's letters alone, as a column of grades may hold them, give no sexes under a foreign heading.
        {"ID,Name,Grade,Sire,Dam",
         "1,Rex,D,,\n2,Bella,B,,\n3,Max,D,1,2\n",
         {{AnimalId, IdsByTheirHeading},
          {Name, HeadingOfTheNames},
          {UserField, UserFieldByHeading},
          {SireId, Heading},
          {DamId, Heading}}},
        // Headings that name the parents alone: the cells beside them give the names and the sexes.
        {"Zk,Izena,Sexua,Sire,Dam",
         "1,Arra,M,,\n2,Emea,F,,\n3,Txiki,M,1,2\n",
         {{AnimalId, IdsByCellsThatDiffer},
          {Name, CellsBesideParents},
          {Sex, CellsBesideParents},
          {SireId, Heading},
          {DamId, Heading}}},
        // Beside a heading of the IDs that merely numbers the rows, one with an ID word whose cells the parents name.
        {"ID,Reg No,Sire,Dam",
         "1,A1,,\n2,A2,,\n3,A3,A1,A2\n",
         {{UserField, UserFieldByHeading},
          {AnimalId, IdsByAnIdWordNamedByTheParents},
          {SireId, Heading},
          {DamId, Heading}}},
        // Where no parent is named yet, a heading with an ID word over cells that differ, or that number the rows.
        {"Reg No,Name,Sire,Dam",
         "A1,Rex,,\nA2,Bella,,\n",
         {{AnimalId, IdsByAnIdWordOverCellsThatDiffer},
          {Name, HeadingOfTheNames},
          {SireId, Heading},
          {DamId, Heading}}},
        {"Reg No,Name,Sire,Dam",
         "1,Rex,,\n2,Bella,,\n",
         {{AnimalId, IdsByAnIdWordOverRowNumbers}, {Name, HeadingOfTheNames}, {SireId, Heading}, {DamId, Heading}}},
        // No header: the cells decide, and a column of sex words under no heading is the sexes.
        {"",
         "1,,,M,Rex\n2,,,F,Bella\n3,1,2,M,Max\n",
         {{AnimalId, IdsByCells},
          {SireId, KindByCells},
          {DamId, KindByCells},
          {Sex, KindByCells},
          {Name, KindByCells}}},
        // The first column of texts repeats: it names no animal, and the next one of texts does not name them either.
        {"",
         "1,Lab,Rex\n2,Lab,Bella\n3,Lab,Max\n4,Lab,Ben\n5,Poodle,Fido\n",
         {{AnimalId, IdsByCells}, {UserField, NamesKeptApart}, {UserField, UserFieldByCells}}},
    };
    for (const SCase& table : cases) {
        const SBioImportColsDeduction deduced = DeducedWithReasons(table.header, table.rows);
        ASSERT_EQ(deduced.cols.columns.size(), table.columns.size()) << table.header;
        ASSERT_EQ(deduced.reasons.size(), table.columns.size()) << table.header;
        for (qsizetype i = 0; i < table.columns.size(); ++i) {
            EXPECT_EQ(deduced.cols.columns[i].kind, table.columns[i].kind) << table.header << " column " << i;
            EXPECT_EQ(deduced.reasons[i].rule, table.columns[i].rule) << table.header << " column " << i;
        }
    }
}

TEST(ColumnRules, TheSetsWordsForTheSexes_GiveTheSexesUnderAForeignHeading)
{
    // A form's question, a heading broken over two lines, and a heading in no language of the vocabulary.
    for (const char* heading : {"Is the animal male or female?", "What sex is it?", "Gender of\nanimal", "Xq"}) {
        const SBioImportColsDeduction deduced = DeducedWithReasons(QString("ID,Name,%1,Sire,Dam").arg(heading),
                                                                   "1,Rex,Male,,\n2,Bella,Female,,\n3,Max,male,1,2\n");
        ASSERT_EQ(deduced.reasons.size(), 5) << heading;
        EXPECT_EQ(deduced.cols.columns[2].kind, Sex) << heading;
        EXPECT_EQ(deduced.reasons[2].rule, SexWords) << heading;
    }
}

TEST(ColumnRules, Reasons_HoldTheHeadingAndTheCellsCounts)
{
    const SBioImportColsDeduction deduced =
        DeducedWithReasons("Reg No,Sire,Dam, Colour ", "A1,,,Black\nA2,,,\nA3,A1,A2,Black\nA4,A1,A2,tan\n");
    ASSERT_EQ(deduced.reasons.size(), 4);
    const SBioImportColReason& ids = deduced.reasons[0];
    EXPECT_EQ(ids.heading, "REG NO");
    EXPECT_EQ(ids.typeRule, OfTheIds);
    EXPECT_EQ(ids.filled, 4);
    EXPECT_EQ(ids.different, 4);
    // Two sires of two rows, one and the same.
    EXPECT_EQ(deduced.reasons[1].filled, 2);
    EXPECT_EQ(deduced.reasons[1].different, 1);
    // "Black" twice and "tan" once, one row without: trimmed, and apart from case.
    const SBioImportColReason& colour = deduced.reasons[3];
    EXPECT_EQ(colour.rule, UserFieldByHeading);
    EXPECT_EQ(colour.heading, "COLOUR");
    EXPECT_EQ(colour.typeRule, OfTheCells);
    EXPECT_EQ(colour.filled, 3);
    EXPECT_EQ(colour.different, 2);
}

TEST(ColumnRules, CellsRules_ReadNoHeading_AndAnEmptySampleGivesTheUsualColumns)
{
    const SBioImportColsDeduction deduced = DeducedWithReasons("", "1,,,M\n2,,,F\n3,1,2,M\n");
    for (const SBioImportColReason& reason : deduced.reasons)
        EXPECT_TRUE(reason.heading.isEmpty());
    const SBioImportColsDeduction usual = DeducedWithReasons("", "");
    ASSERT_EQ(usual.cols.columns.size(), usual.reasons.size());
    for (const SBioImportColReason& reason : usual.reasons)
        EXPECT_EQ(reason.rule, UsualColumns);
}

TEST(ColumnRules, Survey_NamesTheRuleThatLastChangedEachColumn)
{
    using enum EBioImportSurveyRule;
    const struct
    {
        const char* header;
        const char* rows;
        QList<EBioImportSurveyRule> reasons;
    } cases[] = {
        // The parents give names: the numbers are left out, the names link, and the parents' columns hold names,
        // as texts; the sexes stay as deduced, and a weight with a fraction further on becomes a number.
        {"Nr,Name,Vater,Mutter,Geschlecht,Weight",
         "1,Anna,,,W,12\n2,Bert,,,M,13\n3,Cara,Bert,Anna,W,12.5\n4,Dino,Bert,Anna,M,14\n",
         {LinkedByNames, LinkedByNames, LinkedByNames, LinkedByNames, AsDeduced, TypeOfTheCells}},
        // An ID further on that is no number makes all IDs texts.
        {"ID,Sire,Dam,Colour",
         "1,,,Black\n2,,,Tan\nA7,1,2,Black\n",
         {TypeOfTheIds, TypeOfTheIds, TypeOfTheIds, AsDeduced}},
    };
    for (const auto& table : cases)
        EXPECT_EQ(Survey(table.header, table.rows).Reasons(), table.reasons) << table.header;
}

TEST(ColumnRules, Decision_CarriesTheRulesOfTheDeductionAndOfTheSurvey)
{
    const QStringList headers = QString("Nr,Name,Vater,Mutter,Geschlecht").split(',');
    const QList<QStringList> rows = Rows("1,Anna,,,W\n2,Bert,,,M\n3,Cara,Bert,Anna,W\n");
    const SBioImportDecision record = BioImportDecide(headers, rows, {}, nullptr);
    const QList<EBioImportColRule> deduced = {IdsByTheirHeading, HeadingOfTheNames, Heading, Heading, Heading};
    ASSERT_EQ(record.deducedReasons.size(), deduced.size());
    for (qsizetype i = 0; i < deduced.size(); ++i)
        EXPECT_EQ(record.deducedReasons[i].rule, deduced[i]) << i;
    // The parents give names, so the names link and the numbers are left out; the parents' columns were deduced as
    // texts already, from these same rows.
    using enum EBioImportSurveyRule;
    const QList<EBioImportSurveyRule> surveyed = {LinkedByNames, LinkedByNames, AsDeduced, AsDeduced, AsDeduced};
    EXPECT_EQ(record.surveyReasons, surveyed);
    EXPECT_EQ(record.cols.columns[1].kind, EBioImportColKind::AnimalId);
}
