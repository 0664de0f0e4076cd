#include "foundation/lengths/metric.h"

#include "foundation/settings/persistexchange.h"
#include "foundation/streams/datastream.h"

#include <cmath>

namespace {

double DotsPerUnit(ECmnMeasurementUnit unit, double dotsPerInch)
{
    return dotsPerInch / (unit == ECmnMeasurementUnit::Centimeters   ? 2.54
                          : unit == ECmnMeasurementUnit::Millimeters ? 25.4
                                                                     : 1);
}

} // namespace

void CCmnMetric::SetUnit(ECmnMeasurementUnit newUnit)
{
    if (unit != newUnit)
        value = ToPixels(1) / DotsPerUnit(newUnit, 1);
    unit = newUnit;
}

double CCmnMetric::ToPixels(double dotsPerInch) const
{
    return value * DotsPerUnit(unit, dotsPerInch);
}

void CCmnMetric::FromPixels(double dots, double dotsPerInch)
{
    value = dots / DotsPerUnit(unit, dotsPerInch);
}

void CCmnMetric::Write(QDataStream& stream) const
{
    stream << quint8(ECmnStreamTag::Metric) << quint8(unit) << value;
}

bool CCmnMetric::Read(QDataStream& stream)
{
    *this = {};
    if (CmnRead<quint8>(stream) != quint8(ECmnStreamTag::Metric))
        return CmnRefuse(stream);
    const CCmnMetric read{ECmnMeasurementUnit(CmnRead<quint8>(stream)), CmnRead<double>(stream)};
    if (!CmnIsOk(stream) || !std::isfinite(read.value))
        return CmnRefuse(stream);
    *this = read;
    return true;
}

void CCmnMetric::Exchange(const CCmnPersistExchange& exchange, const CCmnMetric& fallback)
{
    exchange.OwnEntry(*this, fallback);
}

QByteArray CCmnMetric::ToByteArray() const
{
    return CmnToBytes(*this);
}

bool CCmnMetric::FromByteArray(const QByteArray& bytes)
{
    CCmnDataStream stream(bytes);
    return Read(stream);
}

QDataStream& operator<<(QDataStream& stream, const CCmnMetric& metric)
{
    metric.Write(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnMetric& metric)
{
    metric.Read(stream);
    return stream;
}
