#pragma once

#include <QLocale>
#include <QString>

/// The system locale as it was at the first call.
const QLocale& CmnSystemLocale();

/// A platform's test of whether this process is confined by an application sandbox.
using CmnSandboxProbe = bool (*)();

/// Installs the platform's test. Null, the initial state, stands for a platform without a sandbox.
void CmnSetSandboxProbe(CmnSandboxProbe probe);

/// The answer of the installed probe, which is asked once.
bool CmnIsSandboxed();

bool CmnIsFileSystemCaseSensitive();

/// The accessible folder that grants access to `path`. No grants are looked up, so it is always empty.
QString CmnSecurityScopedFolderForPath(const QString& path);

/// Called at the end of the run, just before the application object goes. No supported platform needs anything then.
void CmnShutDownHook();
