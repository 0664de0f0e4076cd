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

/// How a genotype table writes the sexes: in no column, in a Sex column whose cells are all empty, in one that gives a
/// sex in a few rows only, those of `kFewSexes`, in one that gives M and F by the IDs but in those rows, or by an X
/// under Male or Female in every row.
enum class ESexCells { NoColumn, EmptyColumn, FewCells, AllButFewCells, Ticks };
constexpr std::pair<int, char> kFewSexes[] = {{3, 'M'}, {150, 'F'}, {302, 'F'}, {339, 'M'}};

/// A genotype table without sexes: 400 dogs, the first 100 founders; rows 101 to 340 are by the odd dogs 1 to 99 and
/// the even 2 to 100, rows 341 on by the odd dogs 301 to 339 and the even 302 to 340, but for rows 345 to 347, whose
/// dams are the sires 1, 3 and 5.
QByteArray GenotypesWithoutSexes(ESexCells sexes = ESexCells::NoColumn)
{
    constexpr int kMarkers = 12;
    QByteArray table = sexes == ESexCells::NoColumn ? "ID,Sire,Dam"
                       : sexes == ESexCells::Ticks  ? "ID,Sire,Dam,Male,Female"
                                                    : "ID,Sire,Dam,Sex";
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
        if (sexes == ESexCells::Ticks) {
            table += i % 2 ? ",X," : ",,X";
        } else if (sexes != ESexCells::NoColumn) {
            const auto few = std::ranges::find(kFewSexes, i, &std::pair<int, char>::first);
            table += ',';
            if (sexes == ESexCells::FewCells && few != std::end(kFewSexes))
                table += few->second;
            else if (sexes == ESexCells::AllButFewCells && few == std::end(kFewSexes))
                table += i % 2 ? 'M' : 'F';
        }
        for (int marker = 1; marker <= kMarkers; ++marker)
            table += QByteArray(",") + genotypes[(i * marker + i / 3) % 3];
        table += '\n';
    }
    return table;
}

/// 400 dogs under `ID,Name,Sire ID,Sire,Dam ID,Dam,Sex`, the first 100 founders, of whom dogs 4 and 8 (lines 5 and 9)
/// are both named Bella. Line 342 is Rex, named after his sire from abroad, who has no row; line 345 gives its dam by
/// the name Bella alone; line 351 its sire by the name of dog 7 alone, line 353 by that of dog 9 with a note.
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
        else if (i == 352)
            parents = CmnFill(",Dog 9 of Glenmoor Kennel (AI),%1,", dam);
        table += CmnFill("%1,%2,%3,%4\n", i, name, parents, i % 2 ? "M" : "F").toUtf8();
    }
    return table;
}

/// 400 dogs of a kennel list by name, `Name,Sex,Sire,Dam`, the first 100 founders; the pups name them as written, but
/// from line 342 on with a breeder's notes and slips, `slips` in turn, one each row, and the row of their own name.
QByteArray ParentsWrittenWithSlips(const QStringList& slips)
{
    QByteArray table = "Name,Sex,Sire,Dam\n";
    for (int i = 1; i <= 400; ++i) {
        const int sire = 2 * (i % 50) + 1, dam = 2 * (i % 50) + 2;
        QString sireName = CmnFill("Dog %1 of Glenmoor", sire);
        if (i > 340 && i - 341 < slips.size())
            sireName = slips[i - 341];
        const QString parents = i <= 100 ? "," : CmnFill("%1,Dog %2 of Glenmoor", sireName, dam);
        table += CmnFill("Dog %1 of Glenmoor,%2,%3\n", i, i % 2 ? "M" : "F", parents).toUtf8();
    }
    return table;
}

/// 400 dogs of a breed society, `Reg No,Name,Sex,Sire,Dam`, the first 100 founders, whose parents are written as the
/// society prints them, "SR10007 - Ch. Dog 7 of Glenmoor"; or with the registration last.
QByteArray ParentsWrittenWithTheirNames(bool registrationLast)
{
    QByteArray table = registrationLast ? "Name,Sex,Sire,Dam,Reg No\n" : "Reg No,Name,Sex,Sire,Dam\n";
    const auto parent = [](int id) { return CmnFill("SR%1 - Ch. Dog %2 of Glenmoor", 10000 + id, id); };
    for (int i = 1; i <= 400; ++i) {
        const int sire = 2 * (i % 50) + 1, dam = 2 * (i % 50) + 2;
        const QString parents = i <= 100 ? "," : parent(sire) + ',' + parent(dam);
        const QString animal = CmnFill("Dog %1 of Glenmoor,%2,%3", i, i % 2 ? "M" : "F", parents);
        const QString id = CmnFill("SR%1", 10000 + i);
        table += (registrationLast ? animal + ',' + id : id + ',' + animal).toUtf8() + '\n';
    }
    return table;
}

} // namespace

TEST_F(TableParents, WhereNoCellWritesItsSex_ADogThatStandsOnlyAsASireIsMale_OnlyAsADamFemale_OnBothSidesUnknown)
{
    for (const ESexCells sexes : {ESexCells::NoColumn, ESexCells::EmptyColumn, ESexCells::FewCells}) {
        SCOPED_TRACE(int(sexes));
        const QByteArray table = GenotypesWithoutSexes(sexes);
        ExpectHardRowsBeyondTheSample(table);
        Import(table);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        ASSERT_EQ(Reg().RecordCount(), 400);
        const auto sexOf = [this](int id) { return Reg().FindRecord(id)->sex; };
        std::map<int, EBioSex> expected;
        for (const int id : {7, 99, 301, 339})
            expected[id] = EBioSex::Male;
        for (const int id : {2, 100, 302, 340})
            expected[id] = EBioSex::Female;
        // Sires and dams both, and no parent at all.
        for (const int id : {1, 3, 5, 150, 400})
            expected[id] = EBioSex::Unknown;
        // A sex that a cell writes stands, also for a dog on both sides.
        if (sexes == ESexCells::FewCells) {
            for (const auto& [id, sex] : kFewSexes)
                expected[id] = sex == 'M' ? EBioSex::Male : EBioSex::Female;
        }
        for (const auto& [id, sex] : expected)
            EXPECT_EQ(sexOf(id), sex) << id;
        const QString both = CmnFill("%1 dogs stand as sires in some rows and as dams in others, so their sex is left "
                                     "unknown (first on line 2).",
                                     sexes == ESexCells::FewCells ? 2 : 3);
        EXPECT_TRUE(opened.messages.contains(both)) << qPrintable(opened.messages.join('\n'));
    }
}

TEST_F(TableParents, TheSexesThatParenthoodGives_AreToldByThePageBeforeTheImportAndByTheImport_InTheSameWords)
{
    // Of 400 dogs, the odd ones to 99 and 301 to 339 are only sires, the even ones to 100 and 302 to 340 only dams, and
    // dogs 1, 3 and 5 also dams past the sample.
    const QString both = "%1 dogs stand as sires in some rows and as dams in others, so their sex is left unknown "
                         "(first on line 2).";
    const struct
    {
        ESexCells sexes;
        QStringList told;
    } cases[] = {
        {ESexCells::NoColumn,
         {"No column gives the sexes: 67 dogs were made males, as rows name them only as sires, and 70 females, as "
          "rows name them only as dams (first on line 3); 260 dogs that no row names as a parent stay of unknown sex.",
          both.arg(3)}},
        {ESexCells::EmptyColumn,
         {"'Sex' gives no sexes: 67 dogs were made males, as rows name them only as sires, and 70 females, as rows "
          "name them only as dams (first on line 3); 260 dogs that no row names as a parent stay of unknown sex.",
          both.arg(3)}},
        // Dogs 3 and 339 are written males, 150 and 302 females.
        {ESexCells::FewCells,
         {"'Sex' gives a sex in 4 rows only: 66 dogs were made males, as rows name them only as sires, and 69 "
          "females, as rows name them only as dams (first on line 3); 259 dogs that no row names as a parent stay of "
          "unknown sex.",
          both.arg(2)}},
        // The columns give the sexes, and parenthood none.
        {ESexCells::AllButFewCells, {}},
        {ESexCells::Ticks, {}},
    };
    for (const auto& [sexes, told] : cases) {
        SCOPED_TRACE(int(sexes));
        const QByteArray table = GenotypesWithoutSexes(sexes);
        ExpectHardRowsBeyondTheSample(table);
        const QString notes = ImportNotingThePage(table);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        ASSERT_EQ(Reg().RecordCount(), 400);
        EXPECT_EQ(Reg().FindRecord(7)->sex, EBioSex::Male);
        EXPECT_EQ(Reg().FindRecord(2)->sex, EBioSex::Female);
        const QRegularExpression ofSexes("were made (males|females)|stand as sires");
        EXPECT_EQ(opened.messages.filter(ofSexes), told) << qPrintable(opened.messages.join('\n'));
        EXPECT_EQ(notes.split('\n').filter(ofSexes), told) << qPrintable(notes);
    }
}

TEST_F(TableParents, WhereTheSexColumnWritesTheSexes_AParentWhoseCellIsEmptyStaysOfNoSex)
{
    const QByteArray table = GenotypesWithoutSexes(ESexCells::AllButFewCells);
    Import(table);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    for (const auto& [id, sex] : kFewSexes)
        EXPECT_EQ(Reg().FindRecord(id)->sex, EBioSex::Unknown) << id;
    EXPECT_EQ(Reg().FindRecord(7)->sex, EBioSex::Male);
    EXPECT_EQ(Reg().FindRecord(2)->sex, EBioSex::Female);
}

TEST_F(TableParents, AParentByNameAlone_IsNeverTheRowItself_NorOneOfTwoRowsOfThatName)
{
    const QByteArray table = ParentsByNameBesideEmptyIds();
    ExpectHardRowsBeyondTheSample(table);
    const QString notes = ImportNotingThePage(table);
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
    EXPECT_EQ(Reg().FindRecord(352)->sire, 9);
    const QStringList told = {
        "4 rows name their sire or dam by name alone, with no ID beside it, and were linked by that name (first on "
        "line 342).",
        "1 parent cell names no row as it is written, but one row once a note in brackets, a ? or *, the case, "
        "spaces, invisible characters and typographic apostrophes are set aside, and was taken for that row: line "
        "353: 'Dog 9 of Glenmoor Kennel (AI)' taken for 'Dog 9 of Glenmoor Kennel'.",
        "Line 342 names its sire by the name of its own dog, 'Rex', with no ID beside it, so a dog without a row of "
        "its own was made for the sire by that name.",
        "'Bella' names two dogs (lines 5 and 9); line 345's dam was made a dog of her own."};
    // The page says it before the import in the same words.
    for (const QString& message : told) {
        EXPECT_TRUE(opened.messages.contains(message)) << qPrintable(opened.messages.join('\n'));
        EXPECT_TRUE(notes.contains(message)) << qPrintable(message + "\n--\n" + notes);
    }
    EXPECT_EQ(opened.messages.filter("own row").size() + opened.messages.filter("in no row").size(), 0)
        << qPrintable(opened.messages.join('\n'));
}

TEST_F(TableParents, ANoteOrSlipInAParentsCell_LinksToTheOneRowThatItNamesWithoutThem_AndTheMessagesSaySo)
{
    const QStringList slips = {"Dog 7 of Glenmoor (AI)",  "Dog 9 of Glenmoor?",      "Dog 11 of Glenmoor*",
                               "DOG 13  OF  GLENMOOR",    "Dog 15 of\u200BGlenmoor", "'Dog 17 of Glenmoor",
                               "Dog 19 of Glen\u00ADmoor"};
    const QByteArray table =
        ParentsWrittenWithSlips(slips).replace("\nDog 151 of Glenmoor,", "\nDog 151 of Glenmoor's,") +
        "Dog 401 of Glenmoor,M,Dog 151 of Glenmoor\u2019s,Dog 2 of Glenmoor\n";
    ExpectHardRowsBeyondTheSample(table);
    Import(table);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(Reg().RecordCount(), 401) << qPrintable(opened.messages.join('\n'));
    for (int i = 0; i < slips.size(); ++i)
        EXPECT_EQ(Reg().RecordName(Reg().FindRecord(341 + i)->sire), CmnFill("Dog %1 of Glenmoor", 7 + 2 * i)) << i;
    EXPECT_EQ(Reg().RecordName(Reg().FindRecord(401)->sire), "Dog 151 of Glenmoor's");
    // A spreadsheet's apostrophe before "'Dog 17 of Glenmoor" is no slip but no part of the cell.
    EXPECT_EQ(opened.messages.filter("'Dog 17"), QStringList());
    const QString told = opened.messages.filter("taken for").value(0);
    EXPECT_TRUE(told.startsWith(
        "7 parent cells name no row as they are written, but one row each once a note in "
        "brackets, a ? or *, the case, spaces, invisible characters and typographic apostrophes are set aside, "
        "and were taken for that row: line 342: 'Dog 7 of Glenmoor (AI)' taken for 'Dog 7 of Glenmoor'; "
        "line 343: 'Dog 9 of Glenmoor?' taken for 'Dog 9 of Glenmoor';"))
        << qPrintable(opened.messages.join('\n'));

    // Where the cell names no row, or two rows, once they are set aside, it is a parent without a row, as written.
    // A name before a dash is no registration either.
    Import(ParentsWrittenWithSlips({"Outside Stud (AI)", "Dog 23 of Glenmoor?", "Rex - Glenmoor"})
               .replace("\nDog 152 of Glenmoor,F,", "\nDog 23 of Glen moor,F,")
               .replace("\nDog 153 of Glenmoor,M,", "\nRex,M,"));
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(Reg().RecordCount(), 403);
    EXPECT_EQ(Reg().RecordName(Reg().FindRecord(341)->sire), "Outside Stud (AI)");
    EXPECT_EQ(Reg().RecordName(Reg().FindRecord(342)->sire), "Dog 23 of Glenmoor?");
    EXPECT_EQ(Reg().RecordName(Reg().FindRecord(343)->sire), "Rex - Glenmoor");
    EXPECT_EQ(opened.messages.filter("taken for"), QStringList());
}

TEST_F(TableParents, ANoteInARowsOwnName_NeverMakesItsSireWithoutTheNoteItself)
{
    // Line 343 is "Rex (AI)", bred by insemination from Rex, who has no row, as neither has line 350's sire.
    const QByteArray table =
        ParentsWrittenWithSlips({"Dog 7 of Glenmoor", "Rex"})
            .replace("\nDog 342 of Glenmoor,", "\nRex (AI),")
            .replace("\nDog 349 of Glenmoor,M,Dog 99 of Glenmoor,", "\nDog 349 of Glenmoor,M,Rex,");
    ExpectHardRowsBeyondTheSample(table);
    Import(table);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(Reg().RecordCount(), 401) << qPrintable(opened.messages.join('\n'));
    EXPECT_EQ(Animal(342), "Rex (AI) < Rex x Dog 86 of Glenmoor");
    EXPECT_EQ(Reg().FindRecord(349)->sire, Reg().FindRecord(342)->sire);
    EXPECT_EQ(opened.messages.filter("taken for"), QStringList());
    EXPECT_EQ(opened.messages.filter("own dog"), QStringList());

    // The same where the parents are named beside empty cells of their IDs.
    Import(ParentsByNameBesideEmptyIds()
               .replace("\n360,Dog 360 of Glenmoor Kennel,21,Dog 21 of Glenmoor Kennel,", "\n360,Rex (AI),,Rex,")
               .replace("\n370,Dog 370 of Glenmoor Kennel,41,Dog 41 of Glenmoor Kennel,",
                        "\n370,Dog 370 of Glenmoor Kennel,,Rex,"));
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(Animal(360), "Rex (AI) < Rex x Dog 22 of Glenmoor Kennel");
    EXPECT_EQ(Reg().FindRecord(370)->sire, Reg().FindRecord(360)->sire);
    EXPECT_EQ(opened.messages.filter("'Rex' taken for"), QStringList());
}

TEST_F(TableParents, ParentsWrittenAsTheirIdAndName_LinkByTheId_AndTheRestIsLeftAsideAndTold)
{
    for (const bool last : {false, true}) {
        SCOPED_TRACE(last);
        const QByteArray table = ParentsWrittenWithTheirNames(last);
        ExpectHardRowsBeyondTheSample(table);
        Import(table);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        EXPECT_EQ(Reg().RecordCount(), 400) << qPrintable(opened.messages.join('\n'));
        EXPECT_EQ(Animal(342), "Dog 342 of Glenmoor < Dog 85 of Glenmoor x Dog 86 of Glenmoor");
        const QString told = opened.messages.filter("left aside").value(0);
        EXPECT_TRUE(told.startsWith("600 parent cells begin with the ID of a row followed by more text, which was left "
                                    "aside: line 102: 'SR10003 - Ch. Dog 3 of Glenmoor' taken for 'SR10003'; line 102: "
                                    "'SR10004 - Ch. Dog 4 of Glenmoor' taken for 'SR10004';"))
            << qPrintable(opened.messages.join('\n'));
    }
}

namespace {

/// 600 dogs under `header`, or without one where it is empty, by IDs such as "ab1" of `id`; the first 100 founders,
/// rows 101 to 340 by them, rows 341 on by the dogs of rows 101 to 300, of which those of each `every`-th row are
/// written "ab91 (AI)" and, with `damsToo`, "AB92?": with every row and both, 200 of the 300 parents, as written, name
/// no row.
QByteArray ParentsWrittenWithSlipsBeyondTheSample(const QByteArray& header, const std::function<QString(int)>& id,
                                                  int every, bool damsToo)
{
    QByteArray table = header.isEmpty() ? QByteArray() : header + '\n';
    for (int i = 1; i <= 600; ++i) {
        QString parents = i <= 100 ? "," : CmnFill("%1,%2", id(2 * (i % 50) + 1), id(2 * (i % 50) + 2));
        if (i > 340 && i % every == 0)
            parents = CmnFill(damsToo ? "%1 (AI),%2?" : "%1 (AI),%2", id(2 * (i % 100) + 101), id(2 * (i % 100) + 102));
        else if (i > 340)
            parents = CmnFill("%1,%2", id(2 * (i % 100) + 101), id(2 * (i % 100) + 102));
        table += CmnFill("%1,Dog %2 of Glenmoor Kennel,%3,%4\n", id(i), i, parents, i % 2 ? "M" : "F").toUtf8();
    }
    return table;
}

} // namespace

TEST_F(TableParents, SlipsInTheParentsOfIdsInCaseOrOfColumnsThatTheCellsFound_AreCountedOnThePageAsTheImportLinksThem)
{
    const struct
    {
        const char* what;
        QByteArray header;
        std::function<QString(int)> id;
        int every;
        bool damsToo;
        int taken; ///< Parent cells taken for a row: of the 260 rows from line 342 on, one or both parents each.
    } cases[] = {
        // Males "ab1", females "AB1": two dogs of one ID but for its case.
        {"case-sensitive", "ID,Name,Sire,Dam,Sex", [](int row) { return CmnFill(row % 2 ? "ab%1" : "AB%1", row / 2); },
         1, true, 520},
        // Without a header line, the cells find the IDs and the parents. Rows 344, 348, ... 600 write their sires with
        // a note: 65 cells.
        {"by the cells", "", [](int row) { return CmnFill("LR%1", row); }, 4, false, 65},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const QByteArray table = ParentsWrittenWithSlipsBeyondTheSample(test.header, test.id, test.every, test.damsToo);
        ExpectHardRowsBeyondTheSample(table);
        // Were the parents written with slips counted as in no row, the page would say so, and where they are most,
        // Finish would ask before the import.
        const QString notes = ImportNotingThePage(table);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        EXPECT_FALSE(notes.contains("in no row")) << qPrintable(notes);
        EXPECT_EQ(Reg().RecordCount(), 600) << qPrintable(opened.messages.join('\n'));
        // Row 341's sire is row 183, its dam row 184.
        EXPECT_EQ(Reg().FindRecord(341)->sire, 183);
        EXPECT_EQ(Reg().FindRecord(341)->dam, 184);
        EXPECT_TRUE(opened.messages.filter("taken for")
                        .value(0)
                        .startsWith(CmnFill("%1 parent cells name no row as they are written, but one row each once",
                                            test.taken)))
            << qPrintable(opened.messages.join('\n'));
        EXPECT_EQ(opened.messages.filter("in no row"), QStringList()) << qPrintable(opened.messages.join('\n'));
    }
}

namespace {

/// 600 dogs under `header`, or without one where it is empty, each line written by `line` from its row and the rows
/// of its parents, 0 for none: the first 100 founders, rows 101 to 340 by them, rows 341 on by the dogs of rows 101
/// to 300.
QByteArray DogsWrittenByTheirRows(const QByteArray& header,
                                  const std::function<QString(int row, int sire, int dam)>& line)
{
    QByteArray table = header.isEmpty() ? QByteArray() : header + '\n';
    for (int i = 1; i <= 600; ++i) {
        const int sire = i <= 100 ? 0 : i <= 340 ? 2 * (i % 50) + 1 : 2 * (i % 100) + 101;
        table += line(i, sire, sire == 0 ? 0 : sire + 1).toUtf8() + '\n';
    }
    return table;
}

/// Under `ID,Code,Nom,Pere,Mere,Sexe`, a herd whose parents name the dogs by their codes, LR1 to LR600, rather than by
/// the IDs DE-1 to DE-600; each sire as `sire` writes it.
QByteArray ParentsByCode(const std::function<QString(int row, const QString& sire)>& sire)
{
    return DogsWrittenByTheirRows("ID,Code,Nom,Pere,Mere,Sexe", [&sire](int row, int sireRow, int damRow) {
        const auto code = [](int of) { return of == 0 ? QString() : CmnFill("LR%1", of); };
        return CmnFill("DE-%1,LR%1,Chien %1 du Moulin,%2,%3,%4", row, sire(row, code(sireRow)), code(damRow),
                       row % 2 ? "M" : "F");
    });
}

} // namespace

TEST_F(TableParents, SlipsInTheParentsOfATableLinkedByAnotherColumnThanItsIds_AreCountedOnThePageAsTheImportLinksThem)
{
    // Rows 350, 360, ... 600 write their sires with a note, a ? or the sire's name after its code, in turn: 26 cells, 9
    // of them by the code before the name.
    const QByteArray table = ParentsByCode([](int row, const QString& sire) {
        const QString slips[] = {" (IA)", "?", " - Chien du Moulin"};
        return row > 340 && row % 10 == 0 ? sire + slips[row / 10 % 3] : sire;
    });
    ExpectHardRowsBeyondTheSample(table);
    const QString notes = ImportNotingThePage(table);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_TRUE(notes.contains("linked by 'Code'")) << qPrintable(notes);
    EXPECT_FALSE(notes.contains("in no row")) << qPrintable(notes);
    EXPECT_EQ(Reg().RecordCount(), 600) << qPrintable(opened.messages.join('\n'));
    // Row 350's sire is row 201, row 360's row 221.
    EXPECT_EQ(Reg().FindRecord(350)->sire, 201);
    EXPECT_EQ(Reg().FindRecord(360)->sire, 221);
    EXPECT_TRUE(opened.messages.filter("taken for").value(0).startsWith("17 parent cells name no row"))
        << qPrintable(opened.messages.join('\n'));
    EXPECT_TRUE(opened.messages.filter("left aside").value(0).startsWith("9 parent cells begin with the ID of a row"))
        << qPrintable(opened.messages.join('\n'));
    EXPECT_EQ(opened.messages.filter("in no row"), QStringList()) << qPrintable(opened.messages.join('\n'));
}

TEST_F(TableParents, ARowsOwnIdWithANoteAsItsSire_IsOnThePageAsAfterTheImportAParentWithoutARow)
{
    // Row 401 is sired by "<its own ID> (AI)", a namesake of its own, as is row 451; of the 301 parents, that one is
    // in no row.
    const auto idLine = [](const std::function<QString(int)>& id) {
        return [id](int row, int sire, int dam) {
            const QString sireCell = row == 401 || row == 451 ? id(401) + " (AI)" : sire == 0 ? QString() : id(sire);
            return CmnFill("%1,Dog %2 of Glenmoor Kennel,%3,%4,%5", id(row), row, sireCell,
                           dam == 0 ? QString() : id(dam), row % 2 ? "M" : "F");
        };
    };
    const struct
    {
        const char* what;
        QByteArray table;
        const char* columns; ///< Of the sires, the dams and the IDs.
    } cases[] = {
        {"IDs", DogsWrittenByTheirRows("ID,Name,Sire,Dam,Sex", idLine([](int row) { return CmnFill("LR%1", row); })),
         "'Sire' and 'Dam' is in no row of 'ID'"},
        // Males "ab1", females "AB1": two dogs of one ID but for its case.
        {"case-sensitive", DogsWrittenByTheirRows("ID,Name,Sire,Dam,Sex", idLine([](int row) {
                                                      return CmnFill(row % 2 ? "ab%1" : "AB%1", row / 2);
                                                  })),
         "'Sire' and 'Dam' is in no row of 'ID'"},
        {"linked by another column", ParentsByCode([](int row, const QString& sire) {
             return row == 401 || row == 451 ? QString("LR401 (AI)") : sire;
         }),
         "'Pere' and 'Mere' is in no row of 'Code'"},
        // Without a header line, the cells find the IDs and the parents.
        {"by the cells", DogsWrittenByTheirRows("", idLine([](int row) { return CmnFill("LR%1", row); })),
         "'Col 3' and 'Col 4' is in no row of 'Col 1'"},
        // The parents' registrations beside their names, which carry titles, name the dogs by another column than
        // the IDs first deduced.
        {"registrations beside the names",
         DogsWrittenByTheirRows("Registration,Code,Sire Reg,Sire Name,Dam Reg,Dam Name,Sex",
                                [](int row, int sire, int dam) {
                                    const auto parent = [](const QString& code, int of) {
                                        return of == 0 ? QString(",")
                                                       : CmnFill("%1,CH Dog %2 of Glenmoor Kennel", code, of);
                                    };
                                    const bool own = row == 401 || row == 451;
                                    return CmnFill("DE-%1,LR%1,%2,%3,%4", row,
                                                   own ? parent("LR401 (AI)", 401)
                                                       : parent(CmnFill("LR%1", sire), sire),
                                                   parent(CmnFill("LR%1", dam), dam), row % 2 ? "M" : "F");
                                }),
         "'Sire Reg' and 'Dam Reg' is in no row of 'Code'"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        ExpectHardRowsBeyondTheSample(test.table);
        const QString notes = ImportNotingThePage(test.table);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        const QString inNoRow = QString("1 of the 301 parents in ") + test.columns;
        EXPECT_TRUE(notes.contains(inNoRow)) << qPrintable(notes);
        EXPECT_EQ(opened.messages.filter(inNoRow).size(), 1) << qPrintable(opened.messages.join('\n'));
        EXPECT_EQ(Reg().RecordCount(), 601) << qPrintable(opened.messages.join('\n'));
        EXPECT_GT(Reg().FindRecord(401)->sire, 600);
        EXPECT_EQ(Reg().FindRecord(451)->sire, Reg().FindRecord(401)->sire);
        EXPECT_EQ(opened.messages.filter("taken for"), QStringList()) << qPrintable(opened.messages.join('\n'));
    }
}

TEST_F(TableParents, AParentWrittenWithATitleOrItsIdBesideItsName_IsTheRow_AndTwoRowsOrACodeAreNoParent_AndAllIsTold)
{
    // 400 dogs by IDs F0001 on; beyond the sample, parents written as a breeder and a spreadsheet leave them.
    QByteArray table = "ID,Name,Sex,Sire,Dam\n";
    const QMap<int, QPair<QString, QString>> written = {
        {350, {"CH F0007", ""}},
        {351, {"Dog 9 of Glenmoor (F0009)", ""}},
        {352, {"F0011 Dog 11 of Glenmoor", ""}},
        {353, {"", "F0052/F0054"}},
        {354, {"", "F0052 or F0054"}},
        {355, {"MULT1", ""}},
        {356, {"#REF!", ""}},
        {357, {"", "WC"}},
        {358, {"Int. Ch. F0013", "Dog 18 of Glenmoor [F0018]"}},
        {359, {"F9999", ""}},
        {360, {"Outside Stud", ""}},
        {361, {"F9998 (AI)", ""}},
    };
    for (int i = 1; i <= 400; ++i) {
        const int sire = 2 * (i % 50) + 1, dam = 2 * (i % 50) + 2;
        QString sireCell = i > 100 ? QString("F%1").arg(sire, 4, 10, QChar('0')) : QString();
        QString damCell = i > 100 ? QString("F%1").arg(dam, 4, 10, QChar('0')) : QString();
        if (const auto cells = written.find(i); cells != written.end()) {
            if (!cells->first.isEmpty())
                sireCell = cells->first;
            if (!cells->second.isEmpty())
                damCell = cells->second;
        }
        table += QString("F%1,Dog %2 of Glenmoor,%3,%4,%5\n")
                     .arg(i, 4, 10, QChar('0'))
                     .arg(i)
                     .arg(i % 2 ? "M" : "F", sireCell, damCell)
                     .toUtf8();
    }
    ExpectHardRowsBeyondTheSample(table);
    const QString notes = ImportNotingThePage(table);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    const QString messages = opened.messages.join('\n');
    // The page counts the parents without rows as the import makes them: the two rows are no parent.
    EXPECT_TRUE(QRegularExpression("^3 of the \\d+ parents in 'Sire' and 'Dam' are in no row",
                                   QRegularExpression::MultilineOption)
                    .match(notes)
                    .hasMatch())
        << qPrintable(notes);
    EXPECT_EQ(Reg().RecordCount(), 403) << qPrintable(messages);
    EXPECT_EQ(Animal(350), "Dog 350 of Glenmoor < Dog 7 of Glenmoor x Dog 2 of Glenmoor");
    EXPECT_EQ(Animal(351), "Dog 351 of Glenmoor < Dog 9 of Glenmoor x Dog 4 of Glenmoor");
    EXPECT_EQ(Animal(352), "Dog 352 of Glenmoor < Dog 11 of Glenmoor x Dog 6 of Glenmoor");
    EXPECT_EQ(Animal(353), "Dog 353 of Glenmoor < Dog 7 of Glenmoor x ");
    EXPECT_EQ(Animal(354), "Dog 354 of Glenmoor < Dog 9 of Glenmoor x ");
    EXPECT_EQ(Animal(355), "Dog 355 of Glenmoor <  x Dog 12 of Glenmoor");
    EXPECT_EQ(Animal(356), "Dog 356 of Glenmoor <  x Dog 14 of Glenmoor");
    EXPECT_EQ(Animal(357), "Dog 357 of Glenmoor < Dog 15 of Glenmoor x ");
    EXPECT_EQ(Animal(358), "Dog 358 of Glenmoor < Dog 13 of Glenmoor x Dog 18 of Glenmoor");
    const QStringList told = {
        "1 parent cell begins with the ID of a row followed by more text, which was left aside: line 353: 'F0011 Dog "
        "11 of Glenmoor' taken for 'F0011'.",
        "2 parent cells end with the ID of a row in brackets after a name, and were taken for that row: line 352: 'Dog "
        "9 of Glenmoor (F0009)' taken for 'F0009'; line 359: 'Dog 18 of Glenmoor [F0018]' taken for 'F0018'.",
        "2 parent cells name a row after a title, which was left aside: line 351: 'CH F0007' taken for 'F0007'; line "
        "359: 'Int. Ch. F0013' taken for 'F0013'.",
        "2 parent cells name two dogs each, joined by '/', 'or' or 'x', of which the file cannot tell the parent, so "
        "they give none: line 354: 'F0052/F0054'; line 355: 'F0052 or F0054'.",
        "3 parent cells hold words for unknown parents or spreadsheets' errors, and give no parent (first on line "
        "356): 'MULT1' in 1 row, '#REF!' in 1 row and 'WC' in 1 row.",
        "3 of the 103 parents in 'Sire' and 'Dam' are in no row of 'ID', so a dog without a row of its own was made "
        "for each (first on line 360). Of those, 1 written as the rows' IDs are, 'F9999' (line 360); 1 written as "
        "names, 'Outside Stud' (line 361); 1 written with a note in brackets, 'F9998 (AI)' (line 362).",
    };
    // The page says it before the import in the same words.
    for (const QString& message : told) {
        EXPECT_TRUE(opened.messages.contains(message)) << qPrintable(message + "\n--\n" + messages);
        EXPECT_TRUE(notes.contains(message)) << qPrintable(message + "\n--\n" + notes);
    }
}

TEST_F(TableParents, ParentsByTheirNames_WithARegistrationBesideAFewOfThem_StillLinkByTheNames_AndItIsTold)
{
    // 400 dogs with registrations KC10001 on, whose parents are written by their names; beyond the sample, one
    // breeder wrote a sire's registration in brackets after his name, and a dam's before hers.
    QByteArray table = "Reg No,Name,Sex,Sire,Dam\n";
    for (int i = 1; i <= 400; ++i) {
        const int sire = 2 * (i % 50) + 1, dam = 2 * (i % 50) + 2;
        QString sireCell = i > 100 ? CmnFill("Dog %1 of Glenmoor", sire) : QString();
        QString damCell = i > 100 ? CmnFill("Dog %1 of Glenmoor", dam) : QString();
        if (i == 350)
            sireCell = CmnFill("Dog %1 of Glenmoor (KC%2)", sire, 10000 + sire);
        if (i == 351)
            damCell = CmnFill("KC%1 Dog %2 of Glenmoor", 10000 + dam, dam);
        table +=
            CmnFill("KC%1,Dog %2 of Glenmoor,%3,%4,%5\n", 10000 + i, i, i % 2 ? "M" : "F", sireCell, damCell).toUtf8();
    }
    ExpectHardRowsBeyondTheSample(table);
    const QString notes = ImportNotingThePage(table);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    const QString messages = opened.messages.join('\n');
    EXPECT_EQ(Reg().RecordCount(), 400) << qPrintable(messages);
    EXPECT_EQ(Animal(350), "Dog 350 of Glenmoor < Dog 1 of Glenmoor x Dog 2 of Glenmoor");
    EXPECT_EQ(Animal(351), "Dog 351 of Glenmoor < Dog 3 of Glenmoor x Dog 4 of Glenmoor");
    const QString told = "2 parent cells write a registration beside the name of a row, which was left aside: line "
                         "351: 'Dog 1 of Glenmoor (KC10001)' taken for 'Dog 1 of Glenmoor'; line 352: 'KC10004 Dog 4 "
                         "of Glenmoor' taken for 'Dog 4 of Glenmoor'.";
    EXPECT_TRUE(opened.messages.contains(told)) << qPrintable(messages);
    EXPECT_TRUE(notes.contains(told)) << qPrintable(notes);
    EXPECT_EQ(opened.messages.filter("in no row"), QStringList());
}

TEST_F(TableParents, ASectionLineThatHoldsNoAnimal_GivesNoShapeOfIdsOnThePage_AsItGivesNoneAfterTheImport)
{
    // "Litters" heads the rows from line 402 on and holds no animal. The sires of rows 451 and 461 have no rows:
    // "Zorro" is written as no row's ID is, though as a word alone it is shaped as the section's line; "LR9999" as
    // the rows' IDs are.
    const QByteArray table = DogsWrittenByTheirRows("ID,Name,Sire,Dam,Sex", [](int row, int sire, int dam) {
        const QString sireCell = row == 451   ? QString("Zorro")
                                 : row == 461 ? QString("LR9999")
                                 : sire == 0  ? QString()
                                              : CmnFill("LR%1", sire);
        return QString(row == 401 ? "Litters\n" : "") + CmnFill("LR%1,Dog %1 of Glenmoor Kennel,%2,%3,%4", row,
                                                                sireCell, dam == 0 ? QString() : CmnFill("LR%1", dam),
                                                                row % 2 ? "M" : "F");
    });
    ExpectHardRowsBeyondTheSample(table);
    const QString notes = ImportNotingThePage(table);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    const QString otherShape = "1 written otherwise than any row's ID, 'Zorro' (line 453)";
    EXPECT_TRUE(notes.contains(otherShape)) << qPrintable(notes);
    EXPECT_EQ(opened.messages.filter(otherShape).size(), 1) << qPrintable(opened.messages.join('\n'));
    EXPECT_EQ(opened.messages.filter("Litters").size(), 1) << qPrintable(opened.messages.join('\n'));
    EXPECT_EQ(Reg().RecordCount(), 602);
}

TEST_F(TableParents, ABreedersFileWithItsHardRowsPastTheSample_GivesTheParentsThatTheFileSays)
{
    // 600 dogs AB1001 to AB1600, the first 100 founders, the others by the odd dogs 1 to 99 and the even 2 to 100.
    // Past the first screenful and the sample: a litter whose rows below its first leave their parents and birth to
    // the merged cells (lines 452 to 454), a sire by name alone (line 481), a sire whose ID is written with a note
    // (line 501) and a row that repeats the ID of line 301 (line 541).
    const auto ofLitter = [](int i) { return i >= 451 && i <= 453; };
    // The row that gives a dog its parents: its own, or its litter's first.
    const auto giver = [&ofLitter](int i) { return ofLitter(i) ? 451 : i; };
    const auto sireOf = [&giver](int i) { return i <= 100 ? 0 : 2 * (giver(i) % 50) + 1; };
    const auto damOf = [&giver](int i) { return i <= 100 ? 0 : 2 * (giver(i) % 50) + 2; };
    const auto name = [](int i) { return CmnFill("Dog %1 of Glenmoor", i); };
    QByteArray table = "ID,Name,Sire ID,Sire,Dam ID,Dam,Sex,Born,Litter\n";
    for (int i = 1; i <= 600; ++i) {
        const int sire = sireOf(i), dam = damOf(i);
        QString sireId = sire ? CmnFill("AB%1", 1000 + sire) : QString();
        if (i == 480)
            sireId.clear();
        else if (i == 500)
            sireId += " (AI)";
        const QString parents = sire ? CmnFill("%1,%2,AB%3,%4", sireId, name(sire), 1000 + dam, name(dam)) : ",,,";
        const bool pupBelow = i == 452 || i == 453;
        const QString id = i == 540 ? "AB1300" : CmnFill("AB%1", 1000 + i);
        const QString born = pupBelow ? QString() : CmnFill("2019-01-%1", 10 + i % 18);
        const QString litter = ofLitter(i) ? "W7" : CmnFill("L%1", i);
        table +=
            CmnFill("%1,%2,%3,%4,%5,%6\n", id, name(i), pupBelow ? ",,," : parents, i % 2 ? "M" : "F", born, litter)
                .toUtf8();
    }
    ExpectHardRowsBeyondTheSample(table);
    ASSERT_GT(table.indexOf(",Dog 451 of"), 10000);
    Import(table);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    QStringList expected;
    for (int i = 1; i <= 600; ++i) {
        // The record numbers of the dogs that the parents name: the row of line 541 is dropped, none before it.
        if (i == 540)
            continue;
        expected << (sireOf(i) ? name(i) + " < " + name(sireOf(i)) + " x " + name(damOf(i)) : name(i));
    }
    EXPECT_EQ(Pedigree(), expected) << qPrintable(opened.messages.join('\n'));
    for (const QString& told :
         {QString("Line 541, dog with duplicate ID (AB1300), ignored"),
          QString("2 rows leave the sire, the dam and the date of birth empty below the first rows of their litters in "
                  "'Litter', as merged cells of a litter do, and were given those of their litter's first row (first "
                  "on line 453).")}) {
        EXPECT_TRUE(opened.messages.contains(told)) << qPrintable(opened.messages.join('\n'));
    }
    EXPECT_EQ(Reg().FindRecord(452)->Value(kBioBirthField, ECmnDataType::Date), DateValue(10 + 451 % 18, 1, 2019));
}

TEST_F(TableParents, ACommentLineNamedAsAParent_InAFileWhoseLinesEndWithASeparator_IsReadAsARowWithOrWithoutIt)
{
    // 500 dogs K1 to K500 whose lines end with a separator; past the sample, the comment line "#901" that the last
    // row names as its sire, written with that separator or without it.
    for (const QString end : {",", ""}) {
        SCOPED_TRACE(end.toStdString());
        QByteArray table = "ID,Name,Sire,Dam,Sex,Colour,\n";
        for (int i = 1; i <= 500; ++i) {
            if (i == 450)
                table += ("#901,Hashy,K1,K2,M,Red" + end + '\n').toUtf8();
            const QString parents = i == 500 ? "#901,K2" : i > 10 ? "K1,K2" : ",";
            table += CmnFill("K%1,Dog %1,%2,%3,Black and tan,\n", i, parents, i % 2 ? "M" : "F").toUtf8();
        }
        ASSERT_GT(table.indexOf("#901"), 10000);
        const QString notes = ImportNotingThePage(table);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        const QString told = "Line 451 begins with \"#\", but other rows name it as a parent, so it was read as a row.";
        EXPECT_TRUE(notes.contains(told)) << qPrintable(notes);
        EXPECT_TRUE(opened.messages.contains(told)) << qPrintable(opened.messages.join('\n'));
        ASSERT_EQ(Reg().RecordCount(), 501) << qPrintable(opened.messages.join('\n'));
        EXPECT_EQ(Animal(501), "Dog 500 < Hashy x Dog 2");
    }
}
