// Makes the inbuilt sample data files, and the resource list that compiles them in with their descriptions.
// Usage: make_samples SOURCE_FOLDER OUTPUT_FOLDER

#include "foundation/application/identity.h"
#include "foundation/text/fill.h"
#include "sample.h"

#include <QDir>
#include <QGuiApplication>

namespace {

QString ResourceEntry(const QString& path)
{
    return CmnFill("<file alias='%1'>%2</file>", QFileInfo(path).fileName(), path.toHtmlEscaped());
}

} // namespace

int main(int argc, char* argv[])
{
    // An animal's picture holds a pixmap, which cannot exist without the application object.
    qputenv("QT_QPA_PLATFORM", "minimal");
    const QGuiApplication application(argc, argv);
    CmnSetAppInfo(TarvixAppInfo());
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3)
        Fail("give the source folder and the output folder");
    const QDir source(arguments[1]);
    const QDir output(arguments[2]);

    QStringList resources{"<RCC><qresource prefix='/inbuiltsample'>",
                          ResourceEntry(source.absoluteFilePath("config.txt"))};
    for (const QFileInfo& table : source.entryInfoList({"*.table"})) {
        const QString stem = source.absoluteFilePath(table.baseName());
        const QString dataFile = output.absoluteFilePath(table.baseName() + ".ped");
        WriteSample(ReadTables(table.filePath()), ReadLines(stem + ".drawing"), dataFile);
        resources << ResourceEntry(dataFile) << ResourceEntry(stem + ".info");
    }
    resources << "</qresource></RCC>";

    QFile list(output.filePath("samples.qrc"));
    if (!list.open(QIODevice::WriteOnly) || list.write(resources.join('\n').toUtf8()) < 0 || !list.flush())
        Fail("cannot write " + list.fileName());
}
