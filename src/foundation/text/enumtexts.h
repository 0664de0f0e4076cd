#pragma once

#include "foundation/text/textcase.h"

#include <QString>

enum class ECmnDataType : quint8;

// The small enumerations that the user picks from a list, and their texts. A value without a text gives "??", or "???"
// for Qt's styles. The combo boxes are in widgets/choosers/enumcombos.h.

enum class ECmnAlignmentPosition {
    Centered = 0,
    Top = 1,
    Bottom = 2,
    Right = 3,
    Left = 4,
    TopRight = 5,
    TopLeft = 6,
    BottomRight = 7,
    BottomLeft = 8,
};

QString CmnAlignmentPositionText(ECmnAlignmentPosition position);
QString CmnTextCaseText(ECmnTextCase textCase);
QString CmnDataTypeText(ECmnDataType type);
QString CmnBrushStyleText(Qt::BrushStyle style);
QString CmnPenStyleText(Qt::PenStyle style);

/// True where the system locale is that of the United States or Canada.
bool CmnUsesAmericanSpelling();
QString CmnLocaleSpelling(const QString& american, const QString& british);
QString CmnColourWord();
QString CmnCentreWord();
QString CmnCentredWord();

/// The text at the position of an enumeration's value.
template<class Enum, std::size_t Count>
QString CmnEnumText(const char* const (&texts)[Count], Enum value, const char* unknown = "??")
{
    const auto position = static_cast<std::size_t>(value);
    return position < Count ? texts[position] : unknown;
}
