#include "app/startup/globalsettings.h"

#include "app/preferences/appsettings.h"
#include "breeding/terminology.h"
#include "foundation/settings/accessiblefolders.h"
#include "foundation/settings/hiddenpreferences.h"
#include "foundation/settings/mappedfolders.h"
#include "foundation/settings/rememberedvalues.h"
#include "foundation/settings/systemsettings.h"

namespace {

/// Saving ends the first run, but not one that Reset All has asked for: the terminology question is to come back.
void ExchangeFrameworkSystemSettings(const CCmnPersistExchange& exchange)
{
    if (exchange.IsSaving() && CmnSystemSettings()->firstRun)
        CmnSystemSettings()->Exchange(exchange, {});
    else
        CmnExchangeSystemSettings(exchange);
}

struct SGlobalSettings
{
    const char* group;
    void (*create)();
    void (*exchange)(const CCmnPersistExchange&);
    void (*destroy)();
};

constexpr SGlobalSettings kGlobalSettings[] = {
    {"cmnsystemsettings", CmnCreateSystemSettings, ExchangeFrameworkSystemSettings, CmnDestroySystemSettings},
    {"cmnmappedfoldersettings", CmnCreateMappedFolderSettings, CmnPersistMappedFolderSettings,
     CmnDestroyMappedFolderSettings},
    {"cmnssbf", CmnCreateBookmarkedFolders, CmnExchangeBookmarkedFolders, CmnDestroyBookmarkedFolders},
    {"cmnpreferencehiddensettings", CmnCreateHiddenPreferenceSettings, CCmnHiddenPreferenceSettings::Exchange,
     CmnDestroyHiddenPreferenceSettings},
    {"cmnfilespecifichiddensettings", CmnCreateRememberedValues, CmnExchangeRememberedValues,
     CmnDestroyRememberedValues},
    {"bioterminologysettings", BioTerminologyCreateGlobal, BioTerminologyExchangeGlobal, BioTerminologyDestroyGlobal},
    {"systemsettings", CSystemSettings::CreateInstance, CSystemSettings::ExchangeInstance,
     CSystemSettings::DeleteInstance},
    {"preferencesettings", CPreferenceSettings::CreateInstance, CPreferenceSettings::ExchangeInstance,
     CPreferenceSettings::DeleteInstance},
};

void ExchangeGlobalSettings(bool saving)
{
    const CCmnPersistExchange store(saving);
    for (const SGlobalSettings& settings : kGlobalSettings)
        settings.exchange(CCmnPersistExchange(store, settings.group));
}

} // namespace

void CreateGlobalSettings()
{
    for (const SGlobalSettings& settings : kGlobalSettings)
        settings.create();
}

void LoadGlobalSettings()
{
    ExchangeGlobalSettings(false);
}

void SaveGlobalSettings()
{
    ExchangeGlobalSettings(true);
}

void DestroyGlobalSettings()
{
    for (const SGlobalSettings& settings : kGlobalSettings)
        settings.destroy();
}
