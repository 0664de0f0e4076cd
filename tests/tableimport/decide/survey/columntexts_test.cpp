#include "tableimport/decide/survey/columntexts.h"

#include <gtest/gtest.h>

namespace {

QString Text(qint32 index)
{
    return QString("Cell %1").arg(index);
}

} // namespace

TEST(TextKeys, EachTextIsKeptOnce_WithItsFirstRowAndCells_ThoughManyShareAHash_AcrossAskingAndAddingMore)
{
    // So many texts that some share a hash, which only their own order tells apart. Text i first stands in row i, and
    // again in the rows after all of them, every third text twice more.
    static constexpr qint32 kTexts = 300'000;
    CBioImportTextKeys keys;
    qint32 row = 0;
    for (; row < kTexts; ++row)
        keys.Add(Text(row), row);
    EXPECT_EQ(keys.Size(), kTexts) << "asked before the repeats come";
    for (qint32 i = 0; i < kTexts; i += 3) {
        keys.Add(Text(i), row++);
        keys.Add(Text(kTexts - 1 - i), row++);
    }
    for (qint32 i = 0; i < kTexts; i += 3)
        keys.Add(Text(i), row++);

    ASSERT_EQ(keys.Size(), kTexts);
    qsizetype sharedHashes = 0;
    for (qsizetype i = 1; i < keys.Keys().size(); ++i)
        sharedHashes += keys.Keys()[i].hash == keys.Keys()[i - 1].hash ? 1 : 0;
    EXPECT_GT(sharedHashes, 0) << "the texts hold some of one hash";
    qsizetype wrong = 0;
    for (qint32 i = 0; i < kTexts; ++i) {
        const CBioImportTextKeys::SKey* key = keys.Find(Text(i));
        const qint32 cells = 1 + (i % 3 == 0 ? 2 : 0) + ((kTexts - 1 - i) % 3 == 0 ? 1 : 0);
        wrong += key && keys.Text(*key) == Text(i) && key->row == i && key->cells == cells ? 0 : 1;
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_FALSE(keys.Contains(Text(kTexts)));
    EXPECT_FALSE(keys.Contains(u"cell 1"));
}

TEST(TextKeys, AWalkOverTwo_MatchesEachTextWithItsTwin_AndStopsWhereTheVisitorSays)
{
    static constexpr qint32 kTexts = 100'000;
    CBioImportTextKeys all;
    CBioImportTextKeys odd;
    for (qint32 i = 0; i < kTexts; ++i) {
        all.Add(Text(i), i);
        if (i % 2 == 1)
            odd.Add(Text(i), i / 2);
    }
    qsizetype visited = 0;
    qsizetype wrong = 0;
    EXPECT_TRUE(all.ForEachMatch(odd, [&](const CBioImportTextKeys::SKey& key, const CBioImportTextKeys::SKey* twin) {
        ++visited;
        const qint32 index = all.Text(key).sliced(5).toInt();
        const bool right = index % 2 == 1 ? twin && odd.Text(*twin) == all.Text(key) && twin->row == index / 2 : !twin;
        wrong += right ? 0 : 1;
        return true;
    }));
    EXPECT_EQ(visited, kTexts);
    EXPECT_EQ(wrong, 0);

    qsizetype calls = 0;
    qsizetype twins = 0;
    EXPECT_FALSE(all.ForEachMatch(odd, [&](const CBioImportTextKeys::SKey&, const CBioImportTextKeys::SKey* twin) {
        ++calls;
        twins += twin ? 1 : 0;
        return !twin;
    }));
    EXPECT_EQ(twins, 1) << "no call after the first twin, in " << calls;
}
