#include "forms/boxes/boxprops.h"

#include <algorithm>

namespace {

constexpr double kStandardPaddingInches = 0.1;

/// A corner's radius is the smaller of a share of the frame's shorter side and a fixed length.
struct SRounding
{
    ECmnBoxRoundness roundness;
    double shareOfSide;
    double maxInches;
};

constexpr SRounding kRoundings[] = {
    {ECmnBoxRoundness::Small, 0.1, 0.05},
    {ECmnBoxRoundness::Medium, 0.2, 0.15},
    {ECmnBoxRoundness::Large, 0.25, 0.2},
};

template<class T>
void ReadByte(QDataStream& stream, T& field)
{
    field = T(CmnRead<quint8>(stream));
}

quint8 FullTag(ECmnStreamTag emptyTag)
{
    return quint8(emptyTag) + 1;
}

} // namespace

CCmnMetric CmnInches(double value)
{
    return {ECmnMeasurementUnit::Inches, value};
}

void CmnWriteValueFormHeader(QDataStream& stream, ECmnStreamTag emptyTag, bool empty)
{
    if (empty)
        CmnWriteHeader(stream, emptyTag, 0);
    else
        stream << FullTag(emptyTag) << quint8(0) << quint8(0);
}

bool CmnReadValueFormHeader(QDataStream& stream, ECmnStreamTag emptyTag)
{
    const auto tag = CmnRead<quint8>(stream);
    const auto version = CmnRead<quint8>(stream);
    if (tag == quint8(emptyTag) && version == 0)
        return false;
    if (tag != FullTag(emptyTag) || version != 0 || CmnRead<quint8>(stream) != 0)
        return CmnRefuse(stream);
    return CmnIsOk(stream);
}

bool SCmnLengthPayload::IsEmpty() const
{
    return value.value == 0;
}

void SCmnLengthPayload::WritePayload(QDataStream& stream) const
{
    stream << value;
}

void SCmnLengthPayload::ReadPayload(QDataStream& stream)
{
    stream >> value;
}

bool CCmnFormBoxPropRectmetrics::IsEmpty() const
{
    return left.value == 0 && top.value == 0 && right.value == 0 && bottom.value == 0;
}

void CCmnFormBoxPropRectmetrics::WritePayload(QDataStream& stream) const
{
    stream << left << top << right << bottom;
}

void CCmnFormBoxPropRectmetrics::ReadPayload(QDataStream& stream)
{
    stream >> left >> top >> right >> bottom;
}

Qt::PenStyle SCmnBorderstylePayload::PenStyle() const
{
    return penStyle >= Qt::SolidLine && penStyle <= Qt::DashDotDotLine ? Qt::PenStyle(penStyle) : Qt::NoPen;
}

double SCmnBorderstylePayload::CornerRadius(const QSizeF& frame, double dpiX) const
{
    const auto rounding = std::ranges::find(kRoundings, roundness, &SRounding::roundness);
    if (PenStyle() == Qt::NoPen || rounding == std::end(kRoundings))
        return 0;
    return std::min(std::min(frame.width(), frame.height()) * rounding->shareOfSide, dpiX * rounding->maxInches);
}

bool SCmnBorderstylePayload::IsEmpty() const
{
    return roundness == ECmnBoxRoundness::Square && penStyle == Qt::NoPen && thickness.value == 0;
}

void SCmnBorderstylePayload::WritePayload(QDataStream& stream) const
{
    stream << quint8(roundness) << qint32(penStyle) << thickness;
}

void SCmnBorderstylePayload::ReadPayload(QDataStream& stream)
{
    ReadByte(stream, roundness);
    stream >> penStyle >> thickness;
}

Qt::BrushStyle SCmnFillstylePayload::BrushStyle() const
{
    return brushStyle >= Qt::SolidPattern && brushStyle <= Qt::DiagCrossPattern ? Qt::BrushStyle(brushStyle)
                                                                                : Qt::NoBrush;
}

void SCmnFillstylePayload::WritePayload(QDataStream& stream) const
{
    stream << qint32(brushStyle) << quint8(opacity);
}

void SCmnFillstylePayload::ReadPayload(QDataStream& stream)
{
    stream >> brushStyle;
    ReadByte(stream, opacity);
}

void SCmnTextalignPayload::WritePayload(QDataStream& stream) const
{
    stream << quint8(vertical) << quint8(horizontal);
}

void SCmnTextalignPayload::ReadPayload(QDataStream& stream)
{
    ReadByte(stream, vertical);
    ReadByte(stream, horizontal);
}

bool SCmnPicposPayload::IsEmpty() const
{
    return mode == ECmnBoxPicMode::None && alignment == ECmnBoxPicAlign::Center && scaling == 100 && gap.value == 0;
}

void SCmnPicposPayload::WritePayload(QDataStream& stream) const
{
    stream << quint8(mode) << quint8(alignment) << quint8(scaling) << gap;
}

void SCmnPicposPayload::ReadPayload(QDataStream& stream)
{
    ReadByte(stream, mode);
    ReadByte(stream, alignment);
    ReadByte(stream, scaling);
    stream >> gap;
}

CCmnFormBoxPropPadding CCmnFormBoxPropPadding::Preset_StdAllRound()
{
    const CCmnMetric side = CmnInches(kStandardPaddingInches);
    return CCmnFormBoxPropPadding(side, side, side, side);
}

CCmnFormBoxPropTextsize CCmnFormBoxPropTextsize::Preset_11pt()
{
    return CCmnFormBoxPropTextsize(";11;");
}
