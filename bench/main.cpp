#include "figures.h"
#include "foundation/application/identity.h"
#include "measurements.h"
#include "program.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char* argv[])
{
    const QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.filePath("config").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform says of every window that it cannot pass on its size hints.
    qputenv("QT_LOGGING_RULES", "default.warning=false");

    benchmark::Initialize(&argc, argv);
    CmnSetAppInfo(TarvixAppInfo());
    const QApplication application(argc, argv);
    CProgram program;
    if (const QStringList arguments = QApplication::arguments(); arguments.value(1) == kPeakMemoryOption) {
        PrintPeakMemory(program, arguments.value(2));
        return EXIT_SUCCESS;
    }
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    RegisterMeasurements(program, folder.path());
    CFigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.PrintFigures() ? EXIT_SUCCESS : EXIT_FAILURE;
}
