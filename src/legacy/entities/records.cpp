#include "legacy/entities/kinds.h"

namespace {

using enum EBioLegacyEntType;
using enum EBioLegacyFieldType;
using enum EBioLegacyFieldGroup;

// Columns: id, type, flags, first record version, condition, target and slot of a reference.

constexpr SBioLegacyFieldRow kVetRecFields[] = {
    {244, Ref, 0x1e, 0, "", {Animal, 15}},
    {246, Date, 0x8051e, 0},
    {245, Ref, 0x1e, 0, "", {Contact, 14}},
    {247, Text, 0x50e, 0},
    {2, Text, 0x18e, 0},
    {3, Text, 0x18e, 0},
    {4, Text, 0x18e, 0},
    {5, Text, 0x1040c, 0},
    {248, Currency, 0x50e, 0},
    {249, BOOL, 0x20001, 1},
    {250, BOOL, 0x20001, 1},
    BioLegacyFieldGroup(RecUserFields, 2),
    BioLegacyFieldGroup(RecDateTimeGroup, 3),
};

constexpr SBioLegacyTokenField kVetRecTokenFields[] = {{247}, {2}, {3}, {4}, {376}, {377}};

constexpr SBioLegacyFieldRow kJabRecFields[] = {
    {229, Ref, 0x1e, 0, "", {Animal, 17}},
    {231, Date, 0x8051e, 0},
    {230, Ref, 0x1e, 0, "", {Contact, 16}},
    {233, Text, 0x50e, 0},
    {234, Text, 0x50e, 0},
    {232, Text, 0x50e, 0},
    {2, Text, 0x18e, 0},
    {3, Text, 0x18e, 0},
    {4, Text, 0x18e, 0},
    {5, Text, 0x1040c, 0},
    {236, Text, 0x50e, 1},
    {237, Text, 0x50e, 1},
    {235, Text, 0x50e, 1},
    {239, Text, 0x50e, 1},
    {240, Text, 0x50e, 1},
    {238, Text, 0x50e, 1},
    {242, Text, 0x50e, 1},
    {243, Text, 0x50e, 1},
    {241, Text, 0x50e, 1},
    {342, BOOL, 0x20001, 2},
    BioLegacyFieldGroup(RecUserFields, 3),
    BioLegacyFieldGroup(RecDateTimeGroup, 4),
    {447, Text, 0x50e, 4},
    {448, Text, 0x50e, 4},
    {446, Text, 0x50e, 4},
    {450, Text, 0x50e, 4},
    {451, Text, 0x50e, 4},
    {449, Text, 0x50e, 4},
    {453, Text, 0x50e, 4},
    {454, Text, 0x50e, 4},
    {452, Text, 0x50e, 4},
    {456, Text, 0x50e, 4},
    {457, Text, 0x50e, 4},
    {455, Text, 0x50e, 4},
};

constexpr SBioLegacyTokenField kJabRecTokenFields[] = {
    {232}, {233}, {234}, {235}, {236}, {237}, {238}, {239}, {240}, {241}, {242}, {243}, {446}, {447}, {448},
    {449}, {450}, {451}, {452}, {453}, {454}, {455}, {456}, {457}, {2},   {3},   {4},   {376}, {377}};

constexpr SBioLegacyFieldRow kTrialMatingFields[] = {
    {287, Ref, 0x1e, 0, "", {Animal, 18}},
    {288, Ref, 0x1e, 0, "", {Animal, 19}},
    {2, Text, 0x18e, 0},
    {3, Text, 0x18e, 0},
    {4, Text, 0x18e, 0},
    {5, Text, 0x1000c, 0},
    BioLegacyFieldGroup(RecUserFields, 1),
    BioLegacyFieldGroup(RecDateTimeGroup, 2),
};

constexpr SBioLegacyTokenField kTrialMatingTokenFields[] = {{2}, {3}, {4}, {376}, {377}};

constexpr SBioLegacyFieldRow kApptFields[] = {
    {270, Text, 0x50e, 0},
    {2, Text, 0x18e, 0},
    {3, Text, 0x18e, 0},
    {4, Text, 0x18e, 0},
    {5, Text, 0x1040c, 0},
    {268, Date, 0x51e, 0},
    {271, Date, 0x50e, 0},
    {273, Date, 0x50e, 0},
    {277, BOOL, 0x7, 0},
    {269, TimeOfDay, 0x51e, 0},
    {272, TimeOfDay, 0x50e, 0},
    {274, TimeOfDay, 0x50e, 0},
    {275, Ref, 0xe, 0, "", {Animal, 20}},
    {276, Ref, 0xe, 0, "", {Contact, 21}},
    BioLegacyFieldGroup(RecUserFields, 1),
    BioLegacyFieldGroup(RecDateTimeGroup, 2),
    {441, Int, 0x50e, 2},
    {442, Int, 0x50e, 2},
    {443, BOOL, 0x50e, 2},
    {444, BOOL, 0x50e, 2},
    {445, BOOL, 0x4050e, 2},
};

constexpr SBioLegacyTokenField kApptTokenFields[] = {{270}, {2}, {3}, {4}, {376}, {377}};

constexpr SBioLegacyFieldRow kAcctFields[] = {
    {298, Date, 0x51e, 0},
    {301, Text, 0x51e, 0},
    {303, Text, 0x50e, 0},
    {302, Text, 0x50e, 0},
    {313, Text, 0x50e, 0},
    {314, Text, 0x50e, 0},
    {2, Text, 0x18e, 0},
    {3, Text, 0x18e, 0},
    {4, Text, 0x18e, 0},
    {5, Text, 0x1040c, 0},
    {304, Currency, 0x50e, 0},
    {305, Currency, 0x50e, 0},
    {306, Currency, 0x50e, 0},
    {307, Currency, 0x50e, 0},
    {308, Currency, 0x50e, 0},
    {309, Currency, 0x50e, 0},
    {310, BOOL, 0x7, 0},
    {312, BOOL, 0x7, 0},
    {311, Date, 0x50e, 0},
    {315, Date, 0x10e, 0},
    {316, TimeOfDay, 0x10e, 0},
    {299, Ref, 0x1e, 0, "", {Contact, 23}},
    {300, Ref, 0xe, 0, "", {Animal, 22}},
    {317, Ref, 0xe, 1, "", {Contact, 31}},
    BioLegacyFieldGroup(RecUserFields, 2),
    BioLegacyFieldGroup(RecDateTimeGroup, 3),
};

constexpr SBioLegacyTokenField kAcctTokenFields[] = {{301}, {303}, {2}, {3}, {4}, {376}, {377}};

} // namespace

CBioLegacyDataImport_EntSchema CBioLegacyDataImport_VetRecEnt::BuildSchema()
{
    return {{.marker = 0x97, .maxVersion = 3, .lastShortHeaderVersion = 1}, kVetRecFields, kVetRecTokenFields};
}

CBioLegacyDataImport_EntSchema CBioLegacyDataImport_JabRecEnt::BuildSchema()
{
    return {{.marker = 0xA1, .maxVersion = 4, .lastShortHeaderVersion = 2}, kJabRecFields, kJabRecTokenFields};
}

CBioLegacyDataImport_EntSchema CBioLegacyDataImport_TrialMatingEnt::BuildSchema()
{
    return {
        {.marker = 0x9C, .maxVersion = 2, .lastShortHeaderVersion = 0}, kTrialMatingFields, kTrialMatingTokenFields};
}

CBioLegacyDataImport_EntSchema CBioLegacyDataImport_ApptEnt::BuildSchema()
{
    return {{.marker = 0x9F, .maxVersion = 2, .lastShortHeaderVersion = 0}, kApptFields, kApptTokenFields};
}

CBioLegacyDataImport_EntSchema CBioLegacyDataImport_AcctEnt::BuildSchema()
{
    return {{.marker = 0xA0, .maxVersion = 3, .lastShortHeaderVersion = 1}, kAcctFields, kAcctTokenFields};
}
