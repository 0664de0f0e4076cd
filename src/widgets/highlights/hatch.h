#pragma once

#include <QPainter>

/// Fills the area with a stored hatch: a Qt::BrushStyle up to the last pattern, or else nothing. An invalid colour
/// stands for that of the painter's pen.
inline void CmnPaintHatch(QPainter& painter, const QRect& area, int style, const QColor& color)
{
    if (style > Qt::NoBrush && style <= Qt::DiagCrossPattern)
        painter.fillRect(area, QBrush(color.isValid() ? color : painter.pen().color(), Qt::BrushStyle(style)));
}
