#include "foundation/dates/date.h"
#include "foundation/streams/datastream.h"
#include "foundation/streams/value.h"
#include "support/printers.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

QByteArray Written(const CCmnValue& value)
{
    QByteArray bytes;
    CCmnDataStream stream(&bytes);
    CmnWriteTaggedVariant(stream, value);
    return bytes;
}

QDataStream::Status Read(const QByteArray& bytes, CCmnValue& value)
{
    CCmnDataStream stream(bytes);
    return CmnReadTaggedVariant(stream, value).status();
}

} // namespace

TEST(Value, Stream_EqualsThatOfQVariantAndFailsWhereverItIsCut)
{
    const QVariant variants[] = {
        {},
        QString(),
        QString(""),
        QString("Zoë 🐕").repeated(30),
        true,
        -7,
        qint64(1) << 40,
        0.1F,
        -2.5,
        7U,
        QDate(2018, 5, 14),
        QVariant::fromValue(CCmnDate::Today()),
        QVariant::fromValue(CCmnDate()),
    };
    for (const QVariant& variant : variants) {
        const CCmnValue value(ECmnDataType::Date, variant);
        const QByteArray bytes = QByteArray::fromHex("0008") + CmnToBytes(variant);
        EXPECT_EQ(Written(value), bytes);

        CCmnValue read(ECmnDataType::Int32, 99);
        for (qsizetype size = 0; size < bytes.size(); ++size) {
            ASSERT_NE(Read(bytes.left(size), read), QDataStream::Ok) << size << " " << bytes.toHex().data();
            ASSERT_EQ(read.value, 99);
        }
        EXPECT_EQ(Read(bytes, read), QDataStream::Ok);
        EXPECT_EQ(read, value);
        EXPECT_EQ(read.value.metaType(), variant.metaType());
    }
}

TEST(Value, ContainersAndUnknownForms_AreRefused)
{
    const char* cases[] = {
        "01 00 00000002 00 00000001",                                      // a newer version
        "00 00 00000009 00 7ffffffe",                                      // a list
        "00 00 0000000b 00 7ffffffe",                                      // a list of texts
        "00 00 00000008 00 00000000",                                      // a map
        "00 00 0000001c 00 00000000",                                      // a hash
        "00 00 0000007f 00 0000000d 5156617269616e744c697374 00 00000000", // a list, named as a user type
    };
    for (const char* hex : cases) {
        CCmnValue value;
        EXPECT_EQ(Read(QByteArray::fromHex(hex), value), QDataStream::ReadCorruptData) << hex;
    }

    QByteArray bytes;
    CCmnDataStream stream(&bytes);
    CmnWritePlainVariant(stream, QStringList{"could not be read back"});
    EXPECT_EQ(stream.status(), QDataStream::WriteFailed);
}
