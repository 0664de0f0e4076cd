#pragma once

#include <QStringList>

class CCmnPersistExchange;

/// Folders that have moved, each with the folder that replaces it in stored paths.
class CCmnMappedFolderSettings
{
public:
    /// Equally long, in the order in which the mappings were added.
    const QStringList& Sources() const { return m_sources; }
    const QStringList& Destinations() const { return m_destinations; }

    void Clear();
    void AddMapping(const QString& source, const QString& destination);
    /// Ignores case.
    bool HasSource(const QString& folder) const;
    /// Replaces the longest source that the path is or lies in, ignoring case. Of equal sources the last one counts.
    QString MapPath(const QString& path) const;

    void Exchange(const CCmnPersistExchange& exchange, const CCmnMappedFolderSettings& defaults);
    bool operator==(const CCmnMappedFolderSettings&) const = default;

private:
    QStringList m_sources;
    QStringList m_destinations;
};

void CmnCreateMappedFolderSettings();
void CmnDestroyMappedFolderSettings();
/// The process-wide mappings; null before they are created and after they are destroyed.
CCmnMappedFolderSettings* CmnMappedFolderSettings();
void CmnSetMappedFolderSettings(const CCmnMappedFolderSettings& settings);
void CmnPersistMappedFolderSettings(const CCmnPersistExchange& exchange);
