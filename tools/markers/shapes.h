#pragma once

#include "widgets/pickers/markers.h"

#include <QImage>

/// A null image for an unknown shape.
QImage DrawMarker(const SCmnMarker& marker);

/// A small notebook tab.
QImage DrawTab(const QColor& fill, const QColor& outline);
