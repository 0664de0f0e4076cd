#include "widgets/pickers/colorschemes.h"

#include "foundation/settings/persistexchange.h"

#include <algorithm>

namespace {

/// The last scheme stands in for an unknown one.
const SCmnColorScheme& FindScheme(const QString& key)
{
    return *std::find_if(std::begin(kCmnColorSchemes), std::end(kCmnColorSchemes) - 1,
                         [&](const SCmnColorScheme& scheme) { return key == scheme.key; });
}

} // namespace

void CmnColorSchemeNames(QStringList* keys, QStringList* names)
{
    for (const SCmnColorScheme& scheme : kCmnColorSchemes) {
        keys->append(scheme.key);
        names->append(scheme.name);
    }
}

QStringList CmnColorSchemeColors(const QString& key)
{
    const auto& colors = FindScheme(key).colors;
    return QStringList(colors.begin(), colors.end());
}

bool CmnIsColorScheme(const QString& key)
{
    return key == FindScheme(key).key;
}

QString CmnDefaultColorScheme()
{
    return kCmnColorSchemes[0].key;
}

void CmnExchangeColorScheme(QString& key, const CCmnPersistExchange& exchange, const QString& defaultKey)
{
    exchange.String("id", key, defaultKey);
}
