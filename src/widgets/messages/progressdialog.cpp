#include "widgets/messages/progressdialog.h"

#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QWindow>

// In both constructors, reset() stops the timer by which Qt shows a progress dialog that has not been given a value.

CCmnProgressDialog::CCmnProgressDialog(QWidget* parent, Qt::WindowFlags flags) : TCmnWidget(parent, flags)
{
    reset();
}

CCmnProgressDialog::CCmnProgressDialog(const QString& label, const QString& cancelText, int minimum, int maximum,
                                       QWidget* parent, Qt::WindowFlags flags)
    : TCmnWidget(label, cancelText, minimum, maximum, parent, flags)
{
    reset();
}

void CCmnProgressDialog::Initialize(const QString& title)
{
    if (!title.isEmpty())
        setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    setAutoReset(false);
    setCancelButtonText("&Cancel");
}

void CCmnProgressDialog::InitializeWithoutCancel(const QString& title)
{
    Initialize(title);
    setCancelButton(nullptr);
}

void CCmnProgressDialog::StartPhase(const QString& label)
{
    if (!m_phased)
        return setLabelText(label);
    m_subPhase = kNoPassYet;
    setLabelText(CmnFill("Phase %1", ++m_phase));
}

void CCmnProgressDialog::SetMaximumAndReset(int maximum)
{
    SetProgress(0);
    setMaximum(maximum);
}

void CCmnProgressDialog::ShowAtOnce(const QString& label)
{
    constexpr int kLongestWaitMilliseconds = 500;
    setLabelText(label);
    setRange(0, 0);
    show();
    const QDeadlineTimer deadline(kLongestWaitMilliseconds);
    do {
        QCoreApplication::processEvents();
    } while (isVisible() && !windowHandle()->isExposed() && !deadline.hasExpired());
}

void CCmnProgressDialog::SetProgress(int value)
{
    if (m_subPhase == kNoPassYet)
        m_subPhase = 0;
    else if (m_phased && value < m_lastValue)
        setLabelText(CmnFill("Phase %1.%2", m_phase, CmnLetterCounterText(++m_subPhase)));
    m_lastValue = value;
    setValue(value);
}

void CCmnProgressDialog::ProcessEvents() const
{
    QCoreApplication::processEvents(isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
}

QStringList CmnListFilesInFolderTree(const QString& folder, const CCmnProgressDialog* progress)
{
    const QDir root(folder);
    QStringList paths;
    CmnCollectFilesInFolderTree(root, paths, progress);
    for (QString& path : paths) {
        if (path.startsWith(root.path() + '/'))
            path.remove(0, root.path().size());
    }
    return paths;
}

bool CmnCollectFilesInFolderTree(const QDir& folder, QStringList& paths, const CCmnProgressDialog* progress)
{
    QCoreApplication::processEvents();
    const QDir::Filters visible = QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks;
    for (const QFileInfo& entry : folder.entryInfoList(visible, QDir::Unsorted)) {
        if (!entry.isDir())
            paths << entry.filePath();
        else if (!CmnCollectFilesInFolderTree(entry.filePath(), paths, progress))
            return false;
    }
    return !progress || !progress->WasCancelled();
}
