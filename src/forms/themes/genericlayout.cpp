#include "forms/themes/genericlayout.h"

namespace {

/// Calls `visit` with each property and its bit in the stream's flag word.
template<class Props, class Visit>
void ForEach(Props& props, Visit&& visit)
{
    int index = 0;
    std::apply([&](auto&... prop) { (visit(prop, 1 << index++), ...); }, props);
}

} // namespace

CCmnThemedFormBoxGenericLayout
CCmnThemedFormBoxGenericLayout::Over(const CCmnThemedFormBoxGenericLayout& inherited) const
{
    CCmnThemedFormBoxGenericLayout layout = inherited;
    ForEach(m_props, [&](const auto& prop, int) {
        if (!prop.automatic)
            layout.Set(prop.value);
    });
    return layout;
}

void CCmnThemedFormBoxGenericLayout::Write(QDataStream& stream) const
{
    qint32 automaticBits = 0;
    ForEach(m_props, [&](const auto& prop, int bit) { automaticBits |= prop.automatic ? bit : 0; });

    CmnWriteHeader(stream, ECmnStreamTag::GenericLayout, 0);
    stream << automaticBits;
    ForEach(m_props, [&](const auto& prop, int) {
        if (!prop.automatic)
            stream << prop.value;
    });
}

bool CCmnThemedFormBoxGenericLayout::Read(QDataStream& stream)
{
    *this = {};
    if (!CmnReadHeader(stream, ECmnStreamTag::GenericLayout, 0))
        return false;
    const auto automaticBits = CmnRead<qint32>(stream);
    ForEach(m_props, [&](auto& prop, int bit) {
        prop.automatic = (automaticBits & bit) != 0;
        if (!prop.automatic)
            stream >> prop.value;
    });
    return CmnIsOk(stream);
}
