// Data comes in and goes out through the commands of the File menu.

#include "app/frame/messagesdock.h"
#include "foundation/text/fill.h"
#include "output/preview/previewdialog.h"
#include "support/captions.h"
#include "support/files.h"
#include "support/formdriver.h"
#include "support/legacy/filewriter.h"
#include "support/program.h"
#include "support/programs.h"
#include "support/snapshot.h"
#include "support/wizards.h"
#include "widgets/messages/progressdialog.h"

#include <QCheckBox>
#include <QListWidget>
#include <QTimer>
#include <QWindow>
#include <QWizard>

namespace {

/// Counts the mouse movements that the window system delivers to a window.
class CMouseWatcher : public QObject
{
public:
    explicit CMouseWatcher(const QWidget& window) { window.windowHandle()->installEventFilter(this); }

    int moves = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        moves += event->type() == QEvent::MouseMove;
        return false;
    }
};

class Tables : public CProgramTest
{
protected:
    void SetUp() override { Start(); }

    /// "NAME < SIRE X DAM" of each animal, sorted; in the names' own case when `asWritten`.
    QStringList Pedigree(bool asWritten = false) const
    {
        QStringList texts;
        for (const int recNo : Reg().RecordIds()) {
            const CBioRegRecord& animal = *Reg().FindRecord(recNo);
            const QString text =
                animal.name + " < " + Reg().RecordName(animal.sire) + " x " + Reg().RecordName(animal.dam);
            texts << (asWritten ? text : text.toUpper());
        }
        texts.sort();
        return texts;
    }

    /// An imported file is never saved over: closing it asks for the name of a data file, which is then opened.
    void CloseSavingAsAndReopen(const QString& name)
    {
        EXPECT_FALSE(MenuEntry("File", "Save")->isEnabled());
        driver.ExpectMessage("has changed", QMessageBox::Yes).ExpectFileDialog(folder.filePath(name));
        Choose("File", "Close");
        OpenFile(folder.filePath(name));
    }

    void DeclineViewing() { driver.ExpectMessage("view the file", QMessageBox::No); }
};

/// On the page of the column formatting: semicolons, and no header line.
void WriteSemicolonsWithoutHeader(QWizard& wizard)
{
    wizard.next();
    ClickButton(wizard, "Customize");
    TypeInto(Labelled(wizard, "Separator:"), ";");
    for (QCheckBox* box : wizard.currentPage()->findChildren<QCheckBox*>()) {
        if (PlainCaption(box->text()).startsWith("Write header line"))
            QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    }
    QCoreApplication::processEvents();
    Snapshot(wizard, "export-format-semicolons-without-header");
    Finish(wizard);
}

TEST_F(Tables, AnExportedSampleImportsAsTheSamePedigree)
{
    OpenSample("Dog Pedigree");
    const QStringList original = Pedigree(true);
    const std::pair<QString, std::function<void(QWizard&)>> exports[] = {
        {"dogs.csv", Finish}, {"dogs.txt", Finish}, {"dogs-semicolons.txt", WriteSemicolonsWithoutHeader}};
    for (const auto& [name, exportStep] : exports) {
        SCOPED_TRACE(qPrintable(name));
        driver.ExpectFileDialog(folder.filePath(name)).Expect<QWizard>(exportStep);
        DeclineViewing();
        Choose("File", "Export Data...");

        driver.ExpectFileDialog(folder.filePath(name)).Expect<QWizard>([&name](QWizard& wizard) {
            while (!wizard.currentPage()->isFinalPage())
                wizard.next();
            QCoreApplication::processEvents();
            Snapshot(wizard, "import-columns-sample-" + name);
            Finish(wizard);
        });
        Choose("File", "Import Text/CSV Data...");
        // The own export comes in whole: the messages only tell what each column became.
        const QListWidget& list = *window->findChild<CCmnMessagesDock*>()->findChild<QListWidget*>();
        ASSERT_EQ(list.count(), 1);
        EXPECT_TRUE(list.item(0)->text().startsWith("The columns were read as: ")) << qPrintable(list.item(0)->text());
        CloseSavingAsAndReopen(name + ".ped");
        EXPECT_EQ(Pedigree(true), original);
    }
}

TEST_F(Tables, TheFilesOfBothEarlierProductsAreImportedAndKept)
{
    const std::tuple<QString, QString, SLegacyDatabase> cases[] = {
        {"Import From Orvanel...", "orvanel.ddb", OrvanelKennel()},
        {"Import From Quenmark...", "quenmark.cpd", QuenmarkKennel()}};
    for (const auto& [command, name, database] : cases) {
        WriteFile(folder.filePath(name), WriteLegacyFile(database).bytes);
        driver.ExpectFileDialog(folder.filePath(name));
        ExpectButton("OK");
        Choose("File", command);
        ASSERT_TRUE(window->IsFileOpen());
        CloseSavingAsAndReopen(name + ".ped");
        EXPECT_TRUE(Pedigree().contains("ZOË < REX X ŠÁRKA")) << qPrintable(Pedigree().join('\n'));
    }
}

TEST_F(Tables, ThePreviewPrintsEveryAnimal)
{
    OpenSample("Dog Pedigree");
    const QString path = folder.filePath("dogs.pdf");
    ExpectButton("OK");
    driver.Expect<CCmnPrintPreviewDialogEx>([](QDialog& preview) { ClickButton(preview, "Print"); });
    driver.ExpectFileDialog(path);
    DeclineViewing();
    Choose("File", "Print Preview Data...");

    const QString text = PdfText(path);
    for (const int recNo : Reg().RecordIds())
        EXPECT_TRUE(text.contains(QRegularExpression(QString("\\n\\f? *%1 +\\S").arg(recNo)))) << recNo;
    Exit();
}

TEST_F(Tables, NoInputReachesTheMainWindowDuringAnExport)
{
    OpenSample("Dog Pedigree");
    CMouseWatcher watcher(*window);
    QPoint position = window->geometry().center();
    const auto moveMouse = [&] { QCursor::setPos(position += QPoint(1, 0)); };
    moveMouse();
    QCoreApplication::processEvents();
    ASSERT_GT(watcher.moves, 0);

    // The timer fires whenever the export processes events.
    QList<int> movesSeen;
    QTimer user;
    user.callOnTimeout([&] {
        if (window->findChild<CCmnProgressDialog*>()) {
            movesSeen << watcher.moves;
            moveMouse();
        }
    });
    user.start(0);
    driver.ExpectFileDialog(folder.filePath("dogs.html"));
    ExpectButton("OK");
    DeclineViewing();
    Choose("File", "Export Data...");
    ASSERT_GT(movesSeen.size(), 2);
    EXPECT_EQ(movesSeen.last(), movesSeen.first());
}

} // namespace

TEST_F(Tables, ATotalLineAmongRegistrationNumbersIsNoAnimalAndTheMessagesSaySo)
{
    // A report of 380 dogs LR5001 to LR5380, pups by earlier ones, that ends with its total.
    QByteArray table = "ID,Name,Sire,Dam,Sex,Colour\n";
    for (int i = 1; i <= 380; ++i) {
        const QString sire = i > 20 ? CmnFill("LR%1", 5000 + 1 + 2 * (i % 10)) : QString();
        const QString dam = i > 20 ? CmnFill("LR%1", 5000 + 2 + 2 * (i % 10)) : QString();
        table += CmnFill("LR%1,Dog %2,%3,%4,%5,black\n", 5000 + i, i, sire, dam, i % 2 ? "M" : "F").toUtf8();
    }
    const QString path = folder.filePath("report.csv");
    WriteFile(path, table + "Total,380 dogs,,,,\n");
    driver.ExpectFileDialog(path).Expect<QWizard>(Finish);
    Choose("File", "Import Text/CSV Data...");
    QCoreApplication::processEvents();
    Snapshot(*window, "import-messages-total-among-text-ids");
    EXPECT_EQ(Reg().RecordCount(), 380);
    EXPECT_EQ(Reg().FindRecord(1)->name, "Dog 1");
    QStringList messages;
    const QListWidget& list = *window->findChild<CCmnMessagesDock*>()->findChild<QListWidget*>();
    for (int row = 0; row < list.count(); ++row)
        messages << list.item(row)->text();
    EXPECT_TRUE(messages.contains("Line 382 after the animals holds no name, sex or date of birth and looks like a "
                                  "total, so it was skipped."))
        << qPrintable(messages.join('\n'));
}

TEST_F(Tables, ParentsColumnsThatTheFileSwaps_AreAskedAbout_AndImportAnywayShowsTheCountInTheMessages)
{
    // Two columns of parents that no sex tells apart, swapped from row 341 on, as a new user's table had them.
    QByteArray table = "A,B,C,D\n";
    for (int i = 1; i <= 400; ++i) {
        const QString sire = CmnFill("K%1", 2 * (i % 40) + 1), dam = CmnFill("K%1", 2 * (i % 40) + 2);
        const QString parents = i <= 100 ? "," : i <= 340 ? sire + ',' + dam : dam + ',' + sire;
        table += CmnFill("K%1,Silverbirch Samson %1,%2\n", i, parents).toUtf8();
    }
    const QString path = folder.filePath("swapped.csv");
    WriteFile(path, table);
    const QString count = "80 of the 80 sires in 'C' stand in 'D' as dams too (first on line 342).";
    driver.ExpectFileDialog(path).Expect<QWizard>(Finish).Expect<QMessageBox>([&count](QMessageBox& box) {
        EXPECT_TRUE(box.text().contains(count)) << qPrintable(box.text());
        ClickButton(box, "Import Anyway");
    });
    Choose("File", "Import Text/CSV Data...");
    ASSERT_EQ(Reg().RecordCount(), 400);
    const CFormDriver form(*window);
    form.Pick("Silverbirch Samson 341");
    QCoreApplication::processEvents();
    Snapshot(*window, "import-swapped-parents-chart");
    QStringList messages;
    const QListWidget& list = *window->findChild<CCmnMessagesDock*>()->findChild<QListWidget*>();
    for (int row = 0; row < list.count(); ++row)
        messages << list.item(row)->text();
    EXPECT_TRUE(messages.contains(count)) << qPrintable(messages.join('\n'));
}

TEST_F(Tables, AKennelListWithNotesInItsParentsCells_LinksThemAndTheMessagesSaySoByLine)
{
    // 400 dogs by name, the first 100 founders; from row 341 on, the sire of each is written with a note.
    QByteArray table = "Name,Sex,Sire,Dam\n";
    for (int i = 1; i <= 400; ++i) {
        const int sire = 2 * (i % 50) + 1, dam = sire + 1;
        const QString note = i > 340 ? " (AI)" : "";
        const QString parents = i <= 100 ? "," : CmnFill("Rex %1%2,Bella %3", sire, note, dam);
        table += CmnFill("%1 %2,%3,%4\n", i % 2 ? "Rex" : "Bella", i, i % 2 ? "M" : "F", parents).toUtf8();
    }
    const QString path = folder.filePath("kennel.csv");
    WriteFile(path, table);
    driver.ExpectFileDialog(path).Expect<QWizard>(Finish);
    Choose("File", "Import Text/CSV Data...");
    QCoreApplication::processEvents();
    Snapshot(*window, "import-messages-notes-in-parents-cells");
    EXPECT_EQ(Reg().RecordCount(), 400);
    QStringList messages;
    const QListWidget& list = *window->findChild<CCmnMessagesDock*>()->findChild<QListWidget*>();
    for (int row = 0; row < list.count(); ++row)
        messages << list.item(row)->text();
    EXPECT_TRUE(messages.join('\n').contains("line 342: 'Rex 83 (AI)' taken for 'Rex 83'"))
        << qPrintable(messages.join('\n'));
}
