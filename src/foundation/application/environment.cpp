#include "foundation/application/environment.h"

#include <QFile>

#include <optional>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

CmnSandboxProbe g_sandboxProbe = nullptr;
std::optional<bool> g_sandboxed;

} // namespace

const QLocale& CmnSystemLocale()
{
    static const QLocale locale = QLocale::system();
    return locale;
}

void CmnSetSandboxProbe(CmnSandboxProbe probe)
{
    g_sandboxProbe = probe;
    g_sandboxed.reset();
}

bool CmnIsSandboxed()
{
    if (!g_sandboxed)
        g_sandboxed = g_sandboxProbe && g_sandboxProbe();
    return *g_sandboxed;
}

bool CmnIsFileSystemCaseSensitive()
{
#if defined(Q_OS_MACOS) || defined(Q_OS_WIN)
    return false;
#else
    return true;
#endif
}

QString CmnSecurityScopedFolderForPath(const QString&)
{
    return {};
}

void CmnShutDownHook() {}

#ifdef Q_OS_LINUX

namespace {

constexpr qint64 kKilobyte = 1024;

/// The available memory and free swap of /proc/meminfo.
std::optional<qint64> SystemFreeBytes()
{
    QFile meminfo("/proc/meminfo");
    if (!meminfo.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<qint64> available;
    qint64 swap = 0;
    for (const QByteArray& line : meminfo.readAll().split('\n')) {
        const qint64 kilobytes = line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLongLong();
        if (line.startsWith("MemAvailable:"))
            available = kilobytes * kKilobyte;
        else if (line.startsWith("SwapFree:"))
            swap = kilobytes * kKilobyte;
    }
    return available ? std::optional(*available + swap) : std::nullopt;
}

/// What is left of the address space that the process may have.
std::optional<qint64> AddressSpaceLeft()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return std::nullopt;
    const qint64 used = statm.readAll().split(' ').value(0).toLongLong() * ::sysconf(_SC_PAGESIZE);
    return std::max<qint64>(0, qint64(limit.rlim_cur) - used);
}

} // namespace

std::optional<qint64> CmnFreeMemoryBytes()
{
    const std::optional<qint64> system = SystemFreeBytes();
    const std::optional<qint64> addressSpace = AddressSpaceLeft();
    if (system && addressSpace)
        return std::min(*system, *addressSpace);
    return system ? system : addressSpace;
}

#else

std::optional<qint64> CmnFreeMemoryBytes()
{
    return std::nullopt;
}

#endif
