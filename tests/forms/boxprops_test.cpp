#include "forms/boxes/boxprops.h"
#include "forms/boxes/fontspec.h"
#include "forms/boxes/split.h"

#include <gtest/gtest.h>

namespace {

template<class Prop>
void ExpectStoredAs(const Prop& value, const char* hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex);
    EXPECT_EQ(value.ToByteArray().toHex(), bytes.toHex());
    Prop read;
    EXPECT_TRUE(read.FromByteArray(bytes)) << hex;
    EXPECT_TRUE(read == value) << hex;
}

TEST(BoxProps, HaveTheirStoredBytes)
{
    ExpectStoredAs(CCmnFormBoxPropMargins(), "2b00 1500");
    ExpectStoredAs(CCmnFormBoxPropPadding::Preset_StdAllRound(), "2c00 160000 29003fb999999999999a 29003fb999999999999a"
                                                                 "29003fb999999999999a 29003fb999999999999a");
    ExpectStoredAs(CCmnFormBoxPropBordercolor(), "2d00 1100");
    ExpectStoredAs(CCmnFormBoxPropFillcolor(), "2e00 0d00");
    ExpectStoredAs(CCmnFormBoxPropFillcolor(Qt::black), "2e00 0e0000 01 ffff 0000 0000 0000 0000");
    ExpectStoredAs(CCmnFormBoxPropTextface(), "2f00 0f00");
    ExpectStoredAs(CCmnFormBoxPropTextsize(";9"), "3000 100000 00000004 003b0039");
    ExpectStoredAs(CCmnFormBoxPropTextscale(0.5), "3100 140000 3fe0000000000000");
    ExpectStoredAs(CCmnFormBoxPropTextcolor(Qt::red), "3200 120000 01 ffff ffff 0000 0000 0000");
    ExpectStoredAs(CCmnFormBoxPropBorderstyle(CmnInches(2), ECmnBoxRoundness::Large, 4),
                   "180000 03 00000004 29004000000000000000");
    ExpectStoredAs(CCmnFormBoxPropFillstyle(), "1900");
    ExpectStoredAs(CCmnFormBoxPropFillstyle(1, 40), "1a0000 00000001 28");
    ExpectStoredAs(CCmnFormBoxPropTextalign(ECmnBoxVAlign::Bottom, ECmnBoxHAlign::Left), "1c0000 02 01");
    ExpectStoredAs(CCmnFormBoxPropPicpos(ECmnBoxPicMode::Normal, ECmnBoxPicAlign::Top, 200, CmnInches(2)),
                   "1e0000 01 03 c8 29004000000000000000");
    ExpectStoredAs(CCmnFormBoxPropSinglemetric(CmnInches(2)), "200000 29004000000000000000");

    CCmnFormBoxPropSplit split;
    split.horizontal = true;
    split.proportions = {0.5};
    ExpectStoredAs(split, "210000 01 29000000000000000000 3f847ae147ae147b 00000001 3fe0000000000000 00 01"
                          "01 ffff 0000 0000 ffff 0000 00");
}

TEST(BoxProps, RefuseWhatTheyDoNotKnow)
{
    for (const char* hex : {"2b00 1500", "2c01 1500", "2c00 1700", "2c00 1501", "2c00 160100", "2c00 160001"})
        EXPECT_FALSE(CCmnFormBoxPropPadding().FromByteArray(QByteArray::fromHex(hex) + QByteArray(50, 0))) << hex;

    const int tag = 0, version = 1, reserved = 2, countOfProportions = 22;
    for (const int position : {tag, version, reserved, countOfProportions}) {
        QByteArray bytes = CCmnFormBoxPropSplit().ToByteArray();
        bytes[position] = 0x7f;
        EXPECT_FALSE(CCmnFormBoxPropSplit().FromByteArray(bytes)) << position;
    }
}

TEST(BoxProps, CornerRadiusIsLimitedByFrameAndByLength)
{
    const auto radius = [](ECmnBoxRoundness roundness, QSizeF frame, int pen = Qt::SolidLine) {
        return CCmnFormBoxPropBorderstyle(CCmnMetric(), roundness, pen).CornerRadius(frame, 300);
    };
    EXPECT_DOUBLE_EQ(radius(ECmnBoxRoundness::Small, {200, 100}), 10);
    EXPECT_DOUBLE_EQ(radius(ECmnBoxRoundness::Large, {200, 100}), 25);
    EXPECT_DOUBLE_EQ(radius(ECmnBoxRoundness::Medium, {2000, 1000}), 45);
    EXPECT_EQ(radius(ECmnBoxRoundness::Large, {200, 100}, Qt::NoPen), 0);
}

TEST(Split, SetChildCountDividesWhatIsLeft)
{
    const double third = 1.0 / 3;
    const std::pair<QList<double>, QList<double>> cases[] = {
        {{0.5}, {0.5, 0.25, 0.25}},
        {{0.6, 0.6}, {0.6, 0.6, 0.01}},
        {{0.3, 0.2, 0.1, 0.4}, {0.3, 0.2, 0.1}},
        {{0.9, 0.9, 0.9}, {third, third, third}},
        {{0.001, -1}, {third, third, third}},
    };
    for (const auto& [before, after] : cases) {
        CCmnFormBoxPropSplit split;
        split.proportions = before;
        split.SetChildCount(3);
        ASSERT_EQ(split.proportions.size(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(split.proportions[i], after[i], 1e-9) << before.first();
    }
}

TEST(FontSpec, PartsAreCombinedAndScaled)
{
    EXPECT_EQ(CmnCompleteFontSpec("Georgia;0;", ";12;Bold"), "Georgia;12;Bold");
    EXPECT_EQ(CmnCompleteFontSpec("", ";11;"), ";11;");
    EXPECT_EQ(CmnFontSpecWithoutSize("Palatino;14;Italic"), "Palatino;;Italic");
    EXPECT_EQ(CmnFontSpecSizeOnly("Palatino;14;Italic"), ";14;");
    EXPECT_EQ(CmnFontSpecSizeOnly("Palatino"), ";;");
    EXPECT_EQ(CmnScaleFontSpec("Arial;11;", 160), "Arial;18;");
    EXPECT_EQ(CCmnFontSpec("Arial").ToString(), "Arial;0;");
}

TEST(FontSpec, SizeAndStyleHoldWhetherOrNotTheFamilyIsInstalled)
{
    for (const QString family : {"No Such Family", "Liberation Serif", ""}) {
        const QFont font = CmnFontFromSpec(family + ";23;Bold Italic");
        EXPECT_EQ(font.pointSize(), 23);
        EXPECT_TRUE(font.bold() && font.italic()) << qPrintable(family);
    }
}

} // namespace
