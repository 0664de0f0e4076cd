#include "pedigreeforms/ancestry/panelsettings.h"

#include "foundation/settings/hiddenpreferences.h"
#include "pedigreeforms/ancestry/celltheme.h"

namespace {

constexpr int kFewestSplitGenerations = 2;
constexpr quint8 kPanelFollows = 0;
constexpr quint8 kEndOfPanels = 1;

EBioAncestorHighlight HighlightModeOf(const CBioRegThemedFormStickyState& state)
{
    const auto* withPanels = dynamic_cast<const CBioRegThemedFormWithAncestryPanelsStickyState*>(&state);
    return withPanels ? withPanels->highlightMode : EBioAncestorHighlight::None;
}

} // namespace

CBioRegThemedFormWithAncestryPanelsSettings::CPanelSplitProperties::CPanelSplitProperties()
{
    const QList<double> columns[] = {
        {0.4, 0.6},
        {0.25, 0.3, 0.45},
        {0.16, 0.22, 0.27, 0.35},
        {0.15, 0.18, 0.21, 0.22, 0.24},
        {0.13, 0.15, 0.16, 0.17, 0.18, 0.21},
    };
    for (const QList<double>& proportions : columns) {
        const CCmnFormBoxPropSplit split = ResizableSplit(true, proportions);
        splits << split << split;
    }
}

void CBioRegThemedFormWithAncestryPanelsSettings::CPanelSplitProperties::Write(QDataStream& stream) const
{
    CmnWriteHeader(stream, ECmnStreamTag::PanelSplits, 0);
    for (const CCmnFormBoxPropSplit& split : splits)
        stream << split;
}

bool CBioRegThemedFormWithAncestryPanelsSettings::CPanelSplitProperties::Read(QDataStream& stream)
{
    return CmnReadHeader(stream, ECmnStreamTag::PanelSplits, 0) &&
           std::ranges::all_of(splits, [&](CCmnFormBoxPropSplit& split) { return split.Read(stream); });
}

CBioRegThemedFormWithAncestryPanelsSettings::CBioRegThemedFormWithAncestryPanelsSettings(double headerProportion,
                                                                                         double footerProportion)
    : CBioRegThemedFormSettings(headerProportion, footerProportion)
{
    HasOrnament[ECmnOrnament::LeftHeader] = true;
}

void CBioRegThemedFormWithAncestryPanelsSettings::SetGenerationCount(int count)
{
    m_generationCount = std::clamp(count, 1, kBioMaxGenerations);
}

int CBioRegThemedFormWithAncestryPanelsSettings::SplitIndex() const
{
    return (m_generationCount - kFewestSplitGenerations) * 2 + (Orientation == QPageLayout::Portrait ? 0 : 1);
}

CCmnFormBoxPropSplit CBioRegThemedFormWithAncestryPanelsSettings::PanelSplit(int panelIndex) const
{
    return m_panelSplits.value(panelIndex).splits.value(SplitIndex());
}

void CBioRegThemedFormWithAncestryPanelsSettings::SetPanelSplit(int panelIndex, const CCmnFormBoxPropSplit& split)
{
    if (m_generationCount >= kFewestSplitGenerations)
        m_panelSplits[panelIndex].splits[SplitIndex()] = split;
}

void CBioRegThemedFormWithAncestryPanelsSettings::WriteToStream(QDataStream& stream) const
{
    CBioRegThemedFormSettings::WriteToStream(stream);
    CmnWriteHeader(stream, ECmnStreamTag::AncestryPanelsSettings, 0);
    stream << quint8(m_generationCount);
    for (const auto [index, splits] : m_panelSplits.asKeyValueRange())
        stream << kPanelFollows << qint32(index) << splits;
    stream << kEndOfPanels;
}

bool CBioRegThemedFormWithAncestryPanelsSettings::ReadFromStream(QDataStream& stream)
{
    if (!CBioRegThemedFormSettings::ReadFromStream(stream) ||
        !CmnReadHeader(stream, ECmnStreamTag::AncestryPanelsSettings, 0))
        return false;
    SetGenerationCount(CmnRead<quint8>(stream));

    m_panelSplits.clear();
    for (;;) {
        const auto marker = CmnRead<quint8>(stream);
        if (marker != kPanelFollows || !CmnIsOk(stream))
            return marker == kEndOfPanels || CmnRefuse(stream);
        const auto index = CmnRead<qint32>(stream);
        stream >> m_panelSplits[index];
    }
}

bool CBioRegThemedFormWithAncestryPanelsStickyState::IsEqualTo(const CBioRegThemedFormStickyState& other) const
{
    return CBioRegThemedFormStickyState::IsEqualTo(other) && highlightMode == HighlightModeOf(other);
}

void CBioRegThemedFormWithAncestryPanelsStickyState::CopyFrom(const CBioRegThemedFormStickyState& other)
{
    CBioRegThemedFormStickyState::CopyFrom(other);
    highlightMode = HighlightModeOf(other);
}

void CBioRegThemedFormWithAncestryPanelsStickyState::Clear()
{
    CBioRegThemedFormStickyState::Clear();
    highlightMode = EBioAncestorHighlight::None;
}

void CBioRegThemedFormWithAncestryPanelsStickyState::HiddenPreferencesExchange(bool load, const QString& prefix)
{
    CBioRegThemedFormStickyState::HiddenPreferencesExchange(load, prefix);

    // Stored preferences have the prefix twice in this key.
    const QString basePrefix = prefix + "_b";
    constexpr int none = int(EBioAncestorHighlight::None);
    int mode = int(highlightMode);
    CCmnHiddenPreferenceSettings::Instance()->ExchangeIntInRange(load, basePrefix + basePrefix + "_anchighlight", mode,
                                                                 none, int(EBioAncestorHighlight::Common), none);
    highlightMode = EBioAncestorHighlight(mode);
}
