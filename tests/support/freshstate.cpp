#include "support/freshstate.h"

#include "foundation/settings/accessiblefolders.h"
#include "foundation/settings/hiddenpreferences.h"
#include "foundation/settings/mappedfolders.h"
#include "foundation/settings/rememberedvalues.h"
#include "foundation/settings/systemsettings.h"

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
