#include "forms/dialogs/propcombos.h"

#include "foundation/text/fill.h"

namespace {

template<class Enum>
QString TextOf(Enum value, const QStringList& texts)
{
    return texts.value(int(value), "??");
}

} // namespace

QString CmnBorderRoundnessText(ECmnBoxRoundness roundness)
{
    return TextOf(roundness,
                  {"Square Corners", "Rounded Corners (Small)", "Rounded Corners (Medium)", "Rounded Corners (Large)"});
}

QString CmnTextAlignVertText(ECmnBoxVAlign alignment)
{
    return TextOf(alignment, {"Middle", "Top", "Bottom"});
}

QString CmnTextAlignHorzText(ECmnBoxHAlign alignment)
{
    return TextOf(alignment, {"Centered", "Left"});
}

QString CmnPicposModeText(ECmnBoxPicMode mode)
{
    return TextOf(mode, {"No Photo", "Normal Photo", "Stretch Photo", "Bleed Photo"});
}

QString CmnPicposAlignText(ECmnBoxPicAlign alignment)
{
    return TextOf(alignment, {CmnFill("%1 Photo", CmnCentreWord()), "Photo To Left", "Photo To Right", "Photo At Top",
                              "Photo At Bottom"});
}
