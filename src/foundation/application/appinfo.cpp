#include "foundation/application/appinfo.h"

#include "foundation/application/environment.h"
#include "foundation/dates/date.h"
#include "foundation/files/filefilters.h"
#include "foundation/text/fill.h"
#include "foundation/text/highlight.h"
#include "foundation/text/lettercase.h"

#include <QCoreApplication>

namespace {

struct SInstalled
{
    CCmnAppInfo info;
    QString dateInputPattern;
};

SInstalled& Installed()
{
    static SInstalled installed;
    return installed;
}

} // namespace

void CCmnAppInfo::SetProjectName(const QString& name)
{
    projectName = name.trimmed();
    projectKey = projectName.toLower();
}

void CCmnAppInfo::SetApplicationName(const QString& name)
{
    applicationName = name.trimmed();
}

void CCmnAppInfo::SetApplicationTitle(const QString& title)
{
    applicationTitle = title.trimmed();
    titleKey = ApplicationTitleWithoutSpaces().toLower();
    iconResource = CmnFill(":/%1-96x96.png", ApplicationTitleWithoutSpaces());
}

void CCmnAppInfo::SetNativeExtension(const QString& extension, const QString& description)
{
    nativeExtension = extension.toLower();
    nativeFilter = CmnFileFilterForExtension(nativeExtension, description);
}

void CCmnAppInfo::SetApplicationSite(const QString& site)
{
    applicationSite = site;
    if (siteAddress.isEmpty())
        siteAddress = "http://" + site;
}

QString CCmnAppInfo::ApplicationTitleWithoutSpaces() const
{
    return QString(applicationTitle).remove(' ');
}

QString CCmnAppInfo::ShortTitledDocumentType() const
{
    return shortDocumentType.isEmpty() ? applicationTitle + ' ' + documentNoun : shortDocumentType;
}

QString CCmnAppInfo::DownloadPageUrl() const
{
    return siteAddress + "/download.html";
}

const CCmnAppInfo& CmnGetAppInfo()
{
    return Installed().info;
}

void CmnSetAppInfo(const CCmnAppInfo& info)
{
    Installed() = {info, CmnDateInputPatternFor(CmnSystemLocale().dateFormat(QLocale::ShortFormat))};
    if (info.applicationSite.isEmpty())
        Installed().info.SetApplicationSite("www." + info.organisationDomain + '/' + info.titleKey);

    QCoreApplication::setOrganizationName(info.organisationName);
    QCoreApplication::setOrganizationDomain(info.organisationDomain);
    QCoreApplication::setApplicationName(info.applicationTitle);
    QCoreApplication::setApplicationVersion(info.buildVersion);

    qRegisterMetaType<CCmnDate>("CCmnDate");
    qRegisterMetaType<CCmnHighlight>("CCmnHighlight");
}

const QString& CmnDefaultDateInputPattern()
{
    return Installed().dateInputPattern;
}

QString CmnDateInputPatternFor(const QString& localeFormat)
{
    const qsizetype month = localeFormat.indexOf('M', 0, Qt::CaseInsensitive);
    const qsizetype day = localeFormat.indexOf('D', 0, Qt::CaseInsensitive);
    const bool monthFirst = month >= 0 && (day < 0 || month < day);
    return monthFirst ? "[mm/[dd/]]yyyy" : "[[dd/]mm/]yyyy";
}

QString CmnSettingsFileName(const CCmnAppInfo& info, bool bare)
{
    if (bare && info.documentNoun.toLower() == "file")
        return "Settings";
    return CmnFill("%1 Settings", CmnTitleCase(info.documentNoun));
}

QString CmnPreferencesWord(const CCmnAppInfo&, bool)
{
    return "Preferences";
}
