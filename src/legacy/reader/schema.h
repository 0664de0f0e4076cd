#pragma once

#include "legacy/reader/fieldvalues.h"

#include <array>
#include <span>

/// Also the position of the kind's register in a document.
enum class EBioLegacyEntType {
    Contact = 0,
    Animal = 1,
    Mating = 2,
    JabRec = 3,
    TrialMating = 4,
    VetRec = 5,
    Appt = 6,
    Acct = 7,
    Showing = 8,
};
constexpr int kBioLegacyEntTypeCount = 9;

/// Runs of fields that several kinds share: the fields that the user names, and a group of dates and times. Those
/// of Orvanel begin with Rec.
enum class EBioLegacyFieldGroup { NoGroup, UserFields, DateTimeGroup, RecUserFields, RecDateTimeGroup };

/// What a Ref field points to.
struct SBioLegacyRef
{
    EBioLegacyEntType target = EBioLegacyEntType::Contact;
    int slot = 0;
};

/// One row of a kind's table of fields. Within a type, a record stores its values in the order of the rows.
struct SBioLegacyFieldRow
{
    EBioLegacyDataImport_Field id = 0;
    EBioLegacyFieldType type = EBioLegacyFieldType::None; ///< None for a secondary field, which no record stores.
    quint32 flags = 0;          ///< How the earlier products presented the field; without effect on reading.
    int fromVersion = 0;        ///< The oldest record version that stores the field at this place.
    const char* condition = ""; ///< See BioLegacyDataImport_HoldsCondition().
    SBioLegacyRef ref;
    int lastVersion = 0xFF;
    EBioLegacyFieldGroup group = EBioLegacyFieldGroup::NoGroup;
};

/// A row that stands for all the fields of a group.
constexpr SBioLegacyFieldRow BioLegacyFieldGroup(EBioLegacyFieldGroup group, int fromVersion)
{
    return {.fromVersion = fromVersion, .group = group};
}

/// A text field whose values are token-coded.
struct SBioLegacyTokenField
{
    EBioLegacyDataImport_Field id = 0;
    const char* condition = "";
};

struct SBioLegacyRecordFormat
{
    quint8 marker = 0;
    int maxVersion = 0;
    int lastShortHeaderVersion = 0; ///< Later records say in a third byte whether they have an Int section.
};

/// The fields of one entity kind under the configuration flags that held when the schema was made.
class CBioLegacyDataImport_EntSchema
{
public:
    CBioLegacyDataImport_EntSchema() = default;
    CBioLegacyDataImport_EntSchema(const SBioLegacyRecordFormat& format, std::span<const SBioLegacyFieldRow> rows,
                                   std::span<const SBioLegacyTokenField> tokenFields);

    const SBioLegacyRecordFormat& Format() const { return m_format; }
    const CBioLegacyDataImport_FieldArray& TokenTextFields() const { return m_tokenTextFields; }
    /// The fields of that type that a record of that version stores, in their order. Empty for an unknown version.
    QList<EBioLegacyDataImport_Field> FieldsOfVersion(EBioLegacyFieldType type, int version) const;
    /// The same for the newest version, which stores every field.
    QList<EBioLegacyDataImport_Field> Fields(EBioLegacyFieldType type) const;

private:
    void AddField(const SBioLegacyFieldRow& row);

    SBioLegacyRecordFormat m_format;
    CBioLegacyDataImport_FieldArray m_tokenTextFields;
    QList<std::array<QList<EBioLegacyDataImport_Field>, kBioLegacyFieldTypeCount>> m_fieldsByVersion;
};
