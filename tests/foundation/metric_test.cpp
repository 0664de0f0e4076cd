#include "foundation/lengths/metric.h"
#include "foundation/streams/datastream.h"
#include "support/printers.h"

#include <gtest/gtest.h>

using enum ECmnMeasurementUnit;

TEST(Metric, Conversions_KeepTheLength)
{
    CCmnMetric length{Centimeters, 2.54};
    EXPECT_DOUBLE_EQ(length.ToPixels(300), 300);
    length.SetUnit(Millimeters);
    EXPECT_DOUBLE_EQ(length.value, 25.4);
    length.FromPixels(48, 96);
    EXPECT_DOUBLE_EQ(length.value, 12.7);
    EXPECT_DOUBLE_EQ((CCmnMetric{ECmnMeasurementUnit(7), 2}).ToPixels(100), 200);
}

TEST(Metric, Stream_RefusesAnotherTagAndLengthsThatAreNotFinite)
{
    const QByteArray bytes = QByteArray::fromHex("29 02 4029000000000000");
    CCmnMetric length;
    ASSERT_TRUE(length.FromByteArray(bytes));
    EXPECT_EQ(length, (CCmnMetric{Millimeters, 12.5}));
    EXPECT_EQ(length.ToByteArray(), bytes);

    for (const char* hex : {"28 02 4029000000000000", "29 02 7ff0000000000000", "29 02 7ff8000000000000"}) {
        CCmnDataStream stream(QByteArray::fromHex(hex));
        EXPECT_FALSE(length.Read(stream));
        EXPECT_EQ(stream.status(), QDataStream::ReadCorruptData);
        EXPECT_EQ(length, CCmnMetric());
    }
}
