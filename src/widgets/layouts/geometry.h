#pragma once

#include <QRect>
#include <QString>

class QSplitter;
class QWidget;

/// The primary screen without its panels and docks.
QRect CmnAvailableDesktopGeometry();
QSize CmnAvailableScreenSize();

/// Moves without resizing; a rectangle that is too large ends flush with the right or bottom edge.
QRect CmnMoveRectInside(QRect rect, const QRect& bounds);

// These keep the frame on the desktop. They leave a window without a parent alone, and ignore a point with a negative
// coordinate and an empty size.
void CmnPlaceWindow(QWidget* window, const QPoint& centre, const QSize& size);
void CmnCentreWindowAt(QWidget* window, const QPoint& centre);
void CmnResizeWindowAroundCentre(QWidget* window, const QSize& size);

/// Whether a screen point is given: (-1, -1) stands for none.
inline bool CmnIsPointSet(const QPoint& point)
{
    return point.x() >= 0 && point.y() >= 0;
}

// In the per-user settings store. A null splitter is ignored.
void CmnSaveSplitterState(const QSplitter* splitter, const QString& key);
void CmnRestoreSplitterState(QSplitter* splitter, const QString& key);

// Measured in the widget's own font.
void CmnSetFixedHeightInLines(QWidget* widget, int lines);
void CmnSetMinimumHeightInLines(QWidget* widget, int lines);
void CmnSetMinimumWidthInChars(QWidget* widget, int characters);
