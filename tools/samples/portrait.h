#pragma once

#include "tables.h"

/// Paints a drawing (see resources/samples/README.md) in the colours of a row of the Pictures table, as a PNG file.
QByteArray PaintPortrait(const QStringList& drawing, const CRow& colours, bool flipped);
