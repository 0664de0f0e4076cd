#include "foundation/application/help.h"

#include "foundation/application/appinfo.h"
#include "foundation/text/fill.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace {

QUrl PageUrl(const QString& page)
{
    return page.isEmpty() ? QUrl() : QUrl(CmnHelpFolderUrl() + page, QUrl::TolerantMode);
}

QString UserGuidePath()
{
    return CmnResourcesFolder() + "/userguide.pdf";
}

} // namespace

QString CmnResourcesFolder()
{
    return QCoreApplication::applicationDirPath() + "/../Resources";
}

QString CmnHelpFolder()
{
    return CmnResourcesFolder() + "/help/";
}

QString CmnHelpFolderUrl()
{
    return QUrl::fromLocalFile(CmnHelpFolder()).toString();
}

void CmnShowHelpPage(const QWidget*, const QString& page)
{
    if (const QUrl url = PageUrl(page); !url.isEmpty())
        QDesktopServices::openUrl(url);
}

QString CmnHelpPageUrl(const QWidget*, const QString& page)
{
    return PageUrl(page).toString();
}

bool CmnHelpPageExists(const QString& page)
{
    return !page.isEmpty() && QFile::exists(CmnHelpFolder() + page);
}

void CmnShowUserGuide()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(UserGuidePath()));
}

bool CmnUserGuideExists()
{
    return QFile::exists(UserGuidePath());
}

QString CmnPreferencesMenuPathText()
{
    const CCmnAppInfo& info = CmnGetAppInfo();
#ifdef Q_OS_MACOS
    const QString menu = info.applicationTitle;
#else
    const QString menu = "File";
#endif
    return CmnFill("<b>%1</b> (on the <b>%2</b> menu)", CmnPreferencesWord(info, true), menu);
}
