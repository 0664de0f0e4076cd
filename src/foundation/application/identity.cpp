#include "foundation/application/identity.h"

#include "foundation/files/filefilters.h"
#include "foundation/text/fill.h"

CCmnAppInfo TarvixAppInfo()
{
    CCmnAppInfo info;
    info.SetProjectName("Ped");
    info.SetApplicationName("Tarvix");
    info.SetApplicationTitle("Tarvix");
    info.firstYear = 2014;
    info.releaseDate = "2018/05/14";
    info.version = "3.1";
    info.buildVersion = "3.1.01";

    const QString description = CmnFill("%1 files", info.applicationTitle);
    info.SetNativeExtension("ped", description);
    CmnAddFileFilter(info, info.nativeExtension, description);
    info.documentNoun = "file";
    info.documentType = "pedigree data file";
    info.reopenLastFile = true;
    info.showWelcome = true;
    return info;
}
