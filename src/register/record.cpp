#include "register/record.h"

#include "foundation/streams/datastream.h"

QVariant CCmnRegRecord::Value(int fieldId, ECmnDataType kind) const
{
    const auto entry = LowerBound(fieldId);
    const bool found = entry != m_values.cend() && entry->first == fieldId && entry->second.kind == kind;
    return found ? entry->second.value : QVariant();
}

bool CCmnRegRecord::HasValue(int fieldId) const
{
    const auto entry = LowerBound(fieldId);
    return entry != m_values.cend() && entry->first == fieldId;
}

void CCmnRegRecord::SetValue(int fieldId, ECmnDataType kind, const QVariant& value)
{
    const qsizetype position = LowerBound(fieldId) - m_values.cbegin();
    if (HasValue(fieldId))
        m_values.removeAt(position);
    if (value.isValid())
        m_values.insert(position, {fieldId, {kind, value}});
}

void CCmnRegRecord::RemoveValues(const std::function<bool(int)>& isUnwanted)
{
    m_values.removeIf([&](const CEntry& entry) { return isUnwanted(entry.first); });
}

std::optional<SCmnRegTooLongText> CCmnRegRecord::TextTooLongToStore() const
{
    for (const auto& [fieldId, value] : m_values) {
        const QVariant& held = value.value;
        if (const auto* text =
                held.typeId() == QMetaType::QString ? static_cast<const QString*>(held.constData()) : nullptr;
            text && !CmnFitsInDataFile(*text))
            return SCmnRegTooLongText{0, fieldId, text->size()};
    }
    return std::nullopt;
}

void CCmnRegRecord::WriteToStream(QDataStream& stream) const
{
    CmnWriteHeader(stream, ECmnStreamTag::Record, 0);
    stream << qint32(m_values.size());
    for (const auto& [fieldId, value] : m_values)
        CmnWriteTaggedVariant(stream << qint32(fieldId), value);
}

bool CCmnRegRecord::ReadFromStream(QDataStream& stream)
{
    m_values.clear();
    const bool ok = CmnReadHeader(stream, ECmnStreamTag::Record, 0) && CmnReadCounted(stream, [&] {
                        const auto fieldId = CmnRead<qint32>(stream);
                        if (!m_values.isEmpty() && fieldId <= m_values.constLast().first)
                            CmnRefuse(stream);
                        CmnReadTaggedVariant(stream, m_values.emplaceBack(fieldId, CCmnValue()).second);
                    });
    m_values.squeeze();
    return ok;
}

QList<CCmnRegRecord::CEntry>::const_iterator CCmnRegRecord::LowerBound(int fieldId) const
{
    return std::lower_bound(m_values.cbegin(), m_values.cend(), fieldId,
                            [](const CEntry& entry, int id) { return entry.first < id; });
}
