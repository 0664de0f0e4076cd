#include "foundation/application/appinfo.h"
#include "foundation/files/filedrop.h"
#include "foundation/files/filefilters.h"
#include "foundation/files/filenames.h"
#include "foundation/settings/namedgroups.h"
#include "support/printers.h"

#include <QDropEvent>
#include <QMimeData>
#include <gtest/gtest.h>

TEST(FileNames, Extension_BelongsToTheLastComponent)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a.tar.GZ", "GZ"},        {".profile", "profile"}, {"notes.", ""},
        {"/old.files/readme", ""}, {"dir.x\\file", ""},     {"photo.~1", ""},
    };
    for (const auto& [name, extension] : cases)
        EXPECT_EQ(CmnFileExtension(name), extension) << name;
    EXPECT_EQ(CmnRemoveFileExtension("/a.b/c.ped"), "/a.b/c");
    EXPECT_EQ(CmnRemoveFileExtension("/a.b/c"), "/a.b/c");
}

TEST(FileNames, EachKeepsItsSettingsGroup)
{
    EXPECT_EQ(CmnSettingsGroupForName("kennels", "a/b.ped"), "kennels/0");
    EXPECT_EQ(CmnSettingsGroupForName("kennels", "c.ped"), "kennels/1");
    EXPECT_EQ(CmnSettingsGroupForName("kennels", "a\\b.ped"), "kennels/0");
}

TEST(FileFilters, AccumulateInTheIdentity)
{
    CCmnAppInfo info;
    CmnAddFileFilter(info, "PED", "X files");
    CmnAddTextFileFilter(info);
    EXPECT_EQ(info.openFilter, "X files (*.ped);;Text files (*.txt *.csv)");
    EXPECT_EQ(info.openableExtensions, QStringList({"ped", "txt", "csv"}));
}

TEST(FileFilters, ImageFormats_StartWithJpegAndEndWithTheRest)
{
    const QList<CCmnSaveFormat> formats = CmnImageSaveFormats();
    ASSERT_GE(formats.size(), 3);
    EXPECT_EQ(formats.first(), CCmnSaveFormat({"JPEG files (*.jpg *.jpeg)", "JPEG files", "jpg"}));
    EXPECT_TRUE(formats.last().first.startsWith("Other image files (*.bmp "));
    EXPECT_FALSE(formats.last().first.contains("png"));
}

TEST(FileDrop, TakesACopyOfOneLocalOpenableFile)
{
    const auto drop = [](const QStringList& urls, Qt::DropActions actions) {
        QMimeData data;
        data.setUrls(QUrl::fromStringList(urls));
        QDropEvent event({}, actions, &data, Qt::LeftButton, Qt::NoModifier);
        const QString path = CmnDroppedFileName(&event);
        EXPECT_EQ(event.isAccepted(), !path.isEmpty());
        return path;
    };
    EXPECT_EQ(drop({"file:///a/Dogs.PED"}, Qt::CopyAction | Qt::MoveAction), "/a/Dogs.PED");
    EXPECT_EQ(drop({"file:///a.ped"}, Qt::MoveAction), "");
    EXPECT_EQ(drop({"file:///a.ped", "file:///b.ped"}, Qt::CopyAction), "");
    EXPECT_EQ(drop({"http://host/a.ped"}, Qt::CopyAction), "");
    EXPECT_EQ(drop({"file:///a.png"}, Qt::CopyAction), "");
}
