#include "support/files.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

QString SourcePath(const QString& relativePath)
{
    return QDir(SOURCE_DIR).filePath(relativePath);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    EXPECT_EQ(file.write(bytes), bytes.size());
}

CFifoWatchdog::CFifoWatchdog(const QString& fifo, std::chrono::milliseconds patience)
{
    m_thread = std::thread([this, name = QFile::encodeName(fifo), patience] {
        constexpr std::chrono::milliseconds kRetry(20);
        std::unique_lock lock(m_mutex);
        const auto stopped = [this] { return m_stopped; };
        if (m_stopping.wait_for(lock, patience, stopped))
            return;
        do {
            // Without blocking, this opens only while somebody waits to read.
            if (const int writer = open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC); writer >= 0) {
                m_waited = true;
                close(writer);
            }
        } while (!m_stopping.wait_for(lock, kRetry, stopped));
    });
}

CFifoWatchdog::~CFifoWatchdog()
{
    Stop();
}

bool CFifoWatchdog::Stop()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_stopping.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    return m_waited;
}

CFileSizeLimit::CFileSizeLimit(rlim_t size)
{
    getrlimit(RLIMIT_FSIZE, &m_before);
    const rlimit limit{size, m_before.rlim_max};
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

CFileSizeLimit::~CFileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_before);
}

CUnwritableFolder::CUnwritableFolder(QString path) : m_path(std::move(path))
{
    EXPECT_TRUE(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner));
    if (geteuid() == 0)
        SetImmutable(true);
    EXPECT_NE(access(QFile::encodeName(m_path).constData(), W_OK), 0) << "the folder can still be written";
}

CUnwritableFolder::~CUnwritableFolder()
{
    if (geteuid() == 0)
        SetImmutable(false);
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void CUnwritableFolder::SetImmutable(bool immutable) const
{
    const int folder = open(QFile::encodeName(m_path).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    int flags = 0;
    EXPECT_EQ(ioctl(folder, FS_IOC_GETFLAGS, &flags), 0);
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    EXPECT_EQ(ioctl(folder, FS_IOC_SETFLAGS, &flags), 0) << "the folder cannot be marked immutable";
    close(folder);
}
