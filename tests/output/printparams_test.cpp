#include "output/printing/printparams.h"

#include <gtest/gtest.h>

namespace {

const QByteArray kDefaultMargins = "0c010000" + QByteArray("29003fe0000000000000").repeated(4);

TEST(PrintParams, DefaultsHaveTheStoredForm)
{
    EXPECT_EQ(CCmnPrintParams().ToByteArray().toHex(), "0b00ffffffff010000000000" + kDefaultMargins);
}

TEST(PrintParams, SurviveTheStream)
{
    CCmnPrintParams params{"Laser", false, ECmnPaperSize::Legal, {true, false}};
    params.margins.top = {ECmnMeasurementUnit::Centimeters, 2.54};
    params.margins.right = {ECmnMeasurementUnit::Millimeters, 7};
    CCmnPrintParams read;
    EXPECT_TRUE(read.FromByteArray(params.ToByteArray()));
    EXPECT_EQ(read, params);
}

TEST(PrintParams, OlderFormsAreRead)
{
    CCmnPrintParams params;
    ASSERT_TRUE(params.FromByteArray(QByteArray::fromHex("0b00 ffffffff 00 00000002 01 01 00000007 0c00 02 00 01"
                                                         "4024000000000000 4034000000000000"
                                                         "7ff8000000000000 4044000000000000")));
    constexpr auto mm = ECmnMeasurementUnit::Millimeters;
    const CCmnPrintMargins margins{false, true, {mm, 10}, {mm, 20}, CCmnPrintMargins::kDefaultLength, {mm, 40}};
    EXPECT_EQ(params, (CCmnPrintParams{{}, false, ECmnPaperSize::Letter, margins}));
}

TEST(PrintParams, DamagedRecordsAreRefused)
{
    const QByteArray head = "0b00ffffffff010000000000";
    for (const QByteArray& hex :
         QByteArrayList{"", "0b01" + head.mid(4) + kDefaultMargins, head + "0c02" + kDefaultMargins.mid(4),
                        head + "0cff" + kDefaultMargins.mid(4), head + kDefaultMargins.chopped(2)})
        EXPECT_FALSE(CCmnPrintParams().FromByteArray(QByteArray::fromHex(hex))) << hex.data();
}

} // namespace
