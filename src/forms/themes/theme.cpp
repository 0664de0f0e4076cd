#include "forms/themes/theme.h"

namespace {

using TPayloads = QMap<QString, QByteArray>;

std::optional<TPayloads> ReadPayloads(QDataStream& stream)
{
    if (!CmnReadHeader(stream, ECmnStreamTag::Theme, 0))
        return std::nullopt;
    TPayloads payloads;
    while (CmnRead<bool>(stream) && CmnIsOk(stream)) {
        const auto key = CmnRead<QString>(stream);
        payloads.insert(key, CmnRead<QByteArray>(stream));
    }
    return CmnIsOk(stream) ? std::optional(payloads) : std::nullopt;
}

QByteArray Encode(const CCmnThemeElt& elt)
{
    QByteArray payload;
    CCmnDataStream stream(&payload);
    elt.WriteToStream(stream);
    return payload;
}

bool Decode(const QByteArray& payload, CCmnThemeElt& elt)
{
    CCmnDataStream stream(payload);
    return elt.ReadFromStream(stream);
}

} // namespace

void CCmnTheme::AddElt(std::unique_ptr<CCmnThemeElt> elt)
{
    m_raw.remove(elt->Key());
    m_elts.RemoveElt(elt->Key());
    m_elts.AddElt(std::move(elt));
}

QStringList CCmnTheme::Keys() const
{
    QStringList keys = m_raw.keys();
    for (const auto& elt : m_elts)
        keys.append(elt->Key());
    keys.sort();
    return keys;
}

void CCmnTheme::DecodeElt(const QString& key, const CCmnTheme& fallback) const
{
    const CCmnThemeElt* pattern = m_raw.contains(key) ? fallback.m_elts.FindElt(key) : nullptr;
    if (!pattern)
        return;
    if (auto elt = pattern->Clone(); Decode(m_raw.take(key), *elt))
        m_elts.AddElt(std::move(elt));
}

const CCmnThemeElt* CCmnTheme::FindElt(const QString& key, const CCmnTheme& fallback) const
{
    DecodeElt(key, fallback);
    const CCmnThemeElt* own = m_elts.FindElt(key);
    return own ? own : fallback.m_elts.FindElt(key);
}

CCmnThemeElt* CCmnTheme::FindOrCloneElt(const QString& key, const CCmnTheme& fallback)
{
    if (const CCmnThemeElt* found = FindElt(key, fallback); found && !m_elts.FindElt(key))
        m_elts.AddElt(found->Clone());
    return m_elts.FindElt(key);
}

bool CCmnTheme::IsEqualTo(const CCmnTheme& other) const
{
    for (const auto& elt : m_elts)
        other.DecodeElt(elt->Key(), *this);
    for (const auto& elt : other.m_elts)
        DecodeElt(elt->Key(), other);
    return m_raw == other.m_raw && m_elts == other.m_elts;
}

void CCmnTheme::Write(QDataStream& stream) const
{
    CmnWriteHeader(stream, ECmnStreamTag::Theme, 0);
    for (const auto& elt : m_elts)
        stream << true << elt->Key() << Encode(*elt);
    for (const auto [key, payload] : m_raw.asKeyValueRange())
        stream << true << key << payload;
    stream << false;
}

bool CCmnTheme::Read(QDataStream& stream)
{
    const std::optional<TPayloads> payloads = ReadPayloads(stream);
    if (!payloads)
        return false;
    m_elts.Clear();
    m_raw = *payloads;
    return true;
}

void CCmnThemeOld::RenameElt(const QString& key, const QString& newKey)
{
    if (CCmnThemeElt* elt = FindElt(key))
        elt->SetKey(newKey);
}

bool CCmnThemeOld::ReadFromStream(QDataStream& stream, const CCmnThemeOld& templateTheme)
{
    const std::optional<TPayloads> payloads = ReadPayloads(stream);
    if (!payloads)
        return false;
    CCmnThemeOld read = templateTheme;
    for (const auto [key, payload] : payloads->asKeyValueRange()) {
        if (CCmnThemeElt* elt = read.FindElt(key); elt && !Decode(payload, *elt))
            return CmnRefuse(stream);
    }
    *this = std::move(read);
    return true;
}
