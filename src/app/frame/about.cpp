#include "app/frame/about.h"

#include "foundation/application/appinfo.h"
#include "foundation/dates/date.h"
#include "foundation/text/fill.h"

namespace {

const QString kFrameworkVersion = "2.3";

QString YearSpan(int firstYear, int lastYear)
{
    return firstYear == lastYear ? QString::number(lastYear) : CmnFill("%1-%2", firstYear, lastYear);
}

/// The one built with, and the one running if that differs.
QString QtVersions()
{
    return qstrcmp(QT_VERSION_STR, qVersion()) == 0 ? QT_VERSION_STR : CmnFill("%1/%2", QT_VERSION_STR, qVersion());
}

} // namespace

QString CmnAboutHtml(const QString& section, const QString& extra)
{
    const CCmnAppInfo& info = CmnGetAppInfo();
    const QString& title = info.applicationTitle;
    const CCmnDate released = CCmnDate::FromText(info.releaseDate, "yyyy/mm/dd");
    return CmnFill("<p><b>%1, v%2ms</b><br/>Pedigree records and charts for breeders</p>", title, info.buildVersion) +
           CmnFill("<p>%1 is copyright &copy; %2 %3.</p>", title, YearSpan(info.firstYear, CmnDateYear(released)),
                   info.organisationName) +
           CmnFill("<p>For news and support, visit <a href='%1'>%2</a>.</p>", info.siteAddress, info.applicationSite) +
           CmnFill("<p>%1 uses the Qt toolkit and the zlib compression library, each under its own licence.</p>",
                   title) +
           section + "<p>Keep a backup copy of your data files in a safe place.</p>" + extra +
           CmnFill("<p><small>Released %1. Framework %2 on Qt (%3).</small></p>", released.ToText("dd mmmm yyyy"),
                   kFrameworkVersion, QtVersions());
}
