// How the Columns page of the table import deduces IDs, words for unknown parents and links from the whole file,
// and says what it chose.

#include "document/file/documentfile.h"

#include "breeding/terminology.h"
#include "foundation/dates/date.h"
#include "foundation/text/fill.h"
#include "output/tables/regexport.h"
#include "support/animals.h"
#include "support/captions.h"
#include "support/files.h"
#include "support/snapshot.h"
#include "support/tableimports.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWizard>

#include <functional>

namespace {

/// Well beyond the first screenful and the import's sample.
constexpr int kFounders = 700;

/// What the Columns page showed on automatic.
struct SColumnsPage
{
    QString note;
    QString nullId;
    bool caseSensitive = false;
    bool idField = false;
    QStringList kinds;
    QStringList types;
    QString male;
    QString female;
    bool header = false; ///< As the Column Formatting page took it.
};

QByteArray Latin(const QString& text)
{
    return text.toUtf8();
}

/// `ID,Name,Sire,Dam,Sex` rows of founders whose parents are written as `parents`, males and females in turn.
QByteArray Founders(const QString& parents, const QString& idPrefix = {})
{
    QByteArray table = "ID,Name,Sire,Dam,Sex\n";
    for (int i = 1; i <= kFounders; ++i)
        table += Latin(CmnFill("%1%2,Founder %2,%3,%4\n", idPrefix, i, parents, i % 2 ? "M" : "F"));
    return table;
}

class TableColumns : public CTableImportTest
{
protected:
    void Import(const QByteArray& table, const QString& snapshot = {})
    {
        ASSERT_GT(table.size(), 10000);
        WriteFile(path, table);
        Open(snapshot);
    }

    void Open(const QString& snapshot = {})
    {
        page = {};
        driver.Expect<QWizard>([this, snapshot](QWizard& wizard) {
            GoToLastPage(wizard);
            if (std::exchange(customizeColumns, false))
                ClickButton(wizard, "Customize");
            ReadPage(wizard);
            if (!snapshot.isEmpty()) {
                QCoreApplication::processEvents();
                Snapshot(wizard, snapshot);
            }
            ClickButton(wizard, "Finish");
        });
        if (std::exchange(importAnyway, false))
            driver.Expect<QMessageBox>([](QMessageBox& box) { ClickButton(box, "Import Anyway"); });
        opened = OpenDocumentFile(path);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    }

    /// Of a table whose columns lack a parent's, which Finish refuses, so that the import is cancelled.
    void ReadRefusedPage(const QByteArray& table)
    {
        page = {};
        WriteFile(path, table);
        driver.Expect<QWizard>([this](QWizard& wizard) {
            GoToLastPage(wizard);
            ReadPage(wizard);
            Finish(wizard);
            ClickButton(wizard, "Cancel");
        });
        driver.ExpectMessage("There is no 'Sire ID' ID column");
        opened = OpenDocumentFile(path);
        EXPECT_FALSE(opened.document);
    }

    void ReadPage(const QWizard& wizard)
    {
        const QWidget& columns = *wizard.currentPage();
        QStringList notes;
        for (const QLabel* label : columns.findChildren<QLabel*>()) {
            if (label->isVisible() && label->wordWrap() && !label->text().contains("has deduced"))
                notes << label->text();
        }
        page.note = notes.join('\n');
        page.nullId = Labelled<QLineEdit>(columns, "Null ID:").text();
        page.male = Labelled<QLineEdit>(columns, "Male sex:").text();
        page.female = Labelled<QLineEdit>(columns, "Female sex:").text();
        for (const QCheckBox* box : columns.findChildren<QCheckBox*>()) {
            if (PlainCaption(box->text()) == "Case Sensitive IDs")
                page.caseSensitive = box->isChecked();
            if (PlainCaption(box->text()) == "Create ID field")
                page.idField = box->isChecked();
        }
        for (const int id : wizard.pageIds()) {
            for (const QCheckBox* box : wizard.page(id)->findChildren<QCheckBox*>())
                page.header |= PlainCaption(box->text()) == "Has header line (column labels)" && box->isChecked();
        }
        const auto& table = *columns.findChild<QTableWidget*>();
        for (int column = 0; column < table.columnCount(); ++column) {
            page.kinds << table.item(0, column)->text();
            page.types << table.item(1, column)->text();
        }
    }

    /// The animals from the first record number on.
    QStringList Animals(int first = 1) const
    {
        QStringList texts;
        for (const int recNo : Reg().RecordIds()) {
            if (recNo >= first)
                texts << Animal(recNo);
        }
        return texts;
    }

    int FoundersWithParents() const
    {
        int count = 0;
        for (int recNo = 1; recNo <= kFounders; ++recNo)
            count += Reg().FindRecord(recNo)->sire || Reg().FindRecord(recNo)->dam;
        return count;
    }

    SColumnsPage page;
    /// The next import makes animals without rows for most of the parents, so Finish asks, and is answered so.
    bool importAnyway = false;
    bool customizeColumns = false; ///< Ticks Customize on the Columns page, and changes nothing.
};

} // namespace

TEST_F(TableColumns, WordsForUnknownParents_NameNoAnimal)
{
    for (const QString word : {"\\N", "NA", "UNK", "?"}) {
        SCOPED_TRACE(word.toStdString());
        Import(Founders(word + ',' + word) + "901,Pup,1,2,F\n902,Late,901,999,M\n",
               word == "\\N" ? "import-columns-unknown-word" : QString());
        EXPECT_EQ(Reg().RecordCount(), kFounders + 3);
        EXPECT_EQ(FoundersWithParents(), 0);
        EXPECT_EQ(Animals(kFounders + 1),
                  QStringList({"Pup < Founder 1 x Founder 2", "Late < Pup x Unknown-1", "Unknown-1"}));
        EXPECT_EQ(page.nullId, word);
        EXPECT_TRUE(page.note.contains(CmnFill("'%1'", word))) << qPrintable(page.note);
        // A word that stands for no animal does not make the numbers text.
        EXPECT_EQ(page.types.first(), "Integer");
    }
}

TEST_F(TableColumns, ZeroForUnknown_HoldsOnceAnIdIsNotANumber)
{
    Import(Founders("0,0") + "KC123,Late Import,1,2,M\n");
    EXPECT_EQ(Reg().RecordCount(), kFounders + 1);
    EXPECT_EQ(FoundersWithParents(), 0);
    EXPECT_EQ(Animal(kFounders + 1), "Late Import < Founder 1 x Founder 2");
    EXPECT_EQ(page.nullId, "0");

    // Where a row has the ID 0, it is an animal.
    Import(Founders(",") + "0,Zero,,,M\nKC123,Late Import,0,2,M\n");
    EXPECT_EQ(Animal(kFounders + 2), "Late Import < Zero x Founder 2");
    EXPECT_EQ(page.nullId, "");
}

TEST_F(TableColumns, IdsThatDifferOnlyInCaseOrLeadingZeros_StayApart)
{
    Import(Founders(",", "ab") + "AB7,Big Seven,,,F\nécl,Small,,,M\nÉCL,Large,,,F\n"
                                 "pup1,Pup One,ab7,AB7,F\npup2,Pup Two,écl,ÉCL,M\n",
           "import-columns-case-ids");
    EXPECT_EQ(opened.messages.filter("duplicate"), QStringList());
    EXPECT_EQ(Animals(kFounders + 1), QStringList({"Big Seven", "Small", "Large", "Pup One < Founder 7 x Big Seven",
                                                   "Pup Two < Small x Large"}));
    EXPECT_TRUE(page.caseSensitive);
    EXPECT_TRUE(page.note.contains("Case Sensitive IDs")) << qPrintable(page.note);

    Import(Founders(",") + "007,Bond,,,M\n901,Pup,007,8,F\n902,Other,7,8,F\n");
    EXPECT_EQ(opened.messages.filter("duplicate"), QStringList());
    EXPECT_EQ(Animals(kFounders + 1), QStringList({"Bond", "Pup < Bond x Founder 8", "Other < Founder 7 x Founder 8"}));
    EXPECT_EQ(page.types.first(), "Text");
    EXPECT_TRUE(page.note.contains("007")) << qPrintable(page.note);
}

TEST_F(TableColumns, NamesThatProveNothing_LinkByTheIdColumn)
{
    // The first late row names its parents as the names are written, so that the names seem to link the table.
    const QByteArray byName = "K901,Pup of names,Founder 1,Founder 2,F\n";
    struct SCase
    {
        const char* what;
        QByteArray lateRows;
        QStringList lateAnimals;
        bool parentsWithoutRows; ///< Most parents have none, so Finish asks.
    };
    const SCase cases[] = {
        {"a name written twice",
         byName + "K902,Max,,,M\nK903,Max,,,M\nK904,Pup,Max,Founder 2,F\n",
         {"Pup of names < Unknown-1 x Unknown-2", "Max", "Max", "Pup < Unknown-3 x Unknown-2", "Unknown-1", "Unknown-2",
          "Unknown-3"},
         true},
        {"a name missing",
         byName + "K902,,,,M\n",
         {"Pup of names < Unknown-1 x Unknown-2", "Unknown-3", "Unknown-1", "Unknown-2"},
         true},
        {"names that are also IDs",
         "K901,K902,,,M\nK902,K901,,,F\nK903,33,K901,K902,M\n",
         {"K902", "K901", "33 < K902 x K901"},
         false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        importAnyway = c.parentsWithoutRows;
        Import(Founders(",", "K") + c.lateRows);
        EXPECT_EQ(opened.messages.filter("ignored"), QStringList());
        EXPECT_EQ(Animals(kFounders + 1), c.lateAnimals);
        EXPECT_FALSE(page.note.contains("linked by name")) << qPrintable(page.note);
        EXPECT_FALSE(page.note.contains("in any case")) << qPrintable(page.note);
    }
}

TEST_F(TableColumns, RegistrationNumbers_ReachTheInputIdField)
{
    QByteArray table = "ID,Name,Sire,Dam,Sex\n";
    const auto number = [](int i) {
        return CmnFill("DE-%1/%2", 10000 + i, QString::number(i % 100).rightJustified(2, '0'));
    };
    for (int i = 1; i <= 400; ++i) {
        const int pair = (i - 201) % 100;
        const QString parents = i > 200 ? number(2 * pair + 1) + ',' + number(2 * pair + 2) : ",";
        table += Latin(CmnFill("%1,Dog %2,%3,%4\n", number(i), i, parents, i % 2 ? "M" : "F"));
    }
    Import(table, "import-columns-registration-numbers");
    EXPECT_TRUE(page.idField);
    EXPECT_TRUE(page.note.contains("Create ID field")) << qPrintable(page.note);
    ASSERT_EQ(Reg().RecordCount(), 400);
    for (int i = 1; i <= 400; ++i)
        ASSERT_EQ(Text(i, "Input ID"), number(i));
    EXPECT_EQ(Animal(400), "Dog 400 < Dog 199 x Dog 200");

    // Record numbers are kept in any case, also where a spreadsheet wrote rows of empty cells among them.
    Import(Founders(","));
    EXPECT_FALSE(page.idField);
    QByteArray withEmptyRows = Founders(",");
    withEmptyRows.insert(withEmptyRows.indexOf("\n301,") + 1, ",,,,\n , ,,,\n");
    Import(withEmptyRows + ",,,,\n,,,,\n");
    EXPECT_FALSE(page.idField) << qPrintable(page.note);
    EXPECT_EQ(Reg().RecordCount(), kFounders);
}

TEST_F(TableColumns, OwnInbreedingColumn_IsLeftOut)
{
    const auto original = NewAnimalRegister();
    const int sire = AddAnimal(*original, "Rex", EBioSex::Male);
    const int dam = AddAnimal(*original, "Bella", EBioSex::Female, sire);
    AddAnimal(*original, "Pup", EBioSex::Female, sire, dam);
    for (int i = 4; i <= kFounders; ++i)
        AddAnimal(*original, CmnFill("Dog %1", i), EBioSex::Male);
    driver.ExpectFileDialog(path).Expect<QWizard>(Finish).ExpectMessage("view the file", QMessageBox::No);
    CmnRegExportData(*original, {}, nullptr);
    ASSERT_TRUE(ReadFile(path).contains("Coefficient of Inbreeding"));

    Open("import-columns-inbreeding");
    for (const QString name : {"Coefficient of Inbreeding", "Coefficient of Inbreeding B"})
        EXPECT_LT(Reg().FieldsSettings().UserFields().NameToIndex(name, Qt::CaseInsensitive), 0) << qPrintable(name);
    EXPECT_TRUE(page.note.contains("'Coefficient of Inbreeding'")) << qPrintable(page.note);
    EXPECT_EQ(Animal(3), "Pup < Rex x Bella");
}

TEST_F(TableColumns, CommentLines_AreCounted_NamingTheFirst)
{
    QByteArray table = Founders(",");
    const int firstComment = kFounders + 2;
    Import(table + "#901,Hashy,1,2,M\n#902,Hashier,1,2,M\n903,Pup,901,2,F\n");
    EXPECT_TRUE(opened.messages.contains(
        CmnFill("2 lines begin with \"#\" and were skipped as comments (first on line %1).", firstComment)))
        << qPrintable(opened.messages.join('\n'));
    Import(table + "#901,Hashy,1,2,M\n");
    EXPECT_TRUE(
        opened.messages.contains(CmnFill("Line %1 begins with \"#\" and was skipped as a comment.", firstComment)))
        << qPrintable(opened.messages.join('\n'));
}

TEST_F(TableColumns, ACommentLineThatOtherRowsNameAsAParent_IsAnAnimalsRow)
{
    // Beyond the sample, "#901" is an ID that a row names as its sire, and "#902" one that no row names; the note above
    // the rows is a comment as ever.
    const QByteArray table = "# exported 2024-01-01\n" + Founders(",", "K") +
                             "#901,Hashy,K1,K2,M\n#902,Hashier,K1,K2,M\nK903,Pup,#901,K2,F\n";
    Import(table);
    const QStringList pedigree = Pedigree();
    EXPECT_EQ(pedigree.size(), kFounders + 2) << qPrintable(pedigree.join('\n'));
    EXPECT_TRUE(pedigree.contains("Hashy < Founder 1 x Founder 2")) << qPrintable(pedigree.join('\n'));
    EXPECT_TRUE(pedigree.contains("Pup < Hashy x Founder 2")) << qPrintable(pedigree.join('\n'));
    const int hashy = kFounders + 3;
    EXPECT_TRUE(opened.messages.contains(
        CmnFill("Line %1 begins with \"#\", but other rows name it as a parent, so it was read as a row.", hashy)))
        << qPrintable(opened.messages.join('\n'));
    EXPECT_TRUE(opened.messages.contains("2 lines begin with \"#\" and were skipped as comments (first on line 1)."))
        << qPrintable(opened.messages.join('\n'));
}

TEST_F(TableColumns, AnimalNamedFromItsId_TakesTheSpellingOfItsOwnRow)
{
    QByteArray table = "Name,Sire,Dam\n";
    for (int i = 1; i <= 600; ++i)
        table += Latin(CmnFill("Dog %1 of the kennel,,\n", i));
    Import(table + "Pup,rex,BELLA\nRex,,\nBella,,\n");
    EXPECT_EQ(Animals(601), QStringList({"Pup < Rex x Bella", "Rex", "Bella"}));
}

namespace {

/// A table without header, as a database or a spreadsheet writes it, and the animals that it means.
struct SHeaderlessTable
{
    QByteArray table;
    QStringList animals;
};

/// Founders whose parents are written as `unknown`, every tenth row a pup of the two founders above it unless the pups
/// come only later, and a pup and a founder beyond the sample. Every third founder has `colourOfThird` as its colour,
/// the others "black". Animals with IDs that are no numbers are named by them, as the table has no column that says
/// which holds the names.
SHeaderlessTable HeaderlessTable(const QString& layout, const QString& idPrefix, const QString& unknown,
                                 const QString& colourOfThird, bool pupsInTheSample = true)
{
    SHeaderlessTable made;
    const auto add = [&](int i, const QString& name, int sire, int dam) {
        const QString id = idPrefix + QString::number(i);
        const QString sireId = sire ? idPrefix + QString::number(sire) : unknown;
        const QString damId = dam ? idPrefix + QString::number(dam) : unknown;
        made.table += Latin(
            CmnFill(layout, id, name, sireId, damId, i % 2 ? "M" : "F", i % 3 ? QString("black") : colourOfThird));
        // Text IDs too: the column that no parent names holds the names.
        made.animals << (sire ? CmnFill("%1 < %2 x %3", name, CmnFill("Founder %1", sire), CmnFill("Founder %1", dam))
                              : name);
    };
    for (int i = 1; i <= kFounders; ++i) {
        if (i % 10 || !pupsInTheSample)
            add(i, CmnFill("Founder %1", i), 0, 0);
        else
            add(i, CmnFill("Pup %1", i), i - 9, i - 8);
    }
    add(kFounders + 1, "Late Pup", 1, 2);
    add(kFounders + 2, "Late Founder", 0, 0);
    return made;
}

} // namespace

TEST_F(TableColumns, WordsForUnknownParentsWithoutHeader_NameNoAnimal)
{
    const QString dump = "%1\t%2\t%3\t%4\t%5\n";
    const QString sheet = "%1,%2,%3,%4,%5,%6\n";
    struct SCase
    {
        const char* what;
        QString layout;
        QString idPrefix;
        QString unknown;
        QString colourOfThird; ///< In the last column of a spreadsheet, which is a user field.
        QString idType;
        QString colourField;
        bool pupsInTheSample = true;
    };
    const SCase cases[] = {
        {"a database dump", dump, "", "\\N", "", "Integer", ""},
        {"a spreadsheet with numbers", sheet, "", "?", "?", "Integer", "User1"},
        {"a spreadsheet with registration numbers", sheet, "DE-", "NA", "NA", "Text", "User1"},
        {"registration numbers with UNK", sheet, "KC", "UNK", "white", "Text", "User1"},
        {"numbers with 0", sheet, "", "0", "white", "Integer", "User1"},
        {"registration numbers with 0", sheet, "KC", "0", "0", "Text", "User1"},
        {"a database dump with pups beyond the sample", dump, "", "\\N", "", "Integer", "", false},
        {"numbers with ? and pups beyond the sample", sheet, "", "?", "?", "Integer", "User1", false},
        {"numbers with pups beyond the sample", sheet, "", "", "", "Integer", "User1", false},
        {"registration numbers with pups beyond the sample", sheet, "DE-", "NA", "NA", "Text", "User1", false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SHeaderlessTable table =
            HeaderlessTable(c.layout, c.idPrefix, c.unknown, c.colourOfThird, c.pupsInTheSample);
        const QString snapshot = c.layout != dump    ? ""
                                 : c.pupsInTheSample ? "import-columns-unknown-word-without-header"
                                                     : "import-columns-parents-beyond-the-sample";
        Import(table.table, snapshot);
        if (!opened.document)
            continue;
        EXPECT_EQ(Animals(), table.animals);
        EXPECT_EQ(page.nullId, c.unknown);
        EXPECT_EQ(page.note.contains(CmnFill("'%1'", c.unknown)), !c.unknown.isEmpty()) << qPrintable(page.note);
        EXPECT_EQ(page.types.first(), c.idType);
        if (!c.colourField.isEmpty()) {
            EXPECT_EQ(Text(3, c.colourField), c.colourOfThird);
        }
    }

    // Two columns of colours, with NA for none, hold no parents.
    const SHeaderlessTable colours = HeaderlessTable("%1,%2,%3,%4,%5,%6,%6\n", "DE-", "", "NA");
    Import(colours.table);
    EXPECT_EQ(Animals(), colours.animals);
    EXPECT_EQ(page.nullId, "");
    EXPECT_EQ(Text(3, "User1"), "NA");
    EXPECT_EQ(Text(3, "User2"), "NA");
}

namespace {

/// Beyond the import's sample: the first rows of the dump hold a value in every cell.
constexpr int kFirstRowWithNulls = 401;

/// A row of the dump that holds \N in its notes, date of birth, title, name suffix and litter: two in three.
bool HoldsNulls(int i)
{
    return i >= kFirstRowWithNulls && i % 3 != 0;
}

/// Of those, some have no name or no sex either.
bool HasNullName(int i)
{
    return HoldsNulls(i) && i % 7 == 0;
}

bool HasNullSex(int i)
{
    return HoldsNulls(i) && i % 5 == 0;
}

QDate BirthOf(int i)
{
    return QDate(2000, 1, 1).addDays(i);
}

/// A query result as a database writes it, with \N for every null value: founders, every tenth row a pup of the
/// two founders above it.
QByteArray DatabaseDump()
{
    QByteArray table = "id\tname\tsex\tsire_id\tdam_id\tdob\ttitle\tsuffix\tlitter\tnotes\n";
    const QString null = "\\N";
    for (int i = 1; i <= kFounders; ++i) {
        const bool nulls = HoldsNulls(i);
        const QString parents = i % 10 ? null + '\t' + null : CmnFill("%1\t%2", i - 9, i - 8);
        const QStringList cells = {
            QString::number(i),
            HasNullName(i) ? null : CmnFill("Dog %1", i),
            HasNullSex(i) ? null : QString(i % 2 ? "M" : "F"),
            parents,
            nulls ? null : BirthOf(i).toString(Qt::ISODate),
            nulls ? null : "Ch",
            nulls ? null : "JW",
            nulls ? null : QString::number(i % 9),
            nulls ? null : CmnFill("Hips of %1 scored", i),
        };
        table += Latin(cells.join('\t') + '\n');
    }
    return table;
}

} // namespace

TEST_F(TableColumns, DatabaseNullMarker_IsAnEmptyCellInEveryColumn)
{
    Import(DatabaseDump(), "import-columns-database-nulls");
    EXPECT_EQ(page.nullId, "\\N");
    EXPECT_EQ(page.types, QStringList({"Integer", "Text", "Text", "Integer", "Integer", "Date", "Text", "Text",
                                       "Integer", "Text"}));
    EXPECT_TRUE(page.note.contains("empty cell")) << qPrintable(page.note);
    EXPECT_FALSE(page.note.contains("date format")) << qPrintable(page.note);
    EXPECT_EQ(opened.messages.filter("converted"), QStringList()) << qPrintable(opened.messages.join('\n'));
    EXPECT_EQ(opened.messages.filter("\\N"), QStringList());

    ASSERT_EQ(Reg().RecordCount(), kFounders);
    const int litter = Reg().FieldLabelToID("litter");
    const int notes = Reg().FieldLabelToID("notes");
    ASSERT_GT(litter, 0);
    ASSERT_GT(notes, 0);
    for (int i = 1; i <= kFounders; ++i) {
        SCOPED_TRACE(i);
        const CBioRegRecord& animal = *Reg().FindRecord(i);
        const bool nulls = HoldsNulls(i);
        for (const int field : {int(kBioBirthField), int(kBioTitleField), int(kBioNameSuffixField), litter, notes})
            ASSERT_EQ(animal.HasValue(field), !nulls) << field;
        if (!nulls) {
            const QDate born = BirthOf(i);
            ASSERT_EQ(animal.Value(kBioBirthField, ECmnDataType::Date),
                      DateValue(born.day(), born.month(), born.year()));
            ASSERT_EQ(animal.Value(litter, ECmnDataType::Int32), i % 9);
            ASSERT_EQ(Text(i, "notes"), CmnFill("Hips of %1 scored", i));
        }
        ASSERT_EQ(animal.name.startsWith("Unknown-"), HasNullName(i)) << qPrintable(animal.name);
        ASSERT_EQ(animal.sex, HasNullSex(i) ? EBioSex::Unknown : i % 2 ? EBioSex::Male : EBioSex::Female);
        ASSERT_EQ(animal.sire, i % 10 ? 0 : i - 9);
        ASSERT_EQ(animal.dam, i % 10 ? 0 : i - 8);
    }
}

namespace {

/// Of the dump below, well beyond the first screenful and the sample: a founder whose ID is the text \N, and a pup
/// named \N whose sire is that founder, each written \\N as a database escapes a backslash.
constexpr int kRowOfIdBackslashN = 345;
constexpr int kRowOfNameBackslashN = 350;
/// And where the notes and a litter, of numbers elsewhere, hold the text \N.
constexpr int kRowOfNotesBackslashN = 351;
constexpr int kRowOfLitterBackslashN = 353;

/// A query result with registration numbers, \N for every null and \\N where a cell holds the text \N: founders,
/// every tenth row a pup of the two founders above it.
QByteArray DumpWithTextBackslashN()
{
    const QString null = "\\N";
    const QString text = "\\\\N";
    const auto id = [&](int i) { return i == kRowOfIdBackslashN ? text : CmnFill("KC%1", 1000 + i); };
    QByteArray table = "id\tname\tsire_id\tdam_id\tsex\tdob\tlitter\tnotes\n";
    for (int i = 1; i <= kFounders; ++i) {
        const bool pup = i % 10 == 0;
        const QStringList cells = {
            id(i),
            i == kRowOfNameBackslashN ? text : CmnFill("Dog %1", i),
            !pup                        ? null
            : i == kRowOfNameBackslashN ? id(kRowOfIdBackslashN)
                                        : id(i - 9),
            pup ? id(i - 8) : null,
            i % 2 ? "M" : "F",
            i % 3 ? BirthOf(i).toString(Qt::ISODate) : null,
            i == kRowOfLitterBackslashN ? text
            : i % 4                     ? QString::number(i % 9)
                                        : null,
            i == kRowOfNotesBackslashN ? text
            : i % 5                    ? CmnFill("Hips of %1 scored", i)
                                       : null,
        };
        table += Latin(cells.join('\t') + '\n');
    }
    return table;
}

} // namespace

TEST_F(TableColumns, DumpTextBackslashN_StaysTextWhereItsNullIsEmpty)
{
    Import(DumpWithTextBackslashN());
    EXPECT_EQ(page.nullId, "\\N");
    EXPECT_TRUE(page.note.contains("read as an empty cell")) << qPrintable(page.note);
    EXPECT_EQ(page.types, QStringList({"Text", "Text", "Text", "Text", "Text", "Date", "Text", "Text"}));
    EXPECT_EQ(opened.messages, QStringList());

    ASSERT_EQ(Reg().RecordCount(), kFounders);
    for (int i = 1; i <= kFounders; ++i) {
        SCOPED_TRACE(i);
        const CBioRegRecord& animal = *Reg().FindRecord(i);
        const bool pup = i % 10 == 0;
        ASSERT_EQ(Text(i, "Input ID"), i == kRowOfIdBackslashN ? QString("\\N") : CmnFill("KC%1", 1000 + i));
        ASSERT_EQ(animal.name, i == kRowOfNameBackslashN ? QString("\\N") : CmnFill("Dog %1", i));
        ASSERT_EQ(animal.sire, !pup ? 0 : i == kRowOfNameBackslashN ? kRowOfIdBackslashN : i - 9);
        ASSERT_EQ(animal.dam, pup ? i - 8 : 0);
        ASSERT_EQ(animal.HasValue(kBioBirthField), i % 3 != 0);
        const QString litter = i % 4 ? QString::number(i % 9) : QString();
        ASSERT_EQ(Text(i, "litter"), i == kRowOfLitterBackslashN ? QString("\\N") : litter);
        const QString notes = i % 5 ? CmnFill("Hips of %1 scored", i) : QString();
        ASSERT_EQ(Text(i, "notes"), i == kRowOfNotesBackslashN ? QString("\\N") : notes);
    }
}

namespace {

/// Where a dump writes its null among the parents, if anywhere.
enum class ENullParents { Sires, Dams, None, NoParentsColumns };

/// Beyond the first screenful and the import's sample: the rows before this one hold no null at all.
constexpr int kFirstRowOfNulls = 341;

bool IsLate(int i)
{
    return i >= kFirstRowOfNulls;
}

/// Every tenth row is a pup of the two founders above it; of the late pups, every other one has one parent unknown.
bool IsPup(int i)
{
    return i % 10 == 0;
}

bool HasUnknownParent(int i)
{
    return IsLate(i) && i % 20 == 0;
}

bool HasNullNameOrLitter(int i)
{
    return IsLate(i) && i % 7 == 0;
}

/// A PostgreSQL COPY of a few hundred animals, whose IDs are their row numbers. The early rows write a parent that is
/// not known as an empty text, as an older program stored it; the late ones as the null, but on one side only. The
/// late rows also have some names and litters null.
QByteArray DumpOfNullsOnOneSide(ENullParents side)
{
    const bool parents = side != ENullParents::NoParentsColumns;
    const QString null = "\\N";
    QByteArray table = parents ? "id\tname\tsire_id\tdam_id\tsex\tlitter\tnotes\n" : "id\tname\tsex\tlitter\tnotes\n";
    for (int i = 1; i <= kFounders; ++i) {
        const QString unknown = IsLate(i) ? null : QString();
        const QString sire = IsPup(i) && !HasUnknownParent(i) ? QString::number(i - 9) : QString();
        const QString dam = IsPup(i) && !HasUnknownParent(i) ? QString::number(i - 8) : QString();
        QStringList cells = {QString::number(i), HasNullNameOrLitter(i) ? null : CmnFill("Dog %1", i)};
        if (parents) {
            const QString otherSire = IsPup(i) ? QString::number(i - 9) : QString();
            const QString otherDam = IsPup(i) ? QString::number(i - 8) : QString();
            cells << (!sire.isEmpty()               ? sire
                      : side == ENullParents::Sires ? unknown
                                                    : otherSire)
                  << (!dam.isEmpty()               ? dam
                      : side == ENullParents::Dams ? unknown
                                                   : otherDam);
        }
        cells << (i % 2 ? "M" : "F") << (HasNullNameOrLitter(i) ? null : QString::number(i % 9))
              << CmnFill("Hips of %1 scored", i);
        table += Latin(cells.join('\t') + '\n');
    }
    return table;
}

} // namespace

TEST_F(TableColumns, DumpNull_IsAMissingValueInEveryColumn_WhereverItStands)
{
    const QString readAsEmpty =
        "Databases write '\\N' for every missing value, so it is read as an empty cell in every column.";
    const QString standsForParents =
        "'\\N' names no dog of the table but stands for parents, so it is taken for an unknown parent (Null ID). ";
    int unnamed = 0;
    for (int i = 1; i <= kFounders; ++i)
        unnamed += HasNullNameOrLitter(i);
    const QString unnamedMessage =
        CmnFill("%1 dogs had no name and were named Unknown-1 to Unknown-%1, which does not "
                "keep their IDs. To keep them, import again with \"Create ID field\" ticked.",
                unnamed);
    struct SCase
    {
        const char* what;
        ENullParents side;
        QString note;
    };
    const SCase cases[] = {
        {"nulls only among the sires", ENullParents::Sires, standsForParents + readAsEmpty},
        {"nulls only among the dams", ENullParents::Dams, standsForParents + readAsEmpty},
        {"no null parent", ENullParents::None, readAsEmpty},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray table = DumpOfNullsOnOneSide(c.side);
        ASSERT_GT(table.indexOf("\\N"), 10000);
        Import(table);
        EXPECT_EQ(page.nullId, "\\N");
        EXPECT_EQ(page.note, c.note);
        EXPECT_EQ(page.types, QStringList({"Integer", "Text", "Integer", "Integer", "Text", "Integer", "Text"}));
        EXPECT_EQ(opened.messages, QStringList({unnamedMessage}));

        ASSERT_EQ(Reg().RecordCount(), kFounders);
        const int litter = Reg().FieldLabelToID("litter");
        ASSERT_GT(litter, 0);
        for (int i = 1; i <= kFounders; ++i) {
            SCOPED_TRACE(i);
            const CBioRegRecord& animal = *Reg().FindRecord(i);
            const bool sireUnknown = HasUnknownParent(i) && c.side == ENullParents::Sires;
            const bool damUnknown = HasUnknownParent(i) && c.side == ENullParents::Dams;
            ASSERT_EQ(animal.sire, IsPup(i) && !sireUnknown ? i - 9 : 0);
            ASSERT_EQ(animal.dam, IsPup(i) && !damUnknown ? i - 8 : 0);
            ASSERT_EQ(animal.name.startsWith("Unknown-"), HasNullNameOrLitter(i)) << qPrintable(animal.name);
            ASSERT_EQ(animal.HasValue(litter), !HasNullNameOrLitter(i));
            if (!HasNullNameOrLitter(i)) {
                ASSERT_EQ(animal.Value(litter, ECmnDataType::Int32), i % 9);
            }
        }
    }

    // Without parents' columns the table cannot be imported on automatic, but its nulls are no text either.
    ReadRefusedPage(DumpOfNullsOnOneSide(ENullParents::NoParentsColumns));
    EXPECT_EQ(page.nullId, "\\N");
    EXPECT_TRUE(page.note.contains(readAsEmpty)) << qPrintable(page.note);
    EXPECT_FALSE(page.note.contains("stands for parents")) << qPrintable(page.note);
    EXPECT_EQ(page.types, QStringList({"Integer", "Text", "Text", "Integer", "Text"}));
}

namespace {

/// Rows from this one on are pups, well beyond the first screenful and the sample.
constexpr int kFirstPupRow = 301;
constexpr int kSheetRows = 400;

/// A spreadsheet as a European office suite writes it, with semicolons, decimal commas and dotted dates, whose Sire
/// and Dam cells name the animals by the column "Nr", which the header does not call an ID. `numberOfRow` gives that
/// number; the pups' parents are founders, a male and the female after it.
struct SNumberedSheet
{
    explicit SNumberedSheet(const std::function<QString(int)>& numberOfRow)
    {
        table = "Zk;Name;Sex;Sire;Dam;Born;Weight;Colour\r\n";
        for (int row = 1; row <= kSheetRows; ++row) {
            const int sire = 2 * (row % 150) + 1;
            const bool pup = row >= kFirstPupRow;
            const QString parents = pup ? numberOfRow(sire) + ';' + numberOfRow(sire + 1) : QString(";");
            table += CmnFill("%1;Bärbel %2;%3;%4;%5.03.2001;2%6,5;braun, weiß\r\n", numberOfRow(row), row,
                             row % 2 ? "M" : "F", parents, row % 28 + 1, row % 10)
                         .toUtf8();
            animals << (pup ? CmnFill("Bärbel %1 < Bärbel %2 x Bärbel %3", row, sire, sire + 1)
                            : CmnFill("Bärbel %1", row));
            if (pup)
                parentCells << numberOfRow(sire) << numberOfRow(sire + 1);
        }
    }

    QByteArray table;
    QStringList animals;
    QSet<QString> parentCells;
};

} // namespace

TEST_F(TableColumns, ParentsNamingAnotherColumn_LinkByThatColumn)
{
    struct SCase
    {
        const char* what;
        std::function<QString(int)> numberOfRow;
        QString idType;
        bool idField; ///< Where the numbers are not those that the animals receive.
    };
    const SCase cases[] = {
        {"the row numbers", [](int row) { return QString::number(row); }, "Integer", false},
        {"numbers of a herd book", [](int row) { return QString::number(5000 + 3 * row); }, "Integer", true},
        {"registration numbers", [](int row) { return CmnFill("DE-%1", 5000 + row); }, "Text", true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SNumberedSheet sheet(c.numberOfRow);
        Import(sheet.table, c.idField ? QString() : "import-columns-linked-by-number");
        EXPECT_EQ(Animals(), sheet.animals);
        EXPECT_EQ(page.types.first(), c.idType);
        EXPECT_EQ(page.idField, c.idField);
        EXPECT_TRUE(page.note.contains("'Zk'") && page.note.contains("'Name'")) << qPrintable(page.note);
        if (c.idField) {
            EXPECT_EQ(Text(kSheetRows, "Input ID"), c.numberOfRow(kSheetRows));
        }
        EXPECT_EQ(Text(kSheetRows, "Colour"), "braun, weiß");
    }
}

namespace {

/// 400 dogs of a kennel club's list under the `header`, whose ID heading the import may not know, so that the deduction
/// takes the names for the IDs until the parents prove the registrations: the first 100 founders, the others by the odd
/// dogs 1 to 99 and the even 2 to 100, each row with its own registration. From line 322 on the kennels give the names
/// of their first litters again, so that line 347, whose sire is written as the `unknown` word, repeats the name of
/// dog 26.
QByteArray KennelClubList(const QString& header, const QString& sexes, const QString& unknown)
{
    const QStringList first = {"Amber", "Bram",  "Cleo", "Dex",  "Elsa", "Floris", "Gijs", "Hanna", "Ivo", "Juul",
                               "Kees",  "Lotte", "Max",  "Noor", "Olaf", "Pien",   "Quin", "Roos",  "Sam", "Tess"};
    const QStringList kennels = {"Zuiderhoeve", "Lindenhof",   "Bosrand",    "Heidebloem", "Kastanjelaan",
                                 "Molenwaard",  "Duinzicht",   "Eikenhorst", "Vlietland",  "Zonnedauw",
                                 "Wilgenhoek",  "Berkenrode",  "Hazelaar",   "Rietkraag",  "Klaverweide",
                                 "Beukenlaan",  "Sterrenberg", "Waterhoen",  "Meidoorn",   "Vossenhol"};
    const auto registration = [](int row) { return CmnFill("NHSB %1", 2840000 + 7 * row); };
    QString table = header + '\n';
    for (int row = 1; row <= 400; ++row) {
        QString parents = ";";
        if (row > 100) {
            const int sire = 2 * (row % 50) + 1;
            parents = (row == 346 ? unknown : registration(sire)) + ';' + registration(sire + 1);
        }
        table +=
            CmnFill("%1;%2 van de %3;%4;%5-%6-%7;%8;Kennel %3\n", registration(row), first[row % 20],
                    kennels[(row - 1) / 20 % 16], sexes[row % 2], QString::number(row % 28 + 1).rightJustified(2, '0'),
                    QString::number(row % 12 + 1).rightJustified(2, '0'), 2000 + row / 20, parents);
    }
    return table.toUtf8();
}

} // namespace

TEST_F(TableColumns, WordForUnknownBeyondTheSample_IsTheNullId_UnderAnIdHeadingThatTheImportKnowsOrNot)
{
    struct SCase
    {
        QString header;
        QString sexes; ///< Female, male.
        QString unknown;
        /// The heading is not known for the IDs, so that the parents relink the animals from the names.
        bool relinked = true;
    };
    const SCase cases[] = {
        {"Kodex;Name;Sex;Born;Sire;Dam;Breeder", "FM", "unknown"},
        {"Kenmerk;Naam;Geslacht;Geboortedatum;Vader;Moeder;Fokker", "TR", "onbekend"},
        {"Stamboeknr;Naam;Geslacht;Geboortedatum;Vader;Moeder;Fokker", "TR", "onbekend", false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.header.toStdString());
        const QByteArray table = KennelClubList(c.header, c.sexes, c.unknown);
        ASSERT_GT(table.indexOf(c.unknown.toUtf8()), 10000);
        ASSERT_EQ(table.first(table.indexOf(c.unknown.toUtf8())).count('\n'), 346);
        Import(table);
        EXPECT_EQ(page.nullId, c.unknown);
        EXPECT_EQ(page.note.contains("so the animals are linked by"), c.relinked) << qPrintable(page.note);
        EXPECT_TRUE(page.note.contains(CmnFill("'%1' names no dog of the table but stands for parents", c.unknown)))
            << qPrintable(page.note);
        EXPECT_EQ(Reg().RecordCount(), 400) << qPrintable(opened.messages.join('\n'));
        // Dog 346 is by an unknown sire out of dog 2 * (346 % 50) + 2 = 94; dog 347 by dogs 95 and 96.
        EXPECT_EQ(Reg().FindRecord(346)->sire, 0);
        EXPECT_EQ(Reg().FindRecord(346)->dam, 94);
        EXPECT_EQ(Reg().FindRecord(347)->sire, 95);
        EXPECT_EQ(Reg().FindRecord(347)->dam, 96);
        EXPECT_EQ(opened.messages.filter("without a row"), QStringList());
        EXPECT_FALSE(page.note.contains("in no row")) << qPrintable(page.note);
    }
}

namespace {

/// "dd/MM/yyyy" of the day and month, both 12 or less, which either order reads.
QString AmbiguousDate(int day, int month, int year)
{
    return CmnFill("%1/%2/%3", QString::number(day).rightJustified(2, '0'),
                   QString::number(month).rightJustified(2, '0'), year);
}

/// 400 dogs under a heading of IDs that the import does not know, so that the names are taken for the IDs until the
/// parents prove the registrations, born on days and months of 12 or less, every tenth with a day of death. The last
/// line is a dog that only its registration names in full, its name being its number 401, and whose death, on the
/// 13th of May, is the one date that shows the days to come first.
QByteArray DayFirstDatesShownOnlyByTheLastRegistration()
{
    const QStringList first = {"Amber", "Bram", "Cleo", "Dex", "Elsa", "Floris", "Gijs", "Hanna", "Ivo", "Juul"};
    const auto registration = [](int row) { return CmnFill("NHSB %1", 2840000 + 7 * row); };
    QString table = "Kodex;Name;Sex;Born;Died;Sire;Dam\n";
    for (int row = 1; row <= 400; ++row) {
        const int sire = 2 * (row % 50) + 1;
        table += CmnFill("%1;%2 van de Zuiderhoeve %3;%4;%5;%6;%7\n", registration(row), first[row % 10], row,
                         row % 2 ? "M" : "F", AmbiguousDate(row % 12 + 1, row / 12 % 12 + 1, 2000 + row / 40),
                         row % 10 == 0 ? AmbiguousDate(row / 10 % 12 + 1, row % 12 + 1, 2012) : QString(),
                         row > 100 ? registration(sire) + ';' + registration(sire + 1) : QString(";"));
    }
    table += registration(401) + ";401;;;13/05/2019;;\n";
    return table.toUtf8();
}

} // namespace

TEST_F(TableColumns, TheDateFormat_IsThatOfTheColumnsThatLinkTheAnimals_WhoseLastLineOnlyTheyReadAsAnAnimal)
{
    const QByteArray table = DayFirstDatesShownOnlyByTheLastRegistration();
    ASSERT_GT(table.indexOf("13/05/2019"), 10000);
    Import(table);
    ASSERT_EQ(Reg().RecordCount(), 401) << qPrintable(opened.messages.join('\n'));
    // Dog 150 is born on day 150 % 12 + 1 = 7 of month 150 / 12 % 12 + 1 = 1, in 2000 + 150 / 40 = 2003.
    const CCmnDate born = Reg().FindRecord(150)->DateOfBirth();
    EXPECT_EQ(CmnFill("%1.%2.%3", CmnDateDay(born), CmnDateMonth(born), CmnDateYear(born)), "7.1.2003");
    const CCmnDate died = Reg().FindRecord(401)->DateOfDeath();
    EXPECT_EQ(CmnFill("%1.%2.%3", CmnDateDay(died), CmnDateMonth(died), CmnDateYear(died)), "13.5.2019");
    EXPECT_EQ(Reg().FindRecord(151)->sire, 2 * (151 % 50) + 1);
}

TEST_F(TableColumns, ParentsNamingNoColumn_AreCountedOnThePage)
{
    // "Zk" repeats itself, so the parents name no animal, and each becomes one of its own.
    const SNumberedSheet sheet([](int row) { return QString::number(100 + row % 50); });
    importAnyway = true;
    Import(sheet.table);
    const qsizetype placeholders = sheet.parentCells.size();
    EXPECT_EQ(Reg().RecordCount(), kSheetRows + placeholders);
    EXPECT_FALSE(page.idField);
    EXPECT_TRUE(page.note.contains(CmnFill("%1 of the %1", placeholders)) && page.note.contains("'Name'"))
        << qPrintable(page.note);
}

TEST_F(TableColumns, WholeNumbersWrittenWithAFraction_AreThoseNumbers)
{
    // As a statistics program writes a column of whole numbers that has a missing value.
    Import(Founders(",") + "901,Pup,1.0,2.00,M\n902,Late,901.0,999.0,F\n903.0,Third,,,M\n",
           "import-columns-whole-numbers-with-a-fraction");
    EXPECT_EQ(page.types.mid(0, 4), QStringList({"Integer", "Text", "Integer", "Integer"}));
    EXPECT_EQ(Reg().RecordCount(), kFounders + 4);
    EXPECT_EQ(Animals(kFounders + 1),
              QStringList({"Pup < Founder 1 x Founder 2", "Late < Pup x Unknown-1", "Third", "Unknown-1"}));
    // The IDs are kept as the numbers that they are.
    EXPECT_EQ(Text(kFounders + 3, "Input ID"), "903");
    EXPECT_EQ(Text(kFounders + 4, "Input ID"), "999");

    // A fraction that is not zero is no whole number, and makes the IDs text.
    Import(Founders(",") + "901,Pup,1.5,2,M\n902,Two,3,4,F\n903,Three,5,6,M\n");
    EXPECT_EQ(page.types.first(), "Text");
    EXPECT_EQ(Reg().RecordCount(), kFounders + 4);
    EXPECT_EQ(Text(kFounders + 4, "Input ID"), "1.5");
}

TEST_F(TableColumns, TitleLinesAboveTheHeader_AreNoAnimals_AndAreCounted)
{
    // The title of a report, and the header on line 4.
    Import("Glenmoor Kennel,,,,\nPrinted 03/14/2024,,,,\n,,,,\n" + Founders(",") + "701,Pup,1,2,M\n",
           "import-columns-title-lines");
    EXPECT_EQ(Reg().RecordCount(), kFounders + 1);
    EXPECT_EQ(Reg().FindRecord(1)->name, "Founder 1");
    EXPECT_EQ(Animal(kFounders + 1), "Pup < Founder 1 x Founder 2");
    EXPECT_FALSE(page.idField);
    EXPECT_EQ(opened.messages, QStringList("3 lines stand above the header line and hold no animals, so they were "
                                           "skipped (first on line 1)."));
}

TEST_F(TableColumns, TotalsAfterTheAnimals_AreNoAnimals_DecideNothing_AndAreCounted)
{
    for (const QByteArray total : {"Count:,701,,,", "Total,,,,701"}) {
        SCOPED_TRACE(total.toStdString());
        // 701 animals from line 2 on, an empty line and the total on line 704.
        Import(Founders(",") + "701,Pup,1,2,M\n\n" + total + '\n', "import-columns-total");
        EXPECT_EQ(Reg().RecordCount(), kFounders + 1);
        EXPECT_EQ(Animal(kFounders + 1), "Pup < Founder 1 x Founder 2");
        EXPECT_EQ(page.types.first(), "Integer");
        EXPECT_FALSE(page.idField);
        EXPECT_FALSE(page.note.contains("Create ID field")) << qPrintable(page.note);
        EXPECT_EQ(opened.messages,
                  QStringList("Line 704 after the animals holds no name, sex or date of birth and looks like "
                              "a total, so it was skipped."));
    }
    // Where the parents are given by name, the names are the IDs, and the count is the number among them.
    QByteArray byName = "ID,Name,Sire,Dam,Sex\n";
    for (int i = 1; i <= kFounders; ++i)
        byName += Latin(CmnFill("%1,Dog %1,,,%2\n", i, i % 2 ? "M" : "F"));
    Import(byName + "701,Pup,Dog 1,Dog 2,M\n\nCount:,701,,,\n");
    EXPECT_TRUE(page.note.contains("linked by name")) << qPrintable(page.note);
    EXPECT_EQ(Reg().RecordCount(), kFounders + 1);
    EXPECT_EQ(Animal(kFounders + 1), "Pup < Dog 1 x Dog 2");
    EXPECT_EQ(opened.messages,
              QStringList("Line 704 after the animals holds no name, sex or date of birth and looks like a "
                          "total, so it was skipped."));
    // A last animal without parents whose ID is text like the others' is one.
    Import(Founders(",", "DE-") + "DE-701,Pup,DE-1,DE-2,M\nKC-9,Late,,,F\n");
    EXPECT_EQ(Reg().RecordCount(), kFounders + 2);
    EXPECT_EQ(opened.messages, QStringList());
}

TEST_F(TableColumns, HundredsOfRowsOfEmptyCells_GiveOneMessage)
{
    QByteArray table = Founders(",");
    // After the line of the 300th founder.
    table.insert(table.indexOf("\n301,") + 1, QByteArray(",,,,\n").repeated(300));
    Import(table);
    EXPECT_EQ(Reg().RecordCount(), kFounders);
    EXPECT_EQ(opened.messages, QStringList("300 lines hold only empty cells and were skipped (first on line 302)."));
}

namespace {

constexpr int kForeignRows = 400;
constexpr int kFirstForeignPup = 301;

/// A spreadsheet headed in another language, as a breeder abroad writes it: registration numbers, names, and from row
/// 301 on pups, each of a founder and the founder after it, a male and a female. `layout` orders the cells by the
/// letters i (number), n (name), s (sex), b (born), f (sire), m (dam); `male` and `female` write the sexes.
struct SForeignSheet
{
    SForeignSheet(const QString& header, const QString& layout, const QString& male = "M", const QString& female = "F")
        : hasSexes(layout.contains('s'))
    {
        table = (header + "\r\n").toUtf8();
        const QChar separator = header.contains(';') ? ';' : header.contains('\t') ? '\t' : ',';
        for (int row = 1; row <= kForeignRows; ++row) {
            const int sire = 2 * (row % 150) + 1;
            const bool pup = row >= kFirstForeignPup;
            QStringList cells;
            for (const QChar letter : layout) {
                switch (letter.unicode()) {
                case 'i': cells << Number(row); break;
                case 'n': cells << CmnFill("Bärbel %1", row); break;
                case 's': cells << (row % 2 ? male : female); break;
                case 'b': cells << CmnFill("%1.03.2001", row % 28 + 1); break;
                case 'f': cells << (pup ? Number(sire) : QString()); break;
                case 'm': cells << (pup ? Number(sire + 1) : QString()); break;
                }
            }
            table += (cells.join(separator) + "\r\n").toUtf8();
        }
        lastPup = CmnFill("Bärbel %1 < Bärbel %2 x Bärbel %3", kForeignRows, 2 * (kForeignRows % 150) + 1,
                          2 * (kForeignRows % 150) + 2);
    }

    static QString Number(int row) { return CmnFill("DE-%1/%2", 10000 + row, QString::number(row % 100)); }

    QByteArray table;
    QString lastPup;
    bool hasSexes = false;
};

} // namespace

TEST_F(TableColumns, HeadingsInALanguageThatTheVocabularyDoesNotHold_TheCellsDecideTheIdsAndParents_AndThePageSaysWhy)
{
    // Basque headings, beside the English Name.
    struct SCase
    {
        const char* what;
        SForeignSheet sheet;
        QStringList named; ///< The columns that the page names.
        QString femaleWords;
        QString maleWords = "M,MALE,DOG,D";
        /// Nothing but their order tells the parents' columns apart, and Finish asks.
        bool asked = false;
    };
    const SCase cases[] = {
        {"sexes written m and w",
         {"Zk.;Name;Sexua;Jaiotza;Aita;Ama", "insbfm", "m", "w"},
         {"'Zk.'", "'Aita'", "'Ama'"},
         "F,FEMALE,BITCH,B,W"},
        {"the dams' column before the sires'",
         {"Zenbakia;Deitura;Ama;Aita;Sexua", "inmfs"},
         {"'Zenbakia'", "'Aita'", "'Ama'"},
         "F,FEMALE,BITCH,B"},
        {"sexes in words of another language",
         {"Kodea;Izena;Sexua;Aita;Ama", "insfm", "Arra", "Emea"},
         {"'Kodea'", "'Aita'", "'Ama'"},
         "F,FEMALE,BITCH,B,EMEA",
         "M,MALE,DOG,D,ARRA",
         true},
        {"no column of sexes",
         {"Kodea\tIzena\tAita\tAma", "infm"},
         {"'Kodea'", "'Aita'", "'Ama'"},
         "F,FEMALE,BITCH,B",
         "M,MALE,DOG,D",
         true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        importAnyway = c.asked;
        Import(c.sheet.table, c.sheet.table.startsWith("Zk.") ? "import-columns-unknown-headings" : QString());
        // The header line is no animal, and no parent is made up.
        ASSERT_EQ(Reg().RecordCount(), kForeignRows);
        EXPECT_EQ(Animal(kForeignRows), c.sheet.lastPup);
        EXPECT_EQ(Text(kForeignRows, "Input ID"), SForeignSheet::Number(kForeignRows));
        for (const QString& column : c.named)
            EXPECT_TRUE(page.note.contains(column)) << qPrintable(page.note);
        EXPECT_EQ(page.male, c.maleWords);
        EXPECT_EQ(page.female, c.femaleWords);
        if (c.sheet.hasSexes) {
            EXPECT_EQ(Reg().FindRecord(kForeignRows - 1)->sex, EBioSex::Male);
            EXPECT_EQ(Reg().FindRecord(kForeignRows)->sex, EBioSex::Female);
        }
    }
}

TEST_F(TableColumns, HeadingsInALanguageThatTheVocabularyDoesNotHoldNorTheCellsTell_AreRefusedWithTheReason)
{
    // Basque headings, beside the English Name.
    struct SCase
    {
        const char* what;
        QString header;
        std::function<QString(int)> row;
        QString why;
    };
    const SCase cases[] = {
        {"no parents at all", "Zenbakia;Name;Kolorea;Pisua",
         [](int i) { return CmnFill("%1;Dog %2;braun;%3", SForeignSheet::Number(i), i, 10 + i % 30); },
         "no column names rows of 'Zenbakia'"},
        // Weights and scores that are numbers of rows too, but of males and females alike.
        {"numbers that are no parents", "Zk;Name;Sexua;Pisua;Puntuak",
         [](int i) { return CmnFill("%1;Dog %1;%2;%3;%4", i, i % 2 ? "M" : "F", 10 + i % 30, 1 + i % 5); },
         "'Pisua' and 'Puntuak' name rows of 'Zk', but the sexes of those rows do not show which holds the sires and "
         "which the dams"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray table = (c.header + "\r\n").toUtf8();
        for (int i = 1; i <= kForeignRows; ++i)
            table += (c.row(i) + "\r\n").toUtf8();
        ReadRefusedPage(table);
        EXPECT_TRUE(page.note.contains(c.why)) << qPrintable(page.note);
    }
}

TEST_F(TableColumns, SexCodes_AreLearntOnlyFromWholeRows_AndNeverFromAnIdOrTheNullWord)
{
    // Founders with the sexes written 1 and 2, pups of a male and the female after it, and the last few pups by three
    // sires that are pups themselves.
    const auto sireOf = [](int i) { return i <= 600 ? 0 : i < 690 ? 2 * (i % 100) + 1 : 651 + 2 * (i % 3); };
    const auto sheet = [&sireOf](const QString& layout, const QString& nullWord,
                                 const std::function<QString(int)>& sexOf) {
        QByteArray table;
        for (int i = 1; i <= kFounders; ++i) {
            const int sire = sireOf(i);
            const QString dam = sire ? QString::number(i < 690 ? sire + 1 : 652) : nullWord;
            table +=
                Latin(CmnFill(layout, i, CmnFill("Dog %1", i), sire ? QString::number(sire) : nullWord, dam, sexOf(i)));
        }
        return table;
    };
    const auto code = [](int i) { return QString(i % 2 ? "1" : "2"); };

    // Those three sires have names with an unquoted comma, so that their Sex cells hold their dams' IDs.
    QByteArray shifted = "ID,Name,Sire,Dam,Sex\n" + sheet("%1,%2,%3,%4,%5\n", "", code);
    for (const int sire : {651, 653, 655})
        shifted.replace(Latin(CmnFill("\n%1,Dog %1,", sire)), Latin(CmnFill("\n%1,Dog %1, Jr,", sire)));
    Import(shifted);
    EXPECT_EQ(page.male, "M,MALE,DOG,D,1");
    EXPECT_EQ(page.female, "F,FEMALE,BITCH,B,2");
    EXPECT_TRUE(page.note.contains("writes 1 for males and 2 for females")) << qPrintable(page.note);
    EXPECT_EQ(Reg().FindRecord(kFounders)->sex, EBioSex::Female);

    // A database writes \\N where a dam's sex is not known.
    const auto nullForSomeDams = [&code](int i) { return i % 4 == 2 && i > 100 ? QString("\\N") : code(i); };
    Import("id\tname\tsire_id\tdam_id\tsex\n" + sheet("%1\t%2\t%3\t%4\t%5\n", "\\N", nullForSomeDams));
    EXPECT_EQ(page.female, "F,FEMALE,BITCH,B,2");
    EXPECT_FALSE(page.note.contains("\\N for")) << qPrintable(page.note);
    EXPECT_EQ(Reg().FindRecord(102)->sex, EBioSex::Unknown);
    EXPECT_EQ(Reg().FindRecord(104)->sex, EBioSex::Female);
}

TEST_F(TableColumns, SexValuesNotConverted_AreToldOnThePageAsTheImportTellsThem_WithTheirWords)
{
    // Beyond the sample and the first screenful, a German hand's w and a database's 1 and 2 among M and F.
    const QMap<int, QString> slips = {{351, "w"}, {361, "1"}, {371, "2"}, {381, "w"}};
    QByteArray table = "ID,Name,Sex,Sire,Dam\n";
    for (int i = 1; i <= 400; ++i) {
        const int sire = 2 * (i % 50) + 1;
        const QString parents = i <= 100 ? "," : CmnFill("%1,%2", sire, sire + 1);
        table += Latin(CmnFill("%1,Dog %1,%2,%3\n", i, slips.value(i, i % 2 ? "M" : "F"), parents));
    }
    const QString notes = ImportNotingThePage(table);
    const QString told = "Column 3 (Sex), 4 values could not be converted, ignored (first on line 352): 'w' in 2 rows, "
                         "'1' in 1 row and '2' in 1 row";
    EXPECT_TRUE(opened.messages.contains(told)) << qPrintable(opened.messages.join('\n'));
    EXPECT_TRUE(notes.split('\n').contains(told)) << qPrintable(notes);
    EXPECT_EQ(Reg().FindRecord(351)->sex, EBioSex::Unknown);
}

TEST_F(TableColumns, SingleLetterHeadingsSAndD_FindTheParents_ThoughNoParentHasARow)
{
    // A litter list: every pup's parents are outside studs and brood bitches without rows of their own.
    QByteArray table = "ID,Name,S,D,Sex\n";
    for (int i = 1; i <= kFounders; ++i)
        table += Latin(CmnFill("%1,Pup %1,%2,%3,%4\n", i, 1001 + i % 20, 2001 + i % 40, i % 2 ? "M" : "F"));
    importAnyway = true;
    Import(table);
    EXPECT_EQ(Reg().RecordCount(), kFounders + 20 + 40);
    EXPECT_EQ(page.types.mid(2, 2), QStringList({"Integer", "Integer"}));
    // Each stud and each bitch becomes one animal, the parent of every twentieth or fortieth pup.
    for (int i = 1; i <= kFounders - 40; ++i) {
        const CBioRegRecord& pup = *Reg().FindRecord(i);
        ASSERT_GT(pup.sire, kFounders);
        EXPECT_EQ(Reg().FindRecord(i + 20)->sire, pup.sire);
        EXPECT_EQ(Reg().FindRecord(i + 40)->dam, pup.dam);
        EXPECT_NE(Reg().FindRecord(i + 1)->sire, pup.sire);
        EXPECT_EQ(Reg().FindRecord(pup.sire)->sex, EBioSex::Male);
        EXPECT_EQ(Reg().FindRecord(pup.dam)->sex, EBioSex::Female);
    }
}

namespace {

/// Names whose letters hold the header words: SIRE in Desiree, NO and DAM in Noble of Amsterdam.
constexpr const char* kNamesOfHeaderLetters[] = {"Rex", "Bella", "Desiree Noble of Amsterdam", "Nora Damsire",
                                                 "Idris Sire-Noble"};

} // namespace

TEST_F(TableColumns, NamesHoldingTheHeaderWords_AreAnimals_UnderAnyHeadingOrNone)
{
    struct SCase
    {
        const char* what;
        QString header; ///< Empty for none.
        QString title;
    };
    const SCase cases[] = {
        {"headings in another language", "Nr,Name,Vater,Mutter,Geschlecht\n", ""},
        {"English headings", "ID,Name,Sire,Dam,Sex\n", ""},
        {"English headings below a title", "ID,Name,Sire,Dam,Sex\n", "Moor Kennel,,,,\n"},
        {"no header", "", ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray table = Latin(c.title + c.header);
        QStringList pedigree;
        for (int i = 1; i <= kFounders; ++i) {
            const QString name =
                i <= int(std::size(kNamesOfHeaderLetters)) ? kNamesOfHeaderLetters[i - 1] : CmnFill("Dog %1", i);
            // The first few are founders; the others are by the first male and the second female.
            const bool pup = i > 8;
            table += Latin(CmnFill("%1,%2,%3,%4,%5\n", i, name, pup ? "1" : "", pup ? "2" : "", i % 2 ? "M" : "F"));
            pedigree << (pup ? name + " < Rex x Bella" : name);
        }
        Import(table);
        EXPECT_EQ(Animals(), pedigree);
        EXPECT_EQ(opened.messages,
                  c.title.isEmpty()
                      ? QStringList()
                      : QStringList("Line 1 stands above the header line and holds no animal, so it was skipped."));
    }
}

TEST_F(TableColumns, HeaderlessAncestryListBelowAComment_LinksByTheNames)
{
    // Each horse is listed before its parents; a third of the dams are mares without a row.
    const char* const names[] = {"Blue Joe", "Pie's Joseph", "Pie's Lady II", "Wood's Jay", "Wood's Chilli", "Tivio"};
    const auto name = [&names](int i) { return CmnFill("%1 %2", names[i % std::size(names)], i); };
    QByteArray table = "# This is a horse pedigree\n";
    QStringList pedigree;
    constexpr int kHorses = 500;
    QSet<QString> parents;
    for (int i = 1; i <= kHorses; ++i) {
        const int sire = i + 1 + i % 2;
        const int dam = i + 2 - i % 2;
        const QString sireName = sire <= kHorses ? name(sire) : CmnFill("Stallion %1", sire);
        const QString damName = dam <= kHorses && i % 3 ? name(dam) : CmnFill("Mare %1", i);
        parents << sireName << damName;
        table += Latin(CmnFill("%1,%2,%3\n", name(i), sireName, damName));
        pedigree << CmnFill("%1 < %2 x %3", name(i), sireName, damName);
    }
    Import(table);
    EXPECT_EQ(Animals().mid(0, kHorses), pedigree);
    // The founders, which have no rows, once each.
    for (int i = 1; i <= kHorses; ++i)
        parents.remove(name(i));
    EXPECT_EQ(Reg().RecordCount(), kHorses + parents.size());
}

TEST_F(TableColumns, OneNumberWrittenTwoWays_MakesTheIdsText_UnderAnyHeadings)
{
    for (const QString header : {"Nr;Name;Vater;Mutter;Geschlecht", "ID;Name;Sire;Dam;Sex"}) {
        SCOPED_TRACE(header.toStdString());
        // Pups by earlier males and females; far down, Bond is 407 and Max 0407, and Luna is by Max.
        QByteArray table = Latin(header + '\n');
        const auto id = [](int i) { return i == 408 ? QString("0407") : QString::number(i); };
        for (int i = 1; i <= kFounders; ++i) {
            const QString name = i == 407 ? "Bond" : i == 408 ? "Max" : i == kFounders ? "Luna" : CmnFill("Dog %1", i);
            const int sire = i == kFounders ? 408 : i > 20 ? 1 + 2 * (i % 10) : 0;
            const int dam = i > 20 ? 2 + 2 * (i % 10) : 0;
            table += Latin(CmnFill("%1;%2;%3;%4;%5\n", id(i), name, sire ? id(sire) : "", dam ? id(dam) : "",
                                   i % 2 || i == 408 ? "M" : "F"));
        }
        Import(table);
        EXPECT_EQ(page.types.first(), "Text");
        ASSERT_EQ(Reg().RecordCount(), kFounders);
        EXPECT_EQ(Animal(408), "Max < Dog 17 x Dog 18");
        EXPECT_EQ(Animal(kFounders), "Luna < Max x Dog 2");
        EXPECT_TRUE(page.note.contains("one number written in two ways")) << qPrintable(page.note);
        EXPECT_EQ(opened.messages, QStringList());
    }
}

TEST_F(TableColumns, WordForUnknownUnderParentsNameHeadings_NamesNoAnimal)
{
    for (const QString header : {"ID,Name,Sire Name,Dam Name,Sex", "ID,Name,Sire,Dam,Sex"}) {
        SCOPED_TRACE(header.toStdString());
        // Founders by UNK and UNK, and far down pups by the first two, named as their rows name them.
        QByteArray table = Latin(header + '\n');
        for (int i = 1; i <= kFounders; ++i) {
            const bool pup = i > 400 && i % 3 == 0;
            table += Latin(CmnFill("KC%1,Dog %2,%3,%4,%5\n", 100 + i, i, pup ? "Dog 1" : "UNK", pup ? "Dog 2" : "UNK",
                                   i % 2 ? "M" : "F"));
        }
        if (header.contains("Sire,"))
            table.replace(",Dog 1,Dog 2,", ",KC101,KC102,");
        Import(table);
        EXPECT_EQ(page.nullId, "UNK");
        ASSERT_EQ(Reg().RecordCount(), kFounders);
        EXPECT_EQ(Animal(1), "Dog 1");
        EXPECT_EQ(Animal(402), "Dog 402 < Dog 1 x Dog 2");
        EXPECT_EQ(opened.messages, QStringList("1200 parent cells hold words for unknown parents or spreadsheets' "
                                               "errors, and give no parent (first on line 2): 'UNK' in 1200 rows."));
    }
}

TEST_F(TableColumns, ParentCellsOfAnotherKindThanWholeNumberIds_AreWordsForUnknown_UpToFive)
{
    struct SCase
    {
        const char* what;
        QStringList sires; ///< Of the founders, in turn.
        QStringList dams;
        QString nullId; ///< Empty where the cells are parents in another form.
        bool header = true;
        int firstPup = 400; ///< Beyond the sample where the table has no header.
    };
    const SCase cases[] = {
        {"a word for unknown sires", {"Unknown"}, {""}, "Unknown"},
        {"one for each side", {"Unknown"}, {"unbekannt"}, "Unknown,unbekannt"},
        {"more than five parents by name", {"Rex", "Ajax", "Bo", "Cid", "Don", "Eli"}, {""}, ""},
        {"a parent with its ID in brackets", {"Rex (1001)", ""}, {""}, ""},
        {"no header, and the pups beyond the sample", {"Unknown"}, {""}, "Unknown", false, 601},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The founders' sires in those words, and far down, pups by the first two.
        QByteArray table = c.header ? "ID,Name,Sire,Dam,Sex\n" : "";
        for (int i = 1; i <= kFounders; ++i) {
            const bool pup = i > c.firstPup && i % 3 == 0;
            table += Latin(CmnFill("%1,Dog %1,%2,%3,%4\n", i, pup ? "1" : c.sires[i % c.sires.size()],
                                   pup ? "2" : c.dams[i % c.dams.size()], i % 2 ? "M" : "F"));
        }
        // Most of the parents would then be animals without rows, or one of them the sire of half the table.
        importAnyway = c.nullId.isEmpty();
        Import(table);
        EXPECT_EQ(page.nullId, c.nullId);
        // Those other forms are no whole numbers, and the IDs are text beside them.
        EXPECT_EQ(page.types.value(c.header ? 0 : 2), c.nullId.isEmpty() ? "Text" : "Integer");
        EXPECT_EQ(Animal(c.firstPup + 2), CmnFill("Dog %1 < Dog 1 x Dog 2", c.firstPup + 2));
        if (c.nullId.isEmpty()) {
            EXPECT_EQ(Reg().RecordCount(), kFounders + c.sires.size() - c.sires.count(""));
            continue;
        }
        EXPECT_EQ(Reg().RecordCount(), kFounders);
        EXPECT_EQ(Animal(1), "Dog 1");
        EXPECT_TRUE(page.note.contains("'Unknown'") && page.note.contains("unknown parent")) << qPrintable(page.note);
        EXPECT_EQ(opened.messages, QStringList());
    }
}

TEST_F(TableColumns, TotalsLine_IsJudgedOnTheColumnsTheImportReads_AndDecidesNothing)
{
    struct SCase
    {
        const char* what;
        QString header;
        QString idPrefix;
        QString total;
        QString idType;
    };
    const SCase cases[] = {
        {"German headings, linked by the cells", "Nr;Name;Vater;Mutter;Geschlecht", "", "Summe:;700;;;", "Integer"},
        {"a word among registration numbers", "ID;Name;Sire;Dam;Sex", "LR", "Total;700 dogs;;;", "Text"},
        {"a word among registration numbers, by the cells", "Code;Nom;Pere;Mere;Sexe", "LR", "Total;700 dogs;;;",
         "Text"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Pups by earlier males and females, 700 animals from line 2 on, and the total on line 702.
        QByteArray table = Latin(c.header + '\n');
        for (int i = 1; i <= kFounders; ++i) {
            const bool pup = i > 20;
            table += Latin(CmnFill("%1%2;Dog %2;%3;%4;%5\n", c.idPrefix, i,
                                   pup ? c.idPrefix + QString::number(1 + 2 * (i % 10)) : "",
                                   pup ? c.idPrefix + QString::number(2 + 2 * (i % 10)) : "", i % 2 ? "M" : "F"));
        }
        Import(table + Latin(c.total + '\n'), c.idPrefix.isEmpty() ? QString() : "import-columns-total-among-text-ids");
        EXPECT_EQ(page.types.first(), c.idType);
        EXPECT_EQ(page.idField, !c.idPrefix.isEmpty());
        ASSERT_EQ(Reg().RecordCount(), kFounders);
        EXPECT_EQ(Animal(kFounders), CmnFill("Dog %1 < Dog 1 x Dog 2", kFounders));
        EXPECT_EQ(opened.messages, QStringList("Line 702 after the animals holds no name, sex or date of birth and "
                                               "looks like a total, so it was skipped."));
    }
}

TEST_F(TableColumns, AnimalWhoseCellsAreSAndD_IsNoHeaderLine_WhileHeadingsSAndDAre)
{
    // A herd writes a smooth coat S and disbudded horns D, as the first animal has them. A registration number beyond
    // the sample makes the IDs text, so that the rows are not numbered.
    struct SCase
    {
        const char* what;
        EBioTerminology species;
        QString header; ///< Empty for none.
        bool codesOfTheFirstAlone = false;
    };
    const SCase cases[] = {
        // The sexes of goats have no word of one letter but M and F.
        {"goats without header", EBioTerminology::Goats, ""},
        {"goats under English headings", EBioTerminology::Goats, "ID,Name,S,D,Sex,Coat,Horns\n"},
        {"goats under headings that the vocabulary does not hold", EBioTerminology::Goats,
         "Zk,Deitura,S,D,Sexua,Larrua,Adarrak\n"},
        // D stands for a dog, and the first animal's cells are mostly its own, as a header's are.
        {"dogs without header, the codes of the first alone", EBioTerminology::Dogs, "", true},
    };
    const auto restore = qScopeGuard([] { CBioTerminologySettings::SetGlobal({}); });
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CBioTerminologySettings words;
        words.SetSpecies(c.species);
        CBioTerminologySettings::SetGlobal(words);
        QByteArray table = Latin(c.header);
        QStringList pedigree;
        const auto name = [](int i) { return i == 1 ? QString("Rex") : CmnFill("Goat %1", i); };
        for (int i = 1; i <= kFounders; ++i) {
            // The kids are by the first ten males and females, the first animal among them.
            const int sire = i > 20 ? i % 10 * 2 + 1 : 0;
            const QString id = i == 600 ? "KC600" : QString::number(i);
            const bool codes = i == 1 || !c.codesOfTheFirstAlone;
            table += Latin(CmnFill("%1,%2,%3,%4,%5,%6,%7\n", id, name(i), sire, sire ? sire + 1 : 0, i % 2 ? "M" : "F",
                                   codes && i % 3 ? "S" : "R", codes && i % 5 ? "D" : "H"));
            pedigree << (sire ? CmnFill("%1 < %2 x %3", name(i), name(sire), name(sire + 1)) : name(i));
        }
        Import(table);
        EXPECT_EQ(page.header, !c.header.isEmpty());
        EXPECT_EQ(Animals(), pedigree);
        const QStringList codeFields =
            c.header.isEmpty() ? QStringList{"User1", "User2"} : c.header.trimmed().split(',').mid(5);
        EXPECT_EQ(Text(1, codeFields[0]), "S");
        EXPECT_EQ(Text(1, codeFields[1]), "D");
    }
}

TEST_F(TableColumns, HeadingsOfGrandparents_AreNoParentsColumns_ButUserFields)
{
    // The pups are by the first ten males, each with the female after him, and their grandparents are the two after
    // those, so that the sexes fit either parent.
    const auto sireOf = [](int i) { return i > 20 ? i % 10 * 2 + 1 : 0; };
    const auto relative = [&sireOf](const QString& prefix, int i, int offset) {
        return sireOf(i) ? prefix + QString::number(sireOf(i) + offset) : QString();
    };
    struct SCase
    {
        QString header;
        QString layout; ///< %1 ID, %2 sex, %3 sire, %4 dam, %5 sire's dam, %6 dam's sire; %7 and %8 their names.
        qsizetype grandparent;
    };
    const SCase cases[] = {
        {"id,name,sex,sire_id,sire_dam_id,dam_sire_id", "%1,Dog %1,%2,%3,%5,%6", 4},
        {"ID,Name,Sire,Sire's Dam,Sex", "%1,Dog %1,%3,%5,%2", 3},
        {"ID,Name,Dam,Dam Sire ID,Sex", "%1,Dog %1,%4,%6,%2", 3},
        {"ID,Name,Sire,Dam Sire,Sex", "%1,Dog %1,%3,%6,%2", 3},
        {"ID,Name,Sex,Mother's Father No,Father", "%1,Dog %1,%2,%6,%3", 3},
        {"ID,Name,Sire Name,Sire Dam Name,Sex", "%1,Dog %1,%7,%8,%2", 3},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.header.toStdString());
        QByteArray table = Latin(c.header + '\n');
        for (int i = 1; i <= kFounders; ++i) {
            table +=
                Latin(CmnFill(c.layout + '\n', i, i % 2 ? "M" : "F", relative({}, i, 0), relative({}, i, 1),
                              relative({}, i, 3), relative({}, i, 2), relative("Dog ", i, 0), relative("Dog ", i, 3)));
        }
        // Where no other heading names that parent, the table is refused as one without its column is.
        ReadRefusedPage(table);
        EXPECT_EQ(page.kinds.value(c.grandparent), "User Field");
    }

    // Where others name the parents, the sire's dam is a field of its own.
    QByteArray table = "ID,Name,Sire Reg,Sire Name,Dam Reg,Sire Dam Name,Sex\n";
    QStringList pedigree;
    for (int i = 1; i <= kFounders; ++i) {
        table += Latin(CmnFill("R%1,Dog %1,%2,%3,%4,%5,%6\n", i, relative("R", i, 0), relative("Dog ", i, 0),
                               relative("R", i, 1), relative("Dog ", i, 3), i % 2 ? "M" : "F"));
        pedigree << (sireOf(i) ? CmnFill("Dog %1 < Dog %2 x Dog %3", i, sireOf(i), sireOf(i) + 1)
                               : CmnFill("Dog %1", i));
    }
    Import(table);
    EXPECT_EQ(Animals(), pedigree);
    EXPECT_EQ(Text(25, "Sire Dam Name"), "Dog 14");
    EXPECT_FALSE(page.note.contains("'Sire Dam Name'")) << qPrintable(page.note);
}

TEST_F(TableColumns, ParentsNamesBesideTheirRegistrations_GiveTheParentsWhereNoRegistrationIs_AsThePageSays)
{
    // The registrations link the parents, and the names beside them carry titles. Far down, some pups name their sire
    // by his plain name alone, with no registration; under "Sire Owner Name" that is somebody else's name.
    const auto sireOf = [](int i) { return i > 20 ? i % 10 * 2 + 1 : 0; };
    const auto table = [&sireOf](const QString& sireNames) {
        QByteArray bytes = Latin("Registration,Name,Sire Reg," + sireNames + ",Dam Reg,Dam Name,Sex\n");
        for (int i = 1; i <= kFounders; ++i) {
            const int sire = sireOf(i);
            const bool byName = i > 400 && i % 7 == 0;
            const QString sireReg = sire && !byName ? CmnFill("R%1", sire) : QString();
            const QString sireName = !sire ? QString() : CmnFill(byName ? "Dog %1" : "CH Dog %1", sire);
            const QString dam = sire ? CmnFill("R%1,CH Dog %1", sire + 1) : QString(",");
            bytes += Latin(CmnFill("R%1,Dog %1,%2,%3,%4,%5\n", i, sireReg, sireName, dam, i % 2 ? "M" : "F"));
        }
        return bytes;
    };
    QStringList pedigree;
    for (int i = 1; i <= kFounders; ++i)
        pedigree << (sireOf(i) ? CmnFill("Dog %1 < Dog %2 x Dog %3", i, sireOf(i), sireOf(i) + 1)
                               : CmnFill("Dog %1", i));
    const QString sireNote = "Where 'Sire Reg' is empty, a row gives its sire by the name in 'Sire Name'; where 'Dam "
                             "Reg' is empty, its dam by the name in 'Dam Name'.";
    Import(table("Sire Owner Name"));
    EXPECT_EQ(page.kinds.mid(2, 4), QStringList({"Sire ID", "User Field", "Dam ID", "User Field"}));
    EXPECT_TRUE(page.note.contains("\nWhere 'Dam Reg' is empty, a row gives its dam by the name in 'Dam Name'."))
        << qPrintable(page.note);
    EXPECT_EQ(Animal(405), "Dog 405 < Dog 11 x Dog 12");
    EXPECT_EQ(Animal(406), "Dog 406 <  x Dog 14");
    EXPECT_EQ(Text(406, "Sire Owner Name"), "Dog 13");

    // Also where the breeder ticks Customize and keeps what automatic found, and where those columns, remembered for
    // the file, are read back at the next import of it.
    for (const QString run : {"automatic", "customized", "remembered"}) {
        SCOPED_TRACE(run.toStdString());
        customizeColumns = run == "customized";
        Import(table("Sire Name"), run == "automatic" ? "import-columns-parents-by-name" : QString());
        EXPECT_EQ(page.kinds.mid(2, 4), QStringList({"Sire ID", "User Field", "Dam ID", "User Field"}));
        EXPECT_TRUE(page.note.contains(sireNote)) << qPrintable(page.note);
        EXPECT_EQ(Animals(), pedigree);
        EXPECT_EQ(Text(406, "Sire Name"), "Dog 13");
        EXPECT_EQ(Text(405, "Sire Name"), "CH Dog 11");
    }
}

TEST_F(TableColumns, ParentsWordsWithAFinalS_HeadTheParentsColumns_AsTheWordsAlone)
{
    // "Sires Tag" is "Sire's Tag" written without its apostrophe. A litter list: no parent has a row of its own, so
    // the cells cannot tell the parents' columns, and only the headings can.
    for (const QString title : {"", "Moor Kennel,,,,\n"}) {
        SCOPED_TRACE(title.toStdString());
        QByteArray table = Latin(title + "Tag,Name,Sires Tag,Dams Tag,Sex\n");
        QStringList pedigree;
        for (int i = 1; i <= kFounders; ++i) {
            table += Latin(CmnFill("T%1,Pup %1,S%2,D%3,%4\n", i, 1 + i % 20, 1 + i % 40, i % 2 ? "M" : "F"));
            pedigree << CmnFill("Pup %1 < S%2 x D%3", i, 1 + i % 20, 1 + i % 40);
        }
        importAnyway = true;
        Import(table);
        ASSERT_TRUE(opened.document);
        EXPECT_EQ(page.kinds, QStringList({"Dog ID", "Name", "Sire ID", "Dam ID", "Sex"}));
        QStringList tags;
        for (int recNo = 1; recNo <= kFounders; ++recNo) {
            const CBioRegRecord& pup = *Reg().FindRecord(recNo);
            tags << CmnFill("%1 < %2 x %3", pup.name, Text(pup.sire, "Input ID"), Text(pup.dam, "Input ID"));
        }
        EXPECT_EQ(tags, pedigree);
    }

    // Nor do the sires' names name the dogs, where no heading is a name word.
    for (const QString names : {"Sire Name,Dam Name", "Sires Name,Dams Name"}) {
        SCOPED_TRACE(names.toStdString());
        QByteArray table = Latin("Reg No," + names + ",Sire Reg No,Dam Reg No,Sex\n");
        for (int i = 1; i <= kFounders; ++i)
            table += Latin(CmnFill("R%1,Stud %1,Bitch %1,S%1,B%1,%2\n", i, i % 2 ? "M" : "F"));
        importAnyway = true;
        Import(table);
        ASSERT_TRUE(opened.document);
        EXPECT_EQ(page.kinds, QStringList({"Dog ID", "Sire ID", "Dam ID", "User Field", "User Field", "Sex"}));
        EXPECT_EQ(Animal(1), "R1 < Stud 1 x Bitch 1");
    }
}

TEST_F(TableColumns, WordsForAnUnknownParent_BesideEveryWordThatHeadsAParent_AlsoOnceTheTerminologyChanges)
{
    // Founders whose parents say they are unknown, and far down pups by the first two.
    const auto table = [](const QString& header, const QString& sire, const QString& dam) {
        QByteArray bytes = Latin(header + '\n');
        for (int i = 1; i <= kFounders; ++i) {
            const bool pup = i > 400 && i % 3 == 0;
            bytes += Latin(CmnFill("%1,Dog %1,%2,%3,%4\n", i, pup ? "1" : sire, pup ? "2" : dam, i % 2 ? "M" : "F"));
        }
        return bytes;
    };
    const auto expectPedigree = [this] {
        ASSERT_EQ(Reg().RecordCount(), kFounders);
        EXPECT_EQ(Animal(1), "Dog 1");
        EXPECT_EQ(Animal(402), "Dog 402 < Dog 1 x Dog 2");
        EXPECT_EQ(opened.messages, QStringList());
    };
    Import(table("ID,Name,Sire,Dam,Sex", "Sires unknown", "Unknown Dams"));
    expectPedigree();

    const CBioTerminologySettings former = CBioTerminologySettings::Instance();
    const auto restore = qScopeGuard([&former] { CBioTerminologySettings::SetGlobal(former); });
    CBioTerminologySettings horses = former;
    horses.SetWord(EBioTerm::Sire, false, "Stallion");
    horses.SetWord(EBioTerm::Dam, false, "Mare");
    CBioTerminologySettings::SetGlobal(horses);
    Import(table("ID,Name,Stallion,Mare,Sex", "Unknown Stallion", "Mare: unknown"));
    expectPedigree();
}

TEST_F(TableColumns, WideRowsUnderHeadingsThatNameNothing_TheCellsBringInThePedigree)
{
    // An export of measurements: the ID, its sire, its dam and its sex, then a number for each of hundreds of traits,
    // under headings h0, h1, ... that name nothing. Where the parents have rows, their sexes tell the columns; where
    // none has, as in a list of young stock, only their places do, as the kinds of their cells give them, and Finish
    // asks. The columns past the 200 user fields are discarded, and said so.
    static constexpr int kRows = 50;
    static constexpr int kColumns = 1200;
    static constexpr int kFoundersHere = 10;
    static constexpr int kSiresElsewhere = 3;
    static constexpr int kDamsElsewhere = 7;
    struct SCase
    {
        const char* what;
        QString idPrefix;
        bool parentsHaveRows;
        int animals;
        QString lastPup;
    };
    const SCase cases[] = {
        {"whole numbers, parents with rows", "", true, kRows, "50 < 9 x 10"},
        {"registrations, parents with rows", "DE-", true, kRows, "DE-50 < DE-9 x DE-10"},
        {"whole numbers, parents elsewhere", "", false, kRows + kSiresElsewhere + kDamsElsewhere, "50 < 1002 x 2001"},
        {"registrations, parents elsewhere", "DE-", false, kRows + kSiresElsewhere + kDamsElsewhere,
         "DE-50 < DE-1002 x DE-2001"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList header;
        for (int column = 0; column < kColumns; ++column)
            header << CmnFill("h%1", column);
        QByteArray table = Latin(header.join(',') + '\n');
        const auto id = [&c](int number) { return number == 0 ? QString() : c.idPrefix + QString::number(number); };
        for (int row = 1; row <= kRows; ++row) {
            // Each animal after the founders has an earlier male and an earlier female for parents; or else parents
            // of another herd.
            int sire = row > kFoundersHere ? 2 * ((row - kFoundersHere - 1) % (kFoundersHere / 2)) + 1 : 0;
            int dam = sire == 0 ? 0 : sire + 1;
            if (!c.parentsHaveRows) {
                sire = 1000 + row % kSiresElsewhere;
                dam = 2000 + row % kDamsElsewhere;
            }
            QStringList cells = {id(row), id(sire), id(dam), row % 2 ? "M" : "F"};
            for (int column = 4; column < kColumns; ++column)
                cells << CmnFill("%1.%2", row + column, column % 10);
            table += Latin(cells.join(',') + '\n');
        }
        importAnyway = !c.parentsHaveRows;
        Import(table);
        ASSERT_EQ(Reg().RecordCount(), c.animals);
        EXPECT_EQ(Animal(kRows), c.lastPup);
        EXPECT_EQ(Reg().FindRecord(kRows)->sex, EBioSex::Female);
        EXPECT_EQ(Reg().FindRecord(Reg().FindRecord(kRows)->sire)->sex, EBioSex::Male);
        const int trait = Reg().FieldLabelToID("h4");
        EXPECT_EQ(Reg().FindRecord(kRows)->Value(trait, ECmnDataType::Double), (kRows + 4) + 0.4);
        // And where the parents have no rows, one on the animals made for them.
        ASSERT_EQ(opened.messages.size(), c.parentsHaveRows ? 1 : 2) << qPrintable(opened.messages.join('\n'));
        EXPECT_TRUE(opened.messages[0].contains(CmnFill("%1 input columns were discarded", kColumns - 4 - 200)))
            << qPrintable(opened.messages[0]);
        EXPECT_EQ(page.note.contains("Only their places tell 'h1' from 'h2'"), !c.parentsHaveRows)
            << qPrintable(page.note);
    }
}

TEST_F(TableColumns, APersonsNameBesideTheAnimals_NamesNoAnimal_ThoughEveryRowHasItsOwn)
{
    // A registry's extract: each dog with its own owner, under a heading that holds the word of a name.
    for (const QString heading : {"Owner Name", "Breeder's Name", "Name des Besitzers"}) {
        SCOPED_TRACE(heading.toStdString());
        QByteArray table = Latin("Reg No,Sire,Dam,Sex," + heading + "\n");
        for (int i = 1; i <= 400; ++i) {
            const QString parents = i <= 100 ? "," : CmnFill("SR%1,SR%2", 2 * (i % 50) + 1, 2 * (i % 50) + 2);
            table += Latin(CmnFill("SR%1,%2,%3,Anna Meyer %1\n", i, parents, i % 2 ? "M" : "F"));
        }
        Import(table);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        EXPECT_EQ(Animal(342), "SR342 < SR85 x SR86");
        EXPECT_EQ(Text(342, heading), "Anna Meyer 342");
    }
}
