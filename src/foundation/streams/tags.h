#pragma once

#include <QtGlobal>

/// The byte that opens each streamed type, in order of value so that a clash shows. Files depend on these values.
enum class ECmnStreamTag : quint8 {
    Highlight = 1,
    BitSet = 4,
    NamedItemsSet = 5,
    NamedItemsSortedList = 6,
    Pic = 10,
    Metric = 41,
};
