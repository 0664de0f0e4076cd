#include "foundation/containers/bitset.h"
#include "foundation/containers/stringindex.h"
#include "foundation/text/commalist.h"
#include "foundation/textfiles/linequeue.h"
#include "support/printers.h"

#include <QComboBox>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <deque>
#include <set>

TEST(BitSet, Searches_AgreeWithAPlainSet)
{
    QRandomGenerator random(1);
    CCmnBitSet bits;
    std::set<int> expected;
    for (int step = 0; step < 1000; ++step) {
        const int index = random.bounded(200);
        const bool value = index / 64 == 1 || (index / 64 != 2 && random.bounded(2));
        bits.SetBit(index, value);
        value ? void(expected.insert(index)) : void(expected.erase(index));
    }
    bits.SetBit(-1);

    EXPECT_EQ(bits.ToIndexList(), QList<int>(expected.begin(), expected.end()));
    EXPECT_EQ(bits.Count(), std::ssize(expected));
    for (int from = 0; from < 230; ++from) {
        const auto nextSet = expected.lower_bound(from);
        ASSERT_EQ(bits.NextSetBit(from), nextSet == expected.end() ? -1 : *nextSet);
        int nextClear = from;
        while (expected.contains(nextClear))
            ++nextClear;
        ASSERT_EQ(bits.NextClearBit(from), nextClear);
    }
    EXPECT_EQ(bits.NextSetBit(-1), -1);
    EXPECT_EQ(bits.NextClearBit(512 * 32), -1);
}

TEST(BitSet, Stream_CarriesEveryWordThatItHasGrown)
{
    CCmnBitSet bits;
    bits.SetBit(33);
    EXPECT_EQ(bits.ToByteArray(),
              QByteArray::fromHex("0400 0000000000000001 00000200 00000000 00000002").leftJustified(2062, 0));
    bits.SetBit(16384);
    bits.SetBit(16384, false);
    EXPECT_EQ(bits.WordCount(), 1536);
    EXPECT_EQ(bits.HighestIndex(), 16384);

    CCmnBitSet read;
    ASSERT_TRUE(read.FromByteArray(bits.ToByteArray()));
    EXPECT_EQ(read, bits);
    EXPECT_EQ(read.HighestIndex(), 33);

    CCmnBitSet far;
    far.SetBit(100'000, false);
    EXPECT_EQ(far.WordCount(), 3128);
}

TEST(BitSet, DamagedStreams_AreRefused)
{
    for (const char* hex : {
             "0401 0000000000000000 00000000",                   // a newer version
             "0400 0000000000000001 00000001 00000001",          // an odd number of words
             "0400 0000000000000002 00000002 00000001 00000000", // a wrong count
             "0400 0000000000000028 00000000",                   // too few words
             "0400 0000000000000000 7ffffffe",                   // words that never come
         }) {
        EXPECT_FALSE(CCmnBitSet().FromByteArray(QByteArray::fromHex(hex))) << hex;
    }
}

TEST(StringIndex, QueuedRuns_AreAppliedInOrder)
{
    QRandomGenerator random(1);
    CCmnStringIndex index;
    std::set<QString> expected;
    for (int run = 0; run < 60; ++run) {
        const bool insert = random.bounded(3) != 0;
        for (int count = run % 7 == 0 ? 120 : 3; count > 0; --count) {
            const QString text = QString::number(random.bounded(300));
            insert ? index.Insert({text, text, text}) : index.Remove({text, text, text});
            insert ? void(expected.insert(text)) : void(expected.erase(text));
        }
        if (run % 5 == 0) {
            ASSERT_EQ(index.Texts(), QStringList(expected.begin(), expected.end()));
        }
    }
}

TEST(StringIndex, ComboBox_GetsEachTextOnceInKeyOrder)
{
    CCmnStringIndex index;
    for (const QString text : {"Red", "black", "red", "Red"})
        index.Insert({text.toUpper(), text.toUpper(), text});
    QComboBox box;
    box.addItem("first");
    index.FillComboBox(&box);
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    EXPECT_EQ(items.join(' '), "first black Red red");
}

TEST(CommaList, EmptyItems_CountExceptTheLast)
{
    EXPECT_EQ(CmnSplitCommaList(QString()), QStringList());
    EXPECT_EQ(CmnSplitCommaList(QString("abcdefghijk,,b,")), QStringList({"abcdefghijk", "", "b"}));
    EXPECT_EQ(CmnSplitCommaList("abcdefghijk,b"), QStringList({"abcdefghi", "b"}));
}

TEST(LineQueue, LinesTakenAndRead_AgreeWithAPlainList_HowEverTheyWereAdded)
{
    // Lines move into an empty queue and are copied into a filled one; either way each reads back as it was added.
    // Adding and taking are as likely, so that the queue often holds a line or two, or none.
    std::deque<QString> expected;
    CCmnLineQueue queue;
    QRandomGenerator random(2);
    const auto expectHeld = [&] {
        CCmnLineQueue::SCursor cursor = queue.Front();
        for (const QString& line : expected)
            EXPECT_EQ(queue.Next(cursor).toString(), line);
    };
    for (int step = 0; step < 4000 && !::testing::Test::HasFailure(); ++step) {
        if (const quint32 action = random.bounded(9); action < 4) {
            const QString line(random.bounded(4) == 0 ? 0 : random.bounded(300), QChar(u'a' + step % 26));
            if (random.bounded(2))
                queue.Append(QString(line));
            else
                queue.Append(QStringView(line));
            expected.push_back(line);
        } else if (action < 8 && !expected.empty()) {
            EXPECT_EQ(queue.TakeFront(), expected.front()) << "step " << step;
            expected.pop_front();
        } else if (action == 8 && !expected.empty()) {
            expectHeld();
            CCmnLineQueue::SCursor second = queue.Front();
            queue.Next(second);
            queue.DropBefore(second);
            expected.pop_front();
        }
        EXPECT_EQ(queue.Size(), qint64(expected.size())) << "step " << step;
    }
    expectHeld();
}
