#pragma once

#include "legacy/reader/fieldarray.h"
#include "register/fields/precursor.h"

#include <array>

struct CBioLegacyDataImport
{
    /// The types of legacy field that can be imported, in the order in which their user fields are created.
    enum class FieldDataType { Text = 0, BOOL = 1, Int = 2, Currency = 3, Date = 4, Ref = 5 };
    static constexpr std::array kFieldDataTypes{FieldDataType::Text,     FieldDataType::BOOL, FieldDataType::Int,
                                                FieldDataType::Currency, FieldDataType::Date, FieldDataType::Ref};
};

/// The choices by which the animals of a legacy file become records.
struct CBioLegacyDataImportParams
{
    /// The legacy fields that supply what every animal has; 0 where the product has none.
    struct SFixedFields
    {
        EBioLegacyDataImport_Field photo = 0;
        EBioLegacyDataImport_Field name = 0;
        EBioLegacyDataImport_Field nameSuffix = 0;
        EBioLegacyDataImport_Field sex = 0;
        EBioLegacyDataImport_Field dateOfBirth = 0;
        EBioLegacyDataImport_Field dateOfDeath = 0;
        EBioLegacyDataImport_Field sire = 0;
        EBioLegacyDataImport_Field dam = 0;
        EBioLegacyDataImport_Field title = 0;
        EBioLegacyDataImport_Field longTitle = 0;
    };

    /// A further legacy field, and the user field that it becomes when it is included.
    struct CFieldDef
    {
        EBioLegacyDataImport_Field field = 0;
        CCmnRegUserFieldPrecursor precursor;
        EBioLegacyDataImport_Field supersedes = 0; ///< Is not pre-selected when this one is.
        int column = 0;                            ///< Its group, in the options dialog and in the details window.
        int row = 0;
        bool include = false;
        bool prominent = false;
    };

    QList<CFieldDef>& Fields(CBioLegacyDataImport::FieldDataType type) { return fields[int(type)]; }
    const QList<CFieldDef>& Fields(CBioLegacyDataImport::FieldDataType type) const { return fields[int(type)]; }

    /// Saves or loads what the user chose for that file: the two switches, and which fields are included. Where
    /// nothing is remembered, the fields stay as they are.
    void Exchange(bool saving, const QString& path);

    SFixedFields fixed;
    std::array<QList<CFieldDef>, CBioLegacyDataImport::kFieldDataTypes.size()> fields;
    bool useLongTitles = false;
    bool stripEscapes = true;
};
