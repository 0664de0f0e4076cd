#include "legacy/import/params.h"

#include "foundation/settings/namedgroups.h"
#include "foundation/settings/persistexchange.h"

namespace {

using CFieldDef = CBioLegacyDataImportParams::CFieldDef;

/// By data type.
constexpr std::array kListKeys{"textfields", "boolfields", "intfields", "currencyfields", "datefields", "reffields"};
constexpr const char* kNotRemembered = "!";

QString IncludedIds(const QList<CFieldDef>& defs)
{
    QStringList ids;
    for (const CFieldDef& def : defs) {
        if (def.include)
            ids.append(QString::number(def.field));
    }
    return ids.join(',');
}

void IncludeOnly(QList<CFieldDef>& defs, const QString& ids)
{
    const QStringList parts = ids.split(',');
    for (CFieldDef& def : defs)
        def.include = std::ranges::any_of(parts, [&](const QString& part) { return part.toInt() == def.field; });
}

} // namespace

void CBioLegacyDataImportParams::Exchange(bool saving, const QString& path)
{
    const CCmnPersistExchange exchange(saving, CmnSettingsGroupForName("legacyimportsettings", path));
    exchange.Bool("uselongtitle", useLongTitles, false);
    exchange.Bool("stripescapes", stripEscapes, true);
    for (const auto type : CBioLegacyDataImport::kFieldDataTypes) {
        QString ids = IncludedIds(Fields(type));
        exchange.String(kListKeys[int(type)], ids, kNotRemembered);
        if (!saving && ids != kNotRemembered)
            IncludeOnly(Fields(type), ids);
    }
}
