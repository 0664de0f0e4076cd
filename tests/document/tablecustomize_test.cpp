// What the Columns page says, and what the import takes, where the columns are changed under Customize.

#include "document/file/documentfile.h"

#include "foundation/text/fill.h"
#include "support/captions.h"
#include "support/progresswindows.h"
#include "support/tableimports.h"
#include "widgets/messages/progressdialog.h"

#include <QCheckBox>
#include <QPointer>
#include <QProgressDialog>
#include <QTableWidget>
#include <QTimer>

namespace {

constexpr int kDogs = 600;
/// Past the first screenful and the import's sample: a registration after today, and two rows whose ID is "X-0".
constexpr int kRegisteredLater = 451;
constexpr int kFirstX0 = 500;
constexpr int kSecondX0 = 540;

/// Written as yyyy-mm-dd, or else as mm/dd/yyyy with no day after the 12th.
QString Registered(int dog, bool monthFirst)
{
    if (monthFirst)
        return CmnFill("%1/%2/2015", 1 + dog % 12, 1 + (dog + 3) % 12);
    return dog == kRegisteredLater ? "2099-05-01" : CmnFill("2015-%1-%2", 1 + dog % 12, 1 + dog % 28);
}

/// Dogs D1 to D600, the first 20 founders, the others by D1 to D19 and D2 to D20; "Registered" holds a date in every
/// row, which automatic keeps as a field since its heading names another event than the birth.
QByteArray Kennel(bool monthFirst = false)
{
    QByteArray table = "ID,Name,Sire,Dam,Sex,Registered,Colour\n";
    for (int dog = 1; dog <= kDogs; ++dog) {
        const QString id = dog == kFirstX0 || dog == kSecondX0 ? "X-0" : CmnFill("D%1", dog);
        const QString parents = dog > 20 ? CmnFill("D%1,D%2", 2 * (dog % 10) + 1, 2 * (dog % 10) + 2) : ",";
        table +=
            CmnFill("%1,Dog %2,%3,%4,%5,black\n", id, dog, parents, dog % 2 ? "M" : "F", Registered(dog, monthFirst))
                .toUtf8();
    }
    return table;
}

/// Ticks Customize where it is not ticked yet, as it is where the columns were changed for the file before.
void TickCustomize(QWizard& wizard)
{
    for (const QCheckBox* box : wizard.currentPage()->findChildren<QCheckBox*>()) {
        if (PlainCaption(box->text()) == "Customize" && !box->isChecked())
            return ClickButton(wizard, "Customize");
    }
}

/// The phase in which the import takes the rows itself, which it skips where it applies the page's record of them.
constexpr char kTakingItself[] = "Detecting duplicate IDs...";

class TableCustomize : public CTableImportTest
{
protected:
    /// Under Customize, makes the change, waits for the page's notes to settle and keeps them, then Finish, the import
    /// shown in a progress window of its own. Each file is new, so that no choice is remembered for it.
    void ImportChanged(const QString& file, const std::function<void(QWizard&)>& change, const QString& settledNote,
                       const QByteArray& table = Kennel())
    {
        const QString path = folder.filePath(file + ".csv");
        WriteFile(path, table);
        progress.readings = 0;
        progress.phases.clear();
        driver.Expect<QWizard>([&](QWizard& wizard) {
            GoToLastPage(wizard);
            automaticNotes = ColumnsNotes(wizard);
            TickCustomize(wizard);
            change(wizard);
            settled =
                QTest::qWaitFor([&wizard, &settledNote] { return ColumnsNotes(wizard).startsWith(settledNote); }, 5000);
            notes = ColumnsNotes(wizard);
            QCoreApplication::processEvents();
            Snapshot(wizard, "import-columns-customized-" + file);
            Finish(wizard);
        });
        CCmnProgressDialog window;
        window.Initialize("Import");
        opened = OpenDocumentFile(path, 0, {}, &window);
    }

    CProgressWindows progress;
    QString automaticNotes;
    QString notes;
    bool settled = false;
};

QTableWidget& ColumnsTable(const QWizard& wizard)
{
    return *wizard.currentPage()->findChild<QTableWidget*>();
}

constexpr char kOwnNotes[] = "What the import will do with your columns under Customize:";
constexpr char kAutomaticsNotes[] = "What automatic found, before your changes under Customize:";

} // namespace

TEST_F(TableCustomize, AChangeThatChangesTheImport_IsNotedWithTheImportsCounts_AndTheImportAppliesThePagesRecord)
{
    ASSERT_GT(Kennel().indexOf("2099"), 10000);
    const QString later = "Column 6 (Date of Birth), 1 birth is after today, the day of the import: ";
    const QString order = "Column 6 (Date of Birth), no date has a day after the 12th to show whether the day or the "
                          "month comes first, so the dates were read as ";
    const auto births = [](QWizard& wizard) { ChooseInColumnsTable(ColumnsTable(wizard), 0, 5, "Date of Birth"); };
    // The sires D1 to D19 are odd, the dams D2 to D20 even; of the other rows, that of the second X-0 repeats an ID.
    const QString sexes = "No column gives the sexes: 10 dogs were made males, as rows name them only as sires, and "
                          "10 females, as rows name them only as dams (first on line 2); 579 dogs that no row names as "
                          "a parent stay of unknown sex.";
    const struct
    {
        const char* what;
        const char* file;
        std::function<void(QWizard&)> change;
        QStringList noted;
        QStringList told;
        qsizetype animals;
        QByteArray table = Kennel();
    } cases[] = {
        {"the registrations made the births", "births", births, {later}, {later}, kDogs - 1},
        {"the registrations made the births, month first",
         "month-first",
         births,
         {order},
         {order},
         kDogs - 1,
         Kennel(true)},
        {"X-0 a Null ID",
         "null-id",
         [](QWizard& wizard) { TypeInto(Labelled(wizard, "Null ID:"), "X-0"); },
         {CmnFill("The dogs of 2 lines have no ID and are ignored (first on line %1).", kFirstX0 + 1)},
         {CmnFill("Line %1, dog with no ID, ignored", kFirstX0 + 1),
          CmnFill("Line %1, dog with no ID, ignored", kSecondX0 + 1)},
         kDogs - 2},
        {"the sexes ignored",
         "sexes-ignored",
         [](QWizard& wizard) { ChooseInColumnsTable(ColumnsTable(wizard), 0, 4, "Ignore"); },
         {sexes},
         {sexes},
         kDogs - 1},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        ImportChanged(test.file, test.change, kOwnNotes, test.table);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        EXPECT_TRUE(settled);
        EXPECT_TRUE(notes.startsWith(kOwnNotes)) << qPrintable(notes);
        for (const QString& noted : test.noted)
            EXPECT_TRUE(notes.contains(noted)) << qPrintable(notes);
        EXPECT_FALSE(automaticNotes.contains(test.noted.first())) << qPrintable(automaticNotes);
        EXPECT_LE(notes.count("day after the 12th"), 1) << "told once";
        for (const QString& told : test.told)
            EXPECT_EQ(opened.messages.filter(told).size(), 1) << qPrintable(opened.messages.join('\n'));
        EXPECT_EQ(Reg().RecordCount(), test.animals);
        EXPECT_EQ(progress.readings, 2) << "automatic's, and one for the columns changed";
        EXPECT_FALSE(progress.phases.contains(kTakingItself)) << qPrintable(progress.phases.join('\n'));
    }
}

TEST_F(TableCustomize, NoChangeOrAChangeUndone_ShowsAutomaticsNotesWithoutAnotherReading_AndItsRecordIsApplied)
{
    const auto births = [](QWizard& wizard) {
        ChooseInColumnsTable(ColumnsTable(wizard), 0, 5, "Date of Birth");
        EXPECT_TRUE(QTest::qWaitFor([&wizard] { return ColumnsNotes(wizard).startsWith(kOwnNotes); }, 5000));
    };
    const struct
    {
        const char* file;
        std::function<void(QWizard&)> change;
        int readings;
    } cases[] = {
        {"unchanged", [](QWizard&) {}, 1},
        {"changed-back",
         [&births](QWizard& wizard) {
             births(wizard);
             ChooseInColumnsTable(ColumnsTable(wizard), 0, 5, "User Field");
             ChooseInColumnsTable(ColumnsTable(wizard), 1, 5, "Text");
         },
         2},
        {"unticked",
         [&births](QWizard& wizard) {
             births(wizard);
             ClickButton(wizard, "Customize");
         },
         2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.file);
        // Longer than the page waits for the changes to settle.
        const auto changeAndWait = [&test](QWizard& wizard) {
            test.change(wizard);
            QTest::qWait(1000);
        };
        ImportChanged(test.file, changeAndWait, "");
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        EXPECT_EQ(notes, automaticNotes);
        EXPECT_EQ(progress.readings, test.readings);
        EXPECT_FALSE(progress.phases.contains(kTakingItself)) << "automatic's record applied";
        EXPECT_EQ(Reg().RecordCount(), kDogs - 1);
    }
}

TEST_F(TableCustomize, InvalidColumns_MakeNoRecord_AndShowWhatAutomaticFound)
{
    WriteFile(path, Kennel());
    driver.Expect<QWizard>([this](QWizard& wizard) {
        GoToLastPage(wizard);
        ClickButton(wizard, "Customize");
        ChooseInColumnsTable(ColumnsTable(wizard), 0, 0, "Ignore");
        QTest::qWait(1000);
        notes = ColumnsNotes(wizard);
        wizard.reject();
    });
    opened = OpenDocumentFile(path);
    EXPECT_EQ(opened.error, kCmnCancelledError);
    EXPECT_TRUE(notes.startsWith(kAutomaticsNotes)) << qPrintable(notes);
    EXPECT_EQ(progress.readings, 1) << "the page's own reading alone";
}

TEST_F(TableCustomize, AReadingForTheChangedColumnsCancelled_IsNoted_AndTheImportTakesItsRowsItself)
{
    ImportChanged(
        "cancelled",
        [this](QWizard& wizard) {
            progress.cancel = true;
            TypeInto(Labelled(wizard, "Null ID:"), "X-0");
        },
        "Reading the file for your columns under Customize was cancelled");
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(progress.readings, 2) << "not read again at Finish";
    EXPECT_TRUE(notes.contains(QString("\n") + kAutomaticsNotes + "\n")) << qPrintable(notes);
    EXPECT_TRUE(progress.phases.contains(kTakingItself));
    EXPECT_EQ(opened.messages.filter("dog with no ID, ignored").size(), 2) << qPrintable(opened.messages.join('\n'));
    EXPECT_EQ(Reg().RecordCount(), kDogs - 2);
}

TEST_F(TableCustomize, ChangesRememberedFromTheLastImport_AreRecordedOnceThePageShows)
{
    const auto births = [](QWizard& wizard) { ChooseInColumnsTable(ColumnsTable(wizard), 0, 5, "Date of Birth"); };
    ImportChanged("again", births, kOwnNotes);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    const QString firstNotes = notes;
    const QStringList firstMessages = opened.messages;

    ImportChanged(
        "again", [](QWizard&) {}, kOwnNotes);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_TRUE(settled) << qPrintable(notes);
    EXPECT_EQ(notes, firstNotes);
    EXPECT_EQ(opened.messages, firstMessages);
    EXPECT_FALSE(progress.phases.contains(kTakingItself)) << qPrintable(progress.phases.join('\n'));
}
