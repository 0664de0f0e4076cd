#include "nameditems/nameditemslist.h"
#include "nameditems/nameditemsset.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

using TSorted = TCmnNamedItemsSortedList<int>;
using TSet = TCmnNamedItemsSet<int>;

template<class List>
List ListOf(const QString& letters)
{
    List list;
    for (const QChar letter : letters)
        list.Add(letter, letter.unicode());
    return list;
}

/// The names, with ">" before the current one and "*" after the tagged one.
QString Shape(const TCmnNamedItemsList<int>& list)
{
    QString shape;
    for (int i = 0; i < list.Count(); ++i)
        shape += (i == list.CurrentIndex() ? ">" : "") + list.IndexToName(i) + (i == list.TaggedIndex() ? "*" : "");
    return shape;
}

const QByteArray kDefaultName = "0000000e 0044 0065 0066 0061 0075 006c 0074";

QByteArray ListBytes(const char* current, const char* count, const char* tagged)
{
    return QByteArray::fromHex("0600 00000000" + kDefaultName + current + count + "00000002 0061 00000061" + tagged);
}

/// Items a = 1 and b = 2; the current and the second name are of one character.
QByteArray SetBytes(const char* current, const char* second)
{
    return QByteArray::fromHex("0500 00000007" + kDefaultName + "00000002" + current +
                               "00000002 00000002 0061 00000001 00000002 0062 00000002 00000002" + second);
}

} // namespace

TEST(SortedList, OrdersByCodeUnit_AndRefusesEmptyOrUsedNames)
{
    auto list = ListOf<TSorted>("bCa");
    list.SetCurrentIndex(2);
    list.SetTaggedIndex(0);
    EXPECT_EQ(list.Add("", 0), -1);
    EXPECT_EQ(list.Add("a", 0), -1);
    EXPECT_EQ(list.Add("c", 0), 3);
    EXPECT_EQ(list.Add("A", 0), 0);
    EXPECT_EQ(Shape(list), "AC*a>bc");
    EXPECT_EQ(list.NameToIndex("B"), -1);
    EXPECT_EQ(list.NameToIndex("B", Qt::CaseInsensitive), 3);
    EXPECT_EQ(list.IndexToName(5), "");
}

TEST(SortedList, Rename_MovesTheItemAndKeepsTheMarks)
{
    const struct
    {
        int index;
        QString name;
        int result;
        QString shape;
    } cases[] = {{1, "z", 3, "bf*h>z"}, {0, "g", 2, ">df*gh"},  {3, "a", 0, "ab>df*"}, {2, "e", 2, "b>de*h"},
                 {1, "d", 1, "b>df*h"}, {1, "f", -1, "b>df*h"}, {1, "", -1, "b>df*h"}, {4, "x", -1, "b>df*h"}};
    for (const auto& test : cases) {
        auto list = ListOf<TSorted>("bdfh");
        list.SetCurrentIndex(1);
        list.SetTaggedIndex(2);
        EXPECT_EQ(list.Rename(test.index, test.name), test.result);
        EXPECT_EQ(Shape(list), test.shape);
        if (test.result >= 0) {
            EXPECT_EQ(list.Item(test.result), "bdfh"[test.index]);
        }
    }
}

TEST(UnsortedList, MarksFollowTheirItems)
{
    auto list = ListOf<TCmnNamedItemsUnsortedList<int>>("cab");
    list.SetCurrentIndex(1);
    list.SetTaggedIndex(2);
    EXPECT_TRUE(list.Insert(1, "x", 0));
    EXPECT_TRUE(list.MoveUp(3));
    EXPECT_TRUE(list.Rename(0, "C"));
    EXPECT_FALSE(list.MoveUp(0) || list.MoveUp(4) || list.Rename(0, "x") || list.Add("x", 0) || list.Remove(4));
    EXPECT_EQ(Shape(list), "Cxb*>a");

    for (const auto& [index, shape] : {std::pair{0, "xb*>a"}, {2, "x>b*"}, {1, ">x"}, {0, ""}}) {
        list.Remove(index);
        EXPECT_EQ(Shape(list), shape);
    }
    EXPECT_EQ(list.CurrentIndex(), -1);
}

TEST(SortedList, Stream_RoundTripsAndSurvivesDamage)
{
    auto list = ListOf<TSorted>("a");
    list.SetCurrentIndex(0);
    const QByteArray bytes = ListBytes("00000000", "00000001", "ffffffff");
    EXPECT_EQ(CmnToBytes(list), bytes);

    TSorted read;
    ASSERT_TRUE(CmnFromBytes(bytes, read));
    EXPECT_EQ(read, list);
    for (int size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(CmnFromBytes(bytes.left(size), read)) << size;
    EXPECT_FALSE(CmnFromBytes(QByteArray(bytes).replace(1, 1, "\1"), read));
    EXPECT_FALSE(CmnFromBytes(ListBytes("00000000", "7fffffff", "ffffffff"), read));

    ASSERT_TRUE(CmnFromBytes(ListBytes("00000001", "00000001", "80000000"), read));
    EXPECT_EQ(read.CurrentIndex(), -1);
    EXPECT_EQ(read.TaggedIndex(), -1);
}

TEST(NamedItemsSet, TrackedNamesFollowRenameAndDelete)
{
    TSet set;
    ASSERT_TRUE(set.FromByteArray(SetBytes("0062", "0062")));
    EXPECT_EQ(set.ToByteArray(), SetBytes("0062", "0062"));
    EXPECT_FALSE(set.Rename("b", "a") || set.Rename("x", "y") || set.Delete("") || set.Add("a", 0));

    EXPECT_TRUE(set.Rename(set.CurrentName(), "c"));
    EXPECT_EQ(set.Current(), 2);
    EXPECT_TRUE(set.ToByteArray().endsWith(QByteArray::fromHex("00000002 0063")));

    EXPECT_TRUE(set.Delete(set.CurrentName()));
    EXPECT_EQ(set.Current(), 7);
    EXPECT_EQ(set.Names(), QStringList{"a"});
    EXPECT_TRUE(set.ToByteArray().endsWith(QByteArray::fromHex("ffffffff")));
}

TEST(NamedItemsSet, SetCurrent_StoresOverWhatCurrentGives)
{
    for (const auto& [current, defaultAfter] : {std::pair{"0061", 7}, {"007a", 9}}) {
        TSet set;
        ASSERT_TRUE(set.FromByteArray(SetBytes(current, "0062")));
        set.SetCurrent(9);
        EXPECT_EQ(set.Current(), 9);
        EXPECT_EQ(set.DefaultItem(), defaultAfter);
        EXPECT_EQ(set.Names(), QStringList({"a", "b"}));
    }
}

TEST(NamedItemsSet, CutOrNewerStream_IsRefused)
{
    QByteArray bytes = SetBytes("0061", "0062");
    TSet set;
    for (int size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(set.FromByteArray(bytes.left(size))) << size;
    bytes[1] = 1;
    EXPECT_FALSE(set.FromByteArray(bytes));
    EXPECT_EQ(set, TSet());
}
