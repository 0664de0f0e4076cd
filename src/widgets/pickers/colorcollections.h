#pragma once

#include "widgets/pickers/itemcollection.h"

#include <QColor>

using CCmnColorCollection = TCmnItemCollection<QColor>;

// Process-wide collections: a custom colour is offered by every button of its collection until the program ends.

/// Seventeen colours with English names.
CCmnColorCollection* CmnNamedColorList();
/// Pale colours for backgrounds, named by their codes, then the named colours.
CCmnColorCollection* CmnTintColorList();
CCmnColorCollection* CmnTintColorListWithTransparent();
