#include "legacy/reader/schema.h"

#include "legacy/reader/configflags.h"

namespace {

using enum EBioLegacyFieldType;

constexpr SBioLegacyFieldRow kUserFields[] = {
    {5, Text, 0x18e},      {6, Text, 0x18e},      {7, Date, 0x18e},      {8, Date, 0x18e},      {9, Date, 0x18e},
    {10, Date, 0x18e},     {11, Date, 0x18e},     {12, BOOL, 0x2018e},   {13, BOOL, 0x2018e},   {14, BOOL, 0x2018e},
    {15, BOOL, 0x2018e},   {16, BOOL, 0x2018e},   {17, Currency, 0x18e}, {18, Currency, 0x18e}, {19, Currency, 0x18e},
    {20, Currency, 0x18e}, {21, Currency, 0x18e}, {22, Int, 0x18e},      {23, Int, 0x18e},      {24, Int, 0x18e},
    {25, Int, 0x18e},      {26, Int, 0x18e},
};

constexpr SBioLegacyFieldRow kDateTimeGroup[] = {
    {31, Text, 0x10e},    {27, Date, 0x40010e},      {28, TimeOfDay, 0x40010e},
    {29, Date, 0x40010e}, {30, TimeOfDay, 0x40010e}, {33, Text, 0xc10000},
};

constexpr SBioLegacyFieldRow kRecUserFields[] = {
    {376, Text, 0x18e},     {377, Text, 0x18e},     {378, Date, 0x18e},     {379, Date, 0x18e},
    {380, Date, 0x18e},     {381, Date, 0x18e},     {382, Date, 0x18e},     {383, BOOL, 0x2018e},
    {384, BOOL, 0x2018e},   {385, BOOL, 0x2018e},   {386, BOOL, 0x2018e},   {387, BOOL, 0x2018e},
    {388, Currency, 0x18e}, {389, Currency, 0x18e}, {390, Currency, 0x18e}, {391, Currency, 0x18e},
    {392, Currency, 0x18e}, {393, Int, 0x18e},      {394, Int, 0x18e},      {395, Int, 0x18e},
    {396, Int, 0x18e},      {397, Int, 0x18e},
};

constexpr SBioLegacyFieldRow kRecDateTimeGroup[] = {
    {440, Text, 0x10e},    {436, Date, 0x40010e},      {437, TimeOfDay, 0x40010e},
    {438, Date, 0x40010e}, {439, TimeOfDay, 0x40010e}, {463, Text, 0xc10000},
};

std::span<const SBioLegacyFieldRow> RowsOfGroup(EBioLegacyFieldGroup group)
{
    switch (group) {
    case EBioLegacyFieldGroup::UserFields: return kUserFields;
    case EBioLegacyFieldGroup::DateTimeGroup: return kDateTimeGroup;
    case EBioLegacyFieldGroup::RecUserFields: return kRecUserFields;
    case EBioLegacyFieldGroup::RecDateTimeGroup: return kRecDateTimeGroup;
    default: return {};
    }
}

} // namespace

CBioLegacyDataImport_EntSchema::CBioLegacyDataImport_EntSchema(const SBioLegacyRecordFormat& format,
                                                               std::span<const SBioLegacyFieldRow> rows,
                                                               std::span<const SBioLegacyTokenField> tokenFields)
    : m_format(format), m_fieldsByVersion(format.maxVersion + 1)
{
    for (const SBioLegacyFieldRow& row : rows)
        AddField(row);
    for (const SBioLegacyTokenField& field : tokenFields) {
        if (BioLegacyDataImport_HoldsCondition(field.condition))
            m_tokenTextFields.Add(field.id);
    }
}

QList<EBioLegacyDataImport_Field> CBioLegacyDataImport_EntSchema::FieldsOfVersion(EBioLegacyFieldType type,
                                                                                  int version) const
{
    if (type == None || version < 0 || version >= m_fieldsByVersion.size())
        return {};
    return m_fieldsByVersion[version][int(type)];
}

QList<EBioLegacyDataImport_Field> CBioLegacyDataImport_EntSchema::Fields(EBioLegacyFieldType type) const
{
    return FieldsOfVersion(type, m_format.maxVersion);
}

void CBioLegacyDataImport_EntSchema::AddField(const SBioLegacyFieldRow& row)
{
    for (SBioLegacyFieldRow member : RowsOfGroup(row.group)) {
        member.fromVersion = row.fromVersion;
        AddField(member);
    }
    if (row.type == None || !BioLegacyDataImport_HoldsCondition(row.condition))
        return;
    for (int version = row.fromVersion; version <= std::min(row.lastVersion, m_format.maxVersion); ++version)
        m_fieldsByVersion[version][int(row.type)].append(row.id);
}
