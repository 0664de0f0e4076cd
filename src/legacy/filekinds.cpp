#include "legacy/filekinds.h"

#include "foundation/files/filefilters.h"

namespace {

QStringList OvExtensions()
{
    return {"bdb", "cdb", "vdb", "ddb", "adf", "hdb", "rdb", "rdf"};
}

QStringList QmExtensions()
{
    return {"cpd", "dpd", "gpd"};
}

} // namespace

bool BioLegacyDataImport_IsOvExtension(const QString& extension)
{
    return OvExtensions().contains(extension.toLower());
}

bool BioLegacyDataImport_IsQmExtension(const QString& extension)
{
    return QmExtensions().contains(extension.toLower());
}

bool BioLegacyDataImport_IsLegacyExtension(const QString& extension)
{
    return BioLegacyDataImport_IsOvExtension(extension) || BioLegacyDataImport_IsQmExtension(extension);
}

QString BioLegacyDataImport_OvFileFilter()
{
    return CmnFileFilterForExtensions(OvExtensions(), "Orvanel Data Files");
}

QString BioLegacyDataImport_QmFileFilter()
{
    return CmnFileFilterForExtensions(QmExtensions(), "Quenmark Data Files");
}
