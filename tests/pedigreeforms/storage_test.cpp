#include "formfixture.h"
#include "foundation/settings/hiddenpreferences.h"

namespace {

using CCellLayout = CBioThemedFormWithAncestryPanelsCellLayout;
using CCellData = CBioThemedFormWithAncestryPanelsCellData;

QByteArray Hex(const char* hex)
{
    return QByteArray::fromHex(hex);
}

/// `value` differs from a new one.
template<class T>
void ExpectReadBackOnlyWhole(const T& value)
{
    const QByteArray bytes = value.ToByteArray();
    T read;
    for (int size = 0; size < bytes.size(); ++size)
        ASSERT_FALSE(read.FromByteArray(bytes.left(size))) << size;
    EXPECT_EQ(read.ToByteArray(), T().ToByteArray());
    ASSERT_TRUE(read.FromByteArray(bytes));
    if constexpr (std::is_same_v<T, CCmnTheme>)
        EXPECT_TRUE(read == value); // What a theme has not decoded it writes after what it has.
    else
        EXPECT_EQ(read.ToByteArray(), bytes);
}

TEST(FormStorage, SettingsCutAtAnyByteAreRefused)
{
    CBioRegPedigreeSettings pedigree;
    pedigree.SetPanelSplit(0, CCmnThemedFormSettings::ResizableSplit(true, {0.1, 0.2, 0.3, 0.4}));
    ExpectReadBackOnlyWhole(pedigree);

    CBioRegTrialMatingSettings mating;
    mating.HasDamPic = mating.HasSireDetails = true;
    ExpectReadBackOnlyWhole(mating);
    EXPECT_TRUE(mating.ToByteArray().endsWith(Hex("6700 6100 04 01 6801 01 010001 010100")));

    CBioRegCoverSheetSettings cover;
    cover.Style = EBioCoverSheetStyle::TwoFolds;
    ExpectReadBackOnlyWhole(cover);
    EXPECT_TRUE(cover.ToByteArray().contains(Hex("6700 6000 02 0101 21")));
}

TEST(FormStorage, ThemesCutAtAnyByteAreRefused)
{
    CCellLayout layout;
    layout.Gens(3).Set(CCmnFormBoxPropTextcolor(Qt::red));
    layout.Gen(6, 5).Set(CCmnFormBoxPropPadding::Preset_StdAllRound());
    ExpectReadBackOnlyWhole(layout);

    CCellData data;
    data.Gen(2, 1).text.isHtml = true;
    ExpectReadBackOnlyWhole(data);
    ExpectReadBackOnlyWhole(BioRegDefaultTheme());
}

TEST(FormStorage, OlderAndOutOfRangeSettingsAreRead)
{
    const QByteArray current = CBioRegPedigreeSettings().ToByteArray();
    const QByteArray own = Hex("6100 04 01 6601 01 0101 0100");
    ASSERT_TRUE(current.endsWith(own));
    const QByteArray base = current.chopped(own.size());

    CBioRegPedigreeSettings read;
    read.HasDetails = true;
    read.HasPic = false;
    ASSERT_TRUE(read.FromByteArray(base + Hex("6100 ff 01 6600 00 00")));
    EXPECT_EQ(read.GenerationCount(), 6);
    EXPECT_TRUE(!read.HasTitle && read.HasPic && !read.HasDetails);
    ASSERT_TRUE(read.FromByteArray(base + Hex("6100 00 01 6600 00 00")));
    EXPECT_EQ(read.GenerationCount(), 1);
    EXPECT_FALSE(read.FromByteArray(base + Hex("6100 04 02 6600 00 00")));
    EXPECT_FALSE(read.FromByteArray(base + Hex("6100 04 01 6602 01 0101 0100")));

    CBioRegPedigreeSettings copy;
    EXPECT_FALSE(copy.IsEqualTo(read));
    copy.CopyFrom(read);
    EXPECT_TRUE(copy.IsEqualTo(read) && !copy.HasTitle);
}

TEST(FormStorage, CellEntriesForImpossiblePositionsAreSkipped)
{
    const QByteArray plain = CCmnThemedFormBoxGenericLayout().ToByteArray();
    QByteArray bytes = Hex("6a00") + plain + Hex("00000208") + plain + plain;
    for (const char* position : {"0700", "0202", "ff00", "03ff", "0201"})
        bytes += Hex(position) + plain;

    CCellLayout read;
    ASSERT_TRUE(read.FromByteArray(bytes + Hex("7f")));
    EXPECT_EQ(read.ToByteArray(), Hex("6a00") + plain + Hex("00000008") + plain + Hex("0201") + plain + Hex("7f"));

    CCellData data;
    data.Gen(6, 4).text.text = "changed";
    ASSERT_TRUE(data.FromByteArray(Hex("6b00 7f")));
    EXPECT_EQ(data.Gen(6, 4).text.text, "[#Name] [@ * , 70]");
}

TEST(FormStorage, DefaultThemeHasEveryKeyWithItsClass)
{
    const CCmnTheme& theme = BioRegDefaultTheme();
    const QMap<QString, int> tagBySuffix = {{"DATA", 35}, {"CELLLAYOUT", 106}, {"CELLDATA", 107}};
    EXPECT_EQ(theme.Keys().size(), 45);
    for (const QString& key : theme.Keys()) {
        QByteArray payload;
        CCmnDataStream stream(&payload);
        theme.FindElt(key, theme)->WriteToStream(stream);
        EXPECT_EQ(payload[0], tagBySuffix.value(key.section('-', -1), 36)) << qPrintable(key);
    }
}

TEST(StickyState, IsKeptUnderItsKeys)
{
    CBioRegTrialMatingStickyState state;
    state.SetToFirstRecord();
    state.highlightMode = EBioAncestorHighlight::Repeat;
    state.HiddenPreferencesExchange(false, "p");
    QVariantHash& stored = *CCmnHiddenPreferenceSettings::Instance();
    EXPECT_EQ(stored, QVariantHash({{"p_sirerecno", 1}, {"p_damrecno", 2}, {"p_bp_b_anchighlight", 1}}));

    stored["p_bp_b_anchighlight"] = 7;
    CBioRegTrialMatingStickyState loaded;
    loaded.HiddenPreferencesExchange(true, "p");
    EXPECT_EQ(loaded.highlightMode, EBioAncestorHighlight::Common);
    EXPECT_FALSE(loaded.IsEqualTo(state));
    state.Clear();
    state.CopyFrom(loaded);
    EXPECT_TRUE(loaded.IsEqualTo(state) && state.damRecNo == 2);
}

TEST(StickyState, IsResolvedAgainstTheRegister)
{
    const auto reg = NewAnimalRegister();
    AddAnimal(*reg, "Zoe", EBioSex::Female);
    const int first = AddAnimal(*reg, "Ada", EBioSex::Female);
    CBioRegTrialMatingStickyState pair;
    pair.InitFromReg(*reg);
    EXPECT_EQ(std::pair(pair.sireRecNo, pair.damRecNo), std::pair(0, first));

    CBioRegPedigreeStickyState chart;
    chart.subjectRecNo = 12;
    chart.InitFromReg(*reg);
    EXPECT_EQ(chart.subjectRecNo, 0);
}

} // namespace
