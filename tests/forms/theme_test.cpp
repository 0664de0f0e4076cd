#include "forms/themedform/readers.h"
#include "forms/themes/genericdata.h"

#include <gtest/gtest.h>

namespace {

using CLayout = CCmnThemedFormBoxGenericLayout;
using CData = CCmnThemedFormBoxGenericData;

std::unique_ptr<CCmnThemeElt> TextElt(const QString& key, const QString& text)
{
    return std::make_unique<CCmnThemedFormBoxGenericDataElt>(key, CData::FromText(text));
}

CCmnTheme TextTheme(const QList<std::pair<QString, QString>>& texts)
{
    CCmnTheme theme;
    for (const auto& [key, text] : texts)
        theme.AddElt(TextElt(key, text));
    return theme;
}

CCmnTheme Reloaded(const CCmnTheme& theme)
{
    CCmnTheme read;
    EXPECT_TRUE(read.FromByteArray(theme.ToByteArray()));
    return read;
}

TEST(Theme, ElementsHaveTheirStoredBytes)
{
    CLayout layout;
    EXPECT_EQ(layout.ToByteArray().toHex(), "240000000fff");
    layout.Set(CCmnFormBoxPropTextscale());
    layout.Set(CCmnFormBoxPropTextalign());
    layout.Set(CCmnFormBoxPropTextcolor());
    EXPECT_EQ(layout.ToByteArray(), QByteArray::fromHex("2400 00000c7f 32001100 1b00 31001300"));

    EXPECT_EQ(CData::FromText("A").ToByteArray(),
              QByteArray::fromHex("2300 3400") + CmnToBytes(CCmnPic()) + QByteArray::fromHex("3300 000000020041 00"));

    CCmnTheme theme;
    theme.AddElt(std::make_unique<CCmnThemedFormBoxGenericLayoutElt>("K"));
    EXPECT_EQ(theme.ToByteArray(), QByteArray::fromHex("2200 01 00000002004b 00000006240000000fff 00"));
}

TEST(Theme, UnknownKeysSurviveAndEqualThemesCompareEqual)
{
    const CCmnTheme fallback = TextTheme({{"B", "fallback"}});
    const CCmnTheme original = TextTheme({{"C", "c"}, {"A", "a"}, {"B", "b"}});
    const CCmnTheme read = Reloaded(original);

    EXPECT_EQ(read.FindValue<CData>("B", fallback).text.text, "b");
    EXPECT_EQ(read.FindElt("A", fallback), nullptr);
    // Written again, the decoded element comes first, then the others as they were read.
    EXPECT_EQ(read.ToByteArray().size(), original.ToByteArray().size());
    EXPECT_TRUE(Reloaded(read) == original);
    EXPECT_TRUE(read == Reloaded(original));
    EXPECT_FALSE(read == TextTheme({{"C", "c"}, {"A", "other"}, {"B", "b"}}));
    EXPECT_FALSE(read == TextTheme({{"A", "a"}, {"B", "b"}}));
}

TEST(Theme, UnreadableElementFallsBack)
{
    CCmnTheme wrongKind;
    wrongKind.AddElt(std::make_unique<CCmnThemedFormBoxGenericLayoutElt>("A"));
    const CCmnTheme read = Reloaded(wrongKind);
    const CCmnTheme fallback = TextTheme({{"A", "fallback"}});
    EXPECT_EQ(read.FindValue<CData>("A", fallback).text.text, "fallback");
    EXPECT_TRUE(read.Keys().isEmpty());
}

TEST(Theme, EditingACopyTouchesNeitherOriginalNorFallback)
{
    const CCmnTheme fallback = TextTheme({{"A", "a"}, {"B", "b"}});
    const CCmnTheme original = TextTheme({{"A", "own"}});
    CCmnTheme copy = original;
    copy.EditValue<CData>("A", fallback).text.text += "!";
    copy.EditValue<CData>("B", fallback).text.text += "!";

    EXPECT_TRUE(copy == TextTheme({{"A", "own!"}, {"B", "b!"}}));
    EXPECT_EQ(original.FindValue<CData>("A", fallback).text.text, "own");
    EXPECT_EQ(original.FindValue<CData>("B", fallback).text.text, "b");
}

TEST(OldTheme, TakesTheTemplatesKeysAndTheStoredValues)
{
    CCmnThemeOld pattern;
    pattern.AddElt(TextElt("A", "a"));
    pattern.AddElt(TextElt("B", "b"));
    CCmnDataStream stream(TextTheme({{"B", "stored"}, {"C", "skipped"}}).ToByteArray());
    CCmnThemeOld old;
    ASSERT_TRUE(old.ReadFromStream(stream, pattern));
    old.RenameElt("B", "NEW");

    CCmnThemeOld expected;
    expected.AddElt(TextElt("NEW", "stored"));
    expected.AddElt(TextElt("A", "a"));
    EXPECT_TRUE(old.IsEqualTo(expected));
    EXPECT_FALSE(old.IsEqualTo(pattern));
}

class Readers : public testing::Test
{
protected:
    CLayout& Layout(const QString& key) { return theme.EditValue<CLayout>(key, fallback); }
    CCmnThemeReaders Logo() const { return CmnHeaderOrnamentBoxReaders(source, "LOGO", config); }

    CCmnTheme theme;
    const CCmnTheme fallback;
    const SCmnThemeSource source{theme, fallback};
    CCmnThemedFormConfig config{.headerInherits = true};
};

TEST_F(Readers, NearestLevelWinsAndAutomaticSkipsTheOwn)
{
    EXPECT_EQ(Logo().ThemeTextcolor().value, QColor(Qt::black));
    Layout("CMN-DEFAULT").Set(CCmnFormBoxPropTextcolor(Qt::red));
    EXPECT_EQ(Logo().ThemeTextcolor().value, QColor(Qt::red));
    Layout("CMN-HEADER").Set(CCmnFormBoxPropTextcolor(Qt::green));
    Layout("CMN-FOOTER").Set(CCmnFormBoxPropTextcolor(Qt::cyan));
    Layout("LOGO").Set(CCmnFormBoxPropTextcolor(Qt::blue));
    EXPECT_EQ(Logo().ThemeTextcolor().value, QColor(Qt::blue));
    EXPECT_EQ(Logo().ThemeTextcolor(true).value, QColor(Qt::green));
    EXPECT_EQ(CmnFooterOrnamentBoxReaders(source, "SIGNATURE", config).ThemeTextcolor().value, QColor(Qt::red));

    config = {.footerInherits = true};
    EXPECT_EQ(Logo().ThemeTextcolor(true).value, QColor(Qt::red));
    EXPECT_EQ(CmnFooterOrnamentBoxReaders(source, "SIGNATURE", config).ThemeTextcolor().value, QColor(Qt::cyan));
}

TEST_F(Readers, OnlyAnInheritedTextSizeIsScaled)
{
    Layout("CMN-HEADER").Set(CCmnFormBoxPropTextsize(";20;"));
    EXPECT_TRUE(Logo().ThemeTextsize().value.endsWith(";28;"));
    Layout("LOGO").Set(CCmnFormBoxPropTextsize(";20;"));
    EXPECT_EQ(Logo().ThemeTextsize().value, ";20;");
}

TEST_F(Readers, FormDefaultsGiveNoBorderStyleAndLeaveTheRootBare)
{
    const CCmnMetric wide = CmnInches(0.3);
    Layout("CMN-DEFAULT").Set(CCmnFormBoxPropBorderstyle(wide, ECmnBoxRoundness::Square, int(Qt::DotLine)));
    Layout("CMN-DEFAULT").Set(CCmnFormBoxPropPadding(wide, wide, wide, wide));
    EXPECT_TRUE(Logo().ThemeBorderstyle() == CCmnFormBoxPropBorderstyle(CmnInches(0.01), ECmnBoxRoundness::Medium, 1));
    EXPECT_EQ(Logo().ThemePadding().top, wide);

    const CCmnThemeReaders root = CmnRootBoxReaders(source, "ROOT", config);
    EXPECT_TRUE(root.ThemePadding().IsEmpty() && root.ThemeBorderstyle().IsEmpty());
    EXPECT_EQ(root.ThemePicpos().mode, ECmnBoxPicMode::Bleed);
}

} // namespace
