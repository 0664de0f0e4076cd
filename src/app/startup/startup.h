#pragma once

#include <QStringList>

class CCmnMainWindowEx;
class QApplication;

/// What comes between the application object and the main window: the style, a file-size limit that fails a write
/// instead of ending the program, the loading of the global settings and, on the first run, the question for the
/// species.
void PrepareApplication();

/// CmnBeginRun, the event loop, and CmnEndRun. Returns the exit code.
int CmnRunStartUp(QApplication& application, CCmnMainWindowEx& window);

/// Shows the window and opens the data file that is the first argument after the program's name, or else leads the
/// user to one.
void CmnBeginRun(CCmnMainWindowEx& window, const QStringList& arguments);
/// Tells of an update and, after an orderly end, stores the window's settings.
void CmnEndRun(CCmnMainWindowEx& window, int exitCode);
