#include "document/file/safereplace.h"

#include "foundation/text/fill.h"
#include "support/files.h"
#include "support/printers.h"

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// Records the steps that it is asked for, and fails those named.
class CFailingReplacer : public CSafeFileReplacer
{
public:
    using CSafeFileReplacer::CSafeFileReplacer;

    QStringList failing;
    QStringList steps;
    /// What another program does just before a step.
    std::function<void(const QString& step)> meanwhile;

protected:
    bool Sync(QFile& file) override { return Allows("sync") && CSafeFileReplacer::Sync(file); }
    bool Rename(const QString& from, const QString& to) override
    {
        return Allows(Name(from) + ">" + Name(to)) && CSafeFileReplacer::Rename(from, to);
    }
    bool Remove(const QString& path) override
    {
        return Allows("remove " + Name(path)) && CSafeFileReplacer::Remove(path);
    }

private:
    static QString Name(const QString& path) { return QFileInfo(path).fileName(); }
    bool Allows(const QString& step)
    {
        steps << step;
        if (meanwhile)
            meanwhile(step);
        return !failing.contains(step);
    }
};

class SafeReplace : public testing::Test
{
protected:
    void SetUp() override { WriteFile(m_path, "old"); }

    /// The error and the warning, without the folder.
    QString Save(const QString& writeError = {})
    {
        const SSaveResult result = m_replacer.Replace(m_path, [&](QIODevice& device) {
            device.write("new");
            return writeError;
        });
        return WithoutFolder(result.error + "|" + result.warning);
    }

    QString WithoutFolder(QString text) const { return text.remove(m_folder.path() + "/"); }

    /// Puts the copy back as an open does, once it has read the copy, and after what another program does meanwhile.
    QString PutBack(const QString& copy, const std::function<void()>& meanwhile = {})
    {
        QFile file(copy);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(copy);
        file.readAll();
        const std::optional<SFileId> read = IdOfOpenFile(file);
        file.close();
        if (meanwhile)
            meanwhile();
        return WithoutFolder(m_replacer.PutBack(m_path, copy, read));
    }

    void WriteFiles(const QList<std::pair<QString, QByteArray>>& files) const
    {
        for (const auto& [name, bytes] : files)
            WriteFile(m_folder.filePath(name), bytes);
    }

    QString Contents() const
    {
        QStringList files;
        for (const QString& name : QDir(m_folder.path()).entryList(QDir::Files))
            files << name + "=" + ReadFile(m_folder.filePath(name));
        return files.join(' ');
    }

    static mode_t Mode(const QString& path)
    {
        struct stat status = {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        return status.st_mode & 07777;
    }

    QTemporaryDir m_folder;
    QString m_path = m_folder.filePath("k");
    /// Where a write was cut short, the file holds "cut".
    CFailingReplacer m_replacer{[](const QString& path) { return ReadFile(path) != "cut"; }};
};

} // namespace

TEST_F(SafeReplace, SyncsBeforeTheFirstRenameAndKeepsTheModeExactly)
{
    for (const mode_t mode : {0600, 0200, 0664, 02640, 0777}) {
        ASSERT_EQ(::chmod(QFile::encodeName(m_path).constData(), mode), 0);
        m_replacer.steps.clear();
        EXPECT_EQ(Save(), "|");
        EXPECT_EQ(m_replacer.steps.join(", "), "sync, k>k_2, k_1>k, remove k_2");
        EXPECT_EQ(Contents(), "k=new");
        EXPECT_EQ(Mode(m_path), mode) << std::oct << mode;
    }
}

TEST_F(SafeReplace, FileThatItsOwnerMayNotWrite_IsNotReplaced)
{
    // The administrator may write any file, but keeps to its mode too.
    for (const mode_t mode : {0444, 0466, 0}) {
        ASSERT_EQ(::chmod(QFile::encodeName(m_path).constData(), mode), 0);
        m_replacer.steps.clear();
        EXPECT_EQ(Save(), "The file 'k' is read-only, and so is not replaced.|") << std::oct << mode;
        EXPECT_EQ(m_replacer.steps, QStringList());
        EXPECT_EQ(Contents(), "k=old");
        EXPECT_EQ(Mode(m_path), mode);
    }
}

TEST_F(SafeReplace, FailureAtEachStepLeavesACompleteFile)
{
    const std::tuple<QStringList, QString, QString> cases[] = {
        {{"sync"}, "Error writing k_1|", "k=old"},
        {{"k>k_2"}, "Failed to rename file 'k' as 'k_2'|", "k=old"},
        {{"k_1>k"}, "Failed to rename file 'k_1' as 'k'|", "k=old"},
        {{"remove k_2"}, "|Failed to delete file 'k_2'", "k=new k_2=old"},
        {{"k_1>k", "k_2>k"},
         "Failed to rename file 'k_1' as 'k'\n\nYour changes are in 'k_1', and the file as it was before is in 'k_2'.|",
         "k_1=new k_2=old"},
    };
    for (const auto& [failing, message, contents] : cases) {
        WriteFile(m_path, "old");
        m_replacer.failing = failing;
        EXPECT_EQ(Save().left(message.size()), message);
        EXPECT_EQ(Contents(), contents) << message;
        QFile::remove(m_path + "_2");
    }
}

TEST_F(SafeReplace, RefusedContentOrAnObstacleKeepsTheOldFile)
{
    EXPECT_EQ(Save("No good"), "No good|");
    EXPECT_EQ(Contents(), "k=old");

    QDir().mkdir(m_path + "_2");
    EXPECT_EQ(Save(), "Failed to rename file 'k' as 'k_2'|");
    EXPECT_EQ(Contents(), "k=old");

    QDir().mkdir(m_path + "_1");
    EXPECT_TRUE(Save().startsWith("Cannot open file for writing (k_1), "));
    EXPECT_EQ(Contents(), "k=old");
}

TEST_F(SafeReplace, ALinkPutInPlaceOfTheNewCopyJustBeforeItsRename_NeverStaysTheFile)
{
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath("victim");
    WriteFile(victim, "precious");
    m_replacer.meanwhile = [&](const QString& step) {
        if (step != "k_1>k")
            return;
        ASSERT_TRUE(QFile::rename(m_path + "_1", m_folder.filePath("taken")));
        ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(m_path + "_1").constData()), 0);
    };
    EXPECT_EQ(Save(), "Another program changed 'k_1' while the file was being saved, so 'k' is not replaced.|");
    EXPECT_FALSE(QFileInfo(m_path).isSymLink());
    EXPECT_EQ(ReadFile(m_path), "old");
    EXPECT_TRUE(QFileInfo(m_path + "_1").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(m_path + "_2"));
    EXPECT_EQ(ReadFile(victim), "precious");
}

TEST_F(SafeReplace, WhatAnInterruptedSaveLeft_IsKeptUnderNamesOfItsOwn_ButANewCopyCutShortIsReplaced)
{
    const QString kept = "An earlier save of 'k' was cut short. What it left is kept under ";
    const std::tuple<QList<std::pair<QString, QByteArray>>, QStringList, QString, QString> cases[] = {
        {{{"k_2", "older"}}, {}, "|" + kept + "another name: 'k_2' as 'k (older copy)'.", "k=new k (older copy)=older"},
        {{{"k_1", "newer"}, {"k_2", "older"}},
         {},
         "|" + kept + "other names: 'k_1' as 'k (interrupted save)' and 'k_2' as 'k (older copy)'.",
         "k=new k (interrupted save)=newer k (older copy)=older"},
        {{{"k_1", "cut"}}, {}, "|", "k=new"},
        {{{"k_2", "older"}, {"k (older copy)", "oldest"}},
         {},
         "|" + kept + "another name: 'k_2' as 'k (older copy 2)'.",
         "k=new k (older copy 2)=older k (older copy)=oldest"},
        {{{"k_1", "newer"}, {"k_2", "older"}},
         {"k_2>k (older copy)"},
         "Failed to rename file 'k_2' as 'k (older copy)'\n\n" + kept +
             "another name: 'k_1' as 'k (interrupted save)'.|",
         "k=old k (interrupted save)=newer k_2=older"},
    };
    for (const auto& [leftovers, failing, message, contents] : cases) {
        for (const QString& name : QDir(m_folder.path()).entryList(QDir::Files))
            QFile::remove(m_folder.filePath(name));
        WriteFiles({{"k", "old"}});
        WriteFiles(leftovers);
        m_replacer.failing = failing;
        EXPECT_EQ(Save(), message);
        EXPECT_EQ(Contents(), contents) << message;
    }
}

TEST_F(SafeReplace, InterruptedCopy_IsTheNewestComplete_AndIsPutBackUnderItsName)
{
    QFile::remove(m_path);
    const QString found = "A save of 'k' was cut short, and left the file under two other names.\n\n";
    const QString opened = "The newer copy, 'k_1', is complete. It is open now";
    const std::tuple<QStringList, QString, QString> cases[] = {
        {{},
         found + opened + ", and is 'k' again.\n\nThe older copy, 'k_2', is kept as 'k (older copy)'.",
         "k=new k (older copy)=older"},
        {{"k_2>k (older copy)"},
         found + opened +
             ", and is 'k' again.\n\nThe older copy, 'k_2', stays as it is: Failed to rename file 'k_2' as "
             "'k (older copy)'",
         "k=new k_2=older"},
        {{"k_1>k"},
         found + opened +
             ".\n\nThe older copy, 'k_2', stays as it is.\n\nFailed to rename file 'k_1' as 'k'\n\nSaving the "
             "file gives it its own name again.",
         "k_1=new k_2=older"},
    };
    for (const auto& [failing, message, contents] : cases) {
        for (const QString& name : QDir(m_folder.path()).entryList(QDir::Files))
            QFile::remove(m_folder.filePath(name));
        WriteFiles({{"k_1", "new"}, {"k_2", "older"}});
        const SInterruptedCopy copy = m_replacer.FindInterruptedCopy(m_path);
        EXPECT_EQ(copy.path, m_path + "_1");
        m_replacer.failing = failing;
        EXPECT_EQ(PutBack(copy.path), message);
        EXPECT_EQ(Contents(), contents);
        EXPECT_EQ(m_replacer.FindInterruptedCopy(m_path).path, contents.startsWith("k=") ? "" : copy.path);
    }
}

TEST_F(SafeReplace, ALinkPutInPlaceOfTheCopyJustBeforeItIsPutBack_NeverStaysTheFile)
{
    QFile::remove(m_path);
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath("victim");
    WriteFile(victim, "precious");
    WriteFiles({{"k_1", "new"}});
    const SInterruptedCopy copy = m_replacer.FindInterruptedCopy(m_path);
    ASSERT_EQ(copy.path, m_path + "_1");
    m_replacer.meanwhile = [&](const QString& step) {
        if (step != "k_1>k")
            return;
        ASSERT_TRUE(QFile::rename(m_path + "_1", m_folder.filePath("taken")));
        ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(m_path + "_1").constData()), 0);
    };
    EXPECT_EQ(PutBack(copy.path),
              "A save of 'k' was cut short, and left the file as 'k_1'.\n\nThat copy is complete. It is open now.\n\n"
              "'k_1' was changed by another program after it was read, so it does not become 'k' again.\n\nSaving "
              "the file gives it its own name again.");
    EXPECT_FALSE(QFileInfo(m_path).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(m_path));
    EXPECT_TRUE(QFileInfo(m_path + "_1").isSymLink());
    EXPECT_EQ(ReadFile(victim), "precious");
}

TEST_F(SafeReplace, AFileThatTakesTheCopysNameAfterItWasRead_IsNotPutBack)
{
    QFile::remove(m_path);
    WriteFiles({{"k_1", "new"}, {"k_2", "older"}});
    const SInterruptedCopy copy = m_replacer.FindInterruptedCopy(m_path);
    ASSERT_EQ(copy.path, m_path + "_1");
    const QString message = PutBack(copy.path, [&] {
        ASSERT_TRUE(QFile::rename(copy.path, m_folder.filePath("taken")));
        WriteFile(copy.path, "theirs");
    });
    EXPECT_EQ(message, "A save of 'k' was cut short, and left the file under two other names.\n\nThe newer copy, "
                       "'k_1', is complete. It is open now.\n\nThe older copy, 'k_2', stays as it is.\n\n'k_1' was "
                       "changed by another program after it was read, so it does not become 'k' again.\n\nSaving the "
                       "file gives it its own name again.");
    EXPECT_EQ(Contents(), "k_1=theirs k_2=older taken=new");
}

TEST_F(SafeReplace, SymbolicLinkStaysAndItsFileIsReplaced)
{
    QFile::link(m_path, m_folder.filePath("link"));
    m_path = m_folder.filePath("link");
    EXPECT_EQ(Save(), "|");
    EXPECT_EQ(Contents(), "k=new link=new");
}

TEST_F(SafeReplace, ALinkThatLeadsToNoFile_IsRefusedWithAMessage_AndNothingIsWritten)
{
    const QString link = m_folder.filePath("link");
    const std::pair<QString, QString> cases[] = {
        {"loop", "The link 'link' cannot be followed to a file: Too many levels of symbolic links|"},
        {"none/k", "The link 'link' names 'none/k', which cannot be saved: No such file or directory|"},
        {"k/", "The link 'link' names 'k/', which cannot be saved: Is a directory|"},
    };
    QFile::link("link", m_folder.filePath("loop"));
    for (const auto& [target, message] : cases) {
        QFile::remove(link);
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
        m_path = link;
        m_replacer.steps.clear();
        EXPECT_EQ(Save(), message);
        EXPECT_EQ(m_replacer.steps, QStringList());
        EXPECT_EQ(Contents(), "k=old");
    }
}

TEST_F(SafeReplace, ANameThatLeadsToAFolderAPipeOrADevice_IsRefusedBeforeAnythingIsWrittenOrRemoved)
{
    // Copies of the user's own stand where a save to those names would leave its copies.
    WriteFiles({{"herd_1", "mine 1"}, {"herd_2", "mine 2"}, {"pipe_1", "mine 3"}, {"pipe_2", "mine 4"}});
    QDir(m_folder.path()).mkpath("herd");
    QDir(m_folder.path()).mkpath("dir");
    ASSERT_EQ(::mkfifo(QFile::encodeName(m_folder.filePath("pipe")).constData(), 0666), 0);
    const std::pair<QString, QString> links[] = {{"../herd", "dir/kennel.ped"},
                                                 {"pipe", "fifo.ped"},
                                                 {"dir/../herd", "chained.ped"},
                                                 {"chained.ped", "second.ped"},
                                                 {"/dev/null", "null.ped"}};
    for (const auto& [target, link] : links)
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(m_folder.filePath(link))), 0);
    const auto listing = [&] {
        QStringList files;
        for (const QString& name :
             QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            files << (QFileInfo(m_folder.filePath(name)).isFile() ? name + "=" + ReadFile(m_folder.filePath(name))
                                                                  : name);
        return files.join(' ');
    };
    const QString before = listing();

    const std::pair<QString, QString> cases[] = {
        {"dir/kennel.ped", "The link 'dir/kennel.ped' names 'herd', which cannot be saved: it is a folder, not a file"},
        {"chained.ped", "The link 'chained.ped' names 'herd', which cannot be saved: it is a folder, not a file"},
        {"second.ped", "The link 'second.ped' names 'herd', which cannot be saved: it is a folder, not a file"},
        {"fifo.ped", "The link 'fifo.ped' names 'pipe', which cannot be saved: it is a named pipe, not a file"},
        {"null.ped", "The link 'null.ped' names '/dev/null', which cannot be saved: it is a device, not a file"},
        {"pipe", "'pipe' cannot be saved: it is a named pipe, not a file"},
        {"herd", "'herd' cannot be saved: it is a folder, not a file"},
    };
    for (const auto& [name, message] : cases) {
        m_path = m_folder.filePath(name);
        m_replacer.steps.clear();
        EXPECT_EQ(Save(), message + "|");
        EXPECT_EQ(m_replacer.steps, QStringList()) << qPrintable(name);
        EXPECT_EQ(listing(), before) << qPrintable(name);
    }
}

TEST_F(SafeReplace, ANameThatBecomesAFolderOrAPipeDuringTheSave_IsRefused_AndTheCopiesBesideItAreWhereTheyWere)
{
    const auto listing = [&] {
        QStringList entries;
        for (const QFileInfo& entry :
             QDir(m_folder.path()).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
            entries << (entry.isFile() && !entry.isSymLink() ? entry.fileName() + "=" + ReadFile(entry.filePath())
                                                             : entry.fileName());
        return entries.join(' ');
    };
    const QByteArray k = QFile::encodeName(m_path);
    const QString folder = "'k' cannot be saved: it is a folder, not a file";
    const QString unchanged = "dir k k_1=newer k_2=older link moved=old";
    const std::tuple<QString, std::function<void()>, QString, QString> cases[] = {
        {"k", [&] { ASSERT_TRUE(QDir().mkdir(m_path)); }, folder, unchanged},
        {"k", [&] { ASSERT_EQ(::mkfifo(k.constData(), 0666), 0); },
         "'k' cannot be saved: it is a named pipe, not a file", unchanged},
        {"link", [&] { ASSERT_EQ(::symlink("dir", k.constData()), 0); },
         "The link 'link' names 'k', which cannot be saved: it is a folder, not a file", unchanged},
        // A copy whose name has been taken meanwhile stays aside, and the message says where.
        {"k",
         [&] {
             ASSERT_TRUE(QDir().mkdir(m_path));
             WriteFile(m_path + "_2", "theirs");
         },
         folder + "\n\nAn earlier save of 'k' was cut short. What it left is kept under another name: 'k_2' as "
                  "'k (older copy)'.",
         "dir k k (older copy)=older k_1=newer k_2=theirs link moved=old"},
    };
    for (const auto& [name, replaceTheFile, message, after] : cases) {
        QDir(m_folder.path()).removeRecursively();
        QDir().mkpath(m_folder.filePath("dir"));
        WriteFiles({{"k", "old"}, {"k_1", "newer"}, {"k_2", "older"}});
        QFile::link("k", m_folder.filePath("link"));
        m_path = m_folder.filePath(name);
        // Another program takes the file away while the new copy is written, and puts something else in its place.
        m_replacer.meanwhile = [&](const QString& step) {
            if (step != "sync")
                return;
            ASSERT_TRUE(QFile::rename(m_folder.filePath("k"), m_folder.filePath("moved")));
            replaceTheFile();
        };
        EXPECT_EQ(Save(), message + "|");
        EXPECT_EQ(listing(), after) << qPrintable(message);
        m_path = m_folder.filePath("k");
    }
}

TEST_F(SafeReplace, ANameLongerThanTheFolderTakes_IsRefusedBeforeAnythingIsWritten)
{
    const qsizetype longest = ::pathconf(QFile::encodeName(m_folder.path()).constData(), _PC_NAME_MAX);
    const QString link = m_folder.filePath("link");
    const QString dog = QString::fromUcs4(U"\U0001F415");
    // A name without spaces does not wrap in a message: its start and its end are shown, by whole characters.
    const std::tuple<QString, qsizetype, QString> names[] = {
        {QString(longest - 3, 'k') + ".ped", longest + 1, QString(36, 'k') + QChar(0x2026) + QString(16, 'k') + ".ped"},
        {QString(longest - 2, 'k') + ".ped", longest + 2, QString(36, 'k') + QChar(0x2026) + QString(16, 'k') + ".ped"},
        {dog.repeated(64) + ".ped", 260, dog.repeated(36) + QChar(0x2026) + dog.repeated(16) + ".ped"},
    };
    for (const auto& [name, size, shown] : names) {
        ASSERT_EQ(::symlink(QFile::encodeName(name).constData(), QFile::encodeName(link).constData()), 0);
        const QString message =
            CmnFill("The name '%1' is too long for the folder '%2': it has %3 bytes, and the folder "
                    "takes names of at most %4 bytes.",
                    shown, m_folder.path(), size, longest);
        for (const QString& path : {m_folder.filePath(name), link}) {
            m_path = path;
            m_replacer.steps.clear();
            EXPECT_EQ(Save(), WithoutFolder(message) + "|");
            EXPECT_EQ(m_replacer.steps, QStringList());
            EXPECT_EQ(Contents(), "k=old") << qPrintable(path);
        }
        QFile::remove(link);
    }
}

TEST_F(SafeReplace, AnythingPutInPlaceOfACopyMeanwhile_IsNeitherKeptAsTheCopyNorRemoved)
{
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath("victim");
    WriteFile(victim, "precious");
    const auto swapAt = [&](const QString& copy, const QString& aside) {
        m_replacer.meanwhile = [=, this](const QString& step) {
            if (step != "k_" + copy + ">k (" + aside + ")")
                return;
            ASSERT_TRUE(QFile::rename(m_path + "_" + copy, m_folder.filePath("taken")));
            ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(m_path + "_" + copy)), 0);
        };
    };
    const auto expectTheLinkStays = [&](const QString& copy, const QString& aside, const QByteArray& taken) {
        EXPECT_TRUE(QFileInfo(m_path + "_" + copy).isSymLink());
        EXPECT_FALSE(QFileInfo(m_folder.filePath("k (" + aside + ")")).exists());
        EXPECT_FALSE(QFileInfo(m_folder.filePath("k (" + aside + ")")).isSymLink());
        EXPECT_TRUE(ReadFile(m_folder.filePath("taken")) == taken);
        EXPECT_EQ(ReadFile(victim), "precious");
    };
    const auto startWith = [&](const QList<std::pair<QString, QByteArray>>& files) {
        QDir(m_folder.path()).removeRecursively();
        QDir().mkpath(m_folder.path());
        WriteFiles(files);
    };

    // By a save, the copies that an earlier one left.
    const std::pair<QString, QString> copies[] = {{"1", "interrupted save"}, {"2", "older copy"}};
    for (const auto& [copy, aside] : copies) {
        startWith({{"k", "old"}, {"k_1", "newer"}, {"k_2", "older"}});
        swapAt(copy, aside);
        const QString found = Save();
        EXPECT_TRUE(found.startsWith(CmnFill("'k_%1' was changed by another program meanwhile, so it is not kept as "
                                             "'k (%2)'.",
                                             copy, aside)))
            << qPrintable(found);
        EXPECT_EQ(ReadFile(m_path), "old");
        expectTheLinkStays(copy, aside, copy == "1" ? "newer" : "older");
    }

    // A copy cut short is removed only while it is the file that was read.
    startWith({{"k", "old"}, {"k_1", "cut"}});
    m_replacer.meanwhile = {};
    CFailingReplacer swapping([&](const QString& path) {
        const bool complete = ReadFile(path) != "cut";
        if (!complete && QFile::rename(path, m_folder.filePath("taken")))
            WriteFile(path, "theirs");
        return complete;
    });
    const SSaveResult stopped = swapping.Replace(m_path, [](QIODevice& device) {
        device.write("new");
        return QString();
    });
    EXPECT_TRUE(stopped.error.startsWith("Cannot open file for writing")) << qPrintable(stopped.error);
    EXPECT_EQ(Contents(), "k=old k_1=theirs taken=cut");

    // By an open that puts the newer copy back, the older one.
    startWith({{"k_1", "new"}, {"k_2", "older"}});
    swapAt("2", "older copy");
    const QString putBack = PutBack(m_path + "_1");
    EXPECT_TRUE(putBack.contains("The older copy, 'k_2', stays as it is: 'k_2' was changed by another program "
                                 "meanwhile, so it is not kept as 'k (older copy)'."))
        << qPrintable(putBack);
    EXPECT_EQ(ReadFile(m_path), "new");
    expectTheLinkStays("2", "older copy", "older");
}
