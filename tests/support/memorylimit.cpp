#include "support/memorylimit.h"

#include <QByteArrayList>
#include <QFile>
#include <QSemaphore>
#include <QString>
#include <QTemporaryDir>
#include <QThreadPool>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <new>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

enum EChildExit : int {
    Done = 0,
    NoLimit = 4,
    OutOfMemory = 5,
    PipeFailed = 6,
};

/// Of /proc/self/status, such as VmHWM, in kilobytes.
qint64 StatusKilobytes(const QByteArray& key)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

/// Lowers VmHWM to what the process holds now, so that the peak is the work's and not that of the steps before it.
void ResetPeakMemory()
{
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace

/// Where a test program bounds what its heap holds, as under AddressSanitizer, whose allocations a limit on the address
/// space does not bound as the program's are (tests/tableimport/failingallocation.cpp).
extern "C" void TarvixTestsBoundTheHeap(long long bytes) __attribute__((weak));

namespace {

/// Where the heap is bounded, the address space may grow by this much more: room for the blocks that the sanitizer
/// holds back a while after they are freed and for its own bookkeeping, which ends the program where it gets no memory,
/// while what is left of the address space still tells the program that its memory is short.
constexpr qint64 kRoomBesideABoundedHeap = 400'000'000;

void LimitAddressSpaceGrowth(qint64 bytes)
{
    QFile statm("/proc/self/statm");
    const qint64 pages = statm.open(QIODevice::ReadOnly) ? statm.readAll().split(' ').value(0).toLongLong() : 0;
    const qint64 room = TarvixTestsBoundTheHeap ? kRoomBesideABoundedHeap : 0;
    const rlim_t most = rlim_t(pages * ::sysconf(_SC_PAGESIZE) + bytes + room);
    const rlimit limit{most, most};
    if (pages == 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
        ::_exit(NoLimit);
    if (TarvixTestsBoundTheHeap)
        TarvixTestsBoundTheHeap(bytes);
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t count = ::write(fd, bytes.data() + written, size_t(bytes.size() - written));
        if (count <= 0)
            return false;
        written += count;
    }
    return true;
}

/// Names the pipe's end to which a test program started by RunWithinAddressSpace writes what the work gave.
constexpr char kOutputVariable[] = "TARVIX_TESTS_LIMITED_OUTPUT";

/// Starts the threads of the pool that paints parts of the widgets, and keeps them: under the bound a thread may fail
/// to start, and the painting would then wait for it for ever.
void StartThePaintingThreads()
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(-1);
    const int threads = pool.maxThreadCount();
    QSemaphore started;
    QSemaphore released;
    QSemaphore ended;
    for (int thread = 0; thread < threads; ++thread) {
        pool.start([&] {
            started.release();
            released.acquire();
            ended.release();
        });
    }
    started.acquire(threads);
    released.release(threads);
    ended.acquire(threads);
}

[[noreturn]] void RunChild(int fd, qint64 bytes, const std::function<QByteArray()>& work)
{
    StartThePaintingThreads();
    LimitAddressSpaceGrowth(bytes);
    ResetPeakMemory();
    const qint64 start = StatusKilobytes("VmRSS");
    QByteArray output;
    try {
        output = work();
    } catch (const std::bad_alloc&) {
        ::_exit(OutOfMemory);
    }
    const QByteArray peak = QByteArray::number(StatusKilobytes("VmHWM") - start) + '\n';
    ::_exit(WriteAll(fd, peak + output) ? Done : PipeFailed);
}

/// This process's environment, but with the pipe's end named and the folder for temporary files given.
QByteArrayList ChildEnvironment(int fd, const QString& temporaryFolder)
{
    const QByteArray output = QByteArray(kOutputVariable) + '=';
    QByteArrayList variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const QByteArray text(*variable);
        if (!text.startsWith(output) && !text.startsWith("TMPDIR="))
            variables << text;
    }
    variables << output + QByteArray::number(fd) << "TMPDIR=" + QFile::encodeName(temporaryFolder);
    return variables;
}

/// Starts this test program anew, running the current test alone, with the pipe's end named in its environment and
/// its temporary files in the folder, since it ends without removing them. A fork that went on running the work would
/// inherit the state of threads that it does not have, such as the idle workers of the pool that paints the widgets,
/// and wait for them for ever.
pid_t StartThisTestAlone(int fd, const QString& temporaryFolder)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (test == nullptr)
        return -1;
    QByteArray filter = QByteArray("--gtest_filter=") + test->test_suite_name() + '.' + test->name();
    QByteArray self = "/proc/self/exe";
    char* const arguments[] = {self.data(), filter.data(), nullptr};
    QByteArrayList variables = ChildEnvironment(fd, temporaryFolder);
    std::vector<char*> environment;
    for (QByteArray& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        if (quiet >= 0)
            ::dup2(quiet, STDOUT_FILENO);
        ::execve(self.constData(), arguments, environment.data());
        ::_exit(PipeFailed);
    }
    return child;
}

} // namespace

SLimitedRun RunWithinAddressSpace(qint64 bytes, const std::function<QByteArray()>& work)
{
    SLimitedRun run;
    if (const QByteArray fd = qgetenv(kOutputVariable); !fd.isEmpty())
        RunChild(fd.toInt(), bytes, work);
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {false, true, "no pipe"};
    const QTemporaryDir temporaryFolder;
    const pid_t child = StartThisTestAlone(pipeEnds[1], temporaryFolder.path());
    ::close(pipeEnds[1]);
    QByteArray received;
    char block[4096];
    for (ssize_t count; child > 0 && (count = ::read(pipeEnds[0], block, sizeof block)) > 0;)
        received.append(block, count);
    ::close(pipeEnds[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return {false, true, "no child"};
    run.ranOutOfMemory = WIFEXITED(status) && WEXITSTATUS(status) == OutOfMemory;
    run.failed = !WIFEXITED(status) || WEXITSTATUS(status) != Done;
    if (!WIFEXITED(status))
        run.failure = QString("ended by signal %1").arg(WTERMSIG(status));
    else if (run.failed)
        run.failure = QString("exit status %1").arg(WEXITSTATUS(status));
    const qsizetype lineEnd = received.indexOf('\n');
    run.peakGrowthKilobytes = received.left(lineEnd).toLongLong();
    run.output = lineEnd < 0 ? QByteArray() : received.mid(lineEnd + 1);
    if (lineEnd < 0 && !run.failed) {
        run.failed = true;
        run.failure = "the test, run alone, ended before it reached the work";
    }
    return run;
}

QStringList TextsWithinAddressSpace(qint64 bytes, const char* ranOut, const std::function<QStringList()>& work)
{
    // The unit separator, which no text of the program holds.
    constexpr QChar kBetweenTexts = u'\x1f';
    const SLimitedRun run = RunWithinAddressSpace(bytes, [&work] { return work().join(kBetweenTexts).toUtf8(); });
    if (run.ranOutOfMemory) {
        ADD_FAILURE() << ranOut;
        return {};
    }
    if (run.failed) {
        ADD_FAILURE() << qPrintable(run.failure);
        return {};
    }
    return QString::fromUtf8(run.output).split(kBetweenTexts);
}
