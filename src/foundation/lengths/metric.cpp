#include "foundation/lengths/metric.h"

#include "foundation/settings/persistexchange.h"
#include "foundation/streams/datastream.h"

#include <cmath>

void CCmnMetric::SetUnit(ECmnMeasurementUnit newUnit)
{
    value = CmnConvertLength(unit, newUnit, value);
    unit = newUnit;
}

double CCmnMetric::ToPixels(double dotsPerInch) const
{
    return CmnLengthToDots(unit, value, dotsPerInch);
}

void CCmnMetric::FromPixels(double dots, double dotsPerInch)
{
    value = CmnDotsToLength(unit, dots, dotsPerInch);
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
