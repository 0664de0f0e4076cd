#include "foundation/settings/mappedfolders.h"

#include "foundation/settings/persistexchange.h"

#include <QDir>

namespace {

std::unique_ptr<CCmnMappedFolderSettings> g_instance;

struct CCmnLessThanFunctor_StringLengthDescending
{
    bool operator()(const QString& a, const QString& b) const { return a.size() > b.size(); }
};

bool IsOrLiesIn(const QString& path, const QString& folder)
{
    return path.startsWith(folder, Qt::CaseInsensitive) && (path.size() == folder.size() || path[folder.size()] == '/');
}

} // namespace

void CCmnMappedFolderSettings::Clear()
{
    *this = {};
}

void CCmnMappedFolderSettings::AddMapping(const QString& source, const QString& destination)
{
    m_sources << source;
    m_destinations << destination;
}

bool CCmnMappedFolderSettings::HasSource(const QString& folder) const
{
    return m_sources.contains(folder, Qt::CaseInsensitive);
}

QString CCmnMappedFolderSettings::MapPath(const QString& path) const
{
    QString mapped = path;
    QString best;
    const CCmnLessThanFunctor_StringLengthDescending precedes;
    for (qsizetype i = 0; i < m_sources.size(); ++i) {
        const QString source = QDir::fromNativeSeparators(m_sources[i]);
        if (!precedes(best, source) && IsOrLiesIn(path, source)) {
            best = source;
            mapped = m_destinations[i] + path.mid(source.size());
        }
    }
    return mapped;
}

void CCmnMappedFolderSettings::Exchange(const CCmnPersistExchange& exchange, const CCmnMappedFolderSettings& defaults)
{
    exchange.StringList("srcdirs", m_sources, defaults.m_sources);
    exchange.StringList("destdirs", m_destinations, defaults.m_destinations);
    const qsizetype pairs = std::min(m_sources.size(), m_destinations.size());
    m_sources.resize(pairs);
    m_destinations.resize(pairs);
}

void CmnCreateMappedFolderSettings()
{
    if (!g_instance)
        g_instance = std::make_unique<CCmnMappedFolderSettings>();
}

void CmnDestroyMappedFolderSettings()
{
    g_instance.reset();
}

CCmnMappedFolderSettings* CmnMappedFolderSettings()
{
    return g_instance.get();
}

void CmnSetMappedFolderSettings(const CCmnMappedFolderSettings& settings)
{
    *g_instance = settings;
}

void CmnPersistMappedFolderSettings(const CCmnPersistExchange& exchange)
{
    g_instance->Exchange(exchange, {});
}
