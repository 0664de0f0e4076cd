#pragma once

#include <QString>

/// Any other value acts as LF.
enum class ECmnLineEnding { CR = 0, LF = 1, CRLF = 2 };

/// The characters that end a line.
QString CmnLineEndingText(ECmnLineEnding ending);
/// "CR", "LF" or "CR+LF".
QString CmnLineEndingLabel(ECmnLineEnding ending);
/// Reads "CR" and "CRLF" in any case; every other name ("LF", "SYSTEM", "LOCALE") means LF.
ECmnLineEnding CmnLineEndingFromName(const QString& name);
