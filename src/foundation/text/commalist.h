#pragma once

#include <QStringList>

/// Splits at every comma, keeping empty items except a last one.
QStringList CmnSplitCommaList(const QString& text);

/// The same for 8-bit text, with each item cut to nine characters.
QStringList CmnSplitCommaList(const char* text);
