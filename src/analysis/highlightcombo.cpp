#include "analysis/highlightcombo.h"

#include "widgets/choosers/enumcombos.h"
#include "widgets/exchange/exchange.h"

using CHighlightCombo = TCmnEnumComboBox<EBioAncestorHighlight::Common>;

QString BioAncestorHighlightText(EBioAncestorHighlight mode, const QString& prefix)
{
    const bool brief = prefix.contains(':');
    switch (mode) {
    case EBioAncestorHighlight::None: return brief ? "None" : "No Highlight";
    case EBioAncestorHighlight::Repeat: return brief ? "Repeat" : "Highlight Repeat Ancestors";
    case EBioAncestorHighlight::Common: return brief ? "Common" : "Highlight Common Ancestors";
    }
    return "??";
}

CCmnComboBox* BioHighlightComboCreate(const QList<int>* modes, const QString& prefix, QWidget* parent)
{
    return CHighlightCombo::New(
        modes, [&](EBioAncestorHighlight mode) { return BioAncestorHighlightText(mode, prefix); }, prefix, parent);
}

EBioAncestorHighlight BioHighlightComboCurrent(const QComboBox* box)
{
    return CHighlightCombo::Value(box);
}

void BioHighlightComboSet(QComboBox* box, EBioAncestorHighlight mode)
{
    CmnSetComboBoxPosition(box, int(mode));
}

bool BioHighlightComboExchange(CCmnDataExchange* dx, EBioAncestorHighlight& mode, QComboBox* box)
{
    return CmnExchangeEnumComboBox(dx, mode, box);
}
