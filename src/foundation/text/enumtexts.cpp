#include "foundation/text/enumtexts.h"

#include "foundation/application/environment.h"

QString CmnAlignmentPositionText(ECmnAlignmentPosition position)
{
    return CmnEnumText(
        {"Centered", "Top", "Bottom", "Right", "Left", "Top Right", "Top Left", "Bottom Right", "Bottom Left"},
        position);
}

QString CmnTextCaseText(ECmnTextCase textCase)
{
    return CmnEnumText({"None", "Upper Case", "Lower Case", "Title", "Sentence"}, textCase);
}

QString CmnDataTypeText(ECmnDataType type)
{
    return CmnEnumText({"String", "Boolean", "Integer (8 bit)", "Integer (16 bit)", "Integer", "Integer (64 bit)",
                        "Number (low precision)", "Number", "Date", "Age"},
                       type);
}

QString CmnBrushStyleText(Qt::BrushStyle style)
{
    return CmnEnumText({"None", "Solid", "Extremely Dense", "Very Dense", "Somewhat Dense", "Half Dense",
                        "Somewhat Sparse", "Very Sparse", "Extremely Sparse", "Horizontal Lines", "Vertical Lines",
                        "Crossing Horizontal and Vertical Lines", "Backward Diagonal Lines", "Forward Diagonal Lines",
                        "Crossing Diagonal Lines"},
                       style, "???");
}

QString CmnPenStyleText(Qt::PenStyle style)
{
    return CmnEnumText({"None", "Solid Line", "Dashed Line", "Dotted Line", "Dash-Dot Line", "Dash-Dot-Dot Line"},
                       style, "???");
}

bool CmnUsesAmericanSpelling()
{
    const QLocale::Territory territory = CmnSystemLocale().territory();
    return territory == QLocale::UnitedStates || territory == QLocale::UnitedStatesOutlyingIslands ||
           territory == QLocale::Canada;
}

QString CmnLocaleSpelling(const QString& american, const QString& british)
{
    return CmnUsesAmericanSpelling() ? american : british;
}

QString CmnColourWord()
{
    return CmnLocaleSpelling("Color", "Colour");
}

QString CmnCentreWord()
{
    return CmnLocaleSpelling("Center", "Centre");
}

QString CmnCentredWord()
{
    return CmnLocaleSpelling("Centered", "Centred");
}
