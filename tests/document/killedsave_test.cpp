#include "breeding/animalreg.h"
#include "document/file/documentfile.h"
#include "support/files.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <csignal>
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
            animal->photo.m_bytes.resize(500);
            std::ranges::generate(animal->photo.m_bytes, [&] { return char(random.generate()); });
            reg.AddRecord(animal, false);
        }
    }

    [[noreturn]] void KeepSaving()
    {
        alarm(kPatienceSeconds);
        int turn = 0;
        while (SaveDocumentFile(path, documents[turn], settings).error.isEmpty())
            turn = 1 - turn;
        _exit(EXIT_FAILURE);
    }

    void SaveUntilKilled()
    {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            KeepSaving();
        for (const QDeadlineTimer deadline(kPatienceSeconds * 1000);
             !QFile::exists(path + "_1") && !deadline.hasExpired();)
            usleep(100);
        usleep(random.bounded(std::min(2 * saveMicroseconds, kLongestWaitMicroseconds)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    }

    /// -1 for a file that is not complete.
    qsizetype VersionIn(const QString& file) const { return versions.indexOf(ReadFile(file)); }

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

} // namespace
