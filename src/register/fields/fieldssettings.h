#pragma once

#include "nameditems/nameditemslist.h"
#include "register/fields/detailslayout.h"
#include "register/fields/field.h"

#include <QHash>
#include <QMap>

#include <optional>

using CCmnRegUserFields = TCmnNamedItemsSortedList<CCmnRegUserField>;

/// A register's field definitions and the order in which forms and windows show them. The order and the layouts always
/// follow the fields: a deleted field leaves them and a new one joins at the end. Key fields belong to none of them.
class CCmnRegFieldsSettings
{
public:
    /// Where a newly created user field goes.
    struct CUserFieldLayoutInfo
    {
        int section = 0;
        int position = 0;
        int fieldId = 0;
        bool prominent = false; ///< Stays on the first tab of the details window when not all fields can.
    };

    /// What the automatic details layout remembers of a CUserFieldLayoutInfo.
    struct SPlacement
    {
        int section = 0;
        bool prominent = false;
        bool operator==(const SPlacement&) const = default;
    };

    /// The list's default item is the template for new user fields.
    const CCmnRegUserFields& UserFields() const { return m_userFields; }
    void SetUserFields(const CCmnRegUserFields& fields);
    void AssignDefaultUserField(const CCmnRegFieldsSettings& other);
    /// -1 when there is no such user field.
    int UserFieldIndexFromId(int id) const { return m_userFieldIndexes.value(id, -1); }
    static int HighestUserFieldId(const CCmnRegUserFields& fields);
    /// The wanted name, or when a field has it already (whatever its case) that name with " B", " C" ... " AA" ...;
    /// cut where it would be longer than a data file holds in one text.
    static QString UniqueUserFieldName(const CCmnRegUserFields& fields, const QString& wanted);

    const QList<CCmnRegStoredSystemField>& StoredSystemFields() const { return m_storedFields; }
    const QList<CCmnRegComputedSystemField>& ComputedSystemFields() const { return m_computedFields; }
    /// Both replace the field with that id, or add it.
    void SetStoredSystemField(const CCmnRegStoredSystemField& field);
    void SetComputedSystemField(const CCmnRegComputedSystemField& field);
    /// Makes the inbuilt fields those of `defaults`. They keep their usage; a stored one also keeps its configuration,
    /// unless that holds another kind of value.
    void CopyComputedSystemFieldConfs(const CCmnRegFieldsSettings& defaults);

    /// A computed, stored or user field; null for any other id.
    const CCmnRegField* FindField(int id) const;
    bool IsComputedField(int id) const;

    const QList<int>& FormFieldOrder() const { return m_formFieldOrder; }
    /// With a context above 0, only the fields that are enabled for it.
    QList<int> FormFieldOrderForContext(int context) const;
    void SetFormFieldOrder(const QList<int>& ids);

    /// The fields that the select window shows; automatically the key fields, in form order.
    QList<int> SelectLayout() const;
    bool IsSelectLayoutAutomatic() const { return !m_customSelectLayout; }
    /// No value makes the layout automatic.
    void SetSelectLayout(const std::optional<QList<int>>& ids);

    /// Holds every field once.
    CCmnRegDetailsLayout DetailsLayout() const;
    bool IsDetailsLayoutAutomatic() const { return !m_customDetailsLayout; }
    void SetDetailsLayout(const std::optional<CCmnRegDetailsLayout>& layout);

    /// Moves these fields, ordered by section, position and id, to the end of the form order and of the layouts.
    void SetUserFieldLayoutInfo(QList<CUserFieldLayoutInfo> infos);
    SPlacement Placement(int id) const { return m_placements.value(id); }

    QByteArray ToByteArray() const;
    /// On failure the settings are unchanged.
    [[nodiscard]] bool FromByteArray(const QByteArray& bytes);
    friend QDataStream& operator<<(QDataStream& stream, const CCmnRegFieldsSettings& settings);
    friend QDataStream& operator>>(QDataStream& stream, CCmnRegFieldsSettings& settings);

    bool operator==(const CCmnRegFieldsSettings&) const = default;

private:
    QList<int> AllFieldIds() const;
    bool IsKeyField(int id) const;
    bool HasValidIds() const;
    void FollowFields();
    void FollowFields(const CCmnRegFieldsSettings& before);

    CCmnRegUserFields m_userFields;
    QHash<int, int> m_userFieldIndexes;
    QList<CCmnRegStoredSystemField> m_storedFields;
    QList<CCmnRegComputedSystemField> m_computedFields;
    QList<int> m_formFieldOrder;
    std::optional<QList<int>> m_customSelectLayout;
    std::optional<CCmnRegDetailsLayout> m_customDetailsLayout;
    QMap<int, SPlacement> m_placements;
};
