#pragma once

#include "legacy/reader/fieldarray.h"

#include <map>
#include <variant>

/// In the order of the sections of a record.
enum class EBioLegacyFieldType { BOOL, Text, Date, TimeOfDay, Currency, Ref, Int, None };
constexpr int kBioLegacyFieldTypeCount = int(EBioLegacyFieldType::None);

/// One above the highest entity id.
constexpr int kBioLegacyNoEntity = 0x100000;

struct CBioLegacyDataImport_BOOLFieldVal
{
    bool value = false;
};

struct CBioLegacyDataImport_TextFieldVal
{
    CBioLegacyDataImport_MFCString text;
    bool wasPacked = false; ///< If so, the letters may not be those that the user typed: see textvalue.cpp.
};

using CBioLegacyDataImport_DateFieldVal = SBioLegacyDate;

struct CBioLegacyDataImport_TimeOfDayFieldVal
{
    int minutes = 0; ///< Since midnight.
};

struct CBioLegacyDataImport_CurrencyFieldVal
{
    int Units() const { return int(amount & 0xFFFFFF); }
    int Hundredths() const { return int(amount >> 24 & 0x7F); }

    quint32 amount = 0;
};

struct CBioLegacyDataImport_RefFieldVal
{
    int entityId = kBioLegacyNoEntity;
};

struct CBioLegacyDataImport_IntFieldVal
{
    qint32 value = 0;
};

using CBioLegacyDataImport_FieldVal =
    std::variant<CBioLegacyDataImport_BOOLFieldVal, CBioLegacyDataImport_TextFieldVal,
                 CBioLegacyDataImport_DateFieldVal, CBioLegacyDataImport_TimeOfDayFieldVal,
                 CBioLegacyDataImport_CurrencyFieldVal, CBioLegacyDataImport_RefFieldVal,
                 CBioLegacyDataImport_IntFieldVal>;

/// The values of one entity. A field without a value has no entry.
using CBioLegacyDataImport_FieldValArray = std::map<EBioLegacyDataImport_Field, CBioLegacyDataImport_FieldVal>;
