#include "legacy/entities/kinds.h"

#include "legacy/reader/configflags.h"

namespace {

/// By EBioLegacyEntType.
constexpr std::array kSchemaBuilders{
    &CBioLegacyDataImport_ContactEnt::BuildSchema,     &CBioLegacyDataImport_AnimalEnt::BuildSchema,
    &CBioLegacyDataImport_MatingEnt::BuildSchema,      &CBioLegacyDataImport_JabRecEnt::BuildSchema,
    &CBioLegacyDataImport_TrialMatingEnt::BuildSchema, &CBioLegacyDataImport_VetRecEnt::BuildSchema,
    &CBioLegacyDataImport_ApptEnt::BuildSchema,        &CBioLegacyDataImport_AcctEnt::BuildSchema,
    &CBioLegacyDataImport_ShowingEnt::BuildSchema,
};
static_assert(kSchemaBuilders.size() == kBioLegacyEntTypeCount);

struct SBuiltSchema
{
    int configStamp = 0;
    CBioLegacyDataImport_EntSchema schema;
};

} // namespace

const CBioLegacyDataImport_EntSchema& BioLegacyDataImport_SchemaOfType(EBioLegacyEntType type)
{
    static std::array<SBuiltSchema, kBioLegacyEntTypeCount> schemas;
    SBuiltSchema& built = schemas[int(type)];
    if (built.configStamp != BioLegacyDataImport_ConfigStamp())
        built = {BioLegacyDataImport_ConfigStamp(), kSchemaBuilders[int(type)]()};
    return built.schema;
}
