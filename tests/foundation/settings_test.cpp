#include "foundation/application/environment.h"
#include "foundation/dates/date.h"
#include "foundation/files/resolvedpath.h"
#include "foundation/lengths/metric.h"
#include "foundation/settings/accessiblefolders.h"
#include "foundation/settings/hiddenpreferences.h"
#include "foundation/settings/mappedfolders.h"
#include "foundation/settings/rememberedvalues.h"
#include "foundation/settings/systemsettings.h"
#include "foundation/text/fill.h"
#include "support/freshstate.h"
#include "support/printers.h"
#include "support/storedsections.h"
#include "support/timing.h"

#include <QFile>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>

namespace {

using Exchange = CCmnPersistExchange;

/// A copy of the user's store as the next run finds it: parsed from the file, not from Qt's cache of it.
class CNextRun
{
public:
    CNextRun()
    {
        QSettings current;
        current.sync();
        QFile::copy(current.fileName(), m_folder.filePath("copy"));
    }

    Exchange Loader(const QString& group) const
    {
        return {false, group, std::make_shared<QSettings>(m_folder.filePath("copy"), QSettings::IniFormat)};
    }

private:
    QTemporaryDir m_folder;
};

template<class T, class Operation>
void ExpectRoundTrip(Operation operation, T value, const T& fallback)
{
    QSettings().clear();
    T loaded = value;
    (Exchange(false, "group").*operation)("key", loaded, fallback);
    EXPECT_EQ(loaded, fallback);
    (Exchange(true, "group").*operation)("key", value, fallback);
    loaded = T();
    (CNextRun().Loader("group").*operation)("key", loaded, fallback);
    EXPECT_EQ(loaded, value);
}

QString StoredKeys()
{
    return QSettings().allKeys().join(' ');
}

void ExchangeGlobalSettings(const Exchange& exchange)
{
    CmnExchangeSystemSettings({exchange, "system"});
    CmnPersistMappedFolderSettings({exchange, "mapped"});
    CmnExchangeBookmarkedFolders({exchange, "accessible"});
    CCmnHiddenPreferenceSettings::Exchange({exchange, "hidden"});
    CmnExchangeRememberedValues({exchange, "remembered"});
}

} // namespace

TEST(PersistExchange, EveryKind_LoadsAsItWasSavedOrAsItsDefault)
{
    const CmnByteArrayHash table = {{"A", QByteArray(256, 0)}, {"B", QByteArray("\xff@, ").repeated(700)}, {"C", ""}};
    ExpectRoundTrip<bool>(&Exchange::Bool, false, true);
    ExpectRoundTrip<int>(&Exchange::Int, INT_MIN, 1);
    ExpectRoundTrip<quint8>(&Exchange::UInt8, 255, 1);
    ExpectRoundTrip<quint16>(&Exchange::UInt16, 65535, 1);
    ExpectRoundTrip<quint32>(&Exchange::UInt, UINT_MAX, 1);
    ExpectRoundTrip<quint64>(&Exchange::UInt64, ULLONG_MAX, 1);
    ExpectRoundTrip<double>(&Exchange::Double, 1.0 / 3, 1);
    ExpectRoundTrip<QChar>(&Exchange::Char, '\t', ',');
    ExpectRoundTrip<QColor>(&Exchange::Color, QColor(1, 2, 3), {});
    ExpectRoundTrip<CCmnDate>(&Exchange::Date, CCmnDate::Today(), {});
    ExpectRoundTrip<QSize>(&Exchange::Size, {3, 4}, {1, 2});
    ExpectRoundTrip<QSizeF>(&Exchange::SizeF, {0.5, 4}, {1, 2});
    ExpectRoundTrip<QStringList>(&Exchange::StringList, {"a, b", "", "@ë"}, {"default"});
    ExpectRoundTrip<QStringList>(&Exchange::StringList, {}, {"default"});
    ExpectRoundTrip<CmnByteArrayHash>(&Exchange::ByteArrayHash, table, {{"D", "d"}});
    ExpectRoundTrip<CmnByteArrayHash>(&Exchange::ByteArrayHashAsPairs, table, {{"D", "d"}});
    ExpectRoundTrip<QVariantHash>(&Exchange::VariantHash, {{"litter a/b", "x"}, {"Zoë", "y"}}, {{"D", "d"}});
    ExpectRoundTrip<CmnSectionedVariantHash>(&Exchange::SectionedVariantHash,
                                             {{"/tmp/Zoë.csv", {{"columns", 3}}}, {"emptied", {}}}, {{"D", {}}});
}

TEST(PersistExchange, Keys_FollowTheStoredConventions)
{
    const Exchange group(Exchange(true), "g");
    CmnByteArrayHash table = {{"A", QByteArray(257, 'x')}, {"B", QByteArray(256, 'x')}};
    group.ByteArrayHash("t", table);
    EXPECT_EQ(StoredKeys(), "g/t/A_mpv g/t/A_mpv_1 g/t/A_mpv_2 g/t/B");
    table = {{"A", "short now"}};
    group.ByteArrayHash("t", table);
    EXPECT_EQ(StoredKeys(), "g/t/A");

    QSettings().clear();
    QStringList list = {"x"};
    CCmnMetric length{ECmnMeasurementUnit::Millimeters, 5};
    group.StringList("l", list);
    length.Exchange({group, "m"}, {});
    EXPECT_EQ(StoredKeys(), "g/l_1 g/l_count g/m");

    CCmnMetric loaded;
    loaded.Exchange(Exchange(false, "g/m"), {});
    EXPECT_EQ(loaded, length);
    loaded.Exchange(Exchange(false, "g/absent"), length.Scaled(2));
    EXPECT_EQ(loaded.value, 10);
}

TEST(PersistExchange, ListsWhoseCountsClaimTooMuch_HoldOnlyTheirStoredEntries_AndAreWrittenBackSo)
{
    constexpr int kEntries = 100'000;
    {
        QSettings store;
        store.setValue("g/l_count", INT_MAX);
        for (int entry = 1; entry <= kEntries; ++entry)
            store.setValue(CmnFill("g/l_%1", entry), CmnFill("entry %1", entry));
        store.setValue("g/short_count", 3);
        store.setValue("g/short_1", "a");
        store.setValue("g/short_2", "");
        // An item missing within the count is an empty text; the one beyond it was left by an earlier, longer list.
        store.setValue("g/gap_count", 4);
        store.setValue("g/gap_1", "x");
        store.setValue("g/gap_3", "z");
        store.setValue("g/gap_5", "left");
        store.setValue("g/none_count", INT_MAX);
        store.setValue("g/pairs_count", INT_MAX);
        store.setValue("g/pairs_1_key", "A");
        store.setValue("g/pairs_1_value", "a");
        store.setValue("t/A_mpv", INT_MAX);
        store.setValue("t/A_mpv_1", "part");
    }
    const Exchange loader(false, "g");
    QStringList list, shortList, gap, none;
    CmnByteArrayHash pairs, table;
    loader.StringList("l", list);
    loader.StringList("short", shortList);
    loader.StringList("gap", gap);
    loader.StringList("none", none, {"default"});
    loader.ByteArrayHashAsPairs("pairs", pairs);
    Exchange(false).ByteArrayHash("t", table);
    ASSERT_EQ(list.size(), kEntries);
    EXPECT_EQ(list.back(), CmnFill("entry %1", kEntries));
    EXPECT_EQ(shortList, QStringList({"a", ""}));
    EXPECT_EQ(gap, QStringList({"x", "", "z", ""}));
    EXPECT_EQ(none, QStringList());
    EXPECT_EQ(pairs, CmnByteArrayHash({{"A", "a"}}));
    EXPECT_EQ(table.value("A"), "part");

    Exchange(true, "g").StringList("l", list);
    Exchange(true, "g").ByteArrayHashAsPairs("pairs", pairs);
    QSettings store;
    EXPECT_EQ(store.value("g/l_count").toInt(), kEntries);
    EXPECT_EQ(store.value("g/pairs_count").toInt(), 1);
    EXPECT_EQ(store.allKeys().size(), kEntries + 14);
    QStringList again;
    CNextRun().Loader("g").StringList("l", again);
    EXPECT_EQ(again, list);
}

TEST(PersistExchange, PartsOfALongValue_AreJoinedInTheirOrderUpToTheirCount)
{
    QSettings store;
    store.clear();
    const std::pair<const char*, QVariant> entries[] = {
        {"A_mpv", 2},        {"A_mpv_1", "ab"},  {"A_mpv_2", "cd"},  {"A_mpv_3", "ef"},  // past the count
        {"A_mpv_0", "no"},   {"A_mpv_-1", "no"},                                         // not numbered from 1
        {"B_mpv", 3},        {"B_mpv_1", "x"},   {"B_mpv_3", "z"},                       // one part missing
        {"C_mpv", "junk"},   {"C_mpv_1", "q"},                                           // no number of parts
        {"D_mpv_1", "lost"},                                                             // no count at all
        {"E_mpv", 1},        {"E_mpv_1", "yes"}, {"E_mpv_01", "no"}, {"E_mpv_+1", "no"}, // numbers as written
        {"F_mpv", 12},                                                                   // parts 10 to 12 last
        {"G", "plain"},
    };
    for (const auto& [key, value] : entries)
        store.setValue(QString("t/") + key, value);
    for (int part = 1; part <= 12; ++part)
        store.setValue(CmnFill("t/F_mpv_%1", part), QByteArray(1, char('a' + part - 1)));

    CmnByteArrayHash table;
    Exchange(false).ByteArrayHash("t", table);
    const CmnByteArrayHash expected = {{"A", "abcd"}, {"B", "xz"},           {"C", ""},
                                       {"E", "yes"},  {"F", "abcdefghijkl"}, {"G", "plain"}};
    EXPECT_EQ(table, expected);
}

// Each count claims as many parts as there are entries.
TEST(PersistExchangeSpeed, ManyCountsOfParts_LoadAsQuicklyAsAsManyPlainEntries)
{
    static constexpr int kEntries = 8'000;
    constexpr qint64 kSlackMilliseconds = 200;
    const auto millisecondsToLoad = [](const QString& suffix, const QVariant& value) {
        QSettings store;
        store.clear();
        for (int entry = 0; entry < kEntries; ++entry)
            store.setValue(CmnFill("t/%1%2", entry, suffix), value);
        // Processor time, which other work on a busy machine does not stretch as it does the time on the clock.
        const CProcessorTimer timer;
        CmnByteArrayHash table;
        Exchange(false).ByteArrayHash("t", table);
        EXPECT_EQ(table.size(), kEntries);
        return timer.elapsed();
    };
    const qint64 plain = millisecondsToLoad("", "x");
    const qint64 counts = millisecondsToLoad("_mpv", kEntries);
    EXPECT_LT(counts, 3 * plain + kSlackMilliseconds) << plain << " ms for plain entries";
}

TEST(PersistExchange, ObjectThatRefusesItsTable_BecomesTheDefault)
{
    struct SWord
    {
        QByteArray word;
        CmnByteArrayHash ToHash() const { return {{"WORD", word}}; }
        bool FromHash(const CmnByteArrayHash& table) { return (word = table.value("WORD")) != "bad"; }
    };
    for (const auto& [stored, expected] : {std::pair("good", "good"), std::pair("bad", "default")}) {
        SWord value{stored};
        Exchange(true).Hash("data", value, {});
        value = {};
        Exchange(false).Hash("data", value, {"default"});
        EXPECT_EQ(value.word, expected);
    }
}

TEST(PersistExchange, SectionThatCannotBeRead_GivesItsDefault_AndTheOthersAreRead)
{
    QSettings().clear();
    const QVariantHash good{{"encoding", "UTF-8"},
                            {"columns", QVariantList{QStringList{"ID", "Sire"}, QVariantMap{{"skip", 1}}, 2.5}}};
    QByteArray hugeCount;
    CCmnDataStream(&hugeCount) << quint32(INT_MAX) << QString("columns") << QVariant("Name");
    StoreSections(Exchange(true, "g"), "s",
                  {{"/deep.csv", SectionOfNestedLists(300'000)},
                   {"/nested.csv", SectionOfNestedLists(20)},
                   {"/count.csv", hugeCount},
                   {"/many.csv", CmnToBytes(QVariantHash{{"columns", QStringList(150'000)}})},
                   {"/cut.csv", CmnToBytes(good).chopped(3)},
                   {"/other type.csv", CmnToBytes(QVariantHash{{"area", QRect(1, 2, 3, 4)}})},
                   {"/good.csv", CmnToBytes(good)}});

    const CmnSectionedVariantHash fallback{{"/deep.csv", {{"columns", "default"}}}, {"/absent.csv", {{"x", 1}}}};
    CmnSectionedVariantHash loaded;
    Exchange(false, "g").SectionedVariantHash("s", loaded, fallback);
    QStringList names = loaded.keys();
    names.sort();
    EXPECT_EQ(names, QStringList({"/deep.csv", "/good.csv", "/nested.csv"}));
    EXPECT_EQ(loaded.value("/deep.csv"), fallback.value("/deep.csv"));
    EXPECT_EQ(loaded.value("/good.csv"), good);
    QVariant nested = loaded.value("/nested.csv").value("columns");
    for (int level = 0; level < 20; ++level)
        nested = nested.toList().value(0);
    EXPECT_EQ(nested, "Name");
}

TEST(GlobalSettings, NextRun_FindsWhatWasSaved)
{
    CCmnSystemSettings system;
    EXPECT_EQ(system.measurementUnit, ECmnMeasurementUnit::Inches);
    system.inputDateFormat = "d mmm yy";
    system.measurementUnit = ECmnMeasurementUnit::Millimeters;
    system.rememberedAnswers = {{106, 1024}, {7, 16384}};
    system.namedStrings = {{"updatereminder", "20180514"}, {"CmnLastPicFolder", "/a,b"}};
    CmnSetSystemSettings(system);
    CmnMappedFolderSettings()->AddMapping("/old", "/new");
    CmnSetBookmarkedFolders({{"/granted"}});
    CmnSetHiddenPreferenceSettings({{"generations", 15}});
    CmnSetRememberedValue(*CmnRememberedValues(), "/a.csv", "columns", "name");
    ExchangeGlobalSettings(Exchange(true));
    EXPECT_EQ(QSettings().value("system/dontaskagainresults"), "106,1024;7,16384");

    RecreateGlobalSettings();
    ExchangeGlobalSettings(CNextRun().Loader({}));
    system.firstRun = false;
    EXPECT_EQ(*CmnSystemSettings(), system);
    EXPECT_EQ(CCmnResolvedPath("/old/x").mappedPath, "/new/x");
    EXPECT_EQ(CmnBookmarkedFolders()->folders, QStringList("/granted"));
    EXPECT_EQ(CmnRememberedValue(*CmnRememberedValues(), "/a.csv", "columns"), "name");
    EXPECT_EQ(CmnRememberedValueWithDefault(*CmnRememberedValues(), "/b.csv", "columns", 1), 1);
    int generations = 0;
    CCmnHiddenPreferenceSettings::Instance()->ExchangeIntInRange(true, "generations", generations, 1, 10, 4);
    EXPECT_EQ(generations, 10);
    CCmnHiddenPreferenceSettings::Instance()->ExchangeIntInRange(true, "generations", generations, 10, 1, 4);
    EXPECT_EQ(generations, 15);
}

TEST(GlobalSettings, DamagedEntries_AreSkipped)
{
    QSettings store;
    store.setValue("system/inputdateformat", "");
    store.setValue("system/dontaskagainresults", "12,abc;x;5,6,7");
    store.setValue("system/strings", "");
    store.setValue("mapped/srcdirs_count", 2);
    store.setValue("mapped/destdirs_count", 1);
    ExchangeGlobalSettings(Exchange(false));

    CCmnSystemSettings expected;
    expected.rememberedAnswers = {{12, 0}};
    EXPECT_EQ(*CmnSystemSettings(), expected);
    EXPECT_EQ(CmnMappedFolderSettings()->Sources(), QStringList());
}

TEST(MappedFolders, LongestSource_MapsWholeFoldersOnly)
{
    CCmnMappedFolderSettings mappings;
    mappings.AddMapping("/Old/Dogs", "/first");
    mappings.AddMapping("/Old/Dogs", "/dogs");
    mappings.AddMapping("/Old", "/new");
    EXPECT_EQ(mappings.MapPath("/old/dogs/Rex.png"), "/dogs/Rex.png");
    EXPECT_EQ(mappings.MapPath("/Old/Dogsled"), "/new/Dogsled");
    EXPECT_EQ(mappings.MapPath("/Old"), "/new");
    EXPECT_EQ(mappings.MapPath("/Older/a"), "/Older/a");
    EXPECT_TRUE(mappings.HasSource("/OLD"));
}

TEST(ResolvedPath, Message_NamesTheMappingAndInASandboxTheAccess)
{
    CmnMappedFolderSettings()->AddMapping("/x", "/y");
    CCmnResolvedPath path("/x/a.ped");
    path.access = std::make_shared<CCmnResolvedPathAccess>();
    EXPECT_EQ(CmnResolvedPathMessageText(path, "Failed", "why"), "Failed (/x/a.ped [mapped to /y/a.ped]), why");
    CmnSetSandboxProbe([] { return true; });
    EXPECT_EQ(CmnResolvedPathMessageText(path, "Failed"), "Failed (/x/a.ped - inaccessible [mapped to /y/a.ped])");
    EXPECT_EQ(CmnResolvedPathMessageText(CCmnResolvedPath("/z"), "Failed"), "Failed (/z)");
    EXPECT_EQ(CmnResolvedPathMessageText(CCmnResolvedPath(), "Failed", "why"), "Failed");
}
