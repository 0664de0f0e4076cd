#include "register/fields/fieldssettings.h"

#include "foundation/streams/datastream.h"

#include <QSet>

namespace {

template<class List>
auto* FindById(List& fields, int id)
{
    const auto found = std::find_if(fields.begin(), fields.end(), [id](const auto& field) { return field.id == id; });
    return found == fields.end() ? nullptr : &*found;
}

template<class Field>
void ReplaceOrAppend(QList<Field>& fields, const Field& field)
{
    if (Field* existing = FindById(fields, field.id))
        *existing = field;
    else
        fields.append(field);
}

/// Drops the fields that are not wanted or stand twice, and returns the wanted ones that are missing.
template<class Item, class IdOf>
QList<int> KeepOnly(QList<Item>& items, QList<int> wanted, IdOf idOf)
{
    QSet<int> missing(wanted.begin(), wanted.end());
    QList<Item> kept;
    for (const Item& item : std::as_const(items)) {
        if (const std::optional<int> id = idOf(item); !id || missing.remove(*id))
            kept.append(item);
    }
    items = kept;
    wanted.removeIf([&](int id) { return !missing.contains(id); });
    return wanted;
}

QList<int> KeepOnly(QList<int>& ids, const QList<int>& wanted)
{
    return KeepOnly(ids, wanted, [](int id) { return id; });
}

std::optional<int> FieldIdOf(const CCmnRegDetailsItem& item)
{
    return item.kind == CCmnRegDetailsItem::EKind::Field ? std::optional(item.fieldId) : std::nullopt;
}

/// 1 gives A, 26 Z, 27 AA.
QString Letters(int number)
{
    QString letters;
    for (; number > 0; number = (number - 1) / 26)
        letters.prepend(QChar('A' + (number - 1) % 26));
    return letters;
}

template<class List>
void WriteOptionalList(QDataStream& stream, const std::optional<List>& list)
{
    stream << list.has_value();
    if (list)
        CmnWriteList(stream, *list);
}

template<class List>
void ReadOptionalList(QDataStream& stream, std::optional<List>& list)
{
    if (CmnRead<bool>(stream))
        CmnReadList(stream, list.emplace());
}

} // namespace

void CCmnRegFieldsSettings::SetUserFields(const CCmnRegUserFields& fields)
{
    const CCmnRegFieldsSettings before = *this;
    m_userFields = fields;
    FollowFields(before);
}

void CCmnRegFieldsSettings::AssignDefaultUserField(const CCmnRegFieldsSettings& other)
{
    m_userFields.SetDefaultItem(other.m_userFields.DefaultItem());
}

int CCmnRegFieldsSettings::HighestUserFieldId(const CCmnRegUserFields& fields)
{
    int highest = 0;
    for (const auto& [name, field] : fields.Items())
        highest = qMax(highest, field.id);
    return highest;
}

QString CCmnRegFieldsSettings::UniqueUserFieldName(const CCmnRegUserFields& fields, const QString& wanted)
{
    QString name = wanted.left(kCmnMostTextCharacters);
    for (int number = 2; fields.NameToIndex(name, Qt::CaseInsensitive) >= 0; ++number) {
        const QString suffix = ' ' + Letters(number);
        name = wanted.left(kCmnMostTextCharacters - suffix.size()) + suffix;
    }
    return name;
}

void CCmnRegFieldsSettings::SetStoredSystemField(const CCmnRegStoredSystemField& field)
{
    const CCmnRegFieldsSettings before = *this;
    ReplaceOrAppend(m_storedFields, field);
    FollowFields(before);
}

void CCmnRegFieldsSettings::SetComputedSystemField(const CCmnRegComputedSystemField& field)
{
    const CCmnRegFieldsSettings before = *this;
    ReplaceOrAppend(m_computedFields, field);
    FollowFields(before);
}

void CCmnRegFieldsSettings::CopyComputedSystemFieldConfs(const CCmnRegFieldsSettings& defaults)
{
    const CCmnRegFieldsSettings before = *this;
    m_computedFields = defaults.m_computedFields;
    for (CCmnRegField& field : m_computedFields) {
        if (const CCmnRegField* own = FindById(before.m_computedFields, field.id)) {
            // The one option that the user can set on such a field must outlive a save.
            field.conf.flags.setFlag(ECmnRegFieldConfFlag::KeyField, own->conf.Has(ECmnRegFieldConfFlag::KeyField));
            field.usage = own->usage;
        }
    }
    m_storedFields = defaults.m_storedFields;
    for (CCmnRegField& field : m_storedFields) {
        if (const CCmnRegField* own = FindById(before.m_storedFields, field.id)) {
            if (own->conf.ValueKind() == field.conf.ValueKind())
                field.conf = own->conf;
            field.usage = own->usage;
        }
    }
    FollowFields(before);
}

const CCmnRegField* CCmnRegFieldsSettings::FindField(int id) const
{
    if (const int index = UserFieldIndexFromId(id); index >= 0)
        return &m_userFields.Items()[index].second;
    if (const CCmnRegField* computed = FindById(m_computedFields, id))
        return computed;
    return FindById(m_storedFields, id);
}

bool CCmnRegFieldsSettings::IsComputedField(int id) const
{
    return FindById(m_computedFields, id);
}

QList<int> CCmnRegFieldsSettings::FormFieldOrderForContext(int context) const
{
    QList<int> ids = m_formFieldOrder;
    if (context > 0)
        ids.removeIf([&](int id) { return !FindField(id)->usage.Contains(context); });
    return ids;
}

void CCmnRegFieldsSettings::SetFormFieldOrder(const QList<int>& ids)
{
    m_formFieldOrder = ids;
    FollowFields();
}

QList<int> CCmnRegFieldsSettings::SelectLayout() const
{
    if (m_customSelectLayout)
        return *m_customSelectLayout;
    QList<int> ids = m_formFieldOrder;
    ids.removeIf([this](int id) { return !IsKeyField(id); });
    return ids;
}

void CCmnRegFieldsSettings::SetSelectLayout(const std::optional<QList<int>>& ids)
{
    m_customSelectLayout = ids;
    FollowFields();
}

CCmnRegDetailsLayout CCmnRegFieldsSettings::DetailsLayout() const
{
    return m_customDetailsLayout ? *m_customDetailsLayout : CmnRegAutomaticDetailsLayout(*this);
}

void CCmnRegFieldsSettings::SetDetailsLayout(const std::optional<CCmnRegDetailsLayout>& layout)
{
    m_customDetailsLayout = layout;
    FollowFields();
}

void CCmnRegFieldsSettings::SetUserFieldLayoutInfo(QList<CUserFieldLayoutInfo> infos)
{
    std::ranges::stable_sort(infos, {},
                             [](const auto& info) { return std::tie(info.section, info.position, info.fieldId); });
    const auto moveToEnd = [](auto& list, const auto& item) {
        list.removeAll(item);
        list.append(item);
    };
    for (const CUserFieldLayoutInfo& info : std::as_const(infos)) {
        m_placements[info.fieldId] = {info.section, info.prominent};
        moveToEnd(m_formFieldOrder, info.fieldId);
        if (m_customSelectLayout && IsKeyField(info.fieldId))
            moveToEnd(*m_customSelectLayout, info.fieldId);
        if (m_customDetailsLayout)
            moveToEnd(*m_customDetailsLayout, CCmnRegDetailsItem::Field(info.fieldId));
    }
    FollowFields();
}

QByteArray CCmnRegFieldsSettings::ToByteArray() const
{
    return CmnToBytes(*this);
}

bool CCmnRegFieldsSettings::FromByteArray(const QByteArray& bytes)
{
    return CmnFromBytes(bytes, *this);
}

QList<int> CCmnRegFieldsSettings::AllFieldIds() const
{
    QList<int> ids;
    for (const CCmnRegField& field : m_computedFields)
        ids.append(field.id);
    for (const CCmnRegField& field : m_storedFields)
        ids.append(field.id);
    for (const auto& [name, field] : m_userFields.Items())
        ids.append(field.id);
    return ids;
}

bool CCmnRegFieldsSettings::IsKeyField(int id) const
{
    const CCmnRegField* field = FindField(id);
    return field && field->conf.Has(ECmnRegFieldConfFlag::KeyField);
}

bool CCmnRegFieldsSettings::HasValidIds() const
{
    constexpr int kHighestId = 1 << 30; // leaves room to count on
    const QList<int> ids = AllFieldIds();
    const auto firstUserField = ids.end() - m_userFields.Items().size();
    return QSet<int>(ids.begin(), ids.end()).size() == ids.size() &&
           std::all_of(ids.begin(), firstUserField, [](int id) { return id < 0; }) &&
           std::all_of(firstUserField, ids.end(), [](int id) { return id > 0 && id <= kHighestId; });
}

void CCmnRegFieldsSettings::FollowFields()
{
    m_userFieldIndexes.clear();
    for (int index = 0; const auto& [name, field] : m_userFields.Items())
        m_userFieldIndexes.insert(field.id, index++);
    m_placements.removeIf(
        [this](QMap<int, SPlacement>::iterator entry) { return UserFieldIndexFromId(entry.key()) < 0; });

    m_formFieldOrder += KeepOnly(m_formFieldOrder, AllFieldIds());
    if (m_customSelectLayout)
        KeepOnly(*m_customSelectLayout, m_formFieldOrder);
    if (m_customDetailsLayout) {
        for (const int id : KeepOnly(*m_customDetailsLayout, m_formFieldOrder, FieldIdOf))
            m_customDetailsLayout->append(CCmnRegDetailsItem::Field(id));
    }
}

/// A field that has become a key field joins a custom select layout, and one that has ceased to be leaves it.
void CCmnRegFieldsSettings::FollowFields(const CCmnRegFieldsSettings& before)
{
    FollowFields();
    if (!m_customSelectLayout)
        return;
    for (const int id : std::as_const(m_formFieldOrder)) {
        if (IsKeyField(id) == before.IsKeyField(id))
            continue;
        if (!IsKeyField(id))
            m_customSelectLayout->removeAll(id);
        else if (!m_customSelectLayout->contains(id))
            m_customSelectLayout->append(id);
    }
}

QDataStream& operator<<(QDataStream& stream, const CCmnRegFieldsSettings& settings)
{
    CmnWriteHeader(stream, ECmnStreamTag::FieldsSettings, 0);
    stream << settings.m_userFields;
    CmnWriteList(stream, settings.m_storedFields);
    CmnWriteList(stream, settings.m_computedFields);
    CmnWriteList(stream, settings.m_formFieldOrder);
    WriteOptionalList(stream, settings.m_customSelectLayout);
    WriteOptionalList(stream, settings.m_customDetailsLayout);
    stream << qint32(settings.m_placements.size());
    for (const auto& [id, placement] : settings.m_placements.asKeyValueRange())
        stream << qint32(id) << qint32(placement.section) << placement.prominent;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnRegFieldsSettings& settings)
{
    CCmnRegFieldsSettings read;
    const bool ok = CmnReadHeader(stream, ECmnStreamTag::FieldsSettings, 0) && CmnIsOk(stream >> read.m_userFields) &&
                    CmnReadList(stream, read.m_storedFields) && CmnReadList(stream, read.m_computedFields) &&
                    CmnReadList(stream, read.m_formFieldOrder) && read.HasValidIds();
    if (!ok) {
        CmnRefuse(stream);
        return stream;
    }
    ReadOptionalList(stream, read.m_customSelectLayout);
    ReadOptionalList(stream, read.m_customDetailsLayout);
    CmnReadCounted(stream, [&] {
        auto& placement = read.m_placements[CmnRead<qint32>(stream)];
        stream >> placement.section >> placement.prominent;
    });
    if (CmnIsOk(stream)) {
        read.FollowFields();
        settings = read;
    }
    return stream;
}
