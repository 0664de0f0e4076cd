#include "output/printing/postscript.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

QString CmnConvertPdfToPostScript(const QString& pdfPath, const QString& postScriptPath)
{
    const QString program = QStandardPaths::findExecutable("pdftocairo");
    if (program.isEmpty())
        return "PostScript output needs the program 'pdftocairo' (package poppler-utils), which is not installed.";

    // An absolute path cannot be taken for an option.
    QProcess converter;
    converter.start(program, {"-ps", "-origpagesizes", QFileInfo(pdfPath).absoluteFilePath(),
                              QFileInfo(postScriptPath).absoluteFilePath()});
    constexpr int kNoTimeLimit = -1;
    if (converter.waitForFinished(kNoTimeLimit) && converter.exitStatus() == QProcess::NormalExit &&
        converter.exitCode() == 0)
        return {};
    return "The conversion to PostScript failed. " +
           QString::fromLocal8Bit(converter.readAllStandardError()).section('\n', 0, 0);
}
