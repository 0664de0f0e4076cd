#include "foundation/files/filenames.h"

#include "foundation/text/lettercase.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

int CmnFileExtensionIndex(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot < 0)
        return -1;
    const QStringView extension = QStringView(name).mid(dot + 1);
    const bool inFolderName = extension.contains(u'/') || extension.contains(u'\\');
    return extension.isEmpty() || !extension.front().isLetterOrNumber() || inFolderName ? -1 : int(dot);
}

QString CmnFileExtension(const QString& name)
{
    const int dot = CmnFileExtensionIndex(name);
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString CmnRemoveFileExtension(const QString& name)
{
    const int dot = CmnFileExtensionIndex(name);
    return dot < 0 ? name : name.left(dot);
}

QString CmnCompanionFileName(const QString& path, const QString& extension, const QString& suffix)
{
    return CmnRemoveFileExtension(path) + suffix + u'.' + extension;
}

bool CmnIsHtmlExtension(const QString& extension)
{
    return CmnCompareNoCase(extension, "htm") || CmnCompareNoCase(extension, "html");
}

QString CmnDefaultPicturesFolder()
{
    for (const auto location : {QStandardPaths::PicturesLocation, QStandardPaths::DocumentsLocation}) {
        if (const QString folder = QStandardPaths::writableLocation(location); QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}
