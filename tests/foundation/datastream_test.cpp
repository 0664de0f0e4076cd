#include "foundation/streams/color.h"
#include "foundation/streams/compressor.h"
#include "foundation/streams/datastream.h"
#include "foundation/text/fill.h"
#include "support/printers.h"

#include <QBuffer>
#include <QtEndian>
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

namespace {

QByteArray Length(qint64 length)
{
    QByteArray bytes(sizeof(quint32), '\0');
    qToBigEndian(quint32(length), bytes.data());
    return bytes;
}

/// What reading one value from the device gives, and the stream's status after it.
template<class Text>
std::pair<Text, QDataStream::Status> ReadFrom(QIODevice& device)
{
    CCmnDataStream stream(&device);
    const auto text = CmnRead<Text>(stream);
    return {text, stream.status()};
}

} // namespace

TEST(DataStream, HostileLength_IsRefusedBeforeAnythingIsAllocated)
{
    // A length that the stream cannot hold, or one past what a text or a photo may have, marks the stream corrupt;
    // one that fits reads as before. Where the claim is refused the stream has not been read past the length.
    const QByteArray held(1000, 'a');
    const QByteArray pastTheTextBound(kCmnMostTextBytes + 2, '\0');
    const std::tuple<const char*, QByteArray, bool, bool> cases[] = {
        // name, stored bytes, a text is sound, an array of bytes is sound
        {"sound", Length(4) + QByteArray::fromHex("00610062"), true, true},
        {"null", Length(0xffffffff), true, true},
        {"longer than the stream", Length(kCmnMostTextBytes - 2) + held, false, false},
        {"past the bound on texts", Length(pastTheTextBound.size()) + pastTheTextBound, false, true},
    };
    for (const auto& [name, stored, textIsSound, bytesAreSound] : cases) {
        for (const bool compressed : {false, true}) {
            QByteArray bytes = compressed ? qCompress(stored, 9).mid(sizeof(quint32)) : stored;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::ReadOnly);
            CCmnIOCompressor compressor(&buffer);
            QIODevice& device = compressed ? static_cast<QIODevice&>(compressor) : buffer;
            ASSERT_TRUE(!compressed || compressor.open(QIODevice::ReadOnly));
            const auto [text, textStatus] = ReadFrom<QString>(device);
            EXPECT_EQ(textStatus, textIsSound ? QDataStream::Ok : QDataStream::ReadCorruptData) << name << compressed;
            EXPECT_EQ(text.isNull(), !textIsSound || stored == Length(0xffffffff)) << name;
            if (!compressed) {
                EXPECT_TRUE(textIsSound || buffer.pos() == 0) << name;
            }
            device.close();
            device.open(QIODevice::ReadOnly);
            buffer.seek(0);
            const auto [array, arrayStatus] = ReadFrom<QByteArray>(device);
            EXPECT_EQ(arrayStatus, bytesAreSound ? QDataStream::Ok : QDataStream::ReadCorruptData)
                << name << compressed;
        }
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
