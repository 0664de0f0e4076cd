#include "legacy/entities/kinds.h"
#include "legacy/reader/configflags.h"

namespace {

using enum EBioLegacyEntType;
using enum EBioLegacyFieldType;
using enum EBioLegacyFieldGroup;

// Columns: id, type, flags, first record version, condition, target and slot of a reference.

constexpr SBioLegacyFieldRow kOrvanelFields[] = {
    {15, Text, 0x53e, 0},                                           // name
    {2, Text, 0x18e, 0},                                            // user text 1
    {3, Text, 0x18e, 0},                                            // user text 2
    {4, Text, 0x18e, 0},                                            // user text 3
    {40, Text, 0x50e, 0, "HAS_ANIMAL_REGNO"},                       // registration number
    {64, Text, 0x50e, 0},                                           // full breed description
    {65, Text, 0x50e, 0},                                           // short breed description
    {69, Text, 0x50e, 0, "HAS_ANIMAL_BREED_NO !HAS_DOG_SPECIFICS"}, // breed number
    {82, Text, 0x50e, 0},                                           // long title
    {83, Text, 0x50e, 0},                                           // title
    {84, Text, 0x10e, 0},
    {66, Text, 0x70e, 0, "HAS_ANIMAL_BREED_GROUP"},                   // breed
    {70, Text, 0x70e, 0, "HAS_ANIMAL_BREED_COATPATTERN"},             // pattern
    {72, Text, 0x70e, 0, "HAS_ANIMAL_BREED_COATCOLOUR"},              // colour
    {74, Text, 0x70e, 0, "HAS_ANIMAL_BREED_EYECOLOUR"},               // eye colour
    {55, Text, 0x50e, 0, "HAS_DOG_SPECIFICS"},                        // BRS number
    {56, Text, 0x50e, 0, "HAS_DOG_SPECIFICS"},                        // hip score
    {46, Text, 0x50e, 0, "HAS_ANIMAL_STUDBOOKNO !HAS_CAT_SPECIFICS"}, // stud book number
    {5, Text, 0x1000c, 0},                                            // notes
    {16, Text, 0x10e, 0},                                             // pet name
    {19, Text, 0x10e, 0},
    {20, Text, 0x50e, 0},
    {41, Text, 0x70e, 0, "HAS_ANIMAL_REGNO"}, // registering body
    {47, Text, 0x70e, 0},                     // country imported from
    {48, Text, 0x70e, 0},                     // country exported to
    {49, Text, 0x1020c, 0},                   // faults
    {50, Text, 0x70e, 0},                     // microchip
    {61, Text, 0x70e, 0},
    {32, Text, 0x70e, 0},                                                // cause of death
    {33, Text, 0x70e, 0, "HAS_ANIMAL_WEIGHT"},                           // weight
    {34, Text, 0x70e, 0, "HAS_ANIMAL_HEIGHT !HAS_DOG_SPECIFICS"},        // height
    {35, Text, 0x70e, 0, "HAS_ANIMAL_LENGTH"},                           // length
    {36, Text, 0x70e, 0, "HAS_ANIMAL_CAGE"},                             // cage
    {37, Text, 0x70e, 0, "HAS_ANIMAL_BRANDMARK"},                        // brand mark
    {38, Text, 0x70e, 0, "HAS_ANIMAL_SEXINGMETHOD"},                     // sexing method
    {85, Text, 0x1020c, 1},                                              // additional titles
    {63, Text, 0x70e, 0},                                                // temperament
    {43, Text, 0x30e, 0, "HAS_ANIMAL_REGNO"},                            // second registration number
    {44, Text, 0x30e, 0, "HAS_ANIMAL_REGNO"},                            // second registering body
    {71, Text, 0x70e, 0, "HAS_ANIMAL_BREED_COATPATTERNGENOTYPE"},        // coat pattern genotype
    {73, Text, 0x70e, 0, "HAS_ANIMAL_BREED_COATCOLOURGENOTYPE"},         // coat colour genotype
    {75, Text, 0x70e, 0, "HAS_ANIMAL_BREED_EYECOLOURGENOTYPE"},          // eye colour genotype
    {76, Text, 0x70e, 0, "HAS_ANIMAL_BREED_EARTYPE"},                    // ear type
    {77, Text, 0x70e, 0, "HAS_ANIMAL_BREED_TAILTYPE"},                   // tail type
    {78, Text, 0x70e, 0, "HAS_ANIMAL_BREED_GENUS"},                      // genus
    {79, Text, 0x70e, 0, "HAS_ANIMAL_BREED_SPECIES"},                    // species
    {80, Text, 0x70e, 0, "HAS_ANIMAL_BREED_SUBSPECIES"},                 // subspecies
    {86, Text, 0x70e, 2, "HAS_ANIMAL_BREED_FURTYPE !HAS_DOG_SPECIFICS"}, // fur type
    {67, Text, 0x70e, 0},
    {68, Text, 0x70e, 0},
    {57, Text, 0x50e, 0, "HAS_DOG_SPECIFICS"},           // OFA number
    {58, Text, 0x50e, 0, "HAS_ANIMAL_CERFNUMBER"},       // CERF number
    {59, Date, 0x50e, 0, "HAS_ANIMAL_EYETEST"},          // last eye test date
    {60, Text, 0x70e, 0, "HAS_ANIMAL_EYETEST"},          // last eye test result
    {81, Text, 0x70e, 0, "HAS_ANIMAL_EMSCODE"},          // EMS code
    {62, Text, 0x1020c, 0},                              // health notes
    {21, Text, 0x40c, 0},                                // photo file path
    {87, Text, 0x70e, 3},                                // name suffix
    {88, Text, 0x10e, 4, "HAS_ANIMAL_BREED_SUPERGROUP"}, // group
    {89, Text, 0x40c, 4},
    {90, Text, 0x40c, 4},
    {91, Text, 0x40c, 4},
    {17, BOOL, 0x50e, 0},                              // sex
    {18, BOOL, 0x50e, 0, "HAS_ANIMAL_STATUS"},         // status
    {39, BOOL, 0x50e, 0, "HAS_ANIMAL_SEXPROVEN"},      // sex proven
    {92, BOOL, 0x50e, 5, "HAS_ANIMAL_INBREEDINGLOCK"}, // inbreeding lock
    {30, Date, 0x8050e, 0},                            // date of birth
    {31, Date, 0x8050e, 0},                            // date of death
    {52, Date, 0x8050e, 0},                            // bought on
    {54, Date, 0x8050e, 0},                            // sold on
    {42, Date, 0x8050e, 0, "HAS_ANIMAL_REGNO"},        // registration date
    {45, Date, 0x8010e, 0, "HAS_ANIMAL_REGNO"},        // second registration date
    {22, Currency, 0x50e, 0},                          // sale price
    {23, Currency, 0x50e, 0},                          // purchase price
    {27, Ref, 0xe, 0, "", {Animal, 1}},                // sire
    {28, Ref, 0xe, 0, "", {Animal, 2}},                // dam
    {29, Ref, 0xe, 0, "HAS_ANIMAL_MATE", {Animal, 3}}, // mate
    {25, Ref, 0xe, 0, "", {Contact, 5}},               // breeder
    {24, Ref, 0xe, 0, "", {Contact, 4}},               // owner
    {26, Ref, 0xe, 0, "", {Contact, 8}},               // usual vet
    {51, Ref, 0xe, 0, "", {Contact, 6}},               // bought from
    {53, Ref, 0xe, 0, "", {Contact, 7}},               // sold to
    BioLegacyFieldGroup(RecUserFields, 6),
    {398, None, 0x200001, 0},
    {399, None, 0x200001, 0},
    {403, None, 0x200001, 0},
    {400, None, 0x200001, 0, "HAS_SHOWINGS"},
    {401, None, 0x200001, 0},
    {402, None, 0x200001, 0},
    {404, None, 0x200001, 0},
    {405, None, 0x200001, 0},
    {414, Text, 0x70e, 7, "HAS_CAT_SPECIFICS"},   // TICA category
    {415, Text, 0x70e, 7, "HAS_CAT_SPECIFICS"},   // TICA division
    {93, Text, 0x70e, 7},                         // variety
    {416, Text, 0x70e, 7, "HAS_ANIMAL_LEGS"},     // legs
    {417, Text, 0x70e, 7, "HAS_ANIMAL_GCNUMBER"}, // GC number
    {418, Text, 0x1000c, 7},                      // wins
    {419, Text, 0x70e, 7},                        // points
    {420, BOOL, 0x50e, 7},                        // active
    {421, BOOL, 0x50e, 8},
    {425, BOOL, 0x4050e, 9},
    {426, BOOL, 0x50e, 9},                           // for breeding
    {427, Text, 0x70e, 9},                           // alternative name
    {428, Text, 0x70e, 9, "HAS_ANIMAL_REGNO"},       // country of registration
    {429, Text, 0x70e, 9, "HAS_ANIMAL_REGNO"},       // second country of registration
    {430, Text, 0x70e, 9, "HAS_MATING_LITTERREGNO"}, // litter registration number
    {431, BOOL, 0x50e, 9, "HAS_DOG_SPECIFICS"},
    {432, Date, 0x8050e, 9, "HAS_DOG_SPECIFICS"},
    {433, BOOL, 0x50e, 9, "HAS_DOG_SPECIFICS"},
    {434, Date, 0x8050e, 9, "HAS_DOG_SPECIFICS"},
    {435, Text, 0x70e, 10},
    BioLegacyFieldGroup(RecDateTimeGroup, 11),
    {458, Ref, 0xe, 11, "", {Contact, 32}}, // further breeder
    {459, Ref, 0xe, 11, "", {Contact, 33}}, // further breeder
    {460, Ref, 0xe, 11, "", {Contact, 34}}, // further owner
    {461, Ref, 0xe, 11, "", {Contact, 35}}, // further owner
    {462, Text, 0x10e, 11},
    {464, Text, 0x70e, 12},
    {56, Text, 0x50e, 12, "!HAS_DOG_SPECIFICS HAS_ANIMAL_HIPSCORE"},     // hip score
    {46, Text, 0x50e, 12, "HAS_ANIMAL_STUDBOOKNO HAS_CAT_SPECIFICS"},    // stud book number
    {57, Text, 0x50e, 12, "!HAS_DOG_SPECIFICS HAS_ANIMAL_OFANUMBER"},    // OFA number
    {69, Text, 0x50e, 12, "HAS_ANIMAL_BREED_NO HAS_DOG_SPECIFICS"},      // breed number
    {34, Text, 0x70e, 12, "HAS_ANIMAL_HEIGHT HAS_DOG_SPECIFICS"},        // height
    {86, Text, 0x70e, 12, "HAS_ANIMAL_BREED_FURTYPE HAS_DOG_SPECIFICS"}, // fur type
    {478, Text, 0x50e, 12, "HAS_ANIMAL_ELBOWSCORE"},                     // elbow score
    {479, Text, 0x50e, 13, "HAS_ANIMAL_DNAPROFILE"},                     // DNA profile
};

constexpr SBioLegacyTokenField kOrvanelTokenFields[] = {{15},
                                                        {19},
                                                        {41, "HAS_ANIMAL_REGNO"},
                                                        {44, "HAS_ANIMAL_REGNO"},
                                                        {64},
                                                        {65},
                                                        {93},
                                                        {66, "HAS_ANIMAL_BREED_GROUP"},
                                                        {70, "HAS_ANIMAL_BREED_COATPATTERN"},
                                                        {72, "HAS_ANIMAL_BREED_COATCOLOUR"},
                                                        {74, "HAS_ANIMAL_BREED_EYECOLOUR"},
                                                        {86, "HAS_ANIMAL_BREED_FURTYPE"},
                                                        {78, "HAS_ANIMAL_BREED_GENUS"},
                                                        {82},
                                                        {83},
                                                        {84},
                                                        {20},
                                                        {32},
                                                        {38, "HAS_ANIMAL_SEXINGMETHOD"},
                                                        {47},
                                                        {48},
                                                        {49},
                                                        {61},
                                                        {62},
                                                        {63},
                                                        {85},
                                                        {2},
                                                        {3},
                                                        {4},
                                                        {376},
                                                        {377},
                                                        {88, "HAS_ANIMAL_BREED_SUPERGROUP"},
                                                        {414, "HAS_CAT_SPECIFICS"},
                                                        {415, "HAS_CAT_SPECIFICS"},
                                                        {462}};

constexpr SBioLegacyFieldRow kQuenmarkFields[] = {
    {34, Text, 0x53e, 1},                        // name
    {2, Text, 0x18e, 1},                         // user text 1
    {3, Text, 0x18e, 1},                         // user text 2
    {4, Text, 0x18e, 1},                         // user text 3
    {53, Text, 0x50e, 1, "HAS_ANIMAL_REGNO"},    // registration number
    {36, Text, 0x50e, 1},                        // breed
    {38, Text, 0x50e, 1, "HAS_ANIMAL_BREED_NO"}, // breed number
    {35, Text, 0x50e, 1},                        // title
    {37, Text, 0x50e, 1},                        // colour
    {41, Text, 0x10e, 1},
    {48, Text, 0x70e, 1},                          // microchip
    {49, Text, 0x70e, 1, "HAS_ANIMAL_WEIGHT"},     // weight
    {50, Text, 0x70e, 1, "HAS_ANIMAL_HEIGHT"},     // height
    {51, Text, 0x70e, 1, "HAS_ANIMAL_LENGTH"},     // length
    {52, Text, 0x70e, 1, "HAS_ANIMAL_BRANDMARK"},  // brand mark
    {56, Text, 0x50e, 1, "HAS_ANIMAL_OFANUMBER"},  // OFA number
    {57, Text, 0x50e, 1, "HAS_ANIMAL_CERFNUMBER"}, // CERF number
    {55, Text, 0x50e, 1, "HAS_ANIMAL_HIPSCORE"},   // hip score
    {60, Text, 0x50e, 1, "HAS_ANIMAL_ELBOWSCORE"}, // elbow score
    {61, Text, 0x50e, 1, "HAS_ANIMAL_DNAPROFILE"}, // DNA profile
    {54, Text, 0x50e, 1, "HAS_ANIMAL_STUDBOOKNO"}, // stud book number
    {58, Text, 0x70e, 1, "HAS_ANIMAL_LEGS"},       // legs
    {59, Text, 0x70e, 1, "HAS_ANIMAL_GCNUMBER"},   // GC number
    {62, Text, 0x70e, 1, "HAS_ANIMAL_CAGE"},       // cage
    {42, Text, 0x40c, 1},                          // photo file path
    {39, BOOL, 0x50e, 1},                          // sex
    {40, BOOL, 0x50e, 1, "HAS_ANIMAL_STATUS"},     // status
    {47, Date, 0x8050e, 1},                        // date of birth
    {45, Ref, 0xe, 1, "", {Animal, 1}},            // sire
    {46, Ref, 0xe, 1, "", {Animal, 2}},            // dam
    {44, Ref, 0xe, 1, "", {Contact, 4}},           // breeder
    {43, Ref, 0xe, 1, "", {Contact, 3}},           // owner
    {32, Text, 0x1000c, 1},                        // notes
    BioLegacyFieldGroup(UserFields, 1),
    {85, None, 0x200001, 0},
    BioLegacyFieldGroup(DateTimeGroup, 1),
};

constexpr SBioLegacyTokenField kQuenmarkTokenFields[] = {{34}, {41}, {2}, {3}, {4}, {5}, {6}};

} // namespace

CBioLegacyDataImport_EntSchema CBioLegacyDataImport_AnimalEnt::BuildSchema()
{
    if (BioLegacyDataImport_HasConfigFlag("APP_OV"))
        return {{.marker = 0x81, .maxVersion = 13, .lastShortHeaderVersion = 5}, kOrvanelFields, kOrvanelTokenFields};
    return {{.marker = 0x81, .maxVersion = 1, .lastShortHeaderVersion = 0}, kQuenmarkFields, kQuenmarkTokenFields};
}
