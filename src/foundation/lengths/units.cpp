#include "foundation/lengths/units.h"

#include <cmath>

namespace {

struct SUnit
{
    const char* name;
    const char* abbreviation;
    double perInch;
    double roundingFactor;
};

SUnit UnitOf(ECmnMeasurementUnit unit)
{
    switch (unit) {
    case ECmnMeasurementUnit::Inches: return {"Inches", "in", 1, 1000};
    case ECmnMeasurementUnit::Centimeters: return {"Centimeters", "cm", 2.54, 100};
    case ECmnMeasurementUnit::Millimeters: return {"Millimeters", "mm", 25.4, 10};
    }
    return {"??", "??", 1, 1};
}

} // namespace

QString CmnMeasurementUnitName(ECmnMeasurementUnit unit, ECmnUnitNameForm form)
{
    return form == ECmnUnitNameForm::Abbreviated ? UnitOf(unit).abbreviation : UnitOf(unit).name;
}

double CmnConvertLength(ECmnMeasurementUnit from, ECmnMeasurementUnit to, double length)
{
    return from == to ? length : length / UnitOf(from).perInch * UnitOf(to).perInch;
}

double CmnConvertLengthRounded(ECmnMeasurementUnit from, ECmnMeasurementUnit to, double length)
{
    const double factor = UnitOf(to).roundingFactor;
    return std::round(CmnConvertLength(from, to, length) * factor) / factor;
}

double CmnLengthToDots(ECmnMeasurementUnit unit, double length, double dotsPerInch)
{
    return length * (dotsPerInch / UnitOf(unit).perInch);
}

double CmnDotsToLength(ECmnMeasurementUnit unit, double dots, double dotsPerInch)
{
    return dots / (dotsPerInch / UnitOf(unit).perInch);
}
