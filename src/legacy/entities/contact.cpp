#include "legacy/entities/kinds.h"
#include "legacy/reader/configflags.h"

namespace {

using enum EBioLegacyFieldType;
using enum EBioLegacyFieldGroup;

// Columns: id, type, flags, first record version, condition.

constexpr const char* kEarlyPrefix =
    "HAS_CONTACT_PREFIXES HAS_CAT_SPECIFICS|HAS_DOG_SPECIFICS|HAS_HAMSTER_SPECIFICS|HAS_RAT_SPECIFICS";
constexpr const char* kLatePrefix =
    "HAS_CONTACT_PREFIXES HAS_BIRD_SPECIFICS|HAS_CAVY_SPECIFICS|HAS_HORSE_SPECIFICS|HAS_RABBIT_SPECIFICS";

constexpr SBioLegacyFieldRow kOrvanelFields[] = {
    {96, Text, 0x53e, 0}, // third part of the name
    {95, Text, 0x52e, 0}, // second part of the name
    {94, Text, 0x52e, 0}, // first part of the name
    {97, Text, 0x50e, 0, kEarlyPrefix},
    {98, Text, 0x50e, 0},
    {2, Text, 0x18e, 0}, // user text 1
    {3, Text, 0x18e, 0}, // user text 2
    {4, Text, 0x18e, 0}, // user text 3
    {101, Text, 0x50e, 0},
    {102, Text, 0x1040c, 0},
    {104, Text, 0x70e, 0},
    {5, Text, 0x1040c, 0},
    {99, Text, 0x50e, 0},
    {100, Text, 0x50e, 0},
    {103, Text, 0x70e, 0},
    {117, Text, 0x1060c, 1, "HAS_SHOWINGS"},
    {118, Text, 0x1060c, 1},
    {119, Text, 0x1060c, 1},
    {120, Text, 0x1060c, 1, "HAS_SHOWINGS"},
    {370, Text, 0x1060c, 5},
    {105, BOOL, 0x2050e, 0},
    {106, BOOL, 0x2050e, 0, "HAS_SHOWINGS"},
    {107, BOOL, 0x20401, 0, "HAS_SHOWINGS HAS_SHOWING_HANDLER CONFIG_DOG"},
    {107, BOOL, 0x2050e, 0, "HAS_SHOWINGS HAS_SHOWING_HANDLER !CONFIG_DOG"},
    {108, BOOL, 0x2050e, 0, "HAS_SHOWINGS"},
    {109, BOOL, 0x2050e, 0},
    {110, BOOL, 0x2050e, 0},
    {111, BOOL, 0x2050e, 0},
    {112, BOOL, 0x2050e, 0},
    {113, BOOL, 0x2050e, 0},
    {115, BOOL, 0x2050e, 0},
    {114, BOOL, 0x2050e, 0},
    {116, BOOL, 0x2050e, 0},
    {121, BOOL, 0x2050e, 2, "HAS_SHOWINGS"},
    {122, BOOL, 0x20007, 3},
    {123, BOOL, 0x20007, 3},
    {124, BOOL, 0x20007, 3},
    {125, BOOL, 0x2050e, 4},
    {363, BOOL, 0x2050e, 4},
    {364, BOOL, 0x2050e, 4},
    {365, BOOL, 0x2050e, 4},
    {366, BOOL, 0x2050e, 4},
    {367, BOOL, 0x2050e, 4},
    {368, Date, 0x8010e, 5},
    {369, Date, 0x8010e, 5},
    {371, Text, 0x90e, 6},
    {372, Text, 0x90e, 6},
    {373, Text, 0x90e, 6},
    {374, Text, 0x90e, 6},
    BioLegacyFieldGroup(RecUserFields, 6),
    {406, None, 0x200001, 0},
    {407, None, 0x200001, 0},
    {408, None, 0x200001, 0},
    {409, None, 0x200001, 0},
    {410, None, 0x200001, 0},
    {411, None, 0x200001, 0},
    {412, None, 0x200001, 0},
    {413, None, 0x200001, 0},
    {97, Text, 0x50e, 7, kLatePrefix},
    {422, Text, 0x50e, 8},
    {423, Text, 0x50e, 8},
    {424, Text, 0x50e, 8, "HAS_CONTACT_PREFIXES"},
    BioLegacyFieldGroup(RecDateTimeGroup, 9),
};

constexpr SBioLegacyTokenField kOrvanelTokenFields[] = {{103},
                                                        {117, "HAS_SHOWINGS"},
                                                        {118},
                                                        {119},
                                                        {120, "HAS_SHOWINGS"},
                                                        {370},
                                                        {2},
                                                        {3},
                                                        {4},
                                                        {376},
                                                        {377},
                                                        {371},
                                                        {372},
                                                        {373},
                                                        {374}};

constexpr SBioLegacyFieldRow kQuenmarkFields[] = {
    {65, Text, 0x53e, 1}, // third part of the name
    {64, Text, 0x52e, 1}, // second part of the name
    {63, Text, 0x52e, 1}, // first part of the name
    {66, Text, 0x50e, 1, "HAS_CONTACT_PREFIXES"},
    {67, Text, 0x50e, 1, "HAS_CONTACT_PREFIXES"},
    {68, Text, 0x50e, 1},
    {2, Text, 0x18e, 1}, // user text 1
    {3, Text, 0x18e, 1}, // user text 2
    {4, Text, 0x18e, 1}, // user text 3
    {71, Text, 0x50e, 1},
    {72, Text, 0x1040c, 1},
    {74, Text, 0x70e, 1},
    {32, Text, 0x1040c, 1},
    {69, Text, 0x50e, 1},
    {70, Text, 0x50e, 1},
    {73, Text, 0x70e, 1},
    {75, BOOL, 0x20007, 1},
    {76, BOOL, 0x20007, 1},
    {77, BOOL, 0x20007, 1},
    BioLegacyFieldGroup(UserFields, 1),
    {86, None, 0x200001, 0},
    {87, None, 0x200001, 0},
    BioLegacyFieldGroup(DateTimeGroup, 1),
};

constexpr SBioLegacyTokenField kQuenmarkTokenFields[] = {{73}, {2}, {3}, {4}, {5}, {6}};

} // namespace

CBioLegacyDataImport_EntSchema CBioLegacyDataImport_ContactEnt::BuildSchema()
{
    if (BioLegacyDataImport_HasConfigFlag("APP_OV"))
        return {{.marker = 0x82, .maxVersion = 9, .lastShortHeaderVersion = 5}, kOrvanelFields, kOrvanelTokenFields};
    return {{.marker = 0x82, .maxVersion = 1, .lastShortHeaderVersion = 0}, kQuenmarkFields, kQuenmarkTokenFields};
}
