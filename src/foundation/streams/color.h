#pragma once

#include <QColor>

class QDataStream;

/// Reads what `stream << color` wrote. Unlike Qt's own reader, it refuses a colour model that does not exist.
QColor CmnReadColor(QDataStream& stream);
