#include "breeding/animalreg.h"
#include "document/file/documentfile.h"
#include "foundation/text/fill.h"
#include "support/dyingreplacer.h"
#include "support/files.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kKills = 100;
constexpr int kAnimals = 300;
constexpr int kPatienceSeconds = 30;
constexpr int kLongestWaitMicroseconds = 60'000;

/// Two versions of a document, which a child process saves in turn under one name until it is killed.
class KilledSave : public testing::Test
{
protected:
    void SetUp() override
    {
        QElapsedTimer timer;
        for (CDocument& document : documents) {
            AddAnimals(*document.Reg());
            timer.start();
            ASSERT_EQ(SaveDocumentFile(path, document, settings).error, "");
            saveMicroseconds = int(timer.nsecsElapsed() / 1000);
            versions += ReadFile(path);
            ASSERT_EQ(OpenDocumentFile(path).error, "");
        }
    }

    /// With photos that do not compress, so that the file takes several writes.
    void AddAnimals(CBioReg& reg)
    {
        for (int count = 0; count < kAnimals; ++count) {
            const auto animal = std::make_shared<CBioRegRecord>();
            animal->photo.Edit().m_bytes.resize(500);
            std::ranges::generate(animal->photo.Edit().m_bytes, [&] { return char(random.generate()); });
            reg.AddRecord(animal, false);
        }
    }

    /// Does the work in a child process, which must end by SIGKILL: from `killer`, or from itself.
    void InKilledChild(const std::function<void()>& work, const std::function<void(pid_t)>& killer = {})
    {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(kPatienceSeconds);
            work();
            _exit(EXIT_FAILURE);
        }
        if (killer)
            killer(child);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    void SaveUntilKilled()
    {
        const auto keepSaving = [this] {
            for (int turn = 0; SaveDocumentFile(path, documents[turn], settings).error.isEmpty();)
                turn = 1 - turn;
        };
        InKilledChild(keepSaving, [this](pid_t child) {
            for (const QDeadlineTimer deadline(kPatienceSeconds * 1000);
                 !QFile::exists(path + "_1") && !deadline.hasExpired();)
                usleep(100);
            usleep(random.bounded(std::min(2 * saveMicroseconds, kLongestWaitMicroseconds)));
            kill(child, SIGKILL);
        });
    }

    /// -1 for a file that is not complete.
    qsizetype VersionIn(const QString& file) const { return versions.indexOf(ReadFile(file)); }

    /// Each file of the folder, with the version in it.
    QString Contents() const
    {
        QStringList files;
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files, QDir::Name))
            files << name + "=" + QString::number(VersionIn(folder.filePath(name)));
        return files.join(' ');
    }

    /// -1 for a document that is neither version.
    qsizetype VersionOf(CDocument& document) const
    {
        const CBioRegRecord* first = document.Reg()->FindRecord(1);
        for (qsizetype version = 0; first && version < 2; ++version) {
            if (documents[version].Reg()->FindRecord(1)->photo->m_bytes == first->photo->m_bytes)
                return version;
        }
        return -1;
    }

    /// Replaces version 0 at the path with version 1.
    void KillReplacementAt(const QString& step, const QString& at = {})
    {
        KillReplacementWhen([&](const QString& next) { return next == step; }, at);
    }
    void KillReplacementWhen(const std::function<bool(const QString& step)>& isLast, QString at)
    {
        at = at.isEmpty() ? path : at;
        WriteFile(at, versions[0]);
        InKilledChild([&] {
            (void)CDyingReplacer(isLast).Replace(
                at, [this](QIODevice& device) { return WriteDocument(device, documents[1], settings); });
        });
    }

    QTemporaryDir folder;
    const QString path = folder.filePath("kennel.ped");
    QRandomGenerator random{1};
    CDocument documents[2] = {CDocument(), CDocument()};
    CDocumentSettings settings;
    QByteArrayList versions;
    int saveMicroseconds = 0;
};

TEST_F(KilledSave, AlwaysLeavesACompleteFile)
{
    int interrupted = 0;
    for (int count = 0; count < kKills; ++count) {
        ASSERT_NO_FATAL_FAILURE(SaveUntilKilled());
        if (QFile::exists(path))
            ASSERT_NE(VersionIn(path), -1);
        else
            ASSERT_EQ((QSet{VersionIn(path + "_1"), VersionIn(path + "_2")}), (QSet<qsizetype>{0, 1}));

        interrupted += QFile::remove(path + "_1");
        QFile::remove(path + "_2");
        WriteFile(path, versions.last());
    }
    EXPECT_GT(interrupted, 0);
}

// Random kills almost never fall between the two renames, which take microseconds of a save.
TEST_F(KilledSave, DeathBetweenTheStepsOfTheReplacementLeavesBothVersions)
{
    const std::pair<QString, QString> cases[] = {
        {"kennel.ped>kennel.ped_2", "kennel.ped=0 kennel.ped_1=1"},
        {"kennel.ped_1>kennel.ped", "kennel.ped_1=1 kennel.ped_2=0"},
        {"remove kennel.ped_2", "kennel.ped=1 kennel.ped_2=0"},
    };
    for (const auto& [step, contents] : cases) {
        ASSERT_NO_FATAL_FAILURE(KillReplacementAt(step));
        EXPECT_EQ(Contents(), contents) << qPrintable(step);
        QFile::remove(path + "_1");
        QFile::remove(path + "_2");
    }
}

// Opening the name and then saving the document that opens, as the user would.
TEST_F(KilledSave, WhatASaveStoppedAtAnyStepLeaves_IsOpenedAndSavedAgain_WithoutLosingEitherVersion)
{
    struct SCase
    {
        QString step;
        QString left;
        qsizetype opened;
        QString notice;
        QString afterOpening;
        QString warning;
        QString afterSaving;
    };
    const SCase cases[] = {
        {"kennel.ped_1>kennel.ped", "kennel.ped_1=1 kennel.ped_2=0", 1,
         "The newer copy, 'kennel.ped_1', is complete. It is open now, and is 'kennel.ped' again.",
         "kennel (older copy).ped=0 kennel.ped=1", "", "kennel (older copy).ped=0 kennel.ped=1"},
        {"kennel.ped>kennel.ped_2", "kennel.ped=0 kennel.ped_1=1", 0, "", "kennel.ped=0 kennel.ped_1=1",
         "What it left is kept under another name: 'kennel.ped_1' as 'kennel (interrupted save).ped'.",
         "kennel (interrupted save).ped=1 kennel.ped=0"},
        {"remove kennel.ped_2", "kennel.ped=1 kennel.ped_2=0", 1, "", "kennel.ped=1 kennel.ped_2=0",
         "What it left is kept under another name: 'kennel.ped_2' as 'kennel (older copy).ped'.",
         "kennel (older copy).ped=0 kennel.ped=1"},
    };
    for (const SCase& expected : cases) {
        ASSERT_NO_FATAL_FAILURE(KillReplacementAt(expected.step));
        EXPECT_EQ(Contents(), expected.left) << qPrintable(expected.step);

        const SOpenedDocument opened = OpenDocumentFile(path);
        ASSERT_EQ(opened.error, "") << qPrintable(expected.step);
        EXPECT_EQ(VersionOf(*opened.document), expected.opened);
        EXPECT_EQ(opened.notice.isEmpty(), expected.notice.isEmpty()) << qPrintable(opened.notice);
        EXPECT_TRUE(opened.notice.contains(expected.notice)) << qPrintable(opened.notice);
        EXPECT_EQ(Contents(), expected.afterOpening);

        const SSaveResult saved = SaveDocumentFile(path, *opened.document, settings);
        EXPECT_EQ(saved.error, "");
        EXPECT_EQ(saved.warning.isEmpty(), expected.warning.isEmpty()) << qPrintable(saved.warning);
        EXPECT_TRUE(saved.warning.contains(expected.warning)) << qPrintable(saved.warning);
        EXPECT_EQ(Contents(), expected.afterSaving);

        for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
            QFile::remove(folder.filePath(name));
    }
}

// 125 two-byte characters and "x.ped" fill the 255 bytes that most file systems allow, and leave no room for "_1".
TEST_F(KilledSave, TheLongestNames_AreSaved_AndWhatASaveStoppedBetweenItsRenamesLeft_IsFoundAgain)
{
    const qsizetype longest = ::pathconf(QFile::encodeName(folder.path()).constData(), _PC_NAME_MAX);
    ASSERT_EQ(longest, 255);
    QFile::remove(path);
    const std::pair<QString, qsizetype> names[] = {{QString(124, QChar(0xe9)) + "xy.ped", 254},
                                                   {QString(125, QChar(0xe9)) + "x.ped", 255}};
    for (const auto& [name, bytes] : names) {
        const QString longPath = folder.filePath(name);
        ASSERT_EQ(QFile::encodeName(name).size(), bytes);
        ASSERT_EQ(SaveDocumentFile(longPath, documents[0], settings).error, "");

        ASSERT_NO_FATAL_FAILURE(
            KillReplacementWhen([&](const QString& step) { return step.endsWith(">" + name); }, longPath));
        const QStringList left = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
        ASSERT_EQ(left.size(), 2) << qPrintable(left.join(" "));
        EXPECT_FALSE(left.contains(name));
        QList<qsizetype> versionsLeft;
        for (const QString& copy : left) {
            EXPECT_LE(QFile::encodeName(copy).size(), longest);
            EXPECT_FALSE(copy.contains(QChar::ReplacementCharacter));
            versionsLeft << VersionIn(folder.filePath(copy));
        }
        EXPECT_EQ(QSet(versionsLeft.begin(), versionsLeft.end()), (QSet<qsizetype>{0, 1}));

        const SOpenedDocument opened = OpenDocumentFile(longPath);
        ASSERT_EQ(opened.error, "");
        EXPECT_EQ(VersionOf(*opened.document), 1);
        EXPECT_TRUE(opened.notice.contains(CmnFill("It is open now, and is '%1' again.", name)))
            << qPrintable(opened.notice);
        const QStringList opening = QDir(folder.path()).entryList(QDir::Files, QDir::Name);
        ASSERT_EQ(opening.size(), 2);
        EXPECT_EQ(VersionIn(longPath), 1);
        const QString older = opening[0] == name ? opening[1] : opening[0];
        EXPECT_TRUE(older.endsWith(" (older copy).ped")) << qPrintable(older);
        EXPECT_EQ(VersionIn(folder.filePath(older)), 0);

        EXPECT_EQ(SaveDocumentFile(longPath, *opened.document, settings).error, "");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name), opening);
        for (const QString& file : QDir(folder.path()).entryList(QDir::Files))
            QFile::remove(folder.filePath(file));
    }
}

} // namespace
