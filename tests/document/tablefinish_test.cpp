// What Finish on the Columns page of the table import does: it refuses columns that cannot be imported without closing
// the wizard, and the messages after the import say what the columns chosen lose.

#include "document/file/documentfile.h"

#include "foundation/text/fill.h"
#include "support/captions.h"
#include "support/files.h"
#include "support/memorylimit.h"
#include "support/snapshot.h"
#include "support/tableimports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableWidget>
#include <QWizard>

namespace {

/// Well beyond the first screenful and the import's sample.
constexpr int kAnimals = 400;

/// A million animals of no known parents, the sexes alternating.
QByteArray MillionRows()
{
    QByteArray table = "ID,Sire,Dam,Sex\n";
    for (int row = 1; row <= 1'000'000; ++row)
        table += QByteArray::number(row) + (row % 2 ? ",,,M\n" : ",,,F\n");
    return table;
}

QTableWidget& ColumnsTable(const QWizard& wizard)
{
    return *wizard.currentPage()->findChild<QTableWidget*>();
}

/// Chooses the field or the type of a column in its combo box, as the user does.
void Choose(QTableWidget& table, int row, int column, const QString& text)
{
    ChooseInColumnsTable(table, row, column, text);
    EXPECT_EQ(table.item(row, column)->text(), text);
}

QString Label(const QTableWidget& table, int column)
{
    return table.item(2, column)->text();
}

/// `Zk,Name,Sex,Colour` rows: the animals have no parents' columns.
QByteArray WithoutParents()
{
    QByteArray table = "Zk,Name,Sex,Colour\n";
    for (int i = 1; i <= kAnimals; ++i)
        table += CmnFill("%1,Dog %1,%2,black\n", i, i % 2 ? "M" : "F").toUtf8();
    return table;
}

/// The note of the page that says that the memory ran out; empty where none does.
QString MemoryNote(const QWizard& wizard)
{
    for (const QLabel* label : wizard.currentPage()->findChildren<QLabel*>()) {
        if (label->isVisible() && label->text().contains("The memory ran out"))
            return label->text();
    }
    return {};
}

class TableFinish : public CTableImportTest
{
protected:
    /// Imports the file on automatic, where Finish asks about the pedigree: first "Back to Columns", then "Import
    /// Anyway", each after checking the question. Pictures the page and the question as "<what>". True where the
    /// wizard stayed on the Columns page after the first answer.
    bool ImportWhenAskedTwice(const QString& file, const QString& what,
                              const std::function<void(const QMessageBox&)>& checkQuestion)
    {
        bool stayed = false;
        driver.Expect<QWizard>([&](QWizard& wizard) {
            GoToLastPage(wizard);
            QCoreApplication::processEvents();
            Snapshot(wizard, "import-columns-" + what);
            ClickButton(wizard, "Finish");
            stayed = wizard.isVisible() && wizard.currentPage()->title() == "Columns";
            // The choice is not remembered: Finish asks again.
            ClickButton(wizard, "Finish");
        });
        const auto question = [&](const QString& answer) {
            return [&, answer](QMessageBox& box) {
                checkQuestion(box);
                EXPECT_EQ(PlainCaption(box.defaultButton()->text()), "Back to Columns");
                EXPECT_EQ(box.escapeButton(), box.defaultButton());
                Snapshot(box, "import-question-" + what);
                ClickButton(box, answer);
            };
        };
        driver.Expect<QMessageBox>(question("Back to Columns")).Expect<QMessageBox>(question("Import Anyway"));
        opened = OpenDocumentFile(file);
        return stayed;
    }

    /// Under Customize, the column at `dams` made the dams' and the one at `sires` the sires', then `more`, and
    /// Finish.
    void ImportWithTheParentsSwapped(const QByteArray& table, int dams, int sires,
                                     const std::function<void(QWizard&)>& more = {})
    {
        Import(table, [&](QWizard& wizard) {
            GoToLastPage(wizard);
            ClickButton(wizard, "Customize");
            QTableWidget& columns = ColumnsTable(wizard);
            Choose(columns, 0, dams, "Dam ID");
            Choose(columns, 0, sires, "Sire ID");
            if (more)
                more(wizard);
            Finish(wizard);
        });
    }
};

} // namespace

TEST_F(TableFinish, ColumnsRefusedOnAutomatic_LeaveTheWizardOnTheColumnsPage)
{
    WriteFile(path, WithoutParents());
    bool stayed = false;
    driver.Expect<QWizard>([&stayed](QWizard& wizard) {
        Finish(wizard);
        stayed = wizard.isVisible() && wizard.currentPage()->title() == "Columns";
        // The breeder can mend the columns there instead of choosing the file again.
        ClickButton(wizard, "Customize");
        QTableWidget& table = ColumnsTable(wizard);
        for (const QString kind : {"Sire ID", "Dam ID"}) {
            table.selectColumn(table.columnCount() - 1);
            ClickButton(wizard, "Add Column");
            Choose(table, 0, table.columnCount() - 1, kind);
        }
        ClickButton(wizard, "Finish");
    });
    driver.Expect<QMessageBox>([](QMessageBox& box) {
        EXPECT_TRUE(box.text().contains("There is no 'Sire ID' ID column")) << qPrintable(box.text());
        Snapshot(box, "import-refusal-on-automatic");
        ClickButton(box, "OK");
    });
    Open(nullptr);
    EXPECT_TRUE(stayed);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(Reg().RecordCount(), kAnimals);
    EXPECT_EQ(Animal(kAnimals), CmnFill("Dog %1", kAnimals));
    EXPECT_EQ(Text(kAnimals, "Colour"), "black");
}

TEST_F(TableFinish, ATableLargerThanTheFreeMemory_IsRefusedAtFinish_NamingItsRowsAndTheMemory)
{
    // A million rows take several hundred megabytes to import; the child's address space may grow by 400 MB, which
    // holds the Columns page's pass over them but not the import.
    static constexpr qint64 kGrowth = 400'000'000;
    WriteFile(path, MillionRows());
    const QStringList result = TextsWithinAddressSpace(kGrowth, "the import ran out of memory", [this] {
        QString refusal;
        bool stayed = false;
        driver.Expect<QWizard>([&stayed](QWizard& wizard) {
            Finish(wizard);
            stayed = wizard.isVisible() && wizard.currentPage()->title() == "Columns";
            wizard.reject();
        });
        driver.Expect<QMessageBox>([&refusal](QMessageBox& box) {
            refusal = box.text();
            Snapshot(box, "import-refusal-memory");
            ClickButton(box, "OK");
        });
        Open(nullptr);
        return QStringList({refusal, stayed ? "stayed" : "left", opened.error});
    });
    ASSERT_EQ(result.size(), 3);
    EXPECT_TRUE(result[0].contains("The file holds 1,000,000 rows, which would take about ")) << qPrintable(result[0]);
    EXPECT_TRUE(result[0].contains(" MB of memory to import, but only ")) << qPrintable(result[0]);
    EXPECT_TRUE(result[0].contains(" MB are free. Close other programs and try again, or import the file in parts."))
        << qPrintable(result[0]);
    EXPECT_EQ(result[1], "stayed");
    EXPECT_EQ(result[2], kCmnCancelledError);
}

TEST_F(TableFinish, ATableWhoseReadingOnTheColumnsPageRunsOutOfMemory_EndsThatReadingWithItsMessage)
{
    // The Columns page's pass over a million rows takes more than the child's memory may grow by, so that pass runs
    // out of memory; the page then rests on its sample, says so, and refuses Finish. The pass runs out from 40 MB to
    // 65 MB of growth, the stacks of the painting threads aside. Under the sanitizer the bound is of the heap's bytes
    // alone, and the pass runs out from about 50 MB to 62 MB: below, the Column Formatting page's reading, which keeps
    // the file's lines, runs out first.
    static constexpr qint64 kGrowth = kTestsUnderAddressSanitizer ? 58'000'000 : 50'000'000;
    WriteFile(path, MillionRows());
    const QStringList result = TextsWithinAddressSpace(kGrowth, "the memory ran out beyond the Columns page", [this] {
        QString note;
        QString refusal;
        QString afterBack;
        driver.Expect<QWizard>([&](QWizard& wizard) {
            Finish(wizard);
            note = wizard.currentPage()->title() == "Columns" ? ColumnsNotes(wizard) : QString();
            wizard.back();
            afterBack = wizard.currentPage()->title();
            wizard.reject();
        });
        ExpectMessageNoted(refusal);
        Open(nullptr);
        return QStringList({note, refusal, afterBack, opened.error});
    });
    ASSERT_EQ(result.size(), 4);
    const QRegularExpression ranOut = MemoryRanOutMessage("so these choices rest on its first rows");
    EXPECT_TRUE(ranOut.match(result[0]).hasMatch()) << qPrintable(result[0]);
    EXPECT_FALSE(result[0].contains("cancelled")) << qPrintable(result[0]);
    EXPECT_TRUE(ranOut.match(result[1]).hasMatch()) << qPrintable(result[1]);
    EXPECT_NE(result[2], "Columns");
    EXPECT_EQ(result[3], kCmnCancelledError);
}

TEST_F(TableFinish, WhereTheMemoryRunsOutInTheBackgroundReadingOfTheRows_ThePageSaysNothingOfThem_AndGoesOn)
{
    // The page holds too few of a million rows to tell the last one, which has no ID, from its survey alone, and reads
    // them again in the background under the columns chosen: that reading needs some hundreds of megabytes, where the
    // survey needs less than 70.
    static constexpr qint64 kGrowth = 200'000'000;
    WriteFile(path, MillionRows() + ",1,2,M\n");
    const QStringList result = TextsWithinAddressSpace(kGrowth, "the memory ran out beyond the Columns page", [this] {
        QString reading;
        QString notes;
        QString page;
        driver.Expect<QWizard>([&](QWizard& wizard) {
            GoToLastPage(wizard);
            reading = ColumnsNotes(wizard);
            notes = ColumnsNotesOnceTheRowsAreRead(wizard);
            page = wizard.currentPage()->title();
            wizard.reject();
        });
        Open(nullptr);
        return QStringList({reading, notes, page, opened.error});
    });
    ASSERT_EQ(result.size(), 4);
    EXPECT_TRUE(result[0].split('\n').contains(kColumnsReadingTheRows)) << qPrintable(result[0]);
    EXPECT_FALSE(result[1].contains(kColumnsReadingTheRows)) << "the reading ended";
    EXPECT_FALSE(result[1].contains("no ID")) << qPrintable(result[1]);
    EXPECT_FALSE(result[1].contains("memory")) << qPrintable(result[1]);
    EXPECT_EQ(result[2], "Columns");
    EXPECT_EQ(result[3], kCmnCancelledError);
}

/// A page of the wizard on which the memory runs out while it reads or deduces from the sample, and the bound of the
/// child's memory that lets the pages before it through.
struct SSampleOutOfMemory
{
    const char* page;
    qint64 growth;
    qint64 sanitizerGrowth; ///< Of the heap's bytes alone.
};

class TableFinishOnTheSample : public TableFinish, public testing::WithParamInterface<SSampleOutOfMemory>
{};

TEST_P(TableFinishOnTheSample, MemoryRunningOut_IsToldOnThePage_WhichGoesNoFurther_AndTheWizardCancels)
{
    // A first row whose notes run to megabytes makes the sample megabytes of short rows, which each page reads or
    // deduces from as it is entered or left.
    QByteArray table = "ID,Sire,Dam,Sex,Notes\n1,,,M," + QByteArray("long note").repeated(260'000) + '\n';
    for (int row = 2; row <= 70'000; ++row)
        table += QByteArray::number(row) + (row % 2 ? ",,,M,a\n" : ",,,F,b\n");
    WriteFile(path, table);
    const SSampleOutOfMemory& test = GetParam();
    const qint64 growth = kTestsUnderAddressSanitizer ? test.sanitizerGrowth : test.growth;
    const QStringList result = TextsWithinAddressSpace(growth, "the allocation that failed was not caught", [this] {
        QString page;
        QString note;
        QString refusal;
        driver.Expect<QWizard>([&](QWizard& wizard) {
            // On to Finish, until a page goes no further.
            for (int left = -1; left != wizard.currentId();) {
                left = wizard.currentId();
                if (wizard.nextId() < 0)
                    ClickButton(wizard, "Finish");
                else
                    wizard.next();
            }
            note = MemoryNote(wizard);
            page = wizard.currentPage()->title();
            wizard.reject();
        });
        ExpectMessageNoted(refusal);
        Open(nullptr);
        return QStringList({page, note, refusal, opened.error});
    });
    ASSERT_EQ(result.size(), 4);
    EXPECT_EQ(result[0], test.page);
    const QRegularExpression ranOut(
        "^The memory ran out while the first [0-9,]+ (bytes|rows) of the file were read, so "
        "it cannot be imported\\. Close other programs and import the file again, or "
        "import it in parts\\.$");
    EXPECT_TRUE(ranOut.match(result[1]).hasMatch()) << qPrintable(result[1]);
    EXPECT_EQ("<p><p>" + result[1] + "</p></p>", result[2]);
    EXPECT_EQ(result[3], kCmnCancelledError);
}

INSTANTIATE_TEST_SUITE_P(Pages, TableFinishOnTheSample,
                         testing::Values(SSampleOutOfMemory{"Character Encoding", 24'000'000, 18'000'000},
                                         SSampleOutOfMemory{"Column Formatting", 40'000'000, 30'000'000},
                                         SSampleOutOfMemory{"Columns", 50'000'000, 48'000'000}));

TEST_F(TableFinish, AColumnSwitchedBackToAUserField_TakesItsHeadingAsItsLabel)
{
    QByteArray table = "ID,Name,Sire,Dam,Colour\n";
    for (int i = 1; i <= kAnimals; ++i)
        table += CmnFill("%1,Dog %1,,,black\n", i).toUtf8();
    Import(table, [](QWizard& wizard) {
        GoToLastPage(wizard);
        ClickButton(wizard, "Customize");
        QTableWidget& columns = ColumnsTable(wizard);
        Choose(columns, 0, 4, "Dog ID");
        EXPECT_EQ(Label(columns, 4), "N/A");
        Choose(columns, 0, 4, "User Field");
        EXPECT_EQ(Label(columns, 4), "Colour");
        EXPECT_TRUE(columns.item(2, 4)->flags() & Qt::ItemIsEditable);
        Choose(columns, 0, 0, "User Field");
        EXPECT_EQ(Label(columns, 0), "ID");
        Choose(columns, 0, 0, "Dog ID");
        Finish(wizard);
    });
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(Reg().FieldsSettings().UserFields().Names(), QStringList("Colour"));
    EXPECT_EQ(Text(kAnimals, "Colour"), "black");
}

TEST_F(TableFinish, IdsThatNoFieldKeeps_AreCountedInTheMessages_UnlessTheyAreTheAnimalsNumbers)
{
    struct SCase
    {
        const char* what;
        std::function<QString(int row)> id; ///< Of the animal of the row, counted from 1.
        QString message;                    ///< A regular expression; empty for none.
    };
    const SCase cases[] = {
        {"registration numbers", [](int row) { return CmnFill("DE-%1/%2", 10000 + row, row % 90); },
         CmnFill("^%1 dogs have IDs that are not the numbers 1, 2, 3, \\.\\.\\. that they receive, so their IDs are "
                 "not kept \\(first on line 2\\)\\. To keep them, import again with \"Create ID field\" ticked\\.$",
                 kAnimals)},
        // An animal deleted from the register that the table was exported from.
        {"a gap after the first screenful", [](int row) { return QString::number(row > 100 ? row + 1 : row); },
         CmnFill("^%1 dogs have IDs .* \\(first on line 102\\)", kAnimals - 100)},
        {"the numbers 1, 2, 3, ...", [](int row) { return QString::number(row); }, {}},
    };
    for (const SCase& test : cases) {
        SCOPED_TRACE(test.what);
        QByteArray table = "ZB-Nr.,Name,Sire,Dam,Sex\n";
        for (int row = 1; row <= kAnimals; ++row) {
            const QString sire = row > 2 ? test.id(1) : QString(), dam = row > 2 ? test.id(2) : QString();
            table += CmnFill("%1,Dog %2,%3,%4,%5\n", test.id(row), row, sire, dam, row % 2 ? "M" : "F").toUtf8();
        }
        // A file of its own, for which no columns are remembered.
        const QString file = folder.filePath(QString(test.what) + ".csv");
        WriteFile(file, table);
        driver.Expect<QWizard>([](QWizard& wizard) {
            GoToLastPage(wizard);
            ClickButton(wizard, "Customize");
            QTableWidget& columns = ColumnsTable(wizard);
            const QStringList kinds = {"Dog ID", "Name", "Sire ID", "Dam ID", "Sex"};
            for (int column = 0; column < kinds.size(); ++column)
                Choose(columns, 0, column, kinds[column]);
            for (const int column : {0, 2, 3})
                Choose(columns, 1, column, "Text");
            for (QCheckBox* box : wizard.currentPage()->findChildren<QCheckBox*>()) {
                if (PlainCaption(box->text()) == "Create ID field")
                    box->setChecked(false);
            }
            Finish(wizard);
        });
        opened = OpenDocumentFile(file);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        EXPECT_EQ(Reg().RecordCount(), kAnimals);
        EXPECT_EQ(Animal(kAnimals), CmnFill("Dog %1 < Dog 1 x Dog 2", kAnimals));
        if (test.message.isEmpty()) {
            EXPECT_EQ(opened.messages, QStringList());
        } else {
            ASSERT_EQ(opened.messages.size(), 1);
            EXPECT_TRUE(QRegularExpression(test.message).match(opened.messages[0]).hasMatch())
                << qPrintable(opened.messages[0]);
        }
    }
}

namespace {

/// Founders with registration numbers, then pups whose parents are written as "name (registration number)", all
/// after the first 10,000 bytes: the parents name no row by the IDs that automatic takes, which are the names. Every
/// `byNumber`th pup's parents are written by their registration numbers alone.
QByteArray ParentsAsNameAndNumber(int founders, int pups, int byNumber = 0, const QByteArray& numbers = "Reg No")
{
    QByteArray table = numbers + ",Name,Sire,Dam,Sex\n";
    for (int i = 1; i <= founders; ++i)
        table += CmnFill("SZ%1,Dog %1,,,%2\n", i, i % 2 ? "M" : "F").toUtf8();
    for (int i = 1; i <= pups; ++i) {
        const int sire = 2 * (i % 50) + 1;
        const char* pattern =
            byNumber && i % byNumber == 0 ? "SZ%1,Pup %2,SZ%3,SZ%4,M\n" : "SZ%1,Pup %2,Dog %3 (SZ%3),Dog %4 (SZ%4),M\n";
        table += CmnFill(pattern, founders + i, i, sire, sire + 1).toUtf8();
    }
    return table;
}

/// Pups whose sires (30) and dams (60) have no rows, as a list of litters has none.
QByteArray Litters(int pups)
{
    QByteArray table = "ID,Name,Sire,Dam,Sex,Born\n";
    for (int i = 1; i <= pups; ++i)
        table += CmnFill("%1,Pup %1,%2,%3,%4,2020-04-%5\n", 1000 + i, 5000 + i % 30, 6000 + i % 60, i % 2 ? "M" : "F",
                         10 + i % 19)
                     .toUtf8();
    return table;
}

} // namespace

TEST_F(TableFinish, MostParentsWithoutRowsOnAutomatic_AskFirst_BackStaysOnTheColumnsPage)
{
    const struct
    {
        const char* what;
        QByteArray table;
        int animals;
        QString parents;         ///< As the question and the messages count them.
        int firstLine;           ///< That names a parent without a row.
        QString remedy;          ///< What the question says that the breeder can do.
        bool namedByIds = false; ///< The parents without rows take their IDs for their names.
    } cases[] = {
        {"litters", Litters(400), 400, "90 of the 90 parents in 'Sire' and 'Dam' are in no row of 'ID'", 2,
         "can be imported as it is"},
        // The parents of even pups are written by their registration numbers alone, under a heading the import does
        // not know; those of odd pups by their names with the numbers in brackets, a note that the import sets aside.
        {"partly-by-number", ParentsAsNameAndNumber(700, 100, 2, "Zuchtbuch"), 800,
         "50 of the 100 parents in 'Sire' and 'Dam' are in no row of 'Name'", 703,
         "Some of the parents are in 'Zuchtbuch': to link the dogs by that column, click <b>Customize</b>", true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        ASSERT_GT(test.table.size(), 10000);
        const QString file = folder.filePath(QString(test.what) + ".csv");
        WriteFile(file, test.table);
        EXPECT_TRUE(ImportWhenAskedTwice(file, test.what, [&test](const QMessageBox& box) {
            EXPECT_TRUE(box.text().contains(test.parents + ", so a dog without a row of its own would be made"))
                << qPrintable(box.text());
            EXPECT_TRUE(box.text().contains("another column")) << qPrintable(box.text());
            EXPECT_TRUE(box.text().contains(test.remedy)) << qPrintable(box.text());
            // Customize helps only where another column names the parents.
            EXPECT_EQ(box.text().contains("Customize"), test.remedy.contains("Customize")) << qPrintable(box.text());
        }));
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        EXPECT_EQ(Reg().RecordCount(), test.animals + test.parents.section(' ', 0, 0).toInt());
        QStringList messages = opened.messages;
        messages.removeIf([](const QString& message) { return message.contains(" taken for "); });
        QStringList expected(CmnFill("%1, so a dog without a row of its own was made for each (first on line %2).",
                                     test.parents, test.firstLine));
        if (!test.namedByIds)
            expected << CmnFill("%1 dogs had no names and were named Unknown-1 to Unknown-%1; the field Input ID keeps "
                                "their IDs.",
                                test.parents.section(' ', 0, 0));
        EXPECT_EQ(messages, expected);
    }
}

TEST_F(TableFinish, IdsToldApartByTheirCase_AreHeldAgainstTheFileAsTheImportLinksThem)
{
    // Males are written in lower case ("ab3"), females in upper case ("AB3"): two dogs of one ID but for its case.
    QByteArray table = "ID,Name,Sire,Dam,Sex\n";
    const auto id = [](int row) { return CmnFill(row % 2 ? "ab%1" : "AB%1", row / 2); };
    for (int i = 1; i <= kAnimals; ++i) {
        const QString parents = i <= 100 ? "," : CmnFill("%1,%2", id(2 * (i % 50) + 1), id(2 * (i % 50) + 2));
        table += CmnFill("%1,Dog %1,%2,%3\n", id(i), parents, i % 2 ? "M" : "F").toUtf8();
    }
    Import(table);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(Reg().RecordCount(), kAnimals);
    EXPECT_EQ(opened.messages, QStringList());
}

TEST_F(TableFinish, HalfTheParentsWithoutRows_OrAnyOnCustomize_ImportWithoutAQuestion)
{
    // The pups of odd rows are by founders of the table, those of even rows by 25 sires and 25 dams of no row: 50 of
    // the 100 parents.
    QByteArray table = "ID,Name,Sire,Dam,Sex\n";
    for (int i = 1; i <= kAnimals; ++i) {
        const int sire = 2 * (i % 25) + (i % 2 ? 1 : 1001);
        if (i > 300)
            table += CmnFill("%1,Dog %1,%2,%3,M\n", i, sire, sire + 1).toUtf8();
        else
            table += CmnFill("%1,Dog %1,,,%2\n", i, i % 2 ? "M" : "F").toUtf8();
    }
    Import(table);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(Reg().RecordCount(), kAnimals + 50);
    EXPECT_EQ(opened.messages.value(0), "50 of the 100 parents in 'Sire' and 'Dam' are in no row of 'ID', so a dog "
                                        "without a row of its own was made for each (first on line 303).");

    Import(Litters(kAnimals), [](QWizard& wizard) {
        GoToLastPage(wizard);
        ClickButton(wizard, "Customize");
        Finish(wizard);
    });
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(Reg().RecordCount(), kAnimals + 90);
}

namespace {

/// Founders 1 to 200, males odd and females even, then offspring by 50 sires and 50 dams; from row 341 on, the
/// column headed "Dam" names 50 males (as a column of the dams' sires would): 50 of the 100 dams that have rows. The
/// parents are written by their IDs, or by their names, which then link them.
QByteArray DamsThatAreMales(bool byName = false)
{
    const auto parent = [byName](int id) {
        return byName ? CmnFill("Dog %1 of Glenmoor Kennel", id) : QString::number(id);
    };
    QByteArray table = "ID,Name,Sire,Dam,Sex\n";
    for (int i = 1; i <= 400; ++i) {
        const int sire = 2 * (i % 50) + 1;
        const int dam = i <= 340 ? sire + 1 : sire + 100;
        table += i <= 200 ? CmnFill("%1,Dog %1 of Glenmoor Kennel,,,%2\n", i, i % 2 ? "M" : "F").toUtf8()
                          : CmnFill("%1,Dog %1 of Glenmoor Kennel,%2,%3,F\n", i, parent(sire), parent(dam)).toUtf8();
    }
    return table;
}

/// The table with a line of empty cells after the given line, as spreadsheets leave one, so that the rows after it
/// stand one line further on.
QByteArray WithEmptyCellsAfterLine(const QByteArray& table, int line)
{
    qsizetype offset = 0;
    for (int i = 0; i < line; ++i)
        offset = table.indexOf('\n', offset) + 1;
    return QByteArray(table).insert(offset, ",,,,\n");
}

/// A herd of 600 with ear tags for IDs whose first 100 are founders; from row 341 on, the sire is written "AI", as a
/// herd bred by artificial insemination notes it: one sire without a row for 260 of the 600 rows. With a dam for the
/// herd, the dam of those rows is written "ET", as embryo transfer is noted.
QByteArray OneSireForAHerd(bool andADam = false)
{
    QByteArray table = "ID,Name,Sire,Dam,Sex\n";
    for (int i = 1; i <= 600; ++i) {
        const QString sire = i <= 100 ? QString() : i <= 340 ? CmnFill("UK%1", 2 * (i % 50) + 1) : "AI";
        const QString dam = i <= 100 ? QString() : i <= 340 || !andADam ? CmnFill("UK%1", 2 * (i % 50) + 2) : "ET";
        table += CmnFill("UK%1,Cow %1 of Glenmoor Farm,%2,%3,%4\n", i, sire, dam, i % 2 ? "M" : "F").toUtf8();
    }
    return table;
}

/// The herd of 600 whose sire and dam, from row 341 on, are both written 8.26E+14, as a spreadsheet shows a long
/// number that it rounds.
QByteArray BothParentsRoundedFromRow341()
{
    QByteArray table = "ID,Name,Sire,Dam,Sex\n";
    for (int i = 1; i <= 600; ++i) {
        const QString parents = i <= 100   ? ","
                                : i <= 340 ? CmnFill("UK%1,UK%2", 2 * (i % 50) + 1, 2 * (i % 50) + 2)
                                           : "8.26E+14,8.26E+14";
        table += CmnFill("UK%1,Cow %1 of Glenmoor Farm,%2,%3\n", i, parents, i % 2 ? "M" : "F").toUtf8();
    }
    return table;
}

/// The table with the ID of each row from the line on, its first cell, written otherwise.
QByteArray WithIdsFromLine(const QByteArray& table, qsizetype first,
                           const std::function<QByteArray(const QByteArray& id)>& write)
{
    QList<QByteArray> lines = table.split('\n');
    for (qsizetype line = first; line <= lines.size(); ++line) {
        QByteArray& row = lines[line - 1];
        if (!row.isEmpty())
            row = write(row.left(row.indexOf(','))) + row.mid(row.indexOf(','));
    }
    return lines.join('\n');
}

/// The table with an empty ID cell in each row from the line on.
QByteArray WithoutIdsFromLine(const QByteArray& table, qsizetype first)
{
    return WithIdsFromLine(table, first, [](const QByteArray&) { return QByteArray(); });
}

/// The table whose rows from the line on repeat the IDs of the first rows, in their order.
QByteArray WithRepeatedIdsFromLine(const QByteArray& table, qsizetype first)
{
    qsizetype next = table.indexOf('\n') + 1;
    return WithIdsFromLine(table, first, [&](const QByteArray&) {
        const qsizetype start = std::exchange(next, table.indexOf('\n', next) + 1);
        return table.mid(start, table.indexOf(',', start) - start);
    });
}

/// The herd numbered: its IDs and those of its parents are whole numbers, but for the "AI" of the sires.
QByteArray Numbered(QByteArray table)
{
    return table.replace("UK", "");
}

/// 700 numbered dogs, the first 100 founders; from row 341 on, 200 pups (or so many) by "Rex", who has no row.
QByteArray ASireByNameForAHerd(int pups = 200)
{
    QByteArray table = "ID,Name,Sire,Dam,Sex\n";
    for (int i = 1; i <= 700; ++i) {
        const int sire = 2 * (i % 50) + 1;
        const QString parents = i <= 100                     ? ","
                                : i > 340 && i <= 340 + pups ? CmnFill("Rex,%1", sire + 1)
                                                             : CmnFill("%1,%2", sire, sire + 1);
        table += CmnFill("%1,Dog %1 of Glenmoor Kennel,%2,%3\n", i, parents, i % 2 ? "M" : "F").toUtf8();
    }
    return table;
}

/// 952 dogs whose IDs are told apart by their case ("ab0" and "AB0"), the first 100 founders; from row 341 on, 250 are
/// by the dam "bella", which names no row under Case Sensitive IDs, the row being "Bella".
QByteArray ADamSpelledInAnotherCase()
{
    QByteArray table = "ID,Name,Sire,Dam,Sex\n";
    for (int i = 1; i <= 952; ++i) {
        const QString id = i == 2 ? "ab0" : i == 3 ? "AB0" : i == 4 ? "Bella" : CmnFill("D%1", i);
        const int sire = 2 * (i % 40) + 11;
        const QString parents = i <= 100              ? ","
                                : i > 340 && i <= 590 ? CmnFill("D%1,bella", sire)
                                                      : CmnFill("D%1,D%2", sire, sire + 1);
        table += CmnFill("%1,Dog %2 of Glenmoor Kennel,%3,%4\n", id, i, parents, i % 2 ? "M" : "F").toUtf8();
    }
    return table;
}

/// 600 dogs by their numbers, the first 100 founders, but for 100 bought in under another kennel's tags ("DE101"),
/// which make the IDs texts; from row 341 on, the sire is written "007", and the dog's row is "7": as texts, they are
/// two.
QByteArray ASireWrittenWithZerosAmongTags()
{
    QByteArray table = "ID,Name,Sire,Dam,Sex\n";
    for (int i = 1; i <= 600; ++i) {
        const QString id = i > 100 && i <= 200 ? CmnFill("DE%1", i) : QString::number(i);
        const int sire = 2 * (i % 50) + 1;
        const QString parents = i <= 100 ? "," : CmnFill("%1,%2", i > 340 ? "007" : QString::number(sire), sire + 1);
        table += CmnFill("%1,Dog %1 of Glenmoor Kennel,%2,%3\n", id, parents, i % 2 ? "M" : "F").toUtf8();
    }
    return table;
}

/// 400 dogs, the first 100 founders; from row 341 on, each of the 60 is written as its own sire, as where a column was
/// filled down by mistake.
QByteArray OwnSires()
{
    QByteArray table = "ID,Name,Sire,Dam,Sex\n";
    for (int i = 1; i <= 400; ++i) {
        const int sire = i > 340 ? i : 2 * (i % 50) + 1;
        const QString parents = i <= 100 ? "," : CmnFill("%1,%2", sire, 2 * (i % 50) + 2);
        table += CmnFill("%1,Dog %1 of Glenmoor Kennel,%2,%3\n", i, parents, i % 2 ? "M" : "F").toUtf8();
    }
    return table;
}

/// The table of numbered dogs with each number one less, its IDs and its parents': numbered from 0.
QByteArray NumberedFromZero(const QByteArray& table)
{
    QList<QByteArray> lines = table.split('\n');
    for (qsizetype line = 1; line < lines.size(); ++line) {
        QList<QByteArray> cells = lines[line].split(',');
        for (const qsizetype id : {0, 2, 3}) {
            if (id < cells.size() && !cells[id].isEmpty())
                cells[id] = QByteArray::number(cells[id].toInt() - 1);
        }
        lines[line] = cells.join(',');
    }
    return lines.join('\n');
}

/// 400 dogs numbered from 0, the first 100 founders, of whom the first is the bitch 0; from row 340 on, the 60 pups are
/// hers, or else the first row is `first` and 0 the table's word for an unknown dam.
QByteArray ABitchNumberedZero(const QByteArray& first = "0,Dog 0 of Glenmoor Kennel,,,F")
{
    QByteArray table = "ID,Name,Sire,Dam,Sex\n" + first + '\n';
    for (int i = 1; i < 400; ++i) {
        const int sire = 2 * (i % 50) + 1;
        const QString parents = i < 100 ? "," : CmnFill("%1,%2", sire, i >= 340 ? 0 : sire + 1);
        table += CmnFill("%1,Dog %1 of Glenmoor Kennel,%2,%3\n", i, parents, i % 2 ? "M" : "F").toUtf8();
    }
    return table;
}

/// 400 dogs numbered from 0, as a database counts them, whose parents are written `unknown` where not known: the first
/// 100 are founders, and so are 20 bought in from row 341 on; no row names 0 as its sire or dam.
QByteArray NumberedFromZeroWithAWordForUnknown(const QByteArray& unknown)
{
    QByteArray table = "id,name,sire,dam,sex\n";
    for (int i = 0; i < 400; ++i) {
        const bool founder = i < 100 || (i >= 340 && i < 360);
        const QString parents =
            founder ? unknown + ',' + unknown : CmnFill("%1,%2", 2 * (i % 50) + 1, 2 * (i % 50) + 2);
        table += CmnFill("%1,Dog %1 of Glenmoor Kennel,%2,%3\n", i, parents, i % 2 ? "M" : "F").toUtf8();
    }
    return table;
}

/// 600 dogs `id`, 20 founders, whose parents are written `unknown` where not known: both of 24 rows (the last 4 from
/// row 341 on), the sire alone of 13 more, the dam alone of 16 more, as a statistics package writes its missing values.
QByteArray ParentsUnknownAs(const QByteArray& unknown, const std::function<QString(int)>& id = {})
{
    const auto idOf = [&id](int i) { return id ? id(i) : QString::number(10000 + i); };
    QByteArray table = "ID,NAME,SIRE,DAM,SEX\n";
    for (int i = 1; i <= 600; ++i) {
        QString sire = i <= 20 ? QString() : idOf(2 * (i % 10) + 1), dam = i <= 20 ? QString() : idOf(2 * (i % 10) + 2);
        const bool both = (i > 10 && i <= 30) || (i > 340 && i <= 344);
        if (both || (i > 30 && i <= 43))
            sire = unknown;
        if (both || (i > 43 && i <= 59))
            dam = unknown;
        table += CmnFill("%1,Dog %2 of Glenmoor Kennel,%3,%4,%5\n", idOf(i), i, sire, dam, i % 2 ? "M" : "F").toUtf8();
    }
    return table;
}

/// Two columns of parents that no sex tells apart, which the file swaps from row 341 on: each of the 80 parents stands
/// in both.
QByteArray SwappedParents()
{
    QByteArray table = "A,B,C,D\n";
    for (int i = 1; i <= 400; ++i) {
        const QString sire = CmnFill("K%1", 2 * (i % 40) + 1), dam = CmnFill("K%1", 2 * (i % 40) + 2);
        const QString parents = i <= 100 ? "," : i <= 340 ? sire + ',' + dam : dam + ',' + sire;
        table += CmnFill("K%1,Silverbirch Samson %1,%2\n", i, parents).toUtf8();
    }
    return table;
}

/// Founders 1 to 340 without parents, as far as the deduction from the start of the file sees, males odd and females
/// even but for the last 40, whose sex is not written; then 120 offspring. Odd rows are by founders of either sex, even
/// rows by those of no sex, of whom 20 stand as sires and as dams. The parents are written by their IDs, or by their
/// names, under the header given or else without header.
QByteArray LateParentsOnBothSides(const QByteArray& header, bool byName = false)
{
    const auto parent = [byName](int id) {
        return byName ? CmnFill("Dog %1 of Glenmoor Kennel", id) : QString::number(id);
    };
    QByteArray table = header;
    for (int i = 1; i <= 460; ++i) {
        const QString sex = i > 300 ? QString() : i % 2 ? "M" : "F";
        const int sire = i % 2 ? 2 * (i % 50) + 1 : 301 + (i / 2) % 20;
        const int dam = i % 2 ? sire + 1 : 301 + (i / 2 + 10) % 20;
        const QString parents = i <= 340 ? "," : parent(sire) + ',' + parent(dam);
        const QString row = CmnFill("Dog %1 of Glenmoor Kennel,%2,%3\n", i, sex, parents);
        table += ((byName ? QString() : QString::number(i) + ',') + row).toUtf8();
    }
    return table;
}

} // namespace

TEST_F(TableFinish, APedigreeThatTheFileContradicts_AsksFirst_AndTheMessagesCountTheSame)
{
    const struct
    {
        const char* what;
        QByteArray table;
        int animals; ///< With those made for parents without rows.
        QString asked;
        QString told; ///< Among the messages after "Import Anyway".
    } cases[] = {
        {"dams-that-are-males", DamsThatAreMales(), 400,
         "50 of the 100 dams in 'Dam' that have rows of their own are males there (first on line 342).",
         "50 of the 100 dams in 'Dam' that have rows of their own are males there (first on line 342)."},
        {"dams-that-are-males-after-empty-cells", WithEmptyCellsAfterLine(DamsThatAreMales(), 101), 400,
         "50 of the 100 dams in 'Dam' that have rows of their own are males there (first on line 343).",
         "50 of the 100 dams in 'Dam' that have rows of their own are males there (first on line 343)."},
        {"dams-named-that-are-males", DamsThatAreMales(true), 400,
         "50 of the 100 dams in 'Dam' that have rows of their own are males there (first on line 342).",
         "50 of the 100 dams in 'Dam' that have rows of their own are males there (first on line 342)."},
        // Of a sire and a dam that name as many rows first, the page and the messages name the dam.
        {"a-sire-and-a-dam-for-a-herd", OneSireForAHerd(true), 602,
         "'ET' is in no row of 'ID', yet it is a parent in 260 of the 600 rows (first on line 342), so one dog without "
         "a row of its own would be made the parent of them all.",
         "'ET' is in no row of 'ID', yet it is a parent in 260 of the 600 rows (first on line 342), so one dog without "
         "a row of its own was made the parent of them all."},
        {"one-sire-for-a-herd", OneSireForAHerd(), 601,
         "'AI' is in no row of 'ID', yet it is a parent in 260 of the 600 rows (first on line 342), so one dog without "
         "a row of its own would be made the parent of them all.",
         "'AI' is in no row of 'ID', yet it is a parent in 260 of the 600 rows (first on line 342), so one dog without "
         "a row of its own was made the parent of them all."},
        // The rows without an ID are dropped, and count neither among the rows nor among the sire's.
        {"one-sire-for-a-herd-beside-rows-without-ids", WithoutIdsFromLine(OneSireForAHerd(), 582), 581,
         "'AI' is in no row of 'ID', yet it is a parent in 240 of the 580 rows (first on line 342), so one dog without "
         "a row of its own would be made the parent of them all.",
         "'AI' is in no row of 'ID', yet it is a parent in 240 of the 580 rows (first on line 342), so one dog without "
         "a row of its own was made the parent of them all."},
        // The rows whose IDs repeat earlier rows' are dropped, and count neither among the rows nor among the sire's.
        {"one-sire-for-a-herd-beside-repeated-ids", WithRepeatedIdsFromLine(OneSireForAHerd(), 582), 581,
         "'AI' is in no row of 'ID', yet it is a parent in 240 of the 580 rows (first on line 342), so one dog without "
         "a row of its own would be made the parent of them all.",
         "'AI' is in no row of 'ID', yet it is a parent in 240 of the 580 rows (first on line 342), so one dog without "
         "a row of its own was made the parent of them all."},
        {"one-sire-for-a-numbered-herd-beside-repeated-ids", WithRepeatedIdsFromLine(Numbered(OneSireForAHerd()), 582),
         581,
         "'AI' is in no row of 'ID', yet it is a parent in 240 of the 580 rows (first on line 342), so one dog without "
         "a row of its own would be made the parent of them all.",
         "'AI' is in no row of 'ID', yet it is a parent in 240 of the 580 rows (first on line 342), so one dog without "
         "a row of its own was made the parent of them all."},
        // IDs that repeat others but for their case, or as numbers with zeros before them, are two animals on
        // automatic, which tells them apart: their rows count.
        {"one-sire-for-a-herd-beside-ids-in-another-case",
         WithIdsFromLine(WithRepeatedIdsFromLine(OneSireForAHerd(), 342), 342,
                         [](const QByteArray& id) { return id.toLower(); }),
         601,
         "'AI' is in no row of 'ID', yet it is a parent in 260 of the 600 rows (first on line 342), so one dog without "
         "a row of its own would be made the parent of them all.",
         "'AI' is in no row of 'ID', yet it is a parent in 260 of the 600 rows (first on line 342), so one dog without "
         "a row of its own was made the parent of them all."},
        {"one-sire-for-a-numbered-herd-beside-ids-with-zeros",
         WithIdsFromLine(WithRepeatedIdsFromLine(Numbered(OneSireForAHerd()), 342), 342,
                         [](const QByteArray& id) { return "00" + id; }),
         601,
         "'AI' is in no row of 'ID', yet it is a parent in 260 of the 600 rows (first on line 342), so one dog without "
         "a row of its own would be made the parent of them all.",
         "'AI' is in no row of 'ID', yet it is a parent in 260 of the 600 rows (first on line 342), so one dog without "
         "a row of its own was made the parent of them all."},
        {"a-sire-by-name-for-a-herd", ASireByNameForAHerd(), 701,
         "'Rex' is in no row of 'ID', yet it is a parent in 200 of the 700 rows (first on line 342), so one dog "
         "without "
         "a row of its own would be made the parent of them all.",
         "'Rex' is in no row of 'ID', yet it is a parent in 200 of the 700 rows (first on line 342), so one dog "
         "without "
         "a row of its own was made the parent of them all."},
        {"a-dam-spelled-in-another-case", ADamSpelledInAnotherCase(), 953,
         "'bella' is in no row of 'ID', yet it is a parent in 250 of the 952 rows (first on line 342), so one dog "
         "without a row of its own would be made the parent of them all.",
         "'bella' is in no row of 'ID', yet it is a parent in 250 of the 952 rows (first on line 342), so one dog "
         "without a row of its own was made the parent of them all."},
        // Both parents of each row from 341 on written as a spreadsheet rounds a long number: the rows count once.
        {"both-parents-rounded-by-a-spreadsheet", BothParentsRoundedFromRow341(), 601,
         "'8.26E+14' is in no row of 'ID', yet it is a parent in 260 of the 600 rows (first on line 342), so one dog "
         "without a row of its own would be made the parent of them all.",
         "'8.26E+14' is in no row of 'ID', yet it is a parent in 260 of the 600 rows (first on line 342), so one dog "
         "without a row of its own was made the parent of them all."},
        {"a-sire-written-with-zeros-among-tags", ASireWrittenWithZerosAmongTags(), 601,
         "'007' is in no row of 'ID', yet it is a parent in 260 of the 600 rows (first on line 342), so one dog "
         "without a row of its own would be made the parent of them all.",
         "'007' is in no row of 'ID', yet it is a parent in 260 of the 600 rows (first on line 342), so one dog "
         "without a row of its own was made the parent of them all."},
        {"own-sires", OwnSires(), 400,
         "60 of the 400 rows name their own dog as its sire or dam (first on line 342), and they would be linked so, "
         "as "
         "the file says.",
         "60 of the 400 rows name their own dog as its sire or dam (first on line 342), and they were linked so, as "
         "the "
         "file says."},
        // Numbered from 0, which stands for no dog among whole numbers: the import drops the first row, and its
        // pups have no sire.
        {"own-sires-numbered-from-zero", NumberedFromZero(OwnSires()), 399,
         "60 of the 399 rows name their own dog as its sire or dam (first on line 342), and they would be linked so, "
         "as the file says.",
         "60 of the 399 rows name their own dog as its sire or dam (first on line 342), and they were linked so, as "
         "the file says."},
        // The import drops the row of 0, which stands for no dog among whole numbers, and its pups lose their dam.
        {"a-bitch-numbered-zero", ABitchNumberedZero(), 399,
         "Line 2 is a dog whose ID in 'ID' is 0, which stands for no dog where the IDs are whole numbers, so that row "
         "would be left out, and the 60 rows that name 0 as their sire or dam (first on line 342) would have no such "
         "parent.",
         "Line 2, dog with no ID, ignored"},
        {"a-bitch-numbered-zero-without-header", ABitchNumberedZero().mid(ABitchNumberedZero().indexOf('\n') + 1), 399,
         "Line 1 is a dog whose ID in 'Col 1' is 0, which stands for no dog where the IDs are whole numbers, so that "
         "row would be left out, and the 60 rows that name 0 as their sire or dam (first on line 341) would have no "
         "such parent.",
         "Line 1, dog with no ID, ignored"},
        // Its last 60 rows again, as where two exports were pasted together: the import drops the repeated rows.
        {"own-sires-pasted-twice", OwnSires() + OwnSires().mid(OwnSires().indexOf("\n341,") + 1), 400,
         "60 of the 400 rows name their own dog as its sire or dam (first on line 342), and they would be linked so, "
         "as the file says.",
         "60 of the 400 rows name their own dog as its sire or dam (first on line 342), and they were linked so, as "
         "the file says."},
        // A few are slips of the pen, and are counted where the question asks for another reason.
        {"dams-that-are-males-and-a-pup-its-own-sire",
         DamsThatAreMales().replace("\n345,Dog 345 of Glenmoor Kennel,91,", "\n345,Dog 345 of Glenmoor Kennel,345,"),
         400,
         "1 of the 400 rows names its own dog as its sire or dam (line 346), and it would be linked so, as the file "
         "says.",
         "1 of the 400 rows names its own dog as its sire or dam (line 346), and it was linked so, as the file says."},
        {"swapped-parents", SwappedParents(), 400,
         "80 of the 80 sires in 'C' stand in 'D' as dams too (first on line 342).",
         "80 of the 80 sires in 'C' stand in 'D' as dams too (first on line 342)."},
        // Linked by parents' columns found only beyond the sample: without header, or under headings that find
        // them but name neither the IDs nor the names, of which one is written twice. Or by names that the columns
        // prove under such headings.
        {"late-parents-on-both-sides", LateParentsOnBothSides(""), 460,
         "20 of the 45 sires in 'Col 4' stand in 'Col 5' as dams too (first on line 362).",
         "20 of the 45 sires in 'Col 4' stand in 'Col 5' as dams too (first on line 362)."},
        {"late-parents-under-headings",
         LateParentsOnBothSides("Nummer,Hund,Geschlecht,Sire,Dam\n").replace("Dog 7 of", "Dog 8 of"), 460,
         "20 of the 45 sires in 'Sire' stand in 'Dam' as dams too (first on line 363).",
         "20 of the 45 sires in 'Sire' stand in 'Dam' as dams too (first on line 363)."},
        {"proven-parents-on-both-sides", LateParentsOnBothSides("Hund,Geschlecht,Sire,Dam\n", true), 460,
         "20 of the 45 sires in 'Sire' stand in 'Dam' as dams too (first on line 363).",
         "20 of the 45 sires in 'Sire' stand in 'Dam' as dams too (first on line 363)."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // The hard rows begin on line 342, beyond the import's sample.
        qsizetype offset = 0;
        for (int line = 1; line < 342; ++line)
            offset = test.table.indexOf('\n', offset) + 1;
        ASSERT_GT(offset, 10000);
        const QString file = folder.filePath(QString(test.what) + ".csv");
        WriteFile(file, test.table);
        EXPECT_TRUE(ImportWhenAskedTwice(file, test.what, [&test](const QMessageBox& box) {
            EXPECT_TRUE(box.text().contains(test.asked.toHtmlEscaped())) << qPrintable(box.text());
        }));
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        EXPECT_EQ(Reg().RecordCount(), test.animals);
        EXPECT_TRUE(opened.messages.contains(test.told)) << qPrintable(opened.messages.join('\n'));
    }
}

TEST_F(TableFinish, ParentsNamedOnlyByRowsWithoutAnId_AreNotAskedAbout_SinceThoseRowsAreDropped)
{
    // The rows from line 342 on name 'AI' as their sire, but have no ID of their own: an empty cell, or the \N of a
    // database's dump, which writes it for every missing value.
    QByteArray dump = WithoutIdsFromLine(OneSireForAHerd(), 342).replace(",,", ",\\N,").replace(",,", ",\\N,");
    dump.replace("\n,", "\n\\N,").replace(',', '\t');
    for (const QByteArray& table : {WithoutIdsFromLine(OneSireForAHerd(), 342), dump}) {
        SCOPED_TRACE(table.mid(table.lastIndexOf('\n', -2) + 1).toStdString());
        // Every parent of the rows that the import keeps has a row, as the page says.
        const QString notes = ImportNotingThePage(table);
        EXPECT_FALSE(notes.contains("in no row")) << qPrintable(notes);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        EXPECT_EQ(Reg().RecordCount(), 340);
        EXPECT_TRUE(opened.messages.contains("Line 342, dog with no ID, ignored"))
            << qPrintable(opened.messages.join('\n'));
        EXPECT_FALSE(opened.messages.join('\n').contains("'AI'")) << qPrintable(opened.messages.join('\n'));
    }
}

TEST_F(TableFinish, ParentsNamedOnlyByRowsWithRepeatedIds_AreNotAskedAbout_SinceThoseRowsAreDropped)
{
    // The rows from line 342 on name 'AI' as their sire, but repeat the IDs of the first rows.
    const struct
    {
        const char* what;
        QByteArray table;
        QString id; ///< As the message on line 342 quotes it.
    } cases[] = {
        {"text", WithRepeatedIdsFromLine(OneSireForAHerd(), 342), "UK1"},
        {"numbers", WithRepeatedIdsFromLine(Numbered(OneSireForAHerd()), 342), "1"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Every parent of the rows that the import keeps has a row, as the page says.
        const QString notes = ImportNotingThePage(test.table);
        EXPECT_FALSE(notes.contains("in no row")) << qPrintable(notes);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        EXPECT_EQ(Reg().RecordCount(), 340);
        EXPECT_TRUE(opened.messages.contains(CmnFill("Line 342, dog with duplicate ID (%1), ignored", test.id)))
            << qPrintable(opened.messages.join('\n'));
        EXPECT_FALSE(opened.messages.join('\n').contains("'AI'")) << qPrintable(opened.messages.join('\n'));
    }
}

TEST_F(TableFinish, ASireWrittenByNameAmongNumbers_IsAParentWithoutARow_WhoseNameTheIdFieldKeeps)
{
    Import(ASireByNameForAHerd(40));
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    ASSERT_EQ(Reg().RecordCount(), 701);
    EXPECT_EQ(Reg().FindRecord(360)->sire, 701);
    EXPECT_EQ(Text(701, "Input ID"), "Rex");
    EXPECT_EQ(Text(7, "Input ID"), "7");
    EXPECT_EQ(opened.messages, QStringList({"1 of the 101 parents in 'Sire' and 'Dam' is in no row of 'ID', so a dog "
                                            "without a row of its own was made for it (line 342).",
                                            "1 dog had no name and was named Unknown-1; the field Input ID keeps its "
                                            "ID."}));
}

TEST_F(TableFinish, AStudWithARowOfItsOwnThatSiresTheHerd_ImportsWithoutAQuestion_HoweverTheColumnsAreFound)
{
    // Founders, then offspring of the first of them, 460 rows, by their IDs or by their names; without header, or under
    // headings that name neither the IDs nor the names.
    const struct
    {
        QByteArray header;
        bool byName;
        int founders; ///< Beyond the sample, or within it.
    } cases[] = {
        {"", false, 340},
        {"Nummer,Hund,Geschlecht,Sire,Dam\n", false, 340},
        {"Hund,Geschlecht,Sire,Dam\n", true, 340},
        {"Hund,Geschlecht,Sire,Dam\n", true, 40},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.header.toStdString() + (test.byName ? "by name" : "by ID") + std::to_string(test.founders));
        const auto dog = [&test](int id) {
            return test.byName ? CmnFill("Dog %1 of Glenmoor Kennel", id) : QString::number(id);
        };
        QByteArray table = test.header;
        for (int i = 1; i <= 460; ++i) {
            // The dams are founders, so that no row is its own dam.
            const QString parents = i <= test.founders ? "," : dog(1) + ',' + dog(2 * (i % 20) + 2);
            const QString row = CmnFill("Dog %1 of Glenmoor Kennel,%2,%3", i, i % 2 ? "M" : "F", parents);
            table += ((test.byName ? QString() : QString::number(i) + ',') + row + '\n').toUtf8();
        }
        Import(table);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        EXPECT_EQ(Reg().RecordCount(), 460);
        EXPECT_EQ(opened.messages, QStringList()) << qPrintable(opened.messages.join('\n'));
    }
}

TEST_F(TableFinish, CustomColumnsChangedBackAfterARefusal_AreNamedByTheirHeadingsInTheMessages)
{
    WriteFile(path, Litters(kAnimals));
    driver.Expect<QWizard>([](QWizard& wizard) {
        GoToLastPage(wizard);
        ClickButton(wizard, "Customize");
        QTableWidget& columns = ColumnsTable(wizard);
        Choose(columns, 0, 2, "User Field");
        ClickButton(wizard, "Finish");
        Choose(columns, 0, 2, "Sire ID");
        Choose(columns, 0, 3, "User Field");
        Choose(columns, 0, 3, "Dam ID");
        ClickButton(wizard, "Finish");
    });
    driver.ExpectMessage("There is no 'Sire ID' ID column");
    Open(nullptr);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(Reg().RecordCount(), kAnimals + 90);
    EXPECT_EQ(opened.messages, QStringList({"90 of the 90 parents in 'Sire' and 'Dam' are in no row of 'ID', so a dog "
                                            "without a row of its own was made for each (first on line 2).",
                                            "90 dogs had no names and were named Unknown-1 to Unknown-90; the field "
                                            "Input ID keeps their IDs."}));
}

TEST_F(TableFinish, APedigreeThatTheFileContradictsOnCustomize_ImportsWithoutAQuestion_AndTheMessagesSaySo)
{
    Import(DamsThatAreMales(), [](QWizard& wizard) {
        GoToLastPage(wizard);
        ClickButton(wizard, "Customize");
        Finish(wizard);
    });
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(Reg().RecordCount(), 400);
    EXPECT_EQ(opened.messages, QStringList("50 of the 100 dams in 'Dam' that have rows of their own are males there "
                                           "(first on line 342)."));
}

namespace {

/// A Hungarian herd, its dams' column (Anya) before its sires' (Apa), with sexes that no word of the import knows
/// (kan, koca): 340 founders, boars odd and sows even, then pups by them.
QByteArray DamsFirst()
{
    // Basque headings and sexes, of which the vocabulary holds no word.
    QByteArray table = "Zk;Izena;Sexua;Ama;Aita\n";
    for (int i = 1; i <= 400; ++i) {
        const int sire = 2 * (i % 40) + 1;
        const QString parents = i <= 340 ? ";" : CmnFill("%1;%2", sire + 1, sire);
        table += CmnFill("%1;Malac %1;%2;%3\n", i, i % 2 ? "arra" : "emea", parents).toUtf8();
    }
    return table;
}

} // namespace

TEST_F(TableFinish, ParentsToldApartByTheirPlacesAlone_AskFirst_AndCustomizeSwapsThem)
{
    const QByteArray table = DamsFirst();
    const QString file = folder.filePath("dams-first.csv");
    WriteFile(file, table);
    EXPECT_TRUE(ImportWhenAskedTwice(file, "dams-first", [](const QMessageBox& box) {
        EXPECT_TRUE(box.text().contains("'Ama' is taken for the sires and 'Aita' for the dams by their places alone"))
            << qPrintable(box.text());
        EXPECT_TRUE(box.text().contains("the sexes in 'Sexua' are read by the same guess")) << qPrintable(box.text());
        EXPECT_TRUE(box.text().contains("If 'Aita' holds the sires, click <b>Customize</b> and swap"))
            << qPrintable(box.text());
    }));
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(Animal(341), "Malac 341 < Malac 44 x Malac 43") << "taken as asked about: the dam for the sire";
    Import(table, [](QWizard& wizard) {
        GoToLastPage(wizard);
        QString text;
        for (const QLabel* label : wizard.currentPage()->findChildren<QLabel*>())
            text += label->text() + '\n';
        EXPECT_TRUE(text.contains("Only their places tell 'Ama' from 'Aita': the first is taken for the sires and the "
                                  "second for the dams, which Finish asks about."))
            << qPrintable(text);
        wizard.reject();
    });

    // Swapped with Customize, Finish asks nothing, and each pup has its own sire and dam.
    ImportWithTheParentsSwapped(table, 3, 4);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(Animal(341), "Malac 341 < Malac 43 x Malac 44");
}

TEST_F(TableFinish, ParentsToldApartByTheSexWordOfOneAlone_AgainstTheirPlaces_AskFirst)
{
    // A racing list under Basque headings, of which the vocabulary holds no word: H for the horses, no sex word, and M
    // for the mares, which is one for males. 340 founders, horses odd and mares even, then foals by them.
    QByteArray table = "Zk;Izena;Aita;Ama;Sexua\n";
    for (int i = 1; i <= 400; ++i) {
        const int sire = 2 * (i % 40) + 1;
        const QString parents = i <= 340 ? ";" : CmnFill("%1;%2", sire, sire + 1);
        table += CmnFill("%1;Pferd %1;%2;%3\n", i, parents, i % 2 ? "H" : "M").toUtf8();
    }
    const QString file = folder.filePath("racing-list.csv");
    WriteFile(file, table);
    EXPECT_TRUE(ImportWhenAskedTwice(file, "sires-by-one-sex", [](const QMessageBox& box) {
        EXPECT_TRUE(box.text().contains("'Ama' is taken for the sires and 'Aita' for the dams against their "
                                        "places, by the sex word that the rows of one of them write"))
            << qPrintable(box.text());
        EXPECT_TRUE(box.text().contains("If 'Aita' holds the sires, click <b>Customize</b>, swap the fields of the "
                                        "two columns, and write the file's words for the sexes under Male sex and "
                                        "Female sex."))
            << qPrintable(box.text());
    }));
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(Animal(341), "Pferd 341 < Pferd 44 x Pferd 43") << "taken as asked about";

    // As the question says: the columns swapped and the file's words for the sexes written, Finish asks nothing, and
    // each foal has its own sire and dam, and the mares are females.
    ImportWithTheParentsSwapped(table, 3, 2, [](QWizard& wizard) {
        TypeInto(Labelled<QLineEdit>(wizard, "Male sex:"), "H");
        TypeInto(Labelled<QLineEdit>(wizard, "Female sex:"), "M");
    });
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(Animal(341), "Pferd 341 < Pferd 43 x Pferd 44");
    EXPECT_EQ(Reg().FindRecord(2)->sex, EBioSex::Female);
}

TEST_F(TableFinish, ParentsToldApartByHeadingsOrSexes_OrWithoutHeaderInTheirOwnOrder_AskNothing)
{
    for (const QByteArray& header : {QByteArray("Szám;Név;Ivar;Sire;Dam\n"), QByteArray()}) {
        SCOPED_TRACE(header.toStdString());
        QByteArray table = header;
        for (int i = 1; i <= 400; ++i) {
            const int sire = 2 * (i % 40) + 1;
            const QString parents = i <= 340 ? ";" : CmnFill("%1;%2", sire, sire + 1);
            table += CmnFill("%1;Malac %1;%2;%3\n", i, i % 2 ? "kan" : "koca", parents).toUtf8();
        }
        Import(table);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        EXPECT_EQ(Animal(341), "Malac 341 < Malac 43 x Malac 44");
    }
}

TEST_F(TableFinish, ColumnsRefusedOnAutomatic_NameTheHeadingsNotTakenAndWhy)
{
    // Litters of four: the tags repeat, and the electronic tags are missing from the founders.
    const auto table = [](const QString& header, const QString& row) {
        QByteArray bytes = (header + '\n').toUtf8();
        for (int i = 1; i <= 400; ++i)
            bytes += CmnFill(row + '\n', i / 4, i > 40 ? CmnFill("826 %1", i) : QString(), i).toUtf8();
        return bytes;
    };
    const std::pair<QByteArray, QString> cases[] = {
        {table("Tag No,EID,Sire,Dam", "T%1,%2,,"),
         "No heading was taken for the IDs: 'Tag No' writes 'T0' in two rows and 'EID' has an empty cell."},
        {table("ID,Name,Sire's Dam,Sire Colour,Dam", "%3,Dog %3,,black,"),
         "No heading was taken for the sires: 'Sire's Dam' names a grandparent and 'Sire Colour' holds the sire's "
         "word, but neither an ID word nor \"Name\"."},
        // The columns headed as the parents hold what names no animal: dates of birth, and dams written otherwise.
        {[] {
             QByteArray bytes = "Zk,Hund,Sire,Dam\n";
             for (int i = 1; i <= 400; ++i)
                 bytes += CmnFill("%1,Dog %1,2001-03-%2,X%1\n", i, QString::number(10 + i % 18)).toUtf8();
             return bytes;
         }(),
         "No heading was taken for the IDs: no column whose cells differ in every row is named by the cells of 'Sire' "
         "and 'Dam', 'Sire' holds dates and no cell of 'Dam' names a row."},
    };
    for (const auto& [bytes, why] : cases) {
        SCOPED_TRACE(why.toStdString());
        WriteFile(path, bytes);
        driver.Expect<QWizard>([](QWizard& wizard) {
            Finish(wizard);
            ClickButton(wizard, "Cancel");
        });
        driver.Expect<QMessageBox>([&why](QMessageBox& box) {
            EXPECT_TRUE(box.text().contains(why.toHtmlEscaped())) << qPrintable(box.text());
            Snapshot(box, "import-refusal-naming-headings");
            ClickButton(box, "OK");
        });
        Open(nullptr);
        EXPECT_FALSE(opened.document);
    }
}

TEST_F(TableFinish, ColumnsRefusedWithoutParentsHeadings_NameTheIdHeadingsNotTaken)
{
    // A flock's weighings: the tags repeat in each litter of four, the electronic tags are missing from the first 40
    // lambs, and no heading names a parent.
    QByteArray table = "Tag No,EID,Colour,Weight\n";
    for (int i = 1; i <= 400; ++i)
        table += CmnFill("T%1,%2,%3,%4\n", i / 4, i > 40 ? CmnFill("826 %1", i) : QString(), i % 3 ? "black" : "white",
                         20 + i % 7)
                     .toUtf8();
    WriteFile(path, table);
    driver.Expect<QWizard>([](QWizard& wizard) {
        Finish(wizard);
        ClickButton(wizard, "Cancel");
    });
    driver.Expect<QMessageBox>([](QMessageBox& box) {
        EXPECT_TRUE(box.text().contains(
            "No heading was taken for the IDs: 'Tag No' writes 'T0' in two rows and 'EID' has an empty cell."))
            << qPrintable(box.text());
        ClickButton(box, "OK");
    });
    Open(nullptr);
    EXPECT_FALSE(opened.document);
}

namespace {

/// A kennel's list of 400 dogs under Basque headings that gives the sire and the sire's mother, but not the dam: 200
/// founders, males odd and bitches even, then 140 pups by them, whose sires' mothers are founders of no note, then
/// 60 pups by those pups, past line 340, whose sires' mothers are the founders that bore them.
QByteArray SiresMothersWithoutDams()
{
    QList<int> damOf(401, 0);
    QByteArray table = "Zk,Izena,Aita,Aitaren ama,Sexua\n";
    for (int i = 1; i <= 400; ++i) {
        QString parents = ",";
        if (i > 200 && i <= 340) {
            damOf[i] = 2 * (i % 100) + 2;
            parents = CmnFill("%1,", 2 * (i % 100) + 1);
        } else if (i > 340) {
            const int sire = 201 + 2 * (i % 70);
            parents = CmnFill("%1,%2", sire, damOf[sire]);
        }
        table += CmnFill("%1,Hund %1 vom Moor,%2,%3\n", i, parents, i % 2 ? "M" : "F").toUtf8();
    }
    return table;
}

} // namespace

TEST_F(TableFinish, TheSiresMothersBesideTheSiresWithoutDams_AreNoDams_AndAutomaticSaysWhy)
{
    const QByteArray table = SiresMothersWithoutDams();
    ASSERT_GT(table.size(), 10000);
    QString note;
    bool stayed = false;
    driver.Expect<QWizard>([&](QWizard& wizard) {
        GoToLastPage(wizard);
        for (const QLabel* label : wizard.currentPage()->findChildren<QLabel*>()) {
            if (label->isVisible() && label->text().contains("cells"))
                note = label->text();
        }
        QCoreApplication::processEvents();
        Snapshot(wizard, "import-columns-sires-mothers");
        Finish(wizard);
        stayed = wizard.isVisible() && wizard.currentPage()->title() == "Columns";
        // The sires alone, beside an empty column of dams.
        ClickButton(wizard, "Customize");
        QTableWidget& columns = ColumnsTable(wizard);
        columns.selectColumn(columns.columnCount() - 1);
        ClickButton(wizard, "Add Column");
        for (const auto& [column, kind] :
             {std::pair(0, "Dog ID"), {1, "Name"}, {2, "Sire ID"}, {4, "Sex"}, {5, "Dam ID"}})
            Choose(columns, 0, column, kind);
        for (const int column : {0, 2, 5})
            Choose(columns, 1, column, "Integer");
        Finish(wizard);
    });
    driver.Expect<QMessageBox>([](QMessageBox& box) {
        EXPECT_TRUE(box.text().contains("There is no 'Sire ID' ID column")) << qPrintable(box.text());
        ClickButton(box, "OK");
    });
    WriteFile(path, table);
    opened = OpenDocumentFile(path);
    EXPECT_EQ(note, "The headings do not name the columns of the sires and the dams in words that the import knows, "
                    "and the cells do not show them either: only 'Aita' names rows of 'Zk' as a parent: 'Aitaren ama' "
                    "names rows of it too, but its heading names a relative of the dogs in 'Aita', not a parent.");
    EXPECT_TRUE(stayed);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(Reg().RecordCount(), 400);
    EXPECT_EQ(Animal(341), "Hund 341 vom Moor < Hund 323 vom Moor x ");
    EXPECT_EQ(Animal(400), "Hund 400 vom Moor < Hund 301 vom Moor x ");
}

TEST_F(TableFinish, ADogNumberedZero_IsAnAnimalUnderTextIds_WhileAPlaceholderRowOfZeroAsksNothing)
{
    // A database's row for the unknown parent, which the import leaves out as it should.
    for (const QByteArray first : {"0,Unknown,,,", "0,,,,", "0,Unknown Dam,0,0,F", "0,,0,0,"}) {
        SCOPED_TRACE(first.toStdString());
        Import(ABitchNumberedZero(first));
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        EXPECT_EQ(Reg().RecordCount(), 399);
        EXPECT_EQ(opened.messages, QStringList("Line 2, dog with no ID, ignored"));
    }

    // Under Customize, with the IDs as Text, 0 is a dog like any other, and her pups keep her.
    Import(ABitchNumberedZero(), [](QWizard& wizard) {
        GoToLastPage(wizard);
        ClickButton(wizard, "Customize");
        QTableWidget& columns = ColumnsTable(wizard);
        for (const int column : {0, 2, 3})
            Choose(columns, 1, column, "Text");
        Finish(wizard);
    });
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(Reg().RecordCount(), 400);
    EXPECT_EQ(opened.messages, QStringList());
    const QStringList pedigree = Pedigree();
    EXPECT_TRUE(pedigree.contains("Dog 340 of Glenmoor Kennel < Dog 81 of Glenmoor Kennel x Dog 0 of Glenmoor Kennel"))
        << qPrintable(pedigree.join('\n'));
}

TEST_F(TableFinish, IdsFromZeroWhoseParentsWriteOneValueForUnknown_TakeThatValueForNoDog_AndZeroForADog)
{
    for (const QByteArray unknown : {"-1", "NA", "unknown"}) {
        SCOPED_TRACE(unknown.toStdString());
        const QByteArray table = NumberedFromZeroWithAWordForUnknown(unknown);
        ASSERT_GT(table.indexOf("\n340,"), 10000);
        // No question: the dog of line 2 is dog 0, and the founders have no parents.
        Import(table);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        EXPECT_EQ(Reg().RecordCount(), 400);
        EXPECT_EQ(opened.messages, QStringList());
        EXPECT_EQ(Animal(1), "Dog 0 of Glenmoor Kennel");
        EXPECT_EQ(Animal(342), "Dog 341 of Glenmoor Kennel");
        EXPECT_EQ(Animal(362), "Dog 361 of Glenmoor Kennel < Dog 23 of Glenmoor Kennel x Dog 24 of Glenmoor Kennel");
    }
    // Where 0 stands in a parent cell too, whether it is a dog or no parent is asked.
    QByteArray table = NumberedFromZeroWithAWordForUnknown("-1");
    table.replace("\n365,Dog 365 of Glenmoor Kennel,31,", "\n365,Dog 365 of Glenmoor Kennel,0,");
    const QString file = folder.filePath("zero-as-a-sire.csv");
    WriteFile(file, table);
    EXPECT_TRUE(ImportWhenAskedTwice(file, "zero-as-a-sire", [](const QMessageBox& box) {
        EXPECT_TRUE(box.text().contains("Line 2 is a dog whose ID in 'id' is 0")) << qPrintable(box.text());
    }));
}

TEST_F(TableFinish, AStatisticsPackagesDotOrAHerdBooksZeros_AreNoParent_WhileAnotherValueOnBothSidesIsAskedAbout)
{
    const auto herdBook = [](int i) { return QString("HB-%1").arg(i, 5, 10, QChar(u'0')); };
    for (const QByteArray& table : {ParentsUnknownAs("."), ParentsUnknownAs("0000", herdBook)}) {
        SCOPED_TRACE(table.mid(table.indexOf("\n342,") + 1, 60).toStdString());
        Import(table);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        EXPECT_EQ(Reg().RecordCount(), 600);
        EXPECT_EQ(opened.messages, QStringList());
        EXPECT_EQ(Animal(342), "Dog 342 of Glenmoor Kennel");
    }
    // A value of no such kind, the parent of so many founders on both sides, is asked about, the rows counted once.
    const QString file = folder.filePath("both-sides.csv");
    WriteFile(file, ParentsUnknownAs("XX"));
    const QString count = "'XX' is in no row of 'ID', yet it is a parent in 53 of the 600 rows (first on line 12), so "
                          "one dog without a row of its own %1 the parent of them all.";
    EXPECT_TRUE(ImportWhenAskedTwice(file, "one-value-on-both-sides", [&count](const QMessageBox& box) {
        EXPECT_TRUE(box.text().contains(CmnFill(count, "would be made").toHtmlEscaped())) << qPrintable(box.text());
    }));
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(Reg().RecordCount(), 601);
    EXPECT_TRUE(opened.messages.contains(CmnFill(count, "was made"))) << qPrintable(opened.messages.join('\n'));
}

TEST_F(TableFinish, ACellThatHoldsBothParents_IsRefusedByNamingItsColumnAndShape)
{
    const struct
    {
        const char* heading;
        const char* joint;
        const char* told; ///< Of the refusal; empty where the missing parent's column is refused.
    } cases[] = {
        {"Parents", " x ",
         "'Parents' holds both parents in one cell, written as Sire x Dam, such as 'Rex 2 x Bella 3'"},
        {"Mating", " × ", "'Mating' holds both parents in one cell, written as Sire x Dam, such as 'Rex 2 × Bella 3'"},
        // A name that holds an x, and a note of a few matings, are no parents' cell.
        {"Notes", "-", "There is no 'Sire ID' ID column"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.heading);
        QByteArray table = QByteArray("Name,Sex,Born,") + test.heading + '\n';
        for (int i = 1; i <= 40; ++i) {
            const QString parents = i <= 4 ? QString() : CmnFill("Rex %1%2Bella %3", i % 4 + 1, test.joint, i % 4 + 2);
            table +=
                CmnFill("Dog %1 of Max x Lady,%2,2020-01-%3,%4\n", i, i % 2 ? "M" : "F", 10 + i % 19, parents).toUtf8();
        }
        WriteFile(path, table);
        QString refusal;
        driver.Expect<QWizard>([](QWizard& wizard) {
            GoToLastPage(wizard);
            Finish(wizard);
            ClickButton(wizard, "Cancel");
        });
        driver.Expect<QMessageBox>([&refusal](QMessageBox& box) {
            refusal = box.text();
            box.accept();
        });
        opened = OpenDocumentFile(path);
        EXPECT_FALSE(opened.document);
        EXPECT_TRUE(refusal.contains(test.told)) << qPrintable(refusal);
        EXPECT_EQ(refusal.contains("There is no"), QString(test.heading) == "Notes") << qPrintable(refusal);
    }
}
