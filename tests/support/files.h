#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sys/resource.h>
#include <thread>

/// The absolute path of a file of the repository, such as "tests/fixtures/kennel.ped".
QString SourcePath(const QString& relativePath);

/// Both fail the test when the file cannot be opened.
QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);

/// Where something still waits to read a FIFO after `patience`, plays the writer who opens it and leaves, and goes on
/// doing so while it lives: a reader that would wait for ever gets an empty file and goes on, and the test fails
/// instead of hanging.
class CFifoWatchdog
{
public:
    explicit CFifoWatchdog(const QString& fifo, std::chrono::milliseconds patience = std::chrono::seconds(2));
    ~CFifoWatchdog();
    CFifoWatchdog(const CFifoWatchdog&) = delete;
    CFifoWatchdog& operator=(const CFifoWatchdog&) = delete;

    /// Stops it, and tells whether anything waited at the FIFO past the patience.
    bool Stop();

private:
    std::mutex m_mutex;
    std::condition_variable m_stopping;
    bool m_stopped = false;
    bool m_waited = false;
    std::thread m_thread;
};

/// While it lives, no file that this process writes grows past the size, as under `ulimit -f`. A write past it ends
/// the process, unless SIGXFSZ is ignored, as the program does at its start; then it fails with EFBIG.
class CFileSizeLimit
{
public:
    explicit CFileSizeLimit(rlim_t size);
    ~CFileSizeLimit();
    CFileSizeLimit(const CFileSizeLimit&) = delete;
    CFileSizeLimit& operator=(const CFileSizeLimit&) = delete;

private:
    rlimit m_before{};
};

/// While it lives, nobody can create, rename or remove a name in the folder: its mode forbids writing, and for the
/// administrator, whom modes do not stop, the folder is marked immutable. Fails the test where it cannot.
class CUnwritableFolder
{
public:
    explicit CUnwritableFolder(QString path);
    ~CUnwritableFolder();
    CUnwritableFolder(const CUnwritableFolder&) = delete;
    CUnwritableFolder& operator=(const CUnwritableFolder&) = delete;

private:
    void SetImmutable(bool immutable) const;

    QString m_path;
};
