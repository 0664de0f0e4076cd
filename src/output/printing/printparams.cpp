#include "output/printing/printparams.h"

#include "foundation/streams/datastream.h"

namespace {

constexpr int kMarginsVersion = 1;
constexpr int kParamsVersion = 0;

/// The first form of the margins had one unit for all four lengths.
void ReadMarginsWithSharedUnit(QDataStream& stream, CCmnPrintMargins& margins)
{
    const auto unit = ECmnMeasurementUnit(CmnRead<quint8>(stream));
    stream >> margins.usePrinterDefaults >> margins.fullPage;
    for (CCmnMetric* length : {&margins.left, &margins.top, &margins.right, &margins.bottom}) {
        // A length that is not finite could be written, but never read again.
        if (const auto value = CmnRead<double>(stream); qIsFinite(value))
            *length = {unit, value};
    }
}

void SkipExtension(QDataStream& stream)
{
    if (CmnRead<quint8>(stream) == 0)
        return;
    CmnRead<bool>(stream);
    CmnRead<qint32>(stream);
}

} // namespace

void CCmnPrintMargins::Write(QDataStream& stream) const
{
    CmnWriteHeader(stream, ECmnStreamTag::PrintMargins, kMarginsVersion);
    stream << usePrinterDefaults << fullPage << left << top << right << bottom;
}

bool CCmnPrintMargins::Read(QDataStream& stream)
{
    *this = {};
    const std::optional<int> version = CmnReadHeader(stream, ECmnStreamTag::PrintMargins, kMarginsVersion);
    if (!version)
        return false;
    if (*version == 0)
        ReadMarginsWithSharedUnit(stream, *this);
    else
        stream >> usePrinterDefaults >> fullPage >> left >> top >> right >> bottom;
    return CmnIsOk(stream);
}

QByteArray CCmnPrintMargins::ToByteArray() const
{
    return CmnToBytes(*this);
}

bool CCmnPrintMargins::FromByteArray(const QByteArray& bytes)
{
    CCmnDataStream stream(bytes);
    return Read(stream);
}

void CCmnPrintParams::Write(QDataStream& stream) const
{
    constexpr quint8 kNoExtension = 0;
    CmnWriteHeader(stream, ECmnStreamTag::PrintParams, kParamsVersion);
    stream << printerName << useDefaultPaperSize << qint32(paperSize) << kNoExtension << margins;
}

bool CCmnPrintParams::Read(QDataStream& stream)
{
    *this = {};
    if (!CmnReadHeader(stream, ECmnStreamTag::PrintParams, kParamsVersion))
        return false;
    stream >> printerName >> useDefaultPaperSize;
    paperSize = ECmnPaperSize(CmnRead<qint32>(stream));
    SkipExtension(stream);
    return margins.Read(stream);
}

QByteArray CCmnPrintParams::ToByteArray() const
{
    return CmnToBytes(*this);
}

bool CCmnPrintParams::FromByteArray(const QByteArray& bytes)
{
    CCmnDataStream stream(bytes);
    return Read(stream);
}

QDataStream& operator<<(QDataStream& stream, const CCmnPrintMargins& margins)
{
    margins.Write(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnPrintMargins& margins)
{
    margins.Read(stream);
    return stream;
}

QDataStream& operator<<(QDataStream& stream, const CCmnPrintParams& params)
{
    params.Write(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnPrintParams& params)
{
    params.Read(stream);
    return stream;
}
