#pragma once

#include "legacy/reader/schema.h"

/// The kind's schema under the current configuration flags. The reference holds until they change.
const CBioLegacyDataImport_EntSchema& BioLegacyDataImport_SchemaOfType(EBioLegacyEntType type);

// The nine kinds of entity differ in nothing but their schemas, which each builds from its table of fields. Only
// animals and contacts are imported; the schemas of the others tell which token stores their registers may hold.

struct CBioLegacyDataImport_ContactEnt
{
    static CBioLegacyDataImport_EntSchema BuildSchema();
};

struct CBioLegacyDataImport_AnimalEnt
{
    static CBioLegacyDataImport_EntSchema BuildSchema();
};

struct CBioLegacyDataImport_MatingEnt
{
    static CBioLegacyDataImport_EntSchema BuildSchema();
};

struct CBioLegacyDataImport_JabRecEnt
{
    static CBioLegacyDataImport_EntSchema BuildSchema();
};

struct CBioLegacyDataImport_TrialMatingEnt
{
    static CBioLegacyDataImport_EntSchema BuildSchema();
};

struct CBioLegacyDataImport_VetRecEnt
{
    static CBioLegacyDataImport_EntSchema BuildSchema();
};

struct CBioLegacyDataImport_ApptEnt
{
    static CBioLegacyDataImport_EntSchema BuildSchema();
};

struct CBioLegacyDataImport_AcctEnt
{
    static CBioLegacyDataImport_EntSchema BuildSchema();
};

struct CBioLegacyDataImport_ShowingEnt
{
    static CBioLegacyDataImport_EntSchema BuildSchema();
};
