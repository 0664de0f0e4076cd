#include "foundation/text/fractions.h"

#include <QLocale>

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr double kExact = 1e-12;
constexpr double kLargestPart = std::numeric_limits<int>::max();

struct SFraction
{
    double numerator;
    double denominator;
};

std::optional<SFraction> PowerOfTwoFraction(double x)
{
    constexpr double kLargestDenominator = 1 << 27;
    for (double denominator = 2; denominator <= kLargestDenominator; denominator *= 2) {
        const double numerator = std::round(x * denominator);
        if (std::abs(numerator / denominator - x) <= kExact)
            return SFraction{numerator, denominator};
    }
    return {};
}

/// The first convergent within the tolerance, or the first whose denominator is too large to use.
SFraction ContinuedFraction(double x, double tolerance)
{
    double remainder = x;
    double previous = 1;
    double beforePrevious = 0;
    for (;;) {
        remainder = 1 / (remainder - std::floor(remainder));
        const double term = std::floor(remainder);
        const double denominator = previous * term + beforePrevious;
        const double numerator = std::round(x * denominator);
        if (denominator > kLargestPart || std::abs(x - numerator / denominator) < tolerance ||
            remainder - term <= kExact)
            return {numerator, denominator};
        beforePrevious = previous;
        previous = denominator;
    }
}

SFraction FractionOf(double x, bool preferPowerOfTwo, double tolerance)
{
    if (x - std::floor(x) <= kExact)
        return {std::floor(x), 1};
    if (const auto fraction = preferPowerOfTwo ? PowerOfTwoFraction(x) : std::nullopt)
        return *fraction;
    return ContinuedFraction(x, tolerance);
}

template<class T>
void Store(T* target, T value)
{
    if (target)
        *target = value;
}

} // namespace

bool CmnFractionParts(bool* negative, int* whole, int* numerator, int* denominator, bool powerOfTwo, bool splitWhole,
                      double value, double tolerance)
{
    if (!std::isfinite(value))
        return false;

    double wholePart = splitWhole ? std::floor(std::abs(value)) : 0;
    SFraction fraction = FractionOf(std::abs(value) - wholePart, powerOfTwo && splitWhole, tolerance);
    if (splitWhole && fraction.numerator == fraction.denominator) {
        ++wholePart;
        fraction = {0, 1};
    }
    if (wholePart > kLargestPart || fraction.numerator > kLargestPart || fraction.denominator > kLargestPart)
        return false;

    Store(negative, value < 0);
    Store(whole, int(wholePart));
    Store(numerator, int(fraction.numerator));
    Store(denominator, int(fraction.denominator));
    return true;
}

QString CmnFractionText(bool powerOfTwo, bool splitWhole, double value, double tolerance)
{
    bool negative = false;
    int whole = 0;
    int numerator = 0;
    int denominator = 1;
    if (!CmnFractionParts(&negative, &whole, &numerator, &denominator, powerOfTwo, splitWhole, value, tolerance))
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (whole == 0 && numerator == 0)
        return "0";

    QString text = negative ? "-" : "";
    if (whole != 0)
        text += QString::number(whole);
    if (whole != 0 && numerator != 0)
        text += negative ? " - " : " + ";
    if (numerator != 0)
        text += QString::number(numerator);
    if (numerator != 0 && denominator != 1)
        text += u'/' + QString::number(denominator);
    return text;
}
