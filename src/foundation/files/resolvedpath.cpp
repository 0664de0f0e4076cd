#include "foundation/files/resolvedpath.h"

#include "foundation/application/environment.h"
#include "foundation/settings/mappedfolders.h"

#include <QDir>

namespace {

QString AccessRemark(const CCmnResolvedPathAccess* access)
{
    if (!access || !CmnIsSandboxed())
        return {};
    if (!access->accessible)
        return " - inaccessible";
    return access->errorText.isEmpty() ? QString() : " - " + access->errorText;
}

} // namespace

CCmnResolvedPath::CCmnResolvedPath(const QString& givenPath)
    : path(givenPath), mappedPath(CmnMappedFolderSettings() ? CmnMappedFolderSettings()->MapPath(givenPath) : givenPath)
{}

QString CmnResolvedPathMessageText(const CCmnResolvedPath& path, const QString& message, const QString& suffix)
{
    if (path.mappedPath.isEmpty())
        return message;
    QString text = message + " (" + QDir::toNativeSeparators(path.path) + AccessRemark(path.access.get());
    if (path.mappedPath != path.path)
        text += " [mapped to " + QDir::toNativeSeparators(path.mappedPath) + "]";
    text += ")";
    return suffix.isEmpty() ? text : text + ", " + suffix;
}
