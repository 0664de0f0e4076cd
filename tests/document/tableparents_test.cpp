// How the table import on automatic links the parents that the cells write, and what it makes of them.

#include "document/file/documentfile.h"

#include "foundation/text/fill.h"
#include "support/files.h"
#include "support/tableimports.h"

namespace {

using TableParents = CTableImportTest;

/// The hard rows stand from line 342 on, beyond the 10,000 bytes that the wizard deduces from.
void ExpectHardRowsBeyondTheSample(const QByteArray& table)
{
    qsizetype offset = 0;
    for (int line = 1; line < 342; ++line)
        offset = table.indexOf('\n', offset) + 1;
    ASSERT_GT(offset, 10000);
}

/// A genotype table without sexes: 400 dogs, the first 100 founders; rows 101 to 340 are by the odd dogs 1 to 99 and
/// the even 2 to 100, rows 341 on by the odd dogs 301 to 339 and the even 302 to 340, but for rows 345 to 347, whose
/// dams are the sires 1, 3 and 5.
QByteArray GenotypesWithoutSexes()
{
    constexpr int kMarkers = 12;
    QByteArray table = "ID,Sire,Dam";
    for (int marker = 1; marker <= kMarkers; ++marker)
        table += ",SNP" + QByteArray::number(marker);
    table += '\n';
    const char* genotypes[] = {"AA", "AB", "BB"};
    for (int i = 1; i <= 400; ++i) {
        int sire = 2 * (i % 50) + 1, dam = 2 * (i % 50) + 2;
        if (i > 340) {
            sire = 300 + 2 * (i % 20) + 1;
            dam = i >= 345 && i <= 347 ? 2 * (i - 345) + 1 : 300 + 2 * (i % 20) + 2;
        }
        table += QByteArray::number(i) + ',' + (i <= 100 ? QByteArray(",") : CmnFill("%1,%2", sire, dam).toUtf8());
        for (int marker = 1; marker <= kMarkers; ++marker)
            table += QByteArray(",") + genotypes[(i * marker + i / 3) % 3];
        table += '\n';
    }
    return table;
}

/// 400 dogs under `ID,Name,Sire ID,Sire,Dam ID,Dam,Sex`, the first 100 founders, of whom dogs 4 and 8 (lines 5 and 9)
/// are both named Bella. Line 342 is Rex, named after his sire from abroad, who has no row; line 345 gives its dam by
/// the name Bella alone; line 351 its sire by the name of dog 7 alone.
QByteArray ParentsByNameBesideEmptyIds()
{
    QByteArray table = "ID,Name,Sire ID,Sire,Dam ID,Dam,Sex\n";
    for (int i = 1; i <= 400; ++i) {
        const QString name = i == 4 || i == 8 ? "Bella" : i == 341 ? "Rex" : CmnFill("Dog %1 of Glenmoor Kennel", i);
        const int sire = 2 * (i % 50) + 1, dam = 2 * (i % 50) + 2;
        QString parents = i <= 100 ? ",,," : CmnFill("%1,Dog %1 of Glenmoor Kennel,%2,", sire, dam);
        if (i == 341)
            parents = CmnFill(",Rex,%1,", dam);
        else if (i == 344)
            parents = CmnFill("%1,,,Bella", sire);
        else if (i == 350)
            parents = CmnFill(",Dog 7 of Glenmoor Kennel,%1,", dam);
        table += CmnFill("%1,%2,%3,%4\n", i, name, parents, i % 2 ? "M" : "F").toUtf8();
    }
    return table;
}

} // namespace

TEST_F(TableParents, WithoutASexColumn_ADogThatStandsOnlyAsASireIsMale_OnlyAsADamFemale_AndOnBothSidesUnknown)
{
    const QByteArray table = GenotypesWithoutSexes();
    ExpectHardRowsBeyondTheSample(table);
    Import(table);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    ASSERT_EQ(Reg().RecordCount(), 400);
    const auto sexOf = [this](int id) { return Reg().FindRecord(id)->sex; };
    for (const int id : {7, 99, 301, 339})
        EXPECT_EQ(sexOf(id), EBioSex::Male) << id;
    for (const int id : {2, 100, 302, 340})
        EXPECT_EQ(sexOf(id), EBioSex::Female) << id;
    // Sires and dams both, and no parent at all.
    for (const int id : {1, 3, 5, 150, 400})
        EXPECT_EQ(sexOf(id), EBioSex::Unknown) << id;
    EXPECT_TRUE(
        opened.messages.contains("3 dogs stand as sires in some rows and as dams in others, so their sex is left "
                                 "unknown (first on line 2)."))
        << qPrintable(opened.messages.join('\n'));
}

TEST_F(TableParents, AParentByNameAlone_IsNeverTheRowItself_NorOneOfTwoRowsOfThatName)
{
    const QByteArray table = ParentsByNameBesideEmptyIds();
    ExpectHardRowsBeyondTheSample(table);
    Import(table);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    ASSERT_EQ(Reg().RecordCount(), 402);
    // Rex's sire is a dog of his own by that name; so is the dam of line 345, as two dogs are named Bella.
    const CBioRegRecord& rex = *Reg().FindRecord(341);
    EXPECT_GT(rex.sire, 400);
    EXPECT_EQ(Reg().RecordName(rex.sire), "Rex");
    const CBioRegRecord& pup = *Reg().FindRecord(344);
    EXPECT_GT(pup.dam, 400);
    EXPECT_EQ(Reg().RecordName(pup.dam), "Bella");
    EXPECT_EQ(Reg().FindRecord(350)->sire, 7);
    const QStringList told = {
        "3 rows name their sire or dam by name alone, with no ID beside it, and were linked by that name (first on "
        "line 342).",
        "Line 342 names its sire by the name of its own dog, 'Rex', with no ID beside it, so a dog without a row of "
        "its own was made for the sire by that name.",
        "'Bella' names two dogs (lines 5 and 9); line 345's dam was made a dog of her own."};
    for (const QString& message : told)
        EXPECT_TRUE(opened.messages.contains(message)) << qPrintable(opened.messages.join('\n'));
    EXPECT_EQ(opened.messages.filter("own row").size() + opened.messages.filter("in no row").size(), 0)
        << qPrintable(opened.messages.join('\n'));
}
