#include "foundation/streams/color.h"
#include "foundation/streams/datastream.h"
#include "foundation/text/fill.h"
#include "support/printers.h"

#include <gtest/gtest.h>

TEST(DataStream, HostileCount_IsRefusedWithoutAllocating)
{
    for (const char* hex : {"7ffffffe", "ffffffff", "0000000200000001"}) {
        CCmnDataStream stream(QByteArray::fromHex(hex));
        QList<qint32> list{7};
        EXPECT_FALSE(CmnReadList(stream, list)) << hex;
        EXPECT_TRUE(list.isEmpty());
        EXPECT_LT(list.capacity(), 100);
    }
}

TEST(DataStream, Header_RefusesOtherTagsAndNewerVersions)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0a00", 0}, {"0a01", 1}, {"0a02", {}}, {"0b00", {}}, {"0a", {}}};
    for (const auto& [hex, version] : cases) {
        CCmnDataStream stream(QByteArray::fromHex(hex));
        EXPECT_EQ(CmnReadHeader(stream, ECmnStreamTag::Pic, 1), version) << hex;
        EXPECT_EQ(CmnIsOk(stream), version.has_value()) << hex;
    }
}

TEST(DataStream, AColourOfNoKnownModel_IsRefused)
{
    const QByteArray teal = CmnToBytes(QColor(0, 128, 128, 64));
    CCmnDataStream stream(teal + '\xff' + teal.mid(1));
    EXPECT_EQ(CmnReadColor(stream), QColor(0, 128, 128, 64));
    EXPECT_FALSE(CmnReadColor(stream).isValid());
    EXPECT_EQ(stream.status(), QDataStream::ReadCorruptData);
}

TEST(Fill, ArgumentsHoldingPlaceholders_StayAsTheyAre)
{
    EXPECT_EQ(CmnFill("%2 of %1: 100%, %3", "%2", 5), "5 of %2: 100%, %3");
}
