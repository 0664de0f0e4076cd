#pragma once

#include "forms/boxes/boxprops.h"

#include <QMarginsF>
#include <QRectF>

/// A stored length in dots, safe to compute with: never negative, endless or absurdly large.
double CmnSafeDots(const CCmnMetric& length, double dpi);
QMarginsF CmnSidesToDots(const CCmnFormBoxPropRectmetrics& sides, const QSizeF& resolution);
/// 0 for a border that is not drawn.
double CmnBorderWidth(const CCmnFormBoxPropBorderstyle& style, double dpi);

/// Where the parts of a box lie, in dots. A part for which there is no room is an empty rectangle.
struct SCmnBoxGeometry
{
    SCmnBoxGeometry(const QRectF& outer, const QMarginsF& margins, double borderWidth, const QMarginsF& padding);

    /// Finds the place of a picture of that size, and takes it out of the text's room if it stands beside the text.
    void PlacePicture(const QSizeF& pixels, const CCmnFormBoxPropPicpos& position, const QSizeF& resolution);

    /// The line on which the border is centred, on the page. The other rectangles are relative to its top left.
    QRectF frame;
    QRectF insideBorder;
    QRectF text;
    /// What the text may take when it is too high: its area and most of the padding above and below.
    QRectF textOverflow;
    /// The picture is cut off at its area.
    QRectF pictureArea;
    QRectF picture;

private:
    void PutPictureBesideText(ECmnBoxPicAlign side, const QSizeF& gap);
};
