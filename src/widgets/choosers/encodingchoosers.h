#pragma once

#include "widgets/controls/widgets.h"

// The items of these boxes carry, as their data, the names that a CCmnTextEncoding holds.

CCmnComboBox* CmnNewLineEndingComboBox(QWidget* parent = nullptr);
/// Unicode first, then the ISO sets, then the rest. The locale's character set is offered twice: as the default, which
/// carries "LOCALE", and under its own name.
CCmnComboBox* CmnNewCharsetComboBox(QWidget* parent = nullptr);

/// "UTF-16LE" for "UNICODE" and "UTF-16"; any other name unchanged.
QString CmnCanonicalCharsetName(const QString& name);

/// Adds, after UTF-8, the character sets of files whose lines are UTF-8 or Windows-1252, or UTF-8 or Mac Roman; only
/// for reading.
void CmnAddMixedCharsets(QComboBox* charsetBox);
