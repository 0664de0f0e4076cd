#pragma once

#include <QString>

/// Qt writes no PostScript, so it is made from PDF by the program pdftocairo, which keeps text as text.
/// Gives an error text, empty on success.
[[nodiscard]] QString CmnConvertPdfToPostScript(const QString& pdfPath, const QString& postScriptPath);
