// Makes the help pages, the user guide and the WhatsThis definitions from the help sources.
// Usage: make_help SOURCE_FOLDER RESOURCES_FOLDER DEFINITIONS_FILE ICON

#include "guide.h"
#include "markup.h"

#include <QGuiApplication>
#include <QImage>

namespace {

const QString kIndexPage = "index.html";
const QString kIconFile = "images/icon.png";

void WriteText(const QString& path, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
        Fail("cannot write " + path);
}

/// Gives the index a section of links for each group of pages.
void CompleteIndex(QList<SHelpPage>& pages)
{
    const auto index = std::ranges::find(pages, kIndexPage, &SHelpPage::fileName);
    if (index == pages.end())
        Fail("there is no " + kIndexPage);
    for (const SHelpPage& page : std::as_const(pages)) {
        if (page.group.isEmpty())
            continue;
        if (index->sections.last().heading != page.group)
            index->sections.append(SHelpSection{page.group});
        index->sections.last().lines << QString("- [%1](%2)").arg(page.title, page.fileName);
    }
}

QString WebPage(const SHelpPage& page)
{
    return QString("<!DOCTYPE html>\n<html lang='en'>\n<head>\n<meta charset='utf-8'>\n"
                   "<meta name='viewport' content='width=device-width, initial-scale=1'>\n"
                   "<title>%1 - Tarvix Help</title>\n<link rel='stylesheet' href='help.css'>\n"
                   "<link rel='icon' href='%2'>\n</head>\n<body>\n"
                   "<nav><a href='%3'><img src='%2' alt=''>Help index</a></nav>\n<main>\n%4</main>\n</body>\n</html>\n")
        .arg(page.title.toHtmlEscaped(), kIconFile, kIndexPage, PageToHtml(page));
}

void WriteHelpFolder(const QList<SHelpPage>& pages, const QDir& source, const QString& icon, const QDir& folder)
{
    const auto copy = [&](const QString& path, const QString& name) {
        if (!folder.mkpath(QFileInfo(name).path()) || !QFile::copy(path, folder.filePath(name)))
            Fail("cannot copy " + path);
    };
    copy(icon, kIconFile);
    copy(source.filePath("help.css"), "help.css");
    for (const QString& name : QDir(source.filePath("images")).entryList(QDir::Files))
        copy(source.filePath("images/" + name), "images/" + name);
    for (const SHelpPage& page : pages) {
        if (folder.exists(page.fileName))
            Fail("two pages are named " + page.fileName);
        WriteText(folder.filePath(page.fileName), WebPage(page));
    }
}

/// Braces would be read as directives of the definitions, and ASCII is read alike in every locale.
QString WithEntities(const QString& html)
{
    QString escaped;
    for (const uint code : html.toUcs4())
        escaped += code == '{' || code == '}' || code > 0x7f ? QString("&#%1;").arg(code) : QString(QChar(code));
    return escaped;
}

QString WhatsThisDefinitions(const QList<SHelpPage>& pages)
{
    const QString record = "{BEGIN %1:%2,<p><a href='%1#%3'>More help</a></p>}\n%4{END}\n";
    QString definitions;
    for (const SHelpPage& page : pages) {
        for (const SHelpSection& section : page.sections) {
            const QString body = LinesToHtml(QStringList{"**" + section.heading + "**", ""} + section.lines);
            for (const QString& id : section.controlIds)
                definitions += record.arg(page.fileName, id, section.controlIds.first(), WithEntities(body));
        }
    }
    return definitions;
}

} // namespace

int main(int argc, char* argv[])
{
    // The guide needs fonts, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 5)
        Fail("give the source folder, the resources folder, the definitions file and the icon");
    const QDir source(arguments[1]);
    const QDir resources(arguments[2]);
    const QString& icon = arguments[4];

    QList<SHelpPage> pages = ReadHelpPages(source);
    CompleteIndex(pages);
    WriteHelpFolder(pages, source, icon, resources.filePath("help"));
    WriteText(arguments[3], WhatsThisDefinitions(pages));
    WriteUserGuide(pages, source, QImage(icon), resources.filePath("userguide.pdf"));
}
