#pragma once

#include <QLocale>
#include <QString>

#include <new>
#include <optional>
#include <utility>

/// The system locale as it was at the first call.
const QLocale& CmnSystemLocale();

/// A platform's test of whether this process is confined by an application sandbox.
using CmnSandboxProbe = bool (*)();

/// Installs the platform's test. Null, the initial state, stands for a platform without a sandbox.
void CmnSetSandboxProbe(CmnSandboxProbe probe);

/// The answer of the installed probe, which is asked once.
bool CmnIsSandboxed();

bool CmnIsFileSystemCaseSensitive();

/// The bytes that this process may still take: what the system has free in memory and swap, within what is left of the
/// process's address space where that is limited. Nothing where the system does not say.
std::optional<qint64> CmnFreeMemoryBytes();

/// Runs the work and says whether an allocation in it failed. Reading a file whose size only the reading finds may
/// need more memory than the process can have; the work then ends, its own objects are freed as it unwinds, and the
/// caller says so and the program goes on. Only work that shows no window and runs no event loop is run so.
template<class Work>
[[nodiscard]] bool CmnRanOutOfMemory(Work&& work)
{
    try {
        std::forward<Work>(work)();
        return false;
    } catch (const std::bad_alloc&) {
        return true;
    }
}

/// The accessible folder that grants access to `path`. No grants are looked up, so it is always empty.
QString CmnSecurityScopedFolderForPath(const QString& path);

/// Called at the end of the run, just before the application object goes. No supported platform needs anything then.
void CmnShutDownHook();
