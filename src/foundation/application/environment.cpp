#include "foundation/application/environment.h"

#include <optional>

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
