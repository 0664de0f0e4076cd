#include "foundation/files/filedrop.h"

#include "foundation/application/appinfo.h"
#include "foundation/files/filenames.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

bool AcceptAsCopy(QDropEvent* event)
{
    if (!event->possibleActions().testFlag(Qt::CopyAction))
        return false;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

} // namespace

bool CmnIsFileDropOfTypes(const QMimeData* data, const QStringList& extensions, QString* path)
{
    const QList<QUrl> urls = data ? data->urls() : QList<QUrl>();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return false;
    const QString file = urls.first().toLocalFile();
    if (!extensions.contains(CmnFileExtension(file), Qt::CaseInsensitive))
        return false;
    if (path)
        *path = file;
    return true;
}

bool CmnIsFileDropOfType(const QMimeData* data, const QString& extension, QString* path)
{
    return CmnIsFileDropOfTypes(data, {extension}, path);
}

void CmnAcceptFileDragEnter(QDropEvent* event)
{
    if (CmnIsFileDropOfTypes(event->mimeData(), CmnGetAppInfo().openableExtensions))
        AcceptAsCopy(event);
}

void CmnAcceptDragMove(QDropEvent* event)
{
    AcceptAsCopy(event);
}

void CmnAcceptDragLeave(QDragLeaveEvent* event)
{
    event->accept();
}

QString CmnDroppedFileName(QDropEvent* event)
{
    QString path;
    const bool accepted =
        CmnIsFileDropOfTypes(event->mimeData(), CmnGetAppInfo().openableExtensions, &path) && AcceptAsCopy(event);
    return accepted ? path : QString();
}
