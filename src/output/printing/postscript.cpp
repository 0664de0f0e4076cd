#include "output/printing/postscript.h"

#include "widgets/messages/progressdialog.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

/// Most conversions are over by then, and show no window.
constexpr std::chrono::milliseconds kQuietWait = std::chrono::seconds(1);
/// How often the progress window is served.
constexpr std::chrono::milliseconds kPollInterval{50};

/// Waits while the window is served. Gives why the converter was ended, or nothing once it has finished.
QString AwaitWithProgress(QProcess& converter, const QDeadlineTimer& deadline, QWidget* parent)
{
    CCmnProgressDialog progress(parent);
    progress.Initialize("Export");
    progress.ShowAtOnce("Converting the pages to PostScript...");
    while (converter.state() != QProcess::NotRunning && !converter.waitForFinished(int(kPollInterval.count()))) {
        QCoreApplication::processEvents();
        if (progress.WasCancelled())
            return "Cancelled";
        if (deadline.hasExpired())
            return "The conversion to PostScript did not finish in time, and was stopped.";
    }
    return {};
}

/// Waits for the converter, and ends it if it does not finish. Gives the reason why it was ended.
QString Await(QProcess& converter, std::chrono::milliseconds limit, QWidget* parent)
{
    const QDeadlineTimer deadline(limit);
    if (converter.waitForFinished(int(std::min(kQuietWait, limit).count())))
        return {};
    QString stopped =
        converter.state() == QProcess::NotRunning ? QString() : AwaitWithProgress(converter, deadline, parent);
    if (!stopped.isEmpty()) {
        converter.kill();
        converter.waitForFinished();
    }
    return stopped;
}

QString Convert(const QString& program, const QString& pdfPath, const QString& postScriptPath,
                std::chrono::milliseconds limit, QWidget* parent)
{
    // An absolute path cannot be taken for an option.
    QProcess converter;
    converter.start(program, {"-ps", "-origpagesizes", QFileInfo(pdfPath).absoluteFilePath(),
                              QFileInfo(postScriptPath).absoluteFilePath()});
    if (const QString stopped = Await(converter, limit, parent); !stopped.isEmpty())
        return stopped;
    if (converter.error() == QProcess::FailedToStart)
        return "The conversion to PostScript failed. " + converter.errorString();
    if (converter.exitStatus() == QProcess::NormalExit && converter.exitCode() == 0)
        return {};
    return "The conversion to PostScript failed. " +
           QString::fromLocal8Bit(converter.readAllStandardError()).section('\n', 0, 0);
}

} // namespace

QString CmnConvertPdfToPostScript(const QString& pdfPath, const QString& postScriptPath, QWidget* parent,
                                  std::chrono::milliseconds limit)
{
    const QString program = QStandardPaths::findExecutable("pdftocairo");
    if (program.isEmpty())
        return "PostScript output needs the program 'pdftocairo' (package poppler-utils), which is not installed.";
    const QString error = Convert(program, pdfPath, postScriptPath, limit, parent);
    if (!error.isEmpty())
        QFile::remove(postScriptPath);
    return error;
}
