#include "foundation/bytes/hextext.h"
#include "foundation/bytes/memory.h"
#include "foundation/bytes/tea.h"
#include "foundation/lengths/papersize.h"
#include "foundation/lengths/units.h"
#include "foundation/text/fractions.h"
#include "foundation/text/numbertext.h"
#include "support/printers.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(NumberText, FormatsWithoutTheLocale)
{
    const std::pair<QString, const char*> cases[] = {
        {CmnThousandsText64(5000001001), "5,000,001,001"},
        {CmnThousandsText(-5000), "-5000"},
        {CmnCountText(0, "dog", "dogs"), "0 dogs"},
        {CmnCountText(2, "sheep"), "2 sheep"},
        {CmnPartCountText(1, 3000, "dog", "dogs"), "1/3,000 dog"},
        {CmnPartCountText(3, 3, "dog", "dogs"), "3 dogs"},
        {CmnDoubleToText(2.5), "2.500"},
        {CmnPercentText(0.125), "12.50%"},
        {CmnByteSizeText(1), "1 byte"},
        {CmnByteSizeText(1048575), "1023Kb"},
        {CmnByteSizeText(1572864), "1.50Mb"},
        {CmnMegabyteText(0), "0.1Mb"},
        {CmnRomanNumeralText(19984), "m(x)cmlxxxiv"},
        {CmnRomanNumeralText(-1), ""},
        {CmnNumberedName("%1", 3, 2), "%1 #3"},
        {CmnPositionText(10, 0), "1/10"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(NumberText, LetterCounter_GrowsADigitAtATime)
{
    QStringList codes;
    for (const int counter : {1, 26, 27, 35, 36, 260, 261, 2600, 2601, 26001, 260000})
        codes += CmnLetterCounterText(counter);
    EXPECT_EQ(codes.join(' '), "a z a1 a9 b1 z9 a10 z99 a100 a1000 z9999");
}

TEST(NumberText, RecognisesOnlyWhatConverts)
{
    const struct
    {
        const char* text;
        bool integer;
        bool decimal;
    } cases[] = {
        {" +12 ", true, true},   {"12.", false, true},  {"-.5", false, true}, {".", false, false},  {"-", false, false},
        {"1.2.3", false, false}, {"1e5", false, false}, {"", false, false},   {"١٢", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CmnIsIntegerText(c.text), c.integer) << c.text;
        EXPECT_EQ(CmnIsDecimalText(c.text), c.decimal) << c.text;
    }
    EXPECT_EQ(CmnSplitIntList("3,x,,-5", ","), QList<int>({3, -5}));

    bool ok = false;
    EXPECT_TRUE(CmnBoolFromText(" yes ", &ok) && ok);
    EXPECT_TRUE(!CmnBoolFromText("n", &ok) && ok);
    EXPECT_TRUE(!CmnBoolFromText("oui", &ok) && !ok);
}

TEST(Fractions, AreFoundOrGivenUpOn)
{
    const std::pair<double, const char*> cases[] = {
        {2.75, "2 + 3/4"},
        {0.3333333333, "1/3"},
        {3.14159265358979, "3 + 4687/33102"},
        {3, "3"},
        {0, "0"},
        {-1.5, "-1 - 1/2"},
        {2.99999999999, "3"},
        {1e-11, "0.00000000001"},
        {3e9, "3000000000"},
        {NAN, "nan"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(CmnFractionText(true, true, value, 5e-9), text);
    EXPECT_EQ(CmnFractionText(false, false, -1.5, 5e-9), "-3/2");
}

TEST(Bytes, HexAndPowersOfTwo)
{
    EXPECT_EQ(CmnBytesToHexText(CmnHexTextToBytes("09ABff7")), "09abff");
    EXPECT_EQ(CmnNextPowerOfTwo(0), 1);
    EXPECT_EQ(CmnNextPowerOfTwo(5), 8);
    EXPECT_EQ(CmnNextPowerOfTwo((1 << 30) + 1), 0);
}

TEST(Bytes, Tea_MatchesThePublishedVectorAndInverts)
{
    const quint32 zeros[4] = {};
    const quint32 key[4] = {1, 2, 3, 4};
    quint32 block[2];
    CmnTeaEncipher(zeros, block, zeros);
    CmnTeaEncipher(block, block, key);
    CmnTeaDecipher(block, block, key);
    EXPECT_EQ(block[0], 0x41EA3A0Au);
    EXPECT_EQ(block[1], 0x94BAA940u);
}

TEST(Lengths, ConvertAndRound)
{
    using enum ECmnMeasurementUnit;
    EXPECT_DOUBLE_EQ(CmnConvertLength(Centimeters, Millimeters, 10), 100);
    EXPECT_DOUBLE_EQ(CmnConvertLength(ECmnMeasurementUnit(7), Millimeters, 2), 50.8);
    EXPECT_DOUBLE_EQ(CmnConvertLengthRounded(Inches, Inches, -0.0625), -0.063);
    EXPECT_DOUBLE_EQ(CmnConvertLengthRounded(Inches, Millimeters, 1e10), 2.54e11);
    EXPECT_DOUBLE_EQ(CmnLengthToDots(Millimeters, 25.4, 72), 72);
    EXPECT_DOUBLE_EQ(CmnDotsToLength(Centimeters, 300, 300), 2.54);
}

TEST(PaperSizes, NamesAgreeWithThePaperTheyMapTo)
{
    for (int number = 0; number < int(ECmnPaperSize::Custom); ++number) {
        const auto size = ECmnPaperSize(number);
        const QPageSize::PageSizeId id = CmnPaperSizeToPageSizeId(size);
        EXPECT_EQ(CmnPaperSizeFromPageSizeId(id), size);

        const QString name = CmnPaperSizeName(size, true);
        const double width = name.section('(', 1).section(' ', 0, 0).toDouble() * (name.endsWith("in)") ? 25.4 : 1);
        EXPECT_NEAR(width, QPageSize::size(id, QPageSize::Millimeter).width(), 1) << name;
    }
    EXPECT_EQ(CmnPaperSizeName(ECmnPaperSize(0), true), "A4 (210 x 297mm)");
    EXPECT_EQ(CmnPaperSizeName(ECmnPaperSize(30), true), "Custom");
    EXPECT_EQ(CmnPaperSizeName(ECmnPaperSize(31), true), "Unknown");
}
