#include "forms/themedform/settings.h"

namespace {

constexpr char kDividerColour[] = "#B7B9FF";

int BoxCount(const QString& layout)
{
    return int(layout.count(';')) + 1;
}

} // namespace

QString CCmnThemedFormSettings::CSplitData::MakeKey(const QString& layout, QPageLayout::Orientation orientation)
{
    return (orientation == QPageLayout::Portrait ? "P-" : "L-") + layout;
}

CCmnFormBoxPropSplit CCmnThemedFormSettings::CSplitData::FindOrCreate(const QString& layout,
                                                                      QPageLayout::Orientation orientation)
{
    const QString key = MakeKey(layout, orientation);
    if (!m_splits.contains(key)) {
        CCmnFormBoxPropSplit split = ResizableSplit(m_horizontalForNew, {});
        split.SetChildCount(BoxCount(layout));
        Set(layout, orientation, split);
    }
    return m_splits.value(key);
}

void CCmnThemedFormSettings::CSplitData::Set(const QString& layout, QPageLayout::Orientation orientation,
                                             const CCmnFormBoxPropSplit& split)
{
    if (BoxCount(layout) > 1)
        m_splits.insert(MakeKey(layout, orientation), split);
}

void CCmnThemedFormSettings::CSplitData::Write(QDataStream& stream) const
{
    CmnWriteHeader(stream, ECmnStreamTag::SplitTable, 0);
    stream << m_horizontalForNew << qint32(m_splits.size());
    for (const auto [key, split] : m_splits.asKeyValueRange())
        stream << key << split;
}

bool CCmnThemedFormSettings::CSplitData::Read(QDataStream& stream)
{
    if (!CmnReadHeader(stream, ECmnStreamTag::SplitTable, 0))
        return false;
    stream >> m_horizontalForNew;
    m_splits.clear();
    return CmnReadCounted(stream, [&] {
        const auto key = CmnRead<QString>(stream);
        stream >> m_splits[key];
    });
}

CCmnThemedFormSettings::CCmnThemedFormSettings(bool ornamentsSideBySide, double headerProportion,
                                               double footerProportion)
    : m_pageSplits(!ornamentsSideBySide), m_headerSplits(ornamentsSideBySide), m_footerSplits(ornamentsSideBySide)
{
    const std::pair<QString, QList<double>> pages[] = {
        {"H;M", {headerProportion, 1 - headerProportion}},
        {"M;F", {1 - footerProportion, footerProportion}},
        {"H;M;F", {headerProportion, 1 - headerProportion - footerProportion, footerProportion}},
    };
    for (const auto& [layout, proportions] : pages) {
        for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape})
            m_pageSplits.Set(layout, orientation, ResizableSplit(!ornamentsSideBySide, proportions));
    }
}

void CCmnThemedFormSettings::InitializeResizableSplit(CCmnFormBoxPropSplit& split, bool horizontal)
{
    split.dividerColour = QColor(kDividerColour);
    split.horizontal = horizontal;
    split.resizable = true;
    split.equalShares = false;
}

CCmnFormBoxPropSplit CCmnThemedFormSettings::ResizableSplit(bool horizontal, const QList<double>& proportions)
{
    CCmnFormBoxPropSplit split;
    InitializeResizableSplit(split, horizontal);
    split.proportions = proportions;
    return split;
}

QString CCmnThemedFormSettings::JoinLayout(std::initializer_list<std::pair<bool, QString>> boxes)
{
    QStringList names;
    for (const auto& [shown, name] : boxes) {
        if (shown && !name.isEmpty())
            names.append(name);
    }
    return names.join(';');
}

bool CCmnThemedFormSettings::ShowsOrnament(const CCmnThemedFormConfig& config, ECmnOrnament ornament) const
{
    return HasOrnament[ornament] && config.ornaments[ornament].Exists();
}

QString CCmnThemedFormSettings::HeaderLayout(const CCmnThemedFormConfig& config) const
{
    return JoinLayout({{ShowsOrnament(config, ECmnOrnament::LeftHeader), "CCmnThemedForm-Leftheaderornament"},
                       {ShowsOrnament(config, ECmnOrnament::RightHeader), "CCmnThemedForm-Rightheaderornament"}});
}

QString CCmnThemedFormSettings::FooterLayout(const CCmnThemedFormConfig& config) const
{
    return JoinLayout({{ShowsOrnament(config, ECmnOrnament::LeftFooter), "CCmnThemedForm-Leftfooterornament"},
                       {ShowsOrnament(config, ECmnOrnament::RightFooter), "CCmnThemedForm-Rightfooterornament"}});
}

QString CCmnThemedFormSettings::PageLayout(const CCmnThemedFormConfig& config) const
{
    return JoinLayout({{!HeaderLayout(config).isEmpty(), "H"}, {true, "M"}, {!FooterLayout(config).isEmpty(), "F"}});
}

CCmnFormBoxPropSplit CCmnThemedFormSettings::PageSplit(const CCmnThemedFormConfig& config)
{
    return m_pageSplits.FindOrCreate(PageLayout(config), Orientation);
}

CCmnFormBoxPropSplit CCmnThemedFormSettings::HeaderSplit(const CCmnThemedFormConfig& config)
{
    return m_headerSplits.FindOrCreate(HeaderLayout(config), Orientation);
}

CCmnFormBoxPropSplit CCmnThemedFormSettings::FooterSplit(const CCmnThemedFormConfig& config)
{
    return m_footerSplits.FindOrCreate(FooterLayout(config), Orientation);
}

void CCmnThemedFormSettings::SetPageSplit(const CCmnThemedFormConfig& config, const CCmnFormBoxPropSplit& split)
{
    m_pageSplits.Set(PageLayout(config), Orientation, split);
}

void CCmnThemedFormSettings::SetHeaderSplit(const CCmnThemedFormConfig& config, const CCmnFormBoxPropSplit& split)
{
    m_headerSplits.Set(HeaderLayout(config), Orientation, split);
}

void CCmnThemedFormSettings::SetFooterSplit(const CCmnThemedFormConfig& config, const CCmnFormBoxPropSplit& split)
{
    m_footerSplits.Set(FooterLayout(config), Orientation, split);
}

void CCmnThemedFormSettings::WriteToStream(QDataStream& stream) const
{
    CmnWriteHeader(stream, ECmnStreamTag::ThemedFormSettings, 0);
    stream << qint32(Orientation) << m_pageSplits << m_headerSplits << m_footerSplits;
    for (const bool shown : HasOrnament.values)
        stream << shown;
}

bool CCmnThemedFormSettings::ReadFromStream(QDataStream& stream)
{
    if (!CmnReadHeader(stream, ECmnStreamTag::ThemedFormSettings, 0))
        return false;
    Orientation = CmnRead<qint32>(stream) == 0 ? QPageLayout::Portrait : QPageLayout::Landscape;
    stream >> m_pageSplits >> m_headerSplits >> m_footerSplits;
    for (bool& shown : HasOrnament.values)
        stream >> shown;
    return CmnIsOk(stream);
}

QByteArray CCmnThemedFormSettings::ToByteArray() const
{
    return CmnToBytes(*this);
}

bool CCmnThemedFormSettings::FromByteArray(const QByteArray& bytes)
{
    const QByteArray before = ToByteArray();
    if (CCmnDataStream stream(bytes); ReadFromStream(stream))
        return true;
    CCmnDataStream restore(before);
    restore >> *this;
    return false;
}

// The stream form holds every value, and equal values give equal bytes.
bool CCmnThemedFormSettings::IsEqualTo(const CCmnThemedFormSettings& other) const
{
    return ToByteArray() == other.ToByteArray();
}

void CCmnThemedFormSettings::CopyFrom(const CCmnThemedFormSettings& other)
{
    CCmnDataStream stream(other.ToByteArray());
    stream >> *this;
}

QDataStream& operator<<(QDataStream& stream, const CCmnThemedFormSettings& settings)
{
    settings.WriteToStream(stream);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnThemedFormSettings& settings)
{
    if (!settings.ReadFromStream(stream))
        CmnRefuse(stream);
    return stream;
}
