#pragma once

#include "foundation/lengths/units.h"

#include <QByteArray>

class CCmnPersistExchange;
class QDataStream;

/// A length in the unit in which it was entered: `CCmnMetric{ECmnMeasurementUnit::Inches, 0.5}`.
/// A unit outside the enumeration counts as inches.
class CCmnMetric
{
public:
    /// Converts the value, so that the length stays the same.
    void SetUnit(ECmnMeasurementUnit newUnit);
    double ToPixels(double dotsPerInch) const;
    /// Keeps the unit.
    void FromPixels(double dots, double dotsPerInch);
    CCmnMetric Scaled(double factor) const { return {unit, value * factor}; }

    void Write(QDataStream& stream) const;
    /// Another tag, or a value that is not finite, marks the stream corrupt. A failure leaves 0 inches.
    bool Read(QDataStream& stream);
    QByteArray ToByteArray() const;
    bool FromByteArray(const QByteArray& bytes);
    /// Stored under the exchange's own group name.
    void Exchange(const CCmnPersistExchange& exchange, const CCmnMetric& fallback);

    bool operator==(const CCmnMetric&) const = default;

    ECmnMeasurementUnit unit = ECmnMeasurementUnit::Inches;
    double value = 0;
};

QDataStream& operator<<(QDataStream& stream, const CCmnMetric& metric);
QDataStream& operator>>(QDataStream& stream, CCmnMetric& metric);
