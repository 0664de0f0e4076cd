#pragma once

#include <QProcess>
#include <gtest/gtest.h>

/// What an outside program, such as pdftotext, writes to its standard output. Fails the test if the program fails.
inline QString RunProgram(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << qPrintable(program) << ": " << process.readAllStandardError().data();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString PdfText(const QString& path)
{
    return RunProgram("pdftotext", {"-layout", path, "-"});
}

/// The pages on which Ghostscript puts black ink.
inline int InkedPostScriptPages(const QString& path)
{
    const QStringList pages =
        RunProgram("gs", {"-q", "-sDEVICE=inkcov", "-o", "-", path}).split('\n', Qt::SkipEmptyParts);
    return int(std::ranges::count_if(
        pages, [](const QString& inks) { return inks.simplified().section(' ', 3, 3).toDouble() > 0; }));
}
