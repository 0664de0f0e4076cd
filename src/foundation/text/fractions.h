#pragma once

#include <QString>

/// Splits a value into its sign, whole part (0 unless `splitWhole`) and a fraction within the tolerance. With both
/// switches on, an exact power-of-two denominator is preferred. Any pointer may be null.
/// False, with nothing stored, when the value is not finite or a part would not fit an int.
bool CmnFractionParts(bool* negative, int* whole, int* numerator, int* denominator, bool powerOfTwo, bool splitWhole,
                      double value, double tolerance);

/// "2 + 3/4", "-1 - 1/2", "1/10", "0"; decimal text for a value that cannot be split.
QString CmnFractionText(bool powerOfTwo, bool splitWhole, double value, double tolerance);
