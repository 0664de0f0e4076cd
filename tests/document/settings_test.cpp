#include "document/documents.h"
#include "document/stickystate.h"
#include "forms/themes/genericdata.h"
#include "pedigreeforms/defaulttheme.h"
#include "support/printers.h"

namespace {

/// A stored older set whose default theme has no entries, and whose current theme "Show" has a title of its own.
QByteArray OlderThemes(qint8 trailerVersion = 0)
{
    QByteArray bytes;
    CCmnDataStream stream(&bytes);
    stream << qint8(5) << qint8(0);
    stream << qint8(34) << qint8(0) << qint8(0) << qint8(-123) << qint8(0);
    stream << QString("Default") << QString("Show") << quint32(1) << QString("Show") << qint8(34) << qint8(0);
    stream << qint8(1) << QString("BIO-REGRECORDANIPED-TITLE-DATA")
           << CCmnThemedFormBoxGenericData::FromText("Ashgrove").ToByteArray();
    stream << qint8(1) << QString("BIO-REGRECORDTRIALMATING-RIGHTHEADERORNAMENT-LAYOUT") << QByteArray("x");
    stream << qint8(0) << qint8(-123) << trailerVersion << QString();
    return bytes;
}

QString Text(const CCmnTheme& theme, const QString& key)
{
    return theme.FindValue<CCmnThemedFormBoxGenericData>(key, BioRegDefaultTheme()).text.text;
}

} // namespace

TEST(DocumentSettings, EachOfTheSevenKeysCarriesItsPart)
{
    const CmnByteArrayHash table = ChangedSettings().ToHash();
    EXPECT_EQ(table.size(), 7);
    EXPECT_EQ(table["GENERAL"].left(7), QByteArray::fromHex("81 00 00000001 64"));
    CDocumentSettings settings;
    for (const auto [key, bytes] : table.asKeyValueRange()) {
        const CDocumentSettings before = settings;
        EXPECT_FALSE(settings.FromHash({{key, bytes.chopped(1)}})) << key;
        EXPECT_TRUE(settings == before) << key;
        EXPECT_TRUE(settings.FromHash({{key, bytes}})) << key;
        EXPECT_FALSE(settings == before) << key;
    }
    EXPECT_TRUE(settings == ChangedSettings());
}

TEST(DocumentSettings, ReadingStopsAtAPartThatFails)
{
    const CDocumentSettings changed = ChangedSettings();
    CmnByteArrayHash table = changed.ToHash();
    table["PRINTPARAMS"].chop(3);
    CDocumentSettings settings;
    EXPECT_FALSE(settings.FromHash(table));

    CDocumentSettings expected;
    expected.general = changed.general;
    expected.fields = changed.fields;
    EXPECT_TRUE(settings == expected);
}

TEST(DocumentSettings, CopiesShareNoPart)
{
    CDocumentSettings source = ChangedSettings();
    CDocumentSettings copy;
    const std::shared_ptr<CBioRegPedigreeSettings> handedOut = copy.pedigree;
    copy = source;
    source.printParams->printerName = "Other";
    source.pedigree->SetGenerationCount(2);
    handedOut->SetGenerationCount(3);
    EXPECT_TRUE(copy == ChangedSettings());
}

TEST(DocumentSettings, OlderFormKeysCountOnlyWithoutTheCurrentOnes)
{
    const CDocumentSettings changed = ChangedSettings();
    CmnByteArrayHash table{{"BIOREGRECORDANICOVERSHEETFORMCONF", changed.coverSheet->ToByteArray()},
                           {"BIOREGRECORDANIPEDFORMCONF", changed.pedigree->ToByteArray()},
                           {"BIOREGRECORDTRIALMATINGFORMCONF", changed.trialMating->ToByteArray()},
                           {"THEMES", OlderThemes()}};
    CDocumentSettings settings;
    ASSERT_TRUE(settings.FromHash(table));
    EXPECT_TRUE(settings.coverSheet == changed.coverSheet);
    EXPECT_TRUE(settings.pedigree == changed.pedigree);
    EXPECT_TRUE(settings.trialMating == changed.trialMating);

    table.insert(CDocumentSettings().ToHash());
    ASSERT_TRUE(settings.FromHash(table));
    EXPECT_TRUE(settings == CDocumentSettings());
}

TEST(DocumentSettings, OlderThemesAreConvertedToTodaysKeys)
{
    CDocumentSettings settings;
    EXPECT_FALSE(settings.FromHash({{"THEMES", OlderThemes(1)}}));
    EXPECT_TRUE(settings == CDocumentSettings());

    ASSERT_TRUE(settings.FromHash({{"THEMES", OlderThemes()}}));
    EXPECT_EQ(settings.themes->CurrentName(), "");
    ASSERT_EQ(settings.themes->Names(), QStringList{"Show"});
    const CCmnTheme show = settings.themes->Items()["Show"];
    EXPECT_EQ(Text(show, "PEDIGREE-TITLE-DATA"), "Ashgrove");
    EXPECT_EQ(Text(settings.themes->DefaultItem(), "TRIALMATING-TITLE-DATA"),
              "{S 120}Trial Mating Of{/S}\n{S 150}[#Sire]{/S}\nx\n{S 150}[#Dam]{/S}\n{S 50}[$b * L]{/S}");

    EXPECT_EQ(show.Keys().size(), 45);
    const CCmnTheme& today = BioRegDefaultTheme();
    for (const QString& key : show.Keys()) {
        const CCmnThemeElt* converted = show.FindElt(key, today);
        const CCmnThemeElt* expected = today.FindElt(key, today);
        EXPECT_TRUE(expected && typeid(*converted) == typeid(*expected)) << key;
    }
}

TEST(DocumentSettings, ConvertedOlderThemeIsSavedInTheOlderOrder)
{
    CDocumentSettings settings;
    ASSERT_TRUE(settings.FromHash({{"THEMES", OlderThemes()}}));
    CCmnDataStream stream(settings.ToHash()["THEMES2"]);
    EXPECT_EQ(CmnRead<qint8>(stream), 5);
    EXPECT_EQ(CmnRead<qint8>(stream), 0);
    EXPECT_EQ(CmnRead<qint8>(stream), 34);
    EXPECT_EQ(CmnRead<qint8>(stream), 0);
    QStringList written;
    while (CmnRead<qint8>(stream) == 1 && CmnIsOk(stream)) {
        written << CmnRead<QString>(stream);
        CmnRead<QByteArray>(stream);
    }
    const QStringList boxes = {"CMN-RIGHTHEADERORNAMENT-",
                               "CMN-LEFTHEADERORNAMENT-",
                               "COVERSHEET-TITLE-",
                               "COVERSHEET-REVERSE-",
                               "COVERSHEET-FLAP-",
                               "COVERSHEET-PIC-",
                               "PEDIGREE-ROOT-",
                               "PEDIGREE-TITLE-",
                               "PEDIGREE-DETAILS-",
                               "PEDIGREE-ANCESTORSPANEL0-",
                               "PEDIGREE-ANCESTORSPANEL0-CELL",
                               "PEDIGREE-PIC-",
                               "PEDIGREE-LEFTFOOTERORNAMENT-",
                               "TRIALMATING-ROOT-",
                               "TRIALMATING-TITLE-",
                               "TRIALMATING-ANCESTORSPANEL0-",
                               "TRIALMATING-ANCESTORSPANEL0-CELL",
                               "TRIALMATING-SIREPIC-",
                               "TRIALMATING-SIREDETAILS-",
                               "TRIALMATING-DAMPIC-",
                               "TRIALMATING-DAMDETAILS-"};
    QStringList expected{"CMN-DEFAULT", "CMN-HEADER", "CMN-FOOTER"};
    for (const QString& box : boxes)
        expected << box + "LAYOUT" << box + "DATA";
    EXPECT_EQ(written, expected);
}

TEST(DocumentSettings, SettingsStoreGivesThemBackOrElseTheDefaults)
{
    const CCmnPersistExchange saving(true, QString("defaultdocumentsettings"));
    const CCmnPersistExchange loading(false, QString("defaultdocumentsettings"));
    ChangedSettings().Exchange(saving, {});
    CDocumentSettings settings;
    settings.Exchange(loading, settings);
    EXPECT_TRUE(settings == ChangedSettings());

    CmnByteArrayHash damaged = ChangedSettings().ToHash();
    damaged["GENERAL"] = "x";
    saving.ByteArrayHash("data", damaged);
    settings = {};
    settings.Exchange(loading, settings);
    EXPECT_TRUE(settings == CDocumentSettings());
}

TEST(DocumentStickyState, IsRememberedUnderItsKeyOnly)
{
    CDocumentStickyState state;
    state.InitForInbuiltSample();
    EXPECT_EQ(state.trialMating->sireRecNo, 1);
    EXPECT_EQ(state.trialMating->damRecNo, 2);
    state.currentForm = "cover";
    state.pedigree->subjectRecNo = 7;
    state.Exchange(false, "kennel");

    CDocumentStickyState loaded;
    loaded.Exchange(true, "cattery");
    EXPECT_TRUE(loaded == CDocumentStickyState());
    loaded.Exchange(true, "kennel");
    EXPECT_TRUE(loaded == state);
    loaded.Clear();
    EXPECT_TRUE(loaded == CDocumentStickyState());
}
