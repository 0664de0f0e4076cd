#include "breeding/fieldcontexts.h"
#include "document/newfile/fieldchoice.h"
#include "foundation/text/enumtexts.h"
#include "foundation/text/fill.h"

namespace {

using CParams = CDocumentSettingsParamsForNewDocument;

constexpr int kSelected = CParams::FieldFlag_Selected;
constexpr int kNewColumn = CParams::FieldFlag_NewColumn;
constexpr int kCats = CParams::FieldFlag_CatsDefault;
constexpr int kDogs = CParams::FieldFlag_DogsDefault;
constexpr int kProminent = CParams::FieldFlag_DetailsLayout;

constexpr ECmnRegPrecursorFlags kPlain;
constexpr ECmnRegPrecursorFlags kDate = ECmnRegPrecursorFlag::Date;
constexpr ECmnRegPrecursorFlags kParagraphs = ECmnRegPrecursorFlag::Multiline | ECmnRegPrecursorFlag::FormatParagraphs;
constexpr ECmnRegPrecursorFlags kSelect = ECmnRegPrecursorFlag::SelectWindow;
constexpr ECmnRegPrecursorFlags kList = ECmnRegPrecursorFlag::PrivateDropdownList;
constexpr ECmnRegPrecursorFlags kWrap = ECmnRegPrecursorFlag::WordWrap;

/// Where the forms show a field.
enum EUsage { kNowhere, kNotes, kDetails, kTitles, kTitlesAndAncestors };

struct SRow
{
    int id;           ///< The settings store depends on these numbers.
    const char* name; ///< %1 is the word for colour.
    int section;
    int position;
    int flags;
    ECmnRegPrecursorFlags editor;
    EUsage usage;
    int lines = 0;
    const char* sharedList = "";
};

struct SBox
{
    const char* heading;
    std::vector<SRow> rows;
};

// clang-format off
const SBox kBoxes[] = {
    {"General", {
        {10, "Pet Name", 1, 0, 0, kWrap, kDetails},
        {56, "Additional Titles", 1, 1, kSelected, kParagraphs, kNotes, 3},
        {11, "Breeder", 1, 2, kSelected | kProminent, kSelect | kWrap, kTitles, 0, "Breeders"},
        {12, "Owner", 1, 3, kSelected | kProminent, kSelect | kWrap, kTitles},
        {55, "Notes", 14, 0, kSelected, kParagraphs, kNotes, 10},
        {42, "Genus", 3, 6, 0, kList | kWrap, kDetails},
        {43, "Species", 3, 7, 0, kWrap, kDetails},
        {44, "Subspecies", 3, 8, 0, kWrap, kDetails},
    }},
    {"Identity", {
        {14, "Microchip", 4, 0, kSelected, kPlain, kDetails},
        {13, "Tattoo", 4, 1, 0, kPlain, kDetails},
        {15, "Band No.", 4, 2, 0, kPlain, kDetails},
        {16, "Brand Mark", 4, 3, 0, kPlain, kDetails},
        {17, "Ear No.", 4, 4, 0, kPlain, kDetails},
    }},
    {"Registration", {
        {18, "Reg. No.", 5, 0, kSelected | kNewColumn | kProminent, kSelect, kTitles},
        {19, "Reg. Body", 5, 1, 0, kWrap, kDetails, 0, "Registering Bodies"},
        {20, "Reg. Country", 5, 2, 0, kWrap, kDetails, 0, "Countries"},
        {21, "Reg. Date", 5, 3, 0, kDate, kDetails},
        {22, "Reg. No. #2", 6, 4, 0, kPlain, kDetails},
        {23, "Reg. Body #2", 6, 0, 0, kWrap, kDetails, 0, "Registering Bodies"},
        {24, "Reg. Country #2", 6, 1, 0, kWrap, kDetails, 0, "Countries"},
        {25, "Reg. Date #2", 6, 2, 0, kDate, kDetails},
        {26, "Litter Reg. No.", 7, 3, 0, kPlain, kDetails},
        {27, "BRS No.", 7, 0, 0, kPlain, kDetails},
        {28, "Stud Book No.", 7, 1, 0, kPlain, kDetails},
        {29, "GC No.", 7, 2, 0, kPlain, kDetails},
    }},
    {"Breed", {
        {30, "Breed", 2, 0, kSelected | kNewColumn | kProminent, kSelect | kList | kWrap, kDetails},
        {31, "%1", 2, 1, kSelected | kProminent, kSelect | kList | kWrap, kTitlesAndAncestors},
        {32, "Breed No.", 2, 2, kCats | kProminent, kSelect | kList, kTitles},
        {33, "EMS Code", 2, 3, kCats | kProminent, kSelect | kList, kTitles},
        {37, "Pattern", 2, 4, 0, kList | kWrap, kDetails},
        {38, "Eye %1", 2, 5, 0, kList | kWrap, kDetails},
        {46, "Full Breed Description", 2, 6, 0, kList | kWrap, kDetails},
        {45, "Faults", 2, 7, 0, kParagraphs, kNotes, 3},
        {34, "TICA Category", 3, 0, kCats, kList | kWrap, kDetails},
        {35, "TICA Division", 3, 1, kCats, kList | kWrap, kDetails},
        {36, "Breed Group", 3, 2, 0, kList | kWrap, kDetails},
        {39, "Ear Type", 3, 3, 0, kList | kWrap, kDetails},
        {40, "Tail Type", 3, 4, 0, kList | kWrap, kDetails},
        {41, "Fur Type", 3, 5, 0, kList | kWrap, kDetails},
    }},
    {"Health", {
        {57, "Hip Score", 9, 0, kNewColumn | kDogs | kProminent, kSelect, kTitles},
        {58, "Elbow Score", 9, 1, kDogs, kPlain, kDetails},
        {60, "OFA No.", 9, 2, 0, kPlain, kDetails},
        {59, "CERF No.", 10, 0, 0, kPlain, kDetails},
        {61, "Last Eye Test Date", 10, 1, 0, kDate, kDetails},
        {62, "Last Eye Test Result", 10, 2, 0, kList | kWrap, kDetails},
        {63, "Cause Of Death", 11, 0, 0, kList | kWrap, kDetails},
        {64, "DNA Profile", 11, 1, 0, kPlain, kDetails},
        {68, "Temperament", 11, 2, 0, kList | kWrap, kDetails},
        {69, "Usual Vet", 11, 3, 0, kList | kWrap, kNowhere},
        {65, "Height", 12, 0, 0, kPlain, kDetails},
        {66, "Length", 12, 1, 0, kPlain, kDetails},
        {67, "Weight", 12, 2, 0, kPlain, kDetails},
        {70, "Health Notes", 14, 1, 0, kParagraphs, kNotes, 7},
        {71, "Vaccination History", 14, 2, 0, kParagraphs, kNotes, 7},
    }},
    {"Purchase", {
        {47, "Bought From", 8, 0, kNewColumn, kWrap, kNowhere, 0, "Breeders"},
        {48, "Purchase Price", 8, 1, 0, kPlain, kDetails},
        {49, "Bought On", 8, 2, 0, kDate, kDetails},
        {50, "Country Imported From", 8, 3, 0, kWrap, kNowhere, 0, "Countries"},
    }},
    {"Sale", {
        {51, "Sold To", 8, 4, 0, kWrap, kNowhere},
        {52, "Sale Price", 8, 5, 0, kPlain, kDetails},
        {53, "Sold On", 8, 6, 0, kDate, kDetails},
        {54, "Country Exported To", 8, 7, 0, kWrap, kNowhere, 0, "Countries"},
    }},
};
// clang-format on

CCmnRegUsageMask UsageMask(EUsage usage)
{
    switch (usage) {
    case kNowhere: break;
    case kNotes: return BioRegFieldContextMask(EBioUsageGroup::Details);
    case kDetails: return UsageMask(kNotes) | CCmnRegUsageMask{kCmnRegGeneralContext};
    case kTitles:
        return BioRegFieldContextMask(EBioUsageGroup::Titles) |
               CCmnRegUsageMask{kCmnRegGeneralContext, kCmnRegSummaryContext};
    case kTitlesAndAncestors: return UsageMask(kTitles) | BioRegFieldContextMask(EBioUsageGroup::NearAncestors);
    }
    return {};
}

CCmnRegUserFieldPrecursor Precursor(const SRow& row)
{
    CCmnRegUserFieldPrecursor precursor{.title = CmnFill(row.name, CmnColourWord()),
                                        .flags = row.editor,
                                        .multilineLines = row.lines,
                                        .usage = UsageMask(row.usage)};
    return precursor.SetStringEditorSharedLookupListName(row.sharedList);
}

} // namespace

QList<CParams::CFieldDef> CDocumentSettingsParamsForNewDocument::Catalogue()
{
    QList<CFieldDef> catalogue;
    for (const SBox& box : kBoxes) {
        QString heading = box.heading;
        for (const SRow& row : box.rows)
            catalogue.append({row.section, row.position, row.id, FieldFlags::fromInt(row.flags),
                              std::exchange(heading, {}), Precursor(row)});
    }
    return catalogue;
}
