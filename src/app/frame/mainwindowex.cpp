// The window itself: its state, title, status bar and messages panel. The menus are in mainwindowexmenus.cpp, the file
// commands in mainwindowexfiles.cpp.

#include "app/frame/mainwindowex.h"

#include "app/frame/messagesdock.h"
#include "app/update/updatenews.h"
#include "foundation/application/appinfo.h"
#include "widgets/layouts/geometry.h"
#include "widgets/messages/busycursor.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSettings>
#include <QStatusBar>

namespace {

const QString kGeometryKey = "mainwindow/geometry";
const QString kWindowStateKey = "mainwindow/windowstate";
/// Of the screen, for a window that has never been anything but maximised.
constexpr double kNormalSizeFraction = 0.85;

} // namespace

CCmnMainWindowEx::CBusyScope::CBusyScope(CCmnMainWindowEx* window, const QString& title)
    : m_statusBar(window->statusBar()), m_progress(window)
{
    m_progress.Initialize(title);
    m_progress.SetPhased();
    CmnSetBusyCount(+1);
    UpdateStatusBarText(m_statusBar);
}

CCmnMainWindowEx::CBusyScope::~CBusyScope()
{
    CmnSetBusyCount(-1);
    UpdateStatusBarText(m_statusBar);
}

CCmnMainWindowEx::CCmnMainWindowEx()
{
    connect(&m_recentFiles, &CCmnRecentFiles::SignalChosen, this, &CCmnMainWindowEx::Action_OpenMRU);
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (message.isEmpty())
            UpdateStatusBarText(statusBar());
    });
    UpdateStatusBarText(statusBar());
    // Logging out sends the window no close event while it could still refuse.
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        if (IsFileOpen() && session.allowsInteraction() && !CanCloseFile())
            session.cancel();
    });
    m_updateDownload.StartIfDue();
}

QString CCmnMainWindowEx::UpdateNewsHTML() const
{
    return CmnUpdateNewsHtml(m_updateDownload.Text());
}

void CCmnMainWindowEx::RestoreWindowState()
{
    const QSettings settings;
    const QByteArray state = settings.value(kWindowStateKey).toByteArray();
    if (state.isEmpty()) {
        resize(CmnAvailableScreenSize() * kNormalSizeFraction);
        setWindowState(Qt::WindowMaximized);
    } else {
        restoreGeometry(settings.value(kGeometryKey).toByteArray());
        restoreState(state);
    }
}

void CCmnMainWindowEx::closeEvent(QCloseEvent* event)
{
    if (!CanCloseFile()) {
        event->ignore();
        return;
    }
    QSettings settings;
    settings.setValue(kGeometryKey, saveGeometry());
    settings.setValue(kWindowStateKey, saveState());
    CCmnMainWindow::closeEvent(event);
}

void CCmnMainWindowEx::SetTitle(const QString& path, const QString& text)
{
    const CCmnAppInfo& info = CmnGetAppInfo();
    m_currentPath = path;
    const bool untitled = path.isEmpty() && text.isEmpty() && IsFileOpen() && !info.nativeExtension.isEmpty();
    const QString fileName = untitled ? "untitled." + info.nativeExtension : path;

    // A window without a title shows the name of its file, but Qt puts that name in the title bar only when the
    // file path changes while the title is empty.
    if (fileName.isEmpty()) {
        setWindowFilePath({});
        setWindowTitle(text.isEmpty() ? info.applicationTitle : info.applicationTitle + " - " + text);
    } else {
        setWindowTitle({});
        setWindowFilePath({});
        setWindowFilePath(fileName);
    }
    DoResetFileModified();
}

void CCmnMainWindowEx::UpdateStatusBarText(QStatusBar* statusBar)
{
    statusBar->showMessage(CmnBusyCount() < 1 ? "Ready" : "Busy... please wait");
}

void CCmnMainWindowEx::CreateMessagesDock()
{
    m_messagesDock = new CCmnMessagesDock(this);
    if (!restoreDockWidget(m_messagesDock))
        addDockWidget(Qt::BottomDockWidgetArea, m_messagesDock);
    m_messagesDock->hide();
    for (QAction* action : m_messagesDock->MenuActions())
        AddNamedMenuItem("View", action);
}

void CCmnMainWindowEx::ClearMessages()
{
    if (m_messagesDock)
        m_messagesDock->Clear();
}

void CCmnMainWindowEx::AddMessages(const QStringList& lines, bool show)
{
    if (!m_messagesDock || lines.isEmpty())
        return;
    m_messagesDock->Append(lines);
    if (show)
        m_messagesDock->show();
}
