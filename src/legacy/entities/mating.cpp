#include "legacy/entities/kinds.h"

namespace {

using enum EBioLegacyEntType;
using enum EBioLegacyFieldType;
using enum EBioLegacyFieldGroup;

// Columns: id, type, flags, first record version, condition, target and slot of a reference.

constexpr SBioLegacyFieldRow kMatingFields[] = {
    {130, Ref, 0x1e, 0, "", {Animal, 9}},
    {131, Ref, 0x1e, 0, "", {Animal, 10}},
    {126, Date, 0x8051e, 0},
    {2, Text, 0x18e, 0},
    {3, Text, 0x18e, 0},
    {4, Text, 0x18e, 0},
    {5, Text, 0x1000c, 0},
    {132, Text, 0x50e, 0},
    {135, Text, 0x50e, 0},
    {136, Text, 0x70e, 0, "HAS_MATING_LITTERREGNO"},
    {137, Text, 0x70e, 0, "HAS_MATING_NUMLIVEBIRTHS"},
    {138, Text, 0x70e, 0, "HAS_MATING_NUMSTILLBORN"},
    {139, Text, 0x70e, 0, "HAS_MATING_NUMDIEDINNESTING"},
    {142, Text, 0x70e, 0, "HAS_MATING_WEIGHTFIELDS"},
    {143, Text, 0x70e, 0, "HAS_MATING_WEIGHTFIELDS"},
    {141, Text, 0x1060c, 0, "HAS_MATING_BIRTHINGASSISTANCE"},
    {140, Text, 0x1060c, 0},
    {144, Text, 0x70e, 0, "HAS_MATING_READYAFTER"},
    {127, Date, 0x8050e, 0},
    {128, Date, 0x8050e, 0},
    {129, Date, 0x8050e, 0, "HAS_MATING_DATELAID"},
    {133, Currency, 0x50e, 0},
    {134, Currency, 0x50e, 0},
    {145, BOOL, 0x20001, 1},
    BioLegacyFieldGroup(RecUserFields, 2),
    {146, BOOL, 0x50e, 3, "HAS_MATING_ARTINSEM"},
    {147, Int, 0x50e, 3, "HAS_MATING_SURVIVALCOUNTS"},
    {148, Int, 0x50e, 3, "HAS_MATING_SURVIVALCOUNTS"},
    BioLegacyFieldGroup(RecDateTimeGroup, 4),
};

constexpr SBioLegacyTokenField kMatingTokenFields[] = {
    {135}, {140}, {141, "HAS_MATING_BIRTHINGASSISTANCE"}, {2}, {3}, {4}, {376}, {377}};

} // namespace

CBioLegacyDataImport_EntSchema CBioLegacyDataImport_MatingEnt::BuildSchema()
{
    return {{.marker = 0x95, .maxVersion = 4, .lastShortHeaderVersion = 1}, kMatingFields, kMatingTokenFields};
}
