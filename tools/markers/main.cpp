// Draws the marker pictures and the colour schemes' tabs into a folder, and lists them there in pictures.qrc.

#include "pictureresources.h"
#include "shapes.h"
#include "widgets/pickers/colorschemes.h"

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

} // namespace

int main(int argc, char** argv)
{
    return WritePictureResources(argc, argv, DrawPictures());
}
