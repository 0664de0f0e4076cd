#include "support/freshstate.h"

#include "foundation/settings/accessiblefolders.h"
#include "foundation/settings/hiddenpreferences.h"
#include "foundation/settings/mappedfolders.h"
#include "foundation/settings/rememberedvalues.h"
#include "foundation/settings/systemsettings.h"

CCmnAppInfo TestAppInfo()
{
    CCmnAppInfo info;
    info.SetProjectName("Ped");
    info.SetApplicationName("Tarvix");
    info.SetApplicationTitle("Tarvix");
    info.SetNativeExtension("ped", "Tarvix files");
    info.openableExtensions = {info.nativeExtension};
    info.openFilter = info.nativeFilter;
    info.firstYear = 2014;
    info.releaseDate = "2018/05/14";
    info.version = "3.1";
    info.buildVersion = "3.1.01";
    info.reopenLastFile = true;
    info.showWelcome = true;
    info.documentNoun = "file";
    info.documentType = "pedigree data file";
    return info;
}

void RecreateGlobalSettings()
{
    CmnDestroySystemSettings();
    CmnDestroyMappedFolderSettings();
    CmnDestroyBookmarkedFolders();
    CmnDestroyHiddenPreferenceSettings();
    CmnDestroyRememberedValues();

    CmnCreateSystemSettings();
    CmnCreateMappedFolderSettings();
    CmnCreateBookmarkedFolders();
    CmnCreateHiddenPreferenceSettings();
    CmnCreateRememberedValues();
}
