#include "forms/boxes/boxdocument.h"
#include "support/files.h"
#include "support/formscene.h"

#include <gtest/gtest.h>

namespace {

TEST(BoxDocument, CutsOnlyWhatNoPageHolds)
{
    const QString row = "<tr><td rowspan='2'><b>Label</b></td><td>One</td></tr><tr><td colspan=1>Two</td></tr>";
    const QString table = "<table>" + row.repeated(200) + "</table>";
    const QString sound = table + QString("<table><tr><td>a &lt; b</td></tr></table>").repeated(10) + "1 < 2";
    EXPECT_EQ(CCmnBoxDocument::Bounded(sound), sound);
    EXPECT_EQ(CCmnBoxDocument::Bounded("<table><tr><td>a<TD COLSPAN='900'>b"), "<table><tr><td>a");
}

TEST(BoxDocument, ShowsPicturesFromFilesAndFromItsText)
{
    const QByteArray png = PlainPic({7, 5}, Qt::red).m_bytes;
    const QTemporaryDir folder;
    const QString path = folder.filePath("my logo.png");
    WriteFile(path, png);
    for (const QString& name : QStringList{path, "file://" + path, "data:image/png;base64," + png.toBase64()}) {
        const QVariant picture = CCmnBoxDocument().resource(QTextDocument::ImageResource, QUrl(name));
        EXPECT_EQ(picture.value<QImage>().size(), QSize(7, 5)) << qPrintable(name);
    }
}

} // namespace
