#include "foundation/settings/mappedfolders.h"
#include "foundation/text/fill.h"
#include "support/animals.h"
#include "support/datafiles.h"
#include "support/files.h"
#include "support/memorylimit.h"
#include "support/program.h"
#include "support/snapshot.h"

#include <QClipboard>
#include <QDockWidget>
#include <QDropEvent>
#include <QMimeData>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileCommands : public CProgramTest
{
protected:
    void SetUp() override { Start(); }

    /// A data file with one animal, which is left open.
    QString CreateFile(const QString& name)
    {
        NewFile();
        AddAnimal(Reg(), "Rex");
        SaveAs(folder.filePath(name));
        return folder.filePath(name);
    }

    /// Separators as "-", disabled entries in brackets.
    QString MenuText(const QString& title) const
    {
        QStringList texts;
        for (const QAction* entry : MenuEntries(title)) {
            const QString text = entry->isSeparator() ? "-" : PlainCaption(entry->text());
            texts.append(entry->isEnabled() ? text : '[' + text + ']');
        }
        return texts.join('|');
    }

    bool Drop(const QStringList& paths) const
    {
        QMimeData data;
        data.setUrls(QUrl::fromStringList(paths));
        QDragEnterEvent enter({}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QDropEvent drop({}, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window->DocumentWidget(), &enter);
        return enter.isAccepted() && QApplication::sendEvent(window->DocumentWidget(), &drop);
    }
};

/// Starts as a program does that a shell started: with no signal ignored.
class FileSizeLimit : public FileCommands
{
protected:
    void SetUp() override
    {
        std::signal(SIGXFSZ, SIG_DFL);
        FileCommands::SetUp();
    }
};

TEST_F(FileCommands, ANewFileIsSavedUnderItsCompletedNameAndReopened)
{
    Snapshot(*window, "empty");
    EXPECT_EQ(window->windowTitle(), "Tarvix");
    EXPECT_EQ(MenuText("File"),
              "New...|Open...|Open Sample Pedigree Data File...|Import Text/CSV Data...|Import From Orvanel...|"
              "Import From Quenmark...|-|[Save]|[Save As...]|[Export Data...]|-|[Print Data...]|"
              "[Print Preview Data...]|-|[Close]|-|Preferences...|Settings...|-|Exit");
    NewFile();
    EXPECT_TRUE(MenuText("File").contains("[Save]|Save As...|Export Data..."));
    SaveAs(folder.filePath("k"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList("k.ped"));
    // What the desktop shows in the title bar.
    EXPECT_EQ(window->windowHandle()->title(), "k.ped");

    const int rex = AddAnimal(Reg(), "Rex");
    Choose("File", "Save");
    EXPECT_EQ(window->windowHandle()->title(), "k.ped");
    Choose("File", "Close");
    EXPECT_EQ(window->windowTitle(), "Tarvix");
    EXPECT_EQ(window->windowHandle()->title(), "Tarvix");

    Choose("File", "1 k.ped");
    EXPECT_EQ(window->windowHandle()->title(), "k.ped");
    EXPECT_EQ(Reg().RecordName(rex), "Rex");
    QStringList fields;
    for (const auto& [name, field] : Reg().FieldsSettings().UserFields().Items())
        fields.append(name);
    fields.sort();
    EXPECT_EQ(fields.join(','), "Additional Titles,Breed,Breeder,Color,Microchip,Notes,Owner,Reg. No.");
    Exit();
}

TEST_F(FileCommands, ChangesSurviveEveryWayOfNotSavingThem)
{
    NewFile();
    const int rex = AddAnimal(Reg(), "Rex");
    for (const char* command : {"New...", "Close", "Import From Orvanel...", "Exit"}) {
        driver.ExpectMessage("The pedigree data file has changed", QMessageBox::Cancel);
        Choose("File", command);
        driver.ExpectMessage("Do you want to save the file?", QMessageBox::Yes).ExpectFileDialog({});
        Choose("File", command);
    }
    const QString path = folder.filePath("k.ped");
    QDir().mkdir(path + "_1");
    driver.ExpectMessage("has changed", QMessageBox::Yes).ExpectFileDialog(path).ExpectMessage("Cannot open file");
    Choose("File", "Exit");
    driver.ExpectFileDialog(folder.filePath("k.txt")).ExpectMessage("extension 'ped'");
    Choose("File", "Save As...");

    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Tarvix - New File");
    EXPECT_EQ(Reg().RecordName(rex), "Rex");
    EXPECT_TRUE(window->MostRecentFile().isEmpty());

    QDir().rmdir(path + "_1");
    driver.ExpectMessage("has changed", QMessageBox::Yes).ExpectFileDialog(path);
    Exit();
    Launch({path});
    EXPECT_EQ(Reg().RecordName(rex), "Rex");
}

TEST_F(FileCommands, SaveAsWarnsAndDoesNotReplaceAFileUnasked)
{
    const QString other = folder.filePath("other.ped");
    WriteFile(other, "precious");
    CreateFile("k.ped");

    driver.ExpectMessage("Important Note!", QMessageBox::Cancel);
    Choose("File", "Save As...");
    driver.ExpectMessage("Important Note!").ExpectFileDialog(folder.filePath("other"));
    driver.ExpectMessage("already exists", QMessageBox::No).ExpectFileDialog({});
    Choose("File", "Save As...");

    const QTemporaryDir mapped;
    CmnMappedFolderSettings()->AddMapping(mapped.path(), folder.path());
    driver.ExpectMessage("Important Note!").ExpectFileDialog(mapped.filePath("other.ped"));
    driver.ExpectMessage("already exists", QMessageBox::No);
    Choose("File", "Save As...");
    EXPECT_EQ(ReadFile(other), "precious");
}

TEST_F(FileCommands, ReadOnlyFile_IsNotReplaced_AndTheSaveGoesOnAsSaveAs)
{
    const QString path = CreateFile("k.ped");
    const QByteArray before = ReadFile(path);
    const auto readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(path, readOnly));
    const int bella = AddAnimal(Reg(), "Bella");

    driver.Expect<QMessageBox>([&](QMessageBox& box) {
        Snapshot(box, "read-only");
        EXPECT_TRUE(box.text().startsWith("<p>'" + path + "' is read-only")) << box.text();
        box.accept();
    });
    driver.ExpectFileDialog({});
    Choose("File", "Save");
    driver.ExpectMessage("is read-only").ExpectFileDialog(folder.filePath("copy"));
    Choose("File", "Save");
    EXPECT_TRUE(ReadFile(path) == before);
    EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), readOnly);
    EXPECT_EQ(window->windowHandle()->title(), "copy.ped");

    Choose("File", "Close");
    Choose("File", "1 copy.ped");
    EXPECT_EQ(Reg().RecordName(bella), "Bella");
}

TEST_F(FileCommands, WhateverStandsAtTheNameOfTheNewCopy_IsNeverWrittenThrough)
{
    const QString path = CreateFile("k.ped");
    const QString newCopy = path + "_1";
    const QString notes = folder.filePath("notes.csv");
    const QString nowhere = folder.filePath("nowhere.csv");
    const QByteArray cut = ReadFile(path).chopped(10);
    // A reader is waiting at the FIFO, so that a save that opened it would write into it instead of hanging.
    int reader = -1;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"symbolic link", [&] { QFile::link(notes, newCopy); }},
        {"hard link", [&] { ASSERT_EQ(::link(QFile::encodeName(notes), QFile::encodeName(newCopy)), 0); }},
        {"dangling link", [&] { QFile::link(nowhere, newCopy); }},
        {"FIFO",
         [&] {
             ASSERT_EQ(::mkfifo(QFile::encodeName(newCopy), 0666), 0);
             reader = ::open(QFile::encodeName(newCopy), O_RDONLY | O_NONBLOCK);
             ASSERT_GE(reader, 0);
         }},
        {"file cut short", [&] { WriteFile(newCopy, cut); }},
    };
    for (const auto& [name, obstacle] : cases) {
        WriteFile(notes, "Name,Sire,Dam\n");
        obstacle();
        const int animal = AddAnimal(Reg(), name);
        Choose("File", "Save");

        EXPECT_TRUE(ReadFile(notes) == "Name,Sire,Dam\n") << name;
        EXPECT_FALSE(QFileInfo::exists(nowhere)) << name;
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::System | QDir::AllEntries | QDir::NoDotAndDotDot),
                  (QStringList{"k.ped", "notes.csv"}))
            << name;
        struct stat status = {};
        ASSERT_EQ(::lstat(QFile::encodeName(path), &status), 0);
        ASSERT_TRUE(S_ISREG(status.st_mode) && status.st_nlink == 1) << name;
        Choose("File", "Close");
        Choose("File", "1 k.ped");
        EXPECT_EQ(Reg().RecordName(animal), name);
    }
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0);
    ::close(reader);
}

TEST_F(FileCommands, TheOnlyCopyLeft_CutShort_IsKeptAsideWhenANewFileTakesItsName)
{
    const QString path = CreateFile("k.ped");
    const QByteArray cut = ReadFile(path).chopped(10);
    Choose("File", "Close");
    ASSERT_TRUE(QFile::remove(path));
    WriteFile(path + "_1", cut);
    driver.ExpectMessage("what it left is not complete: 'k.ped_1'");
    Choose("File", "1 k.ped");

    NewFile();
    AddAnimal(Reg(), "Bella");
    driver.ExpectFileDialog(path).Expect<QMessageBox>([&](QMessageBox& box) {
        Snapshot(box, "interrupted-save-cut-short-kept");
        EXPECT_EQ(box.text(), CmnFill("An earlier save of '%1' was cut short. What it left is kept under another "
                                      "name: 'k.ped_1', which is not complete, as 'k (interrupted save).ped'.",
                                      path));
        box.accept();
    });
    Choose("File", "Save As...");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{"k (interrupted save).ped", "k.ped"}));
    EXPECT_TRUE(ReadFile(folder.filePath("k (interrupted save).ped")) == cut);
}

TEST_F(FileCommands, AFileThatCannotBeReadLeavesTheOpenOneAsItWas)
{
    const QString path = CreateFile("k.ped");
    const auto document = window->Document();
    const QString bad = folder.filePath("bad.ped");
    const std::pair<QByteArray, QString> cases[] = {{ReadFile(path).chopped(20), "File is corrupted"},
                                                    {"Name,Sire,Dam\n", "Invalid file format"}};
    for (const auto& [bytes, message] : cases) {
        WriteFile(bad, bytes);
        driver.ExpectFileDialog(bad).ExpectMessage(message);
        Choose("File", "Open...");
        EXPECT_EQ(window->Document(), document);
        EXPECT_EQ(window->windowFilePath(), path);
        EXPECT_EQ(window->MostRecentFile(), path);
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FileCommands, AFileThatNeedsMoreMemoryThanIsLeft_EndsItsOpeningWithAMessage_AndTheOpenOneStays)
{
    // 64 names of 8 MiB each, sound but for their size, need 512 MiB; the address space may grow by 300 MB.
    static constexpr int kAnimals = 64;
    static constexpr int kNameMebibytes = 8;
    static constexpr qint64 kGrowth = 300'000'000;
    const QString large = folder.filePath("large.ped");
    NewFile();
    QStringList names;
    for (int animal = 1; animal <= kAnimals; ++animal)
        AddAnimal(Reg(), names.emplace_back(QString("Animal %1").arg(animal, 2, 10, QChar('0'))));
    SaveAs(large);
    WriteDeflatedContent(
        large, WithNamesOfZeros(InflatedContent(ReadFile(large)), names, kNameMebibytes << 20, kNameMebibytes));
    const QString path = CreateFile("k.ped");

    const SLimitedRun run = RunWithinAddressSpace(kGrowth, [&] {
        const auto document = window->Document();
        driver.ExpectFileDialog(large).ExpectMessage("The memory ran out while the file was read, so it was not "
                                                     "opened. Close other programs and open it again.");
        Choose("File", "Open...");
        const bool stayed = window->Document() == document && window->windowFilePath() == path;
        const int bella = AddAnimal(Reg(), "Bella");
        Choose("File", "Save");
        return QByteArray(stayed ? "stayed" : "replaced") + ' ' + Reg().RecordName(bella).toUtf8();
    });
    ASSERT_FALSE(run.ranOutOfMemory) << "the opening ran out of memory";
    ASSERT_FALSE(run.failed) << qPrintable(run.failure);
    EXPECT_EQ(run.output, "stayed Bella");
}

TEST_F(FileCommands, APipeNamedToOpen_IsRefusedAtOnce_AndTheProgramGoesOn)
{
    const QString path = CreateFile("k.ped");
    const auto document = window->Document();
    const QString pipe = folder.filePath("pipe.ped");
    const QString table = folder.filePath("table.csv");
    for (const QString& fifo : {pipe, table})
        ASSERT_EQ(::mkfifo(QFile::encodeName(fifo), 0666), 0);
    const auto refusal = [](const QString& name) {
        return CmnFill("Unable to open file (%1), it is a named pipe, not a file", name);
    };
    const std::pair<const char*, QString> cases[] = {{"Open...", pipe}, {"Import Text/CSV Data...", table}};
    for (const auto& [command, fifo] : cases) {
        CFifoWatchdog watchdog(fifo);
        driver.ExpectFileDialog(fifo).ExpectMessage(refusal(fifo));
        Choose("File", command);
        EXPECT_FALSE(watchdog.Stop()) << command << " waited for somebody to write into the pipe";
        EXPECT_EQ(window->Document(), document) << command;
        EXPECT_EQ(window->windowFilePath(), path) << command;
        EXPECT_EQ(window->MostRecentFile(), path) << command;
    }
    const int bella = AddAnimal(Reg(), "Bella");
    Choose("File", "Save");
    Exit();

    const QString link = folder.filePath("link.ped");
    ASSERT_TRUE(QFile::link(pipe, link));
    {
        CFifoWatchdog watchdog(pipe);
        driver.ExpectMessage(refusal(link));
        Launch({link});
        EXPECT_FALSE(watchdog.Stop()) << "the command line waited for somebody to write into the pipe";
    }
    EXPECT_FALSE(window->IsFileOpen());
    Choose("File", "1 k.ped");
    EXPECT_EQ(Reg().RecordName(bella), "Bella");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::System | QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"k.ped", "link.ped", "pipe.ped", "table.csv"}));
}

TEST_F(FileCommands, ASaveStoppedBetweenItsRenames_IsFoundOnOpening_AndBothVersionsAreKept)
{
    const QString path = CreateFile("k.ped");
    const QByteArray before = ReadFile(path);
    const int bella = AddAnimal(Reg(), "Bella");
    Choose("File", "Save");
    Choose("File", "Close");
    // As the save leaves the two versions when it is stopped there.
    ASSERT_TRUE(QFile::rename(path, path + "_1"));
    WriteFile(path + "_2", before);
    const auto files = [this] { return QDir(folder.path()).entryList(QDir::Files).join(", "); };

    driver.Expect<QMessageBox>([&](QMessageBox& box) {
        Snapshot(box, "interrupted-save");
        EXPECT_EQ(box.text(), CmnFill("A save of '%1' was cut short, and left the file under two other names.\n\n"
                                      "The newer copy, 'k.ped_1', is complete. It is open now, and is 'k.ped' "
                                      "again.\n\nThe older copy, 'k.ped_2', is kept as 'k (older copy).ped'.",
                                      path));
        box.accept();
    });
    Choose("File", "1 k.ped");
    EXPECT_EQ(Reg().RecordName(bella), "Bella");
    EXPECT_EQ(window->windowHandle()->title(), "k.ped");
    EXPECT_EQ(files(), "k (older copy).ped, k.ped");

    const int star = AddAnimal(Reg(), "Star");
    Choose("File", "Save");
    EXPECT_EQ(files(), "k (older copy).ped, k.ped");

    // A save whose older copy could not be removed.
    WriteFile(path + "_2", before);
    AddAnimal(Reg(), "Max");
    driver.Expect<QMessageBox>([&](QMessageBox& box) {
        Snapshot(box, "interrupted-save-kept");
        EXPECT_EQ(box.text(), CmnFill("An earlier save of '%1' was cut short. What it left is kept under another "
                                      "name: 'k.ped_2' as 'k (older copy 2).ped'.",
                                      path));
        box.accept();
    });
    Choose("File", "Save");
    EXPECT_EQ(files(), "k (older copy 2).ped, k (older copy).ped, k.ped");
    EXPECT_FALSE(window->Document()->IsModified());

    OpenFile(folder.filePath("k (older copy).ped"));
    EXPECT_EQ(Reg().RecordIds(), QList<int>{1});
    Choose("File", "2 k.ped");
    EXPECT_EQ(Reg().RecordName(star), "Star");
}

TEST_F(FileCommands, ACopyFoundInAFolderThatCannotBeWritten_IsOpened_AndSavedUnderAnotherName)
{
    const QString path = CreateFile("k.ped");
    Choose("File", "Close");
    ASSERT_TRUE(QFile::rename(path, path + "_1"));
    const QTemporaryDir elsewhere;
    {
        const CUnwritableFolder unwritable(folder.path());
        driver.Expect<QMessageBox>([&](QMessageBox& box) {
            Snapshot(box, "interrupted-save-unwritable-folder");
            EXPECT_EQ(box.text(),
                      CmnFill("A save of '%1' was cut short, and left the file as 'k.ped_1'.\n\nThat copy is "
                              "complete. It is open now.\n\nThe folder '%2' cannot be written, so the copy keeps "
                              "that name. To keep your changes, save the file under another name, in a folder that "
                              "can be written, with Save As.",
                              path, folder.path()));
            box.accept();
        });
        Choose("File", "1 k.ped");
        EXPECT_EQ(Reg().RecordIds().size(), 1);
        AddAnimal(Reg(), "Bella");
        driver.ExpectMessage("Important Note!").ExpectFileDialog(elsewhere.filePath("k.ped"));
        Choose("File", "Save As...");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"k.ped_1"});
    }
    Choose("File", "Close");
    OpenFile(elsewhere.filePath("k.ped"));
    EXPECT_EQ(Reg().RecordIds().size(), 2);
}

TEST_F(FileCommands, AFileThatDoesNotReadBesideACompleteCopy_OffersToOpenTheCopyInItsPlace)
{
    const QString path = CreateFile("k.ped");
    const QByteArray older = ReadFile(path);
    const int bella = AddAnimal(Reg(), "Bella");
    Choose("File", "Save");
    const QByteArray newer = ReadFile(path);
    Choose("File", "Close");
    WriteFile(path, "");
    WriteFile(path + "_1", newer);
    WriteFile(path + "_2", older);
    const auto files = [this] { return QDir(folder.path()).entryList(QDir::Files).join(", "); };
    const QString offer = "Invalid file format - file does not appear to be a Tarvix file\n\nA save of 'k.ped' was "
                          "cut short, and left a complete copy of it as 'k.ped_1'. Do you want to open that copy in "
                          "its place? The next save then replaces 'k.ped', and keeps the copies under names of their "
                          "own.";

    driver.ExpectMessage(offer, QMessageBox::No);
    Choose("File", "1 k.ped");
    EXPECT_FALSE(window->IsFileOpen());
    EXPECT_EQ(files(), "k.ped, k.ped_1, k.ped_2");

    driver.Expect<QMessageBox>([&](QMessageBox& box) {
        Snapshot(box, "damaged-file-beside-a-copy");
        EXPECT_EQ(box.text(), offer);
        ClickButton(box, "Yes");
    });
    Choose("File", "1 k.ped");
    ASSERT_TRUE(window->IsFileOpen());
    EXPECT_EQ(Reg().RecordName(bella), "Bella");
    EXPECT_EQ(window->windowHandle()->title(), "k.ped");
    EXPECT_EQ(files(), "k.ped, k.ped_1, k.ped_2");

    const int star = AddAnimal(Reg(), "Star");
    driver.ExpectMessage("What it left is kept under other names: 'k.ped_1' as 'k (interrupted save).ped' and "
                         "'k.ped_2' as 'k (older copy).ped'.");
    Choose("File", "Save");
    EXPECT_EQ(files(), "k (interrupted save).ped, k (older copy).ped, k.ped");
    EXPECT_TRUE(ReadFile(folder.filePath("k (interrupted save).ped")) == newer);
    Choose("File", "Close");
    Choose("File", "1 k.ped");
    EXPECT_EQ(Reg().RecordName(star), "Star");
}

TEST_F(FileCommands, TheFiveNewestFilesAreListedOnceEach)
{
    for (const char* name : {"a.ped", "b.ped", "c.ped", "d.ped", "e.ped", "f&g.ped"})
        CreateFile(name);
    Choose("File", "4 c.ped");
    EXPECT_TRUE(MenuText("File").endsWith("Settings...|-|1 c.ped|2 f&g.ped|3 e.ped|4 d.ped|5 b.ped|-|Exit"));
}

TEST_F(FileCommands, TheStickyStateIsKeptByBaseNameFromRunToRun)
{
    const QString path = CreateFile("kennel.2018.ped");
    window->DocumentWidget()->StickyState().currentForm = "TRIALMATING";
    QFile::copy(path, folder.filePath("kennel.ped"));
    QFile::copy(path, folder.filePath("other.ped"));
    Exit();

    Launch({folder.filePath("kennel.ped")});
    EXPECT_EQ(window->DocumentWidget()->StickyState().currentForm, "TRIALMATING");
    OpenFile(folder.filePath("other.ped"));
    EXPECT_NE(window->DocumentWidget()->StickyState().currentForm, "TRIALMATING");
}

TEST_F(FileCommands, OneDroppedDataFileIsOpened)
{
    const QString url = "file://" + CreateFile("k.PED");
    Choose("File", "Close");
    EXPECT_FALSE(Drop({url, url}));
    EXPECT_FALSE(Drop({url + ".bak"}));
    EXPECT_FALSE(window->IsFileOpen());
    EXPECT_TRUE(Drop({url}));
    EXPECT_TRUE(window->IsFileOpen());
}

TEST_F(FileCommands, MessagesAreShownCopiedSavedAndClearedWithTheDocument)
{
    EXPECT_EQ(MenuText("View"), "Messages|[Copy Messages]|[Save Messages...]");
    const auto* dock = window->findChild<QDockWidget*>("dw-messages");
    window->AddMessage("one", false);
    window->AddMessages({}, true);
    EXPECT_FALSE(dock->isVisible());
    window->AddMessages({"two", "three"}, true);
    EXPECT_TRUE(dock->isVisible());

    Choose("View", "Copy Messages");
    EXPECT_EQ(QApplication::clipboard()->text(), "one\ntwo\nthree");
    driver.ExpectFileDialog(folder.filePath("log"));
    Choose("View", "Save Messages...");
    EXPECT_EQ(ReadFile(folder.filePath("log.txt")).simplified(), "one two three");
    NewFile();
    EXPECT_TRUE(MenuText("View").endsWith("Messages|[Copy Messages]|[Save Messages...]"));
}

TEST_F(FileSizeLimit, FailsTheSaveWithAMessage_AndTheProgramGoesOn)
{
    const QString path = CreateFile("k.ped");
    const QByteArray before = ReadFile(path);
    const int bella = AddAnimal(Reg(), "Bella");
    QPixmap message;
    {
        const CFileSizeLimit limit(before.size() / 2);
        driver.Expect<QMessageBox>([&](QMessageBox& box) {
            message = box.grab();
            EXPECT_EQ(box.text(), "Write error: File too large");
            box.accept();
        });
        Choose("File", "Save");
    }
    Snapshot(message, "file-size-limit");
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->Document()->IsModified());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList("k.ped"));
    EXPECT_TRUE(ReadFile(path) == before);

    Choose("File", "Save");
    Choose("File", "Close");
    Choose("File", "1 k.ped");
    EXPECT_EQ(Reg().RecordName(bella), "Bella");
}

} // namespace
