#include "widgets/pictures/pic.h"

#include "foundation/streams/datastream.h"
#include "support/files.h"
#include "support/printers.h"
#include "widgets/pictures/image.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

/// Two pixels: `left`, then white.
QImage TwoPixels(const QColor& left)
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.setPixelColor(0, 0, left);
    return image;
}

QImage Shown(const CCmnPic& pic)
{
    pic.Load();
    return pic.Pixmap().toImage();
}

CCmnPic FilePic(const QString& path)
{
    CCmnPic pic;
    pic.m_fileName = path;
    return pic;
}

} // namespace

TEST(Pic, Stream_HoldsOnlyWhatDiffersFromTheDefault)
{
    EXPECT_EQ(CmnToBytes(CCmnPic()), QByteArray::fromHex("0a 01 00 00 00 00"));

    const auto full = QByteArray::fromHex("0a011f 000000020061 00000001ee 00000032 ffffffec 00000096 01 00 04");
    CCmnPic pic;
    ASSERT_TRUE(CmnFromBytes(full, pic));
    EXPECT_EQ(std::tuple(pic.m_gamma, pic.m_brightness, pic.m_contrast, pic.m_flipVertically, pic.m_rotation),
              std::tuple(50, -20, 150, true, 4));
    EXPECT_EQ(CmnToBytes(pic), full);

    ASSERT_TRUE(CmnFromBytes(QByteArray::fromHex("0a0001 000000020062"), pic));
    EXPECT_EQ(pic, FilePic("b"));
    for (const char* refused : {"0b0100000000", "0a0200000000", "0a01000000"})
        EXPECT_FALSE(CmnFromBytes(QByteArray::fromHex(refused), pic)) << refused;
}

TEST(Pic, OptionalPic_StreamsAsThePictureAndCopiesWhole)
{
    const char* const streams[] = {"0a 01 00 00 00 00",
                                   "0a011f 000000020061 00000001ee 00000032 ffffffec 00000096 01 00 04",
                                   "0a0001 000000020062", "0a 01 00 00 00 00"};
    CCmnOptionalPic pic;
    for (const char* hex : streams) {
        const QByteArray bytes = QByteArray::fromHex(hex);
        ASSERT_TRUE(CmnFromBytes(bytes, pic)) << hex;
        CCmnPic plain;
        ASSERT_TRUE(CmnFromBytes(bytes, plain));
        EXPECT_EQ(*pic, plain) << hex;
        EXPECT_EQ(CmnToBytes(pic), CmnToBytes(plain)) << hex;
    }
    EXPECT_FALSE(CmnFromBytes(QByteArray::fromHex("0a01000000"), pic));

    CCmnOptionalPic original;
    original = FilePic("a");
    CCmnOptionalPic copy = original;
    copy.Edit().m_fileName = "b";
    EXPECT_EQ(original->m_fileName, "a");
    EXPECT_NE(copy, original);
    EXPECT_EQ(CCmnOptionalPic(), CCmnOptionalPic() = CCmnPic());

    // A details window holds the picture that it edits while the record is set back to the original.
    const CCmnPic& held = copy.Edit();
    copy = CCmnOptionalPic();
    EXPECT_EQ(&held, &*copy);
    EXPECT_EQ(held, CCmnPic());
    copy = original;
    EXPECT_EQ(held.m_fileName, "a");
}

TEST(Pic, Equality_IgnoresTheNameBesideEmbeddedBytes)
{
    CCmnPic first = FilePic("a"), second = FilePic("A");
    EXPECT_NE(first, second);
    first.m_bytes = second.m_bytes = "x";
    EXPECT_EQ(first, second);
    EXPECT_NE(FilePic("a"), first);
    second.m_rotation = 1;
    EXPECT_NE(first, second);
}

TEST(Pic, Tone_MapsChannelsAndColorTables)
{
    const struct
    {
        int brightness, contrast, gamma, expected;
    } cases[] = {{20, 100, 100, 151},      {-1, 100, 100, 98},  {0, 150, 100, 87}, {0, 0, 100, 127},
                 {0, 100, 200, 159},       {20, 150, 100, 163}, {0, 100, 0, 0},    {0, 100, -50, 255},
                 {INT_MAX, 100, 100, 255}, {0, INT_MAX, 100, 0}};
    const QImage direct = TwoPixels(QColor(100, 100, 100, 200));
    QImage indexed(1, 1, QImage::Format_Indexed8);
    indexed.setColorTable({direct.pixel(0, 0)});
    indexed.fill(0);
    for (const auto& test : cases)
        for (const QImage& image : {direct, indexed})
            EXPECT_EQ(CmnChangeBrightnessContrastGamma(image, test.brightness, test.contrast, test.gamma).pixel(0, 0),
                      qRgb(test.expected, test.expected, test.expected))
                << test.brightness << ' ' << test.contrast << ' ' << test.gamma;
    EXPECT_EQ(CmnChangeBrightnessContrastGamma(direct, 0, 100, 100), direct);
}

TEST(Pic, SharedPixmaps_TellCaseAndOrientationApart)
{
    QTemporaryDir folder;
    TwoPixels(Qt::red).save(folder.filePath("a%1.png"));
    CCmnPic pic = FilePic(folder.filePath("a%1.png"));
    EXPECT_EQ(Shown(pic).pixelColor(0, 0), Qt::red);
    TwoPixels(Qt::blue).save(folder.filePath("A%1.png"));
    EXPECT_EQ(Shown(FilePic(folder.filePath("A%1.png"))).pixelColor(0, 0), Qt::blue);

    pic.m_rotation = 1;
    pic.Reload();
    EXPECT_EQ(Shown(pic).pixelColor(0, 1), Qt::white);
    pic.m_flipHorizontally = true;
    pic.Reload();
    EXPECT_EQ(Shown(pic).pixelColor(0, 0), Qt::white);
}

TEST(Pic, RetouchedFile_IsNotTakenFromTheCache)
{
    QTemporaryDir folder;
    QFile file(folder.filePath("photo.png"));
    TwoPixels(Qt::red).save(file.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFile::FileModificationTime));
    EXPECT_EQ(Shown(FilePic(file.fileName())).pixelColor(0, 0), Qt::red);
    TwoPixels(Qt::blue).save(file.fileName());
    EXPECT_EQ(Shown(FilePic(file.fileName())).pixelColor(0, 0), Qt::blue);
}

TEST(Pic, FailedLoad_IsRememberedUntilReload)
{
    QTemporaryDir folder;
    CCmnPic pic = FilePic(folder.filePath("late.png"));
    pic.Load();
    TwoPixels(Qt::red).save(pic.m_fileName);
    EXPECT_TRUE(Shown(pic).isNull());
    EXPECT_TRUE(pic.LoadMessage().startsWith("cannot load image"));
    pic.Reload();
    EXPECT_FALSE(Shown(pic).isNull());

    pic = FilePic(":/none.png");
    pic.Load();
    EXPECT_EQ(pic.LoadMessage(), "INTERNAL ERROR: failed to load image ':/none.png'");
}

TEST(Pic, FiftyMegapixels_Decode)
{
    // Qt reckons its limit at 32 bits a pixel, so a cheap black-and-white image meets it as a photo would.
    QImage large(8200, 6200, QImage::Format_Mono);
    large.fill(0);
    QTemporaryDir folder;
    ASSERT_TRUE(large.save(folder.filePath("large.bmp")));
    EXPECT_EQ(CmnDecodeImage(ReadFile(folder.filePath("large.bmp"))).size(), large.size());
}
