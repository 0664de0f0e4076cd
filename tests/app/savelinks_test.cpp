#include "document/file/documentfile.h"
#include "foundation/text/fill.h"
#include "support/animals.h"
#include "support/dyingreplacer.h"
#include "support/files.h"
#include "support/program.h"
#include "support/snapshot.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <atomic>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kAnimals = 200;
constexpr int kPhotoBytes = 2'000;
constexpr int kSavesWhileFlipping = 30;
constexpr int kDepth = 300;

QByteArray Encoded(const QString& path)
{
    return QFile::encodeName(path);
}

QByteArray Fingerprint(const QByteArray& bytes)
{
    return QByteArray::number(bytes.size()) + " bytes, " +
           QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(12);
}

/// What stands at each name of a folder: a file's size and checksum, what a link says, or that it is something else.
QMap<QString, QByteArray> Standing(const QString& folder)
{
    QMap<QString, QByteArray> names;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QByteArray path = Encoded(QDir(folder).filePath(name));
        struct stat status = {};
        EXPECT_EQ(::lstat(path.constData(), &status), 0);
        QByteArray text(PATH_MAX, '\0');
        if (S_ISLNK(status.st_mode))
            names[name] = "-> " + text.left(::readlink(path.constData(), text.data(), text.size()));
        else
            names[name] = S_ISREG(status.st_mode) ? Fingerprint(ReadFile(QFile::decodeName(path))) : "not a file";
    }
    return names;
}

bool IsPlainFile(const QString& path)
{
    struct stat status = {};
    return ::lstat(Encoded(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

/// Another program, which does its deed once as soon as something stands at the name, and notes the file it saw there.
class CWhenItAppears
{
public:
    explicit CWhenItAppears(
        const QString& path, std::function<bool()> deed = [] { return true; })
        : m_thread([this, name = Encoded(path), deed = std::move(deed)] {
              for (struct stat status = {}; !m_stopped;) {
                  if (::lstat(name.constData(), &status) == 0) {
                      m_inode = status.st_ino;
                      m_done = deed();
                      return;
                  }
              }
          })
    {}
    ~CWhenItAppears() { Stop(); }
    CWhenItAppears(const CWhenItAppears&) = delete;
    CWhenItAppears& operator=(const CWhenItAppears&) = delete;

    /// Whether the name appeared and the deed succeeded.
    bool Stop()
    {
        m_stopped = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_done;
    }
    ino_t Inode() const { return m_inode; }

private:
    std::atomic<bool> m_stopped = false;
    std::atomic<bool> m_done = false;
    std::atomic<ino_t> m_inode = 0;
    std::thread m_thread;
};

/// Another program, which turns the name over and over into a link to one file and then to another, each time in one
/// rename, until it is stopped.
class CLinkFlipper
{
public:
    CLinkFlipper(const QString& link, const QStringList& targets)
        : m_thread([this, link = Encoded(link), targets] {
              const QByteArray spare = link + ".flip";
              for (qsizetype turn = 0; !m_stopped; turn = (turn + 1) % targets.size()) {
                  ::unlink(spare.constData());
                  if (::symlink(Encoded(targets[turn]).constData(), spare.constData()) == 0)
                      ::rename(spare.constData(), link.constData());
              }
              ::unlink(spare.constData());
          })
    {}
    ~CLinkFlipper()
    {
        m_stopped = true;
        m_thread.join();
    }
    CLinkFlipper(const CLinkFlipper&) = delete;
    CLinkFlipper& operator=(const CLinkFlipper&) = delete;

private:
    std::atomic<bool> m_stopped = false;
    std::thread m_thread;
};

class SaveThroughLinks : public CProgramTest
{
protected:
    void SetUp() override { Start(); }

    /// A data file that takes a while to save, for its photos do not compress. It is left open.
    void CreateFile(const QString& path)
    {
        NewFile();
        QRandomGenerator random(1);
        for (int count = 0; count < kAnimals; ++count) {
            EditAnimal(Reg(), AddAnimal(Reg(), QString::number(count)), [&](CBioRegRecord& animal) {
                animal.photo.Edit().m_bytes.resize(kPhotoBytes);
                std::ranges::generate(animal.photo.Edit().m_bytes, [&] { return char(random.generate()); });
            });
        }
        SaveAs(path);
    }

    /// The animal is in the file that opens at the name, which stays open.
    void ExpectSaved(const QString& path, int animal, const QString& animalName)
    {
        Choose("File", "Close");
        OpenFile(path);
        ASSERT_TRUE(window->IsFileOpen());
        EXPECT_EQ(Reg().RecordName(animal), animalName);
    }

    static void Link(const QString& target, const QString& link)
    {
        ASSERT_EQ(::symlink(Encoded(target).constData(), Encoded(link).constData()), 0) << qPrintable(link);
    }

    QTemporaryDir elsewhere;
    const QString name = folder.filePath("k.ped");
    const QString linked = QDir(QFileInfo(elsewhere.path()).canonicalFilePath()).filePath("k.ped");
};

} // namespace

TEST_F(SaveThroughLinks, ALinkToAFileThatIsNotThere_IsSavedByTheSafeStepsBesideThatFile_AndStays)
{
    const QString middle = folder.filePath("middle.ped");
    const std::pair<const char*, std::function<void()>> links[] = {
        {"absolute", [&] { Link(linked, name); }},
        {"relative", [&] { Link("../" + QFileInfo(elsewhere.path()).fileName() + "/k.ped", name); }},
        {"to a link",
         [&] {
             Link(linked, middle);
             Link("middle.ped", name);
         }},
    };
    CreateFile(linked);
    for (const auto& [kind, link] : links) {
        ASSERT_NO_FATAL_FAILURE(link());
        Choose("File", "Close");
        OpenFile(name);
        ASSERT_TRUE(QFile::remove(linked));
        const QMap<QString, QByteArray> before = Standing(folder.path());

        const int bella = AddAnimal(Reg(), kind);
        CWhenItAppears besideTheFile(linked + "_1");
        CWhenItAppears besideTheLink(name + "_1");
        Choose("File", "Save");

        EXPECT_TRUE(besideTheFile.Stop()) << kind << ": the new copy was not written beside the file";
        EXPECT_FALSE(besideTheLink.Stop()) << kind << ": the new copy was written beside the link";
        struct stat status = {};
        ASSERT_EQ(::lstat(Encoded(linked).constData(), &status), 0) << kind;
        EXPECT_TRUE(S_ISREG(status.st_mode)) << kind;
        EXPECT_EQ(status.st_ino, besideTheFile.Inode()) << kind << ": the file is a copy, not the file written";
        EXPECT_EQ(Standing(folder.path()), before) << kind;
        EXPECT_EQ(Standing(elsewhere.path()).keys(), QStringList{"k.ped"}) << kind;
        ASSERT_NO_FATAL_FAILURE(ExpectSaved(name, bella, kind));
        for (const QString& link : {name, middle})
            QFile::remove(link);
    }
}

TEST_F(SaveThroughLinks, ASaveThroughALinkStoppedBetweenItsRenames_IsFoundAgainByOpeningTheLink)
{
    CreateFile(linked);
    const QByteArray before = ReadFile(linked);
    ASSERT_NO_FATAL_FAILURE(Link(linked, name));
    Choose("File", "Close");
    OpenFile(name);
    const int bella = AddAnimal(Reg(), "Bella");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        alarm(30);
        (void)CDyingReplacer("k.ped_1>k.ped").Replace(name, [this](QIODevice& device) {
            return WriteDocument(device, *window->Document(), window->DocumentWidget()->GetDocumentSettings());
        });
        _exit(EXIT_FAILURE);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(Standing(elsewhere.path()).keys(), (QStringList{"k.ped_1", "k.ped_2"}));
    const QMap<QString, QByteArray> links = Standing(folder.path());

    driver.ExpectMessage("has changed", QMessageBox::No);
    Choose("File", "Close");
    // The file dialog takes no name of a file that is not there; the list of recent files does.
    driver.ExpectMessage(
        CmnFill("A save of '%1' was cut short, and left the file under two other names.\n\nThe newer copy, 'k.ped_1', "
                "is complete. It is open now, and is 'k.ped' again.\n\nThe older copy, 'k.ped_2', is kept as "
                "'k (older copy).ped'.",
                linked));
    Choose("File", "1 k.ped");
    ASSERT_TRUE(window->IsFileOpen());
    EXPECT_EQ(Reg().RecordName(bella), "Bella");
    EXPECT_EQ(window->windowFilePath(), name);
    EXPECT_EQ(Standing(folder.path()), links);
    EXPECT_EQ(Standing(elsewhere.path()).keys(), (QStringList{"k (older copy).ped", "k.ped"}));
    EXPECT_EQ(Standing(elsewhere.path())["k (older copy).ped"], Fingerprint(before));

    const int star = AddAnimal(Reg(), "Star");
    Choose("File", "Save");
    EXPECT_EQ(Standing(folder.path()), links);
    ASSERT_NO_FATAL_FAILURE(ExpectSaved(name, star, "Star"));
}

TEST_F(SaveThroughLinks, ALinkPutInPlaceOfTheNewCopy_NeverBecomesTheFile)
{
    CreateFile(name);
    WriteFile(elsewhere.filePath("victim.ped"), "precious");
    const QMap<QString, QByteArray> outside = Standing(elsewhere.path());
    const int bella = AddAnimal(Reg(), "Bella");
    CWhenItAppears swapper(name + "_1", [&] {
        return ::rename(Encoded(name + "_1").constData(), Encoded(folder.filePath("taken.ped")).constData()) == 0 &&
               ::symlink(Encoded(elsewhere.filePath("victim.ped")).constData(), Encoded(name + "_1").constData()) == 0;
    });
    driver.Expect<QMessageBox>([&](QMessageBox& box) {
        Snapshot(box, "save-copy-changed-by-another-program");
        EXPECT_EQ(box.text(), CmnFill("Another program changed '%1_1' while the file was being saved, so '%1' is not "
                                      "replaced.",
                                      name));
        box.accept();
    });
    Choose("File", "Save");
    ASSERT_TRUE(swapper.Stop()) << "the new copy was not swapped before the save renamed it";
    EXPECT_TRUE(IsPlainFile(name));
    EXPECT_TRUE(window->Document()->IsModified());

    Choose("File", "Save");
    EXPECT_TRUE(IsPlainFile(name));
    EXPECT_EQ(Standing(elsewhere.path()), outside);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              (QStringList{"k.ped", "taken.ped"}));
    ASSERT_NO_FATAL_FAILURE(ExpectSaved(name, bella, "Bella"));
}

TEST_F(SaveThroughLinks, ADanglingLinkPutAtTheNameOfTheOlderCopy_CreatesNoFileWhereItPoints)
{
    CreateFile(name);
    const QMap<QString, QByteArray> outside = Standing(elsewhere.path());
    const int bella = AddAnimal(Reg(), "Bella");
    CWhenItAppears linker(name + "_1", [&] {
        return ::symlink(Encoded(elsewhere.filePath("nowhere.ped")).constData(), Encoded(name + "_2").constData()) == 0;
    });
    driver.ExpectMessage(CmnFill("Failed to rename file '%1' as '%1_2'", name));
    Choose("File", "Save");
    ASSERT_TRUE(linker.Stop()) << "the link was not made before the save's first rename";
    EXPECT_EQ(Standing(elsewhere.path()), outside);

    Choose("File", "Save");
    EXPECT_EQ(Standing(elsewhere.path()), outside);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"k.ped"});
    ASSERT_NO_FATAL_FAILURE(ExpectSaved(name, bella, "Bella"));
}

// Where the link's target could not be resolved, a save once worked on "_1" and "_2" in the working folder. The
// folder lies deep, so that resolving the link takes long enough for the other program to change it meanwhile.
TEST_F(SaveThroughLinks, ANameThatAnotherProgramKeepsTurningIntoOtherLinks_IsSavedInItsOwnFolderAlone)
{
    const QString deep = folder.filePath(QStringList(kDepth, "d").join('/'));
    ASSERT_TRUE(QDir().mkpath(deep));
    const QString link = deep + "/k.ped";
    CreateFile(deep + "/real.ped");
    ASSERT_NO_FATAL_FAILURE(Link("real.ped", link));
    Choose("File", "Close");
    OpenFile(link);
    const QTemporaryDir working;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    for (const char* copy : {"_1", "_2", "k.ped_1", "k.ped_2"})
        WriteFile(working.filePath(copy), "somebody's work");
    const QMap<QString, QByteArray> outside = Standing(working.path());
    int last = 0;
    {
        const CLinkFlipper flipper(link, {"real.ped", "missing.ped"});
        for (int save = 0; save < kSavesWhileFlipping; ++save) {
            last = AddAnimal(Reg(), QString::number(save));
            Choose("File", "Save");
        }
    }
    QDir::setCurrent(before);
    EXPECT_EQ(Standing(working.path()), outside);
    for (const QString& file : QDir(deep).entryList(QDir::AllEntries | QDir::System))
        EXPECT_FALSE(file.endsWith("_1") || file.endsWith("_2") || file.contains("copy)")) << qPrintable(file);

    QFile::remove(link);
    ASSERT_NO_FATAL_FAILURE(Link("real.ped", link));
    Choose("File", "Save");
    ASSERT_NO_FATAL_FAILURE(ExpectSaved(link, last, QString::number(kSavesWhileFlipping - 1)));
}

TEST_F(SaveThroughLinks, TheLongestName_IsSavedAndSavedAgain)
{
    // 255 bytes, as most file systems allow, and no room for "_1".
    const QString longest = folder.filePath(QString(125, QChar(0xe9)) + "x.ped");
    CreateFile(longest);
    const int bella = AddAnimal(Reg(), "Bella");
    Choose("File", "Save");
    EXPECT_FALSE(window->Document()->IsModified());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QFileInfo(longest).fileName()});
    ASSERT_NO_FATAL_FAILURE(ExpectSaved(longest, bella, "Bella"));
}

TEST_F(SaveThroughLinks, ALinkThatBecameAFolderOrAPipe_IsRefusedWithAMessage_AndNoFileBesideItIsTouched)
{
    const QString herd = folder.filePath("herd");
    const QString pipe = folder.filePath("pipe");
    const QString kennel = folder.filePath("dir/kennel.ped");
    ASSERT_TRUE(QDir(folder.path()).mkpath("herd") && QDir(folder.path()).mkpath("dir"));
    ASSERT_EQ(::mkfifo(Encoded(pipe).constData(), 0666), 0);
    CreateFile(kennel);
    // The breeder's own complete data files stand where a save to those names leaves its copies.
    for (const QString& copy : {herd + "_1", herd + "_2", pipe + "_1"})
        WriteFile(copy, ReadFile(kennel));
    const int bella = AddAnimal(Reg(), "Bella");

    const std::pair<QString, QString> targets[] = {{"../herd", "a folder"}, {"../pipe", "a named pipe"}};
    for (const auto& [target, kind] : targets) {
        QFile::remove(kennel);
        ASSERT_NO_FATAL_FAILURE(Link(target, kennel));
        const QMap<QString, QByteArray> before = Standing(folder.path());
        driver.ExpectMessage(CmnFill("The link '%1' names '%2', which cannot be saved: it is %3, not a file", kennel,
                                     target == "../herd" ? herd : pipe, kind));
        Choose("File", "Save");
        EXPECT_TRUE(window->Document()->IsModified());
        EXPECT_EQ(Standing(folder.path()), before);
        EXPECT_TRUE(Standing(herd).isEmpty());
    }
    QFile::remove(kennel);
    Choose("File", "Save");
    ASSERT_NO_FATAL_FAILURE(ExpectSaved(kennel, bella, "Bella"));
}
