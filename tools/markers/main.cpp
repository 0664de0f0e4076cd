// Draws the marker pictures and the colour schemes' tabs into a folder, and lists them there in markers.qrc.

#include "shapes.h"
#include "widgets/pickers/colorschemes.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <cstdio>

namespace {

constexpr int kOutlineColor = 2;
constexpr int kFirstTabColor = 3;
constexpr int kTabsPerScheme = 5;

/// By path below ":/cmn/".
QMap<QString, QImage> DrawPictures()
{
    QMap<QString, QImage> pictures;
    QList<SCmnMarker> markers = CmnMarkers();
    markers.append({"", "taggedrecord", {14, 14}});
    for (const SCmnMarker& marker : markers)
        pictures["pixmaps/" + marker.FileName()] = DrawMarker(marker);
    for (const SCmnColorScheme& scheme : kCmnColorSchemes)
        for (int tab = 0; tab < kTabsPerScheme; ++tab)
            pictures[QString("colorscheme/%1-tab%2.png").arg(QString(scheme.key).toLower()).arg(tab + 1)] =
                DrawTab(scheme.colors[kFirstTabColor + tab], scheme.colors[kOutlineColor]);
    return pictures;
}

bool WriteResources(const QDir& folder, const QMap<QString, QImage>& pictures)
{
    QByteArray list = "<RCC><qresource prefix=\"/cmn\">\n";
    for (const auto& [path, picture] : pictures.asKeyValueRange()) {
        if (!folder.mkpath(QFileInfo(path).path()) || !picture.save(folder.filePath(path))) {
            std::fprintf(stderr, "cannot make %s\n", qPrintable(path));
            return false;
        }
        list += "<file>" + path.toUtf8() + "</file>\n";
    }
    list += "</qresource></RCC>\n";

    QFile file(folder.filePath("markers.qrc"));
    return file.open(QIODevice::WriteOnly) && file.write(list) == list.size() && file.flush();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: draw_markers FOLDER\n", stderr);
        return 2;
    }
    return WriteResources(QDir(QFile::decodeName(argv[1])), DrawPictures()) ? 0 : 1;
}
