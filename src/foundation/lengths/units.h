#pragma once

#include <QString>

/// The unit of a length. The values are stored in settings and files; any other value converts like inches.
enum class ECmnMeasurementUnit { Inches = 0, Centimeters = 1, Millimeters = 2 };

enum class ECmnUnitNameForm { Full = 0, Abbreviated = 1 };

/// "Inches" or "in", and so on; "??" for a value that is no unit.
QString CmnMeasurementUnitName(ECmnMeasurementUnit unit, ECmnUnitNameForm form = ECmnUnitNameForm::Full);

double CmnConvertLength(ECmnMeasurementUnit from, ECmnMeasurementUnit to, double length);

/// Converts, then rounds halves away from zero to the decimals shown for the target: 3 (in), 2 (cm) or 1 (mm).
double CmnConvertLengthRounded(ECmnMeasurementUnit from, ECmnMeasurementUnit to, double length);

double CmnLengthToDots(ECmnMeasurementUnit unit, double length, double dotsPerInch);
double CmnDotsToLength(ECmnMeasurementUnit unit, double dots, double dotsPerInch);
