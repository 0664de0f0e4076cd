#include "legacy/import/defaultparams.h"

#include "foundation/text/enumtexts.h"
#include "foundation/text/fill.h"
#include "legacy/import/candidates.h"
#include "legacy/reader/configflags.h"
#include "legacy/reader/doc.h"

namespace {

using CFieldDef = CBioLegacyDataImportParams::CFieldDef;

constexpr CBioLegacyDataImportParams::SFixedFields kOrvanelFixedFields{.photo = 21,
                                                                       .name = 15,
                                                                       .nameSuffix = 87,
                                                                       .sex = 17,
                                                                       .dateOfBirth = 30,
                                                                       .dateOfDeath = 31,
                                                                       .sire = 27,
                                                                       .dam = 28,
                                                                       .title = 83,
                                                                       .longTitle = 82};
constexpr CBioLegacyDataImportParams::SFixedFields kQuenmarkFixedFields{
    .photo = 42, .name = 34, .sex = 39, .dateOfBirth = 47, .sire = 45, .dam = 46, .title = 35};

/// By CBioLegacyDataImport::FieldDataType.
constexpr std::array kStoredTypes{EBioLegacyFieldType::Text,     EBioLegacyFieldType::BOOL, EBioLegacyFieldType::Int,
                                  EBioLegacyFieldType::Currency, EBioLegacyFieldType::Date, EBioLegacyFieldType::Ref};

CCmnRegUsageMask Usage(SBioLegacyCandidate::EShownIn shownIn, const CBioUsageGroupMasks& masks)
{
    using enum SBioLegacyCandidate::EShownIn;
    const CCmnRegUsageMask details = masks[int(EBioUsageGroup::Details)];
    const CCmnRegUsageMask titles =
        masks[int(EBioUsageGroup::Titles)] | CCmnRegUsageMask{kCmnRegGeneralContext, kCmnRegSummaryContext};
    switch (shownIn) {
    case DetailsOnly: return details;
    case Details: return details | CCmnRegUsageMask{kCmnRegGeneralContext};
    case Titles: return titles;
    case TitlesAndAncestors: return titles | masks[int(EBioUsageGroup::NearAncestors)];
    default: return {};
    }
}

CFieldDef MakeFieldDef(const SBioLegacyCandidate& candidate, const CBioUsageGroupMasks& masks)
{
    CFieldDef def{
        .field = candidate.field,
        .precursor = {.title = CmnFill(candidate.title, CmnColourWord()),
                      .flags = candidate.flags,
                      .multilineLines = candidate.extras.lines,
                      .usage = Usage(candidate.shownIn, masks)},
        .supersedes = candidate.extras.supersedes,
        .column = candidate.column,
        .row = candidate.row,
        .include = candidate.rank == SBioLegacyCandidate::ERank::Standard,
        .prominent = candidate.rank != SBioLegacyCandidate::ERank::Optional,
    };
    def.precursor.SetStringEditorSharedLookupListName(candidate.extras.sharedList);
    return def;
}

/// The title is the second line of the pair's value. A field that the user has renamed is one that is in use.
void TakeTitleFromFile(CFieldDef& def, const QString& key, const CBioLegacyStringPairs& pairs)
{
    for (const auto& [name, value] : pairs) {
        if (BioLegacyDataImport_ToQString(name) != key)
            continue;
        const QString title = BioLegacyDataImport_ToQString(value).section('\n', 1, 1).trimmed();
        if (!title.isEmpty() && title != def.precursor.title) {
            def.precursor.title = title;
            def.include = true;
        }
    }
}

void OfferCandidates(CBioLegacyDataImportParams& params, const CBioLegacyDataImport_Reg& animals,
                     const CBioUsageGroupMasks& masks)
{
    for (const SBioLegacyCandidate& candidate : BioLegacyDataImportCandidates()) {
        if (!BioLegacyDataImport_HoldsCondition(candidate.extras.condition) ||
            !animals.Schema().Fields(kStoredTypes[int(candidate.type)]).contains(candidate.field))
            continue;
        CFieldDef& def = params.Fields(candidate.type).emplaceBack(MakeFieldDef(candidate, masks));
        if (const QString key = candidate.extras.titleKey; !key.isEmpty())
            TakeTitleFromFile(def, key, animals.StringPairs());
    }
}

bool IsData(const CBioLegacyDataImport_FieldVal* value, bool stripEscapes)
{
    if (const auto* text = std::get_if<CBioLegacyDataImport_TextFieldVal>(value))
        return !BioLegacyDataImport_ToQString(text->text, stripEscapes).isEmpty();
    if (const auto* flag = std::get_if<CBioLegacyDataImport_BOOLFieldVal>(value))
        return flag->value;
    return value != nullptr;
}

void IncludeFieldsWithData(CBioLegacyDataImportParams& params, CBioLegacyDataImport_Reg& animals)
{
    animals.ForEachEnt([&](int, const CBioLegacyDataImport_Ent& animal) {
        for (QList<CFieldDef>& defs : params.fields) {
            for (CFieldDef& def : defs)
                def.include = def.include || IsData(animal.FieldVal(def.field), params.stripEscapes);
        }
    });
}

void DropSuperseded(QList<CFieldDef>& defs)
{
    for (const CFieldDef& def : defs) {
        const auto superseded = std::ranges::find(defs, def.supersedes, &CFieldDef::field);
        if (def.include && superseded != defs.end())
            superseded->include = false;
    }
}

} // namespace

void BioLegacyDataImportBuildDefaultParams(CBioLegacyDataImportParams& params, CBioLegacyDataImport_OvDoc& doc,
                                           const CBioUsageGroupMasks& masks)
{
    CBioLegacyDataImport_Reg& animals = doc.GetReg(EBioLegacyEntType::Animal);
    params.fixed = BioLegacyDataImport_HasConfigFlag("APP_OV") ? kOrvanelFixedFields : kQuenmarkFixedFields;
    OfferCandidates(params, animals, masks);
    IncludeFieldsWithData(params, animals);
    for (QList<CFieldDef>& defs : params.fields)
        DropSuperseded(defs);
}
