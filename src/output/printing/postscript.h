#pragma once

#include <QString>

#include <chrono>

class QWidget;

/// Far longer than pdftocairo takes for thousands of pages.
inline constexpr std::chrono::milliseconds kCmnLongestPostScriptConversion = std::chrono::minutes(10);

/// Qt writes no PostScript, so it is made from PDF by the program pdftocairo, which keeps text as text. A conversion
/// that takes more than a moment shows a progress window, in which the user may cancel it; one that takes longer than
/// `limit` is ended. Gives an error text, empty on success; after a failure there is no PostScript file.
[[nodiscard]] QString CmnConvertPdfToPostScript(const QString& pdfPath, const QString& postScriptPath, QWidget* parent,
                                                std::chrono::milliseconds limit = kCmnLongestPostScriptConversion);
