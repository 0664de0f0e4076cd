#include "pedigreeforms/ancestry/celltheme.h"

#include "breeding/fieldcontexts.h"
#include "breeding/terminology.h"
#include "foundation/text/fill.h"

namespace {

constexpr qint8 kEndOfPositions = 127;
constexpr int kCountBits = 32;
/// From this generation on, cells are too low for the name to have a line of its own.
constexpr int kFirstOneLineGeneration = 3;

template<class Value>
void WritePositions(QDataStream& stream, const QMap<TBioCellPosition, Value>& values)
{
    for (const auto [position, value] : values.asKeyValueRange())
        stream << qint8(position.first) << qint8(position.second) << value;
    stream << kEndOfPositions;
}

/// Entries for positions that no panel has are read and dropped.
template<class Value>
bool ReadPositions(QDataStream& stream, QMap<TBioCellPosition, Value>& values)
{
    for (;;) {
        const int count = CmnRead<qint8>(stream);
        if (count == kEndOfPositions || !CmnIsOk(stream))
            return CmnIsOk(stream);
        const int generation = CmnRead<qint8>(stream);
        const auto value = CmnRead<Value>(stream);
        if (generation >= 0 && generation < count && count <= kBioMaxGenerations)
            values.insert({count, generation}, value);
    }
}

QString DefaultCellText(int generation)
{
    return CmnFill("[#%1]", BioTerm(EBioTerm::Name, EBioTermFlag::Preset)) +
           (generation < kFirstOneLineGeneration ? "\n" : " ") + (generation == 0 ? "[@ * L 70]" : "[@ * , 70]");
}

} // namespace

int BioAncestorGenFromFieldContext(int context)
{
    const int generation = context - BioRegAncestorsGenFieldContext(0);
    return generation >= 0 && generation < kBioMaxGenerations ? generation : -1;
}

void CBioThemedFormWithAncestryPanelsCellLayout::Write(QDataStream& stream) const
{
    quint32 countBits = 0;
    for (const int count : m_byCount.keys())
        countBits |= 1u << count;

    CmnWriteHeader(stream, ECmnStreamTag::CellLayout, 0);
    stream << m_default << countBits;
    for (const CLayout& layout : m_byCount)
        stream << layout;
    WritePositions(stream, m_byPosition);
}

bool CBioThemedFormWithAncestryPanelsCellLayout::Read(QDataStream& stream)
{
    if (!CmnReadHeader(stream, ECmnStreamTag::CellLayout, 0))
        return false;
    *this = {};
    stream >> m_default;
    const auto countBits = CmnRead<quint32>(stream);
    for (int count = 1; count < kCountBits; ++count) {
        if ((countBits >> count & 1) == 0)
            continue;
        const auto layout = CmnRead<CLayout>(stream);
        if (count <= kBioMaxGenerations)
            m_byCount.insert(count, layout);
    }
    return ReadPositions(stream, m_byPosition);
}

void CBioThemedFormWithAncestryPanelsCellData::SetToDefaults()
{
    for (int count = 1; count <= kBioMaxGenerations; ++count) {
        for (int generation = 0; generation < count; ++generation)
            Gen(count, generation).text = CData::FromText(DefaultCellText(generation)).text;
    }
}

void CBioThemedFormWithAncestryPanelsCellData::Clear()
{
    m_byPosition.clear();
    SetToDefaults();
}

void CBioThemedFormWithAncestryPanelsCellData::Write(QDataStream& stream) const
{
    CmnWriteHeader(stream, ECmnStreamTag::CellData, 0);
    WritePositions(stream, m_byPosition);
}

bool CBioThemedFormWithAncestryPanelsCellData::Read(QDataStream& stream)
{
    if (!CmnReadHeader(stream, ECmnStreamTag::CellData, 0))
        return false;
    Clear();
    return ReadPositions(stream, m_byPosition);
}

SBioPanelKeys::SBioPanelKeys(const QString& panelKey)
    : layoutKey(panelKey + "-LAYOUT"), dataKey(panelKey + "-DATA"), cellLayoutKey(panelKey + "-CELLLAYOUT"),
      cellDataKey(panelKey + "-CELLDATA")
{}
