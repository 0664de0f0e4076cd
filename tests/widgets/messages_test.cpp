#include "foundation/settings/systemsettings.h"
#include "support/files.h"
#include "support/modaldriver.h"
#include "support/snapshot.h"
#include "widgets/messages/fileprompts.h"
#include "widgets/messages/messagebox.h"
#include "widgets/messages/messagesdialog.h"
#include "widgets/messages/progressdialog.h"

#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest-spi.h>

namespace {

using Box = QMessageBox;

std::function<void(Box&)> TickAndClick(const QString& caption)
{
    return [caption](Box& box) {
        if (box.checkBox())
            box.checkBox()->setChecked(true);
        ClickButton(box, caption);
    };
}

TEST(ModalDriver, AWindowThatNoStepAwaits_FailsTheTestInsteadOfHangingIt)
{
    const auto show = [] { CmnShowMessage(Box::Information, nullptr, {}, "Hello"); };
    EXPECT_NONFATAL_FAILURE(show(), "window without a driver: CCmnMessageBoxEx 'Hello'");
    CModalDriver driver;
    EXPECT_NONFATAL_FAILURE(show(), "unexpected window: CCmnMessageBoxEx 'Hello'");
}

TEST(Questions, RememberOnlyRealAnswersUnderARealId)
{
    const auto ask = [](const CCmnMessageBoxExOptions& options) {
        return CmnAskTwoButtonsCancelDontAsk(Box::Question, Box::No, nullptr, {}, "Which?", options, "Sire", "Dam");
    };
    CModalDriver driver;
    driver.Expect<Box>(TickAndClick("Sire")).Expect<Box>(TickAndClick("Cancel")).Expect<Box>(TickAndClick("Yes"));
    EXPECT_EQ(ask({.checkBoxCaption = "Always"}), Box::Yes);
    EXPECT_EQ(ask({.messageId = 3}), Box::Cancel);
    EXPECT_EQ(CmnAskYesNo(Box::Question, Box::No, nullptr, {}, "Sure?", {.messageId = 3, .checkBoxCaption = "Always"}),
              Box::Yes);
    EXPECT_TRUE(CmnSystemSettings()->rememberedAnswers.isEmpty());

    CmnSystemSettings()->rememberedAnswers.insert(3, Box::Ok);
    driver.Expect<Box>([](Box& box) {
        EXPECT_EQ(box.windowTitle(), "Tarvix");
        EXPECT_EQ(box.defaultButton()->text(), "Dam");
        TickAndClick("Dam")(box);
    });
    EXPECT_EQ(ask({.messageId = 3}), Box::No);
    EXPECT_EQ(ask({.messageId = 3}), Box::No);
}

TEST(Questions, EscapeAndCustomButtons_GiveTheirCodes)
{
    const auto escape = [](Box& box) { QTest::keyClick(&box, Qt::Key_Escape); };
    const auto custom = [](const QList<CCmnMessageBoxEx::CCustomButton>& buttons) {
        return CmnAskCustomButtonsDontAsk(Box::Question, nullptr, {}, "What?", {}, buttons);
    };
    CModalDriver driver;
    driver.Expect<Box>(escape).Expect<Box>(escape).Expect<Box>(TickAndClick("Select")).Expect<Box>(TickAndClick("No"));
    EXPECT_EQ(CmnAskYesNo(Box::Question, Box::Yes, nullptr, {}, "Sure?"), Box::No);
    EXPECT_EQ(CmnAskOkCancelDontAsk(Box::Question, Box::Ok, nullptr, {}, "Sure?"), Box::Cancel);
    EXPECT_EQ(custom({{"Add", Box::Save}, {"Select", Box::Open}, {{}, Box::Cancel, Box::RejectRole}}), Box::Open);
    EXPECT_EQ(custom({{{}, Box::Yes}, {{}, Box::No, Box::NoRole}}), Box::Cancel);
}

TEST(Questions, CustomButtons_RememberAnyClickedCodeButCancel)
{
    const auto ask = [](const QList<CCmnMessageBoxEx::CCustomButton>& buttons) {
        return CmnAskCustomButtonsDontAsk(Box::Question, nullptr, {}, "What?", {.messageId = 5}, buttons);
    };
    const QList<CCmnMessageBoxEx::CCustomButton> withCancel{
        {"Add", Box::Save}, {"Select", Box::Open}, {{}, Box::Cancel, Box::RejectRole}};
    const QList<CCmnMessageBoxEx::CCustomButton> yesNo{{{}, Box::Yes}, {{}, Box::No, Box::NoRole}};
    auto& remembered = CmnSystemSettings()->rememberedAnswers;
    remembered.clear();
    CModalDriver driver;
    driver.Expect<Box>(TickAndClick("Cancel")).Expect<Box>(TickAndClick("No"));
    EXPECT_EQ(ask(withCancel), Box::Cancel);
    EXPECT_EQ(ask(yesNo), Box::Cancel);
    EXPECT_TRUE(remembered.isEmpty());

    // An Open is kept, though only a kept Yes or No spares the user the box.
    driver.Expect<Box>(TickAndClick("Select")).Expect<Box>(TickAndClick("Add"));
    EXPECT_EQ(ask(withCancel), Box::Open);
    EXPECT_EQ(remembered.value(5), Box::Open);
    EXPECT_EQ(ask(withCancel), Box::Save);
    EXPECT_EQ(remembered.value(5), Box::Save);
    remembered.insert(5, Box::No);
    EXPECT_EQ(ask(withCancel), Box::No);
    remembered.clear();
}

TEST(Messages, AreCentredPlainAndFreeOfTheBusyCursor)
{
    const CCmnBusyCursor busy;
    CModalDriver driver;
    driver.Expect<Box>([](Box& box) {
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_LT((box.geometry().center() - QPoint(300, 200)).manhattanLength(), 10);
        const CCmnBusyCursor nested;
        EXPECT_FALSE(QGuiApplication::overrideCursor());
    });
    CmnShowMessage(Box::Warning, nullptr, {}, "No file <b>.ped", {.position = {300, 200}});
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
}

TEST(MessagesDialog, ShortensTheListButCopiesAndSavesAll)
{
    EXPECT_EQ(CCmnMessagesDialog().DoModal(), QDialog::Accepted);

    const QTemporaryDir folder;
    CCmnMessagesDialog dialog;
    dialog.SetHeaderText("3 issue(s) found:");
    dialog.SetMessages({"a", "b", "c"});
    dialog.SetMaximumShown(1);
    CModalDriver driver;
    driver.Expect<QDialog>([&](QDialog&) {
        Snapshot(dialog, "messages");
        EXPECT_EQ(dialog.findChild<QListWidget*>()->item(1)->text(), "+2 more");
        ClickButton(dialog, "Copy");
        ClickButton(dialog, "Save");
    });
    driver.ExpectFileDialog(folder.filePath("issues"));
    dialog.DoModal();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "a\nb\nc");
    EXPECT_TRUE(ReadFile(folder.filePath("issues.txt")).endsWith("a\nb\nc\n"));

    dialog.SetMaximumShown(2);
    driver.Expect<QDialog>([&](QDialog&) { EXPECT_EQ(dialog.findChild<QListWidget*>()->item(2)->text(), "c"); });
    dialog.DoModal();
}

TEST(SaveFileName, ConfirmsACompletedNameThatExists)
{
    const QTemporaryDir folder;
    WriteFile(folder.filePath("herd.csv"), "old");
    const auto ask = [] { return CmnAskSaveFileName(nullptr, "Export", {}, "CSV files (*.csv *.txt);;PDF (*.pdf)"); };

    CModalDriver driver;
    driver.ExpectFileDialog(folder.filePath("herd"))
        .ExpectMessage("herd.csv already exists", Box::No)
        .ExpectFileDialog({});
    EXPECT_EQ(ask(), "");
    driver.ExpectFileDialog(folder.filePath("herd")).ExpectMessage("herd.csv already exists", Box::Yes);
    EXPECT_EQ(ask(), folder.filePath("herd.csv"));
    driver.ExpectFileDialog(folder.filePath("herd.doc"));
    EXPECT_EQ(ask(), folder.filePath("herd.doc"));
}

TEST(FileDialogs, OpenWideEnoughForTheirColumns)
{
    const QTemporaryDir folder;
    WriteFile(folder.filePath("Bella and her litter of nine, chart.pdf"), QByteArray(93'700, 'x')); // 91.5 KiB
    const auto expectColumnsShown = [](QFileDialog& dialog) {
        const auto* view = dialog.findChild<QTreeView*>();
        ASSERT_TRUE(view);
        ASSERT_TRUE(QTest::qWaitFor([&] { return view->model()->rowCount(view->rootIndex()) > 0; }));
        Snapshot(dialog, "file-dialog");
        const QModelIndex file = view->model()->index(0, 0, view->rootIndex());
        for (int column = 0; column < view->header()->count(); ++column) {
            const QString text = file.siblingAtColumn(column).data().toString();
            const int shown = view->header()->sectionSize(column);
            EXPECT_GE(shown, view->sizeHintForIndex(file.siblingAtColumn(column)).width())
                << "'" << text << "' in " << dialog.width() << " x " << dialog.height();
            EXPECT_GE(shown, view->header()->sectionSizeHint(column)) << column;
            EXPECT_LE(view->header()->sectionViewportPosition(column) + shown, view->viewport()->width()) << column;
        }
        EXPECT_LE(dialog.width(), dialog.screen()->availableGeometry().width());
        dialog.reject();
    };
    CModalDriver driver;
    driver.Expect<QFileDialog>(expectColumnsShown).Expect<QFileDialog>(expectColumnsShown);
    EXPECT_EQ(CmnAskSaveFileName(nullptr, "Export", folder.filePath("chart.pdf"), "PDF files (*.pdf)"), "");
    EXPECT_EQ(CmnAskOpenFileName(nullptr, "Open", folder.path(), "PDF files (*.pdf)"), "");
}

TEST(FileExtension, MustBeOneOfTheFilters)
{
    const struct
    {
        QString extension, filter, complaint;
    } cases[] = {
        {"PED", "Pedigrees (old) (*.ped)", {}},
        {"", "All files (*)", {}},
        {"", "*.pdf", "The filename has no extension. Please choose a filename with extension 'pdf'."},
        {"doc", "CSV (*.csv *.txt)", "valid extension. Please choose a filename with extension 'csv' or 'txt'."},
        {"doc", "A (*.a *.b);;C (*.c)", "one of the following extensions: 'a', 'b' or 'c'."},
    };
    for (const auto& c : cases) {
        CModalDriver driver;
        if (!c.complaint.isEmpty())
            driver.ExpectMessage(c.complaint);
        EXPECT_EQ(CmnValidateFileNameExtension(c.extension, c.filter, nullptr), c.complaint.isEmpty()) << c.filter;
    }
}

TEST(CreatedFile, IsOfferedOnlyIfItExistsAndUntilDeclinedForGood)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("chart.pdf");
    CModalDriver driver;
    CmnViewCreatedFile(nullptr, path);
    WriteFile(path, "x");
    driver.Expect<Box>(TickAndClick("No"));
    CmnViewCreatedFile(nullptr, path);
    CmnViewCreatedFile(nullptr, path);
    EXPECT_EQ(CmnSystemSettings()->rememberedAnswers.value(100), 65536);
}

TEST(Progress, WaitsForWorkThenCountsPhasesAndPasses)
{
    CCmnProgressDialog progress;
    progress.Initialize("Importing");
    EXPECT_TRUE(std::ranges::none_of(progress.findChildren<QTimer*>(), &QTimer::isActive));

    progress.SetPhased();
    QStringList labels;
    for (const int passes : {3, 1}) {
        progress.StartPhase("Unseen");
        for (int pass = 0; pass < passes; ++pass) {
            progress.SetMaximumAndReset(10);
            progress.SetProgress(10);
            labels << progress.labelText();
        }
    }
    EXPECT_EQ(labels, QStringList({"Phase 1", "Phase 1.a", "Phase 1.b", "Phase 2"}));
    EXPECT_FALSE(progress.WasCancelled());
    ClickButton(progress, "Cancel");
    progress.SetMaximumAndReset(5);
    EXPECT_TRUE(progress.WasCancelled());
}

TEST(FolderTree, SkipsLinksAndHiddenFiles)
{
    const QTemporaryDir folder;
    QDir(folder.path()).mkdir("b");
    WriteFile(folder.filePath("b/c.txt"), "x");
    WriteFile(folder.filePath(".hidden"), "x");
    QFile::link(folder.path(), folder.filePath("b/loop"));
    EXPECT_EQ(CmnListFilesInFolderTree(folder.path()), QStringList{"/b/c.txt"});
}

} // namespace
