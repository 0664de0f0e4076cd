#pragma once

#include <QString>

#include <memory>

/// Whether a sandboxed program can reach a path.
struct CCmnResolvedPathAccess
{
    bool accessible = false;
    QString errorText;
};

/// A stored path and what the process-wide folder mappings make of it. Open the mapped path.
class CCmnResolvedPath
{
public:
    explicit CCmnResolvedPath(const QString& givenPath = {});

    QString path;
    QString mappedPath;
    std::shared_ptr<CCmnResolvedPathAccess> access; ///< Null unless a platform layer has established access.
};

/// "message (path [mapped to other]), suffix". Just the message for an empty path.
QString CmnResolvedPathMessageText(const CCmnResolvedPath& path, const QString& message, const QString& suffix = {});
