#include "foundation/streams/datastream.h"
#include "foundation/text/highlight.h"
#include "support/files.h"
#include "support/printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(Highlight, Stream_HoldsOnlyWhatIsSet)
{
    const std::pair<CCmnHighlight, const char*> cases[] = {
        {{}, "010000"},
        {{.bold = true, .underline = true}, "010021"},
        {{.italic = true, .textColor = Qt::red, .hatchColor = Qt::blue, .hatchStyle = 5, .decoration = "x"},
         "01005e 01ffffffff000000000000 01ffff00000000ffff0000 05 000000020078"},
    };
    for (const auto& [highlight, hex] : cases) {
        EXPECT_EQ(highlight.ToByteArray(), QByteArray::fromHex(hex));
        QVariant read;
        ASSERT_TRUE(CmnFromBytes(CmnToBytes(QVariant::fromValue(highlight)), read));
        EXPECT_EQ(read.value<CCmnHighlight>(), highlight);
    }
    CCmnHighlight kept{.bold = true};
    for (const char* hex : {"020000", "010100", ""})
        EXPECT_FALSE(kept.FromByteArray(QByteArray::fromHex(hex)));
    EXPECT_TRUE(kept.bold);
}

TEST(Highlight, PresetName_IgnoresTheColourOfNoHatch)
{
    EXPECT_EQ((CCmnHighlight{.textColor = QColor(0, 255, 0), .hatchColor = Qt::blue}).PresetName(), "Green");
    EXPECT_EQ((CCmnHighlight{.bold = true, .italic = true}).PresetName(), "Custom");
    EXPECT_NE((CCmnHighlight{.hatchColor = Qt::blue, .hatchStyle = 2}), CCmnHighlight{.hatchStyle = 2});
}

TEST(Highlight, ItemData_IsAdjustedByRole)
{
    const QTemporaryDir folder;
    CCmnHighlight highlight{.bold = true, .decoration = folder.filePath("mark.png")};
    QImage mark(3, 3, QImage::Format_RGB32);
    mark.fill(Qt::red);
    ASSERT_TRUE(mark.save(highlight.decoration));
    const auto applied = [&](int role, QVariant data = {}) {
        highlight.ApplyToItemData(data, role, QFont());
        return data;
    };

    const auto font = applied(Qt::FontRole, QFont("Any", 9, QFont::Normal, true)).value<QFont>();
    EXPECT_TRUE(font.bold() && font.italic());
    EXPECT_EQ(applied(Qt::DecorationRole).value<QPixmap>().width(), 3);
    EXPECT_FALSE(applied(kCmnHighlightRole).isValid());
    highlight.textColor = Qt::red;
    highlight.hatchColor = Qt::blue;
    EXPECT_EQ(applied(kCmnHighlightRole, QVariantMap{{"OWN", 1}}).toMap().keys().join(' '), "DECORATION OWN TEXTCOLOR");
}

TEST(Highlight, DecorationNamedInADataFile_IsReadOnlyWhereItIsAFile)
{
    const QTemporaryDir folder;
    const QString pipe = folder.filePath("mark.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe), 0666), 0);
    for (const QString& name : {pipe, folder.path(), QString("/dev/zero")}) {
        const CCmnHighlight highlight{.bold = true, .textColor = Qt::red, .decoration = name};
        CFifoWatchdog watchdog(pipe);
        QVariant data;
        highlight.ApplyToItemData(data, Qt::DecorationRole, QFont());
        EXPECT_FALSE(data.isValid()) << qPrintable(name);
        data = QVariantMap();
        highlight.ApplyToItemData(data, kCmnHighlightRole, QFont());
        EXPECT_EQ(data.toMap().keys().join(' '), "TEXTCOLOR") << qPrintable(name);
        EXPECT_FALSE(watchdog.Stop()) << qPrintable(name) << " waited for somebody to write into the pipe";
    }
}
