#pragma once

#include <QtGlobal>

/// The byte that opens each streamed type, in order of value so that a clash shows. Files depend on these values.
enum class ECmnStreamTag : quint8 {
    Pic = 10,
};
