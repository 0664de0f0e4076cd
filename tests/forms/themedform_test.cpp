#include "forms/themedform/themedform.h"
#include "support/formscene.h"

#include <gtest/gtest.h>

namespace {

/// A form with all four ornaments, whose keys begin with "O0" to "O3".
class CFrame : public CCmnThemedForm
{
public:
    CFrame(const std::shared_ptr<CCmnThemedFormSettings>& settings, const SCmnThemeSource& source, CFormScene& scene)
        : CCmnThemedForm({}, kTestPage, kTestResolution, settings, std::make_shared<CCmnThemedFormStickyState>(), {})
    {
        CCmnThemedFormConfig config{.root = SCmnThemedBox::FromStem("ROOT"), .headerInherits = true};
        for (const ECmnOrnament ornament : kCmnOrnaments)
            config.ornaments[ornament] = SCmnThemedBox::FromStem("O" + QString::number(int(ornament)), "R&D Logo");
        SetConfig(config);
        BuildLayout(source, scene.paper);
        ApplyThemeElt({}, source, {});
        ApplyGrabs();
        Relayout();
    }

    const CCmnFormBox& Ornament(ECmnOrnament ornament) const { return *Box(OrnamentBoxId(ornament)); }
};

class ThemedForm : public testing::Test
{
protected:
    std::shared_ptr<CCmnThemedFormSettings> settings = std::make_shared<CCmnThemedFormSettings>(true, 0.4, 0.1);
    CCmnTheme theme;
    const CCmnTheme fallback;
    const SCmnThemeSource source{theme, fallback};
    CFormScene scene;
};

TEST_F(ThemedForm, HasRegionsOnlyForItsOrnaments)
{
    EXPECT_EQ(CFrame(settings, source, scene).BoxCount(), 2);

    settings->HasOrnament.values.fill(true);
    const CFrame form(settings, source, scene);
    EXPECT_EQ(form.Ornament(ECmnOrnament::RightHeader).Rect(), QRectF(1672.5, 0, 1627.5, 984));
    EXPECT_EQ(form.Ornament(ECmnOrnament::LeftFooter).Rect(), QRectF(0, 2304, 1627.5, 246));
    EXPECT_EQ(form.Ornament(ECmnOrnament::LeftFooter).PromptText(), "Click to set r&amp;d logo");
}

TEST_F(ThemedForm, ChangedElementReachesOnlyTheBoxesThatUseIt)
{
    settings->HasOrnament.values.fill(true);
    CFrame form(settings, source, scene);
    const auto red = [&] {
        QString flags;
        for (const ECmnOrnament ornament : kCmnOrnaments)
            flags += form.Ornament(ornament).Property<CCmnFormBoxPropTextcolor>().value == Qt::red ? 'x' : '-';
        return flags;
    };
    theme.EditValue<CCmnThemedFormBoxGenericLayout>("CMN-DEFAULT", fallback).Set(CCmnFormBoxPropTextcolor(Qt::red));

    const std::pair<QString, QString> steps[] = {
        {"CMN-FOOTER", "----"}, {"CMN-HEADER", "xx--"}, {"O3-LAYOUT", "xx-x"}, {"CMN-DEFAULT", "xxxx"}};
    for (const auto& [key, expected] : steps) {
        EXPECT_FALSE(form.ApplyThemeElt(key, source, {}));
        EXPECT_EQ(red(), expected);
    }
}

TEST_F(ThemedForm, PlainTextIsEscapedAndEmptyLinesAreDropped)
{
    settings->HasOrnament[ECmnOrnament::LeftHeader] = true;
    CCmnFormBoxDataText& text = theme.EditValue<CCmnThemedFormBoxGenericData>("O0-DATA", fallback).text;
    text.text = "<i>One</i>\n\n{B}Two{/B}";
    CFrame form(settings, source, scene);
    EXPECT_EQ(BoxText(form.Ornament(ECmnOrnament::LeftHeader)), "<i>One</i>\nTwo");

    text.isHtml = true;
    form.ApplyThemeElt("O0-DATA", source, {});
    form.ApplyGrabs();
    EXPECT_EQ(BoxText(form.Ornament(ECmnOrnament::LeftHeader)), "One\nTwo");
}

TEST_F(ThemedForm, SettingsHaveTheirStoredBytes)
{
    settings->HasOrnament[ECmnOrnament::LeftFooter] = true;
    const QByteArray bytes = settings->ToByteArray();
    EXPECT_TRUE(bytes.startsWith(QByteArray::fromHex("2500 00000000 2600 00 00000006") + CmnToBytes(QString("L-H;M"))));
    EXPECT_TRUE(bytes.endsWith(QByteArray::fromHex("2600 01 00000000 2600 01 00000000 00000100")));
}

} // namespace
