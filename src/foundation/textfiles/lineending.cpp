#include "foundation/textfiles/lineending.h"

QString CmnLineEndingText(ECmnLineEnding ending)
{
    switch (ending) {
    case ECmnLineEnding::CR: return "\r";
    case ECmnLineEnding::CRLF: return "\r\n";
    default: return "\n";
    }
}

QString CmnLineEndingLabel(ECmnLineEnding ending)
{
    switch (ending) {
    case ECmnLineEnding::CR: return "CR";
    case ECmnLineEnding::CRLF: return "CR+LF";
    default: return "LF";
    }
}

ECmnLineEnding CmnLineEndingFromName(const QString& name)
{
    const QString upper = name.toUpper();
    if (upper == "CR")
        return ECmnLineEnding::CR;
    return upper == "CRLF" ? ECmnLineEnding::CRLF : ECmnLineEnding::LF;
}
