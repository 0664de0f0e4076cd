#include "forms/boxes/boxgeometry.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLongestInches = 1000;
/// The share of a box's height that text keeps clear of the border when it runs into the padding.
constexpr double kClearanceShare = 0.025;

/// The room that a Normal or Stretch picture is fitted to.
QSizeF ScaledTarget(QSizeF area, const CCmnFormBoxPropPicpos& position)
{
    using enum ECmnBoxPicAlign;
    const double share = position.scaling / 100.0;
    if (position.alignment != Top && position.alignment != Bottom)
        area.rwidth() *= share;
    if (position.alignment != Left && position.alignment != Right)
        area.rheight() *= share;
    return area;
}

} // namespace

double CmnSafeDots(const CCmnMetric& length, double dpi)
{
    const double dots = length.ToPixels(dpi);
    return std::isfinite(dots) ? std::clamp(dots, 0.0, kLongestInches * dpi) : 0;
}

QMarginsF CmnSidesToDots(const CCmnFormBoxPropRectmetrics& sides, const QSizeF& resolution)
{
    return {CmnSafeDots(sides.left, resolution.width()), CmnSafeDots(sides.top, resolution.height()),
            CmnSafeDots(sides.right, resolution.width()), CmnSafeDots(sides.bottom, resolution.height())};
}

double CmnBorderWidth(const CCmnFormBoxPropBorderstyle& style, double dpi)
{
    return style.PenStyle() == Qt::NoPen ? 0 : CmnSafeDots(style.thickness, dpi);
}

SCmnBoxGeometry::SCmnBoxGeometry(const QRectF& outer, const QMarginsF& margins, double borderWidth,
                                 const QMarginsF& padding)
{
    const QMarginsF halfBorder = QMarginsF() + borderWidth / 2;
    frame = outer - margins - halfBorder;
    insideBorder = QRectF(QPointF(), frame.size()) - halfBorder;
    text = insideBorder - padding;
    const double clearance = std::max(0.0, insideBorder.height() * kClearanceShare);
    textOverflow =
        text + QMarginsF(0, std::max(0.0, padding.top() - clearance), 0, std::max(0.0, padding.bottom() - clearance));
}

void SCmnBoxGeometry::PlacePicture(const QSizeF& pixels, const CCmnFormBoxPropPicpos& position,
                                   const QSizeF& resolution)
{
    using enum ECmnBoxPicMode;
    if (pixels.isEmpty() || position.mode < Normal || position.mode > Bleed)
        return;
    pictureArea = position.mode == Bleed ? insideBorder : text;
    const QSizeF target = position.mode == Bleed ? pictureArea.size() : ScaledTarget(pictureArea.size(), position);
    if (target.isEmpty())
        return;

    picture.setSize(
        pixels.scaled(target, position.mode == Normal ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding));
    picture.moveCenter(pictureArea.center());
    if (position.mode == Normal) {
        PutPictureBesideText(position.alignment, {CmnSafeDots(position.gap, resolution.width()),
                                                  CmnSafeDots(position.gap, resolution.height())});
    }
}

void SCmnBoxGeometry::PutPictureBesideText(ECmnBoxPicAlign side, const QSizeF& gap)
{
    const QSizeF taken = picture.size().boundedTo(pictureArea.size()) + gap;
    QMarginsF loss;
    switch (side) {
    case ECmnBoxPicAlign::Left:
        picture.moveLeft(pictureArea.left());
        loss.setLeft(taken.width());
        break;
    case ECmnBoxPicAlign::Right:
        picture.moveRight(pictureArea.right());
        loss.setRight(taken.width());
        break;
    case ECmnBoxPicAlign::Top:
        picture.moveTop(pictureArea.top());
        loss.setTop(taken.height());
        textOverflow.setTop(text.top());
        break;
    case ECmnBoxPicAlign::Bottom:
        picture.moveBottom(pictureArea.bottom());
        loss.setBottom(taken.height());
        textOverflow.setBottom(text.bottom());
        break;
    case ECmnBoxPicAlign::Center: break;
    }
    text -= loss;
    textOverflow -= loss;
}
