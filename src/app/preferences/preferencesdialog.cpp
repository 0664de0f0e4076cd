#include "app/preferences/preferencesdialog.h"

#include "analysis/inbreedingtab.h"
#include "app/preferences/systemtab.h"
#include "breeding/dialogs/terminologytab.h"
#include "foundation/application/environment.h"
#include "nameditems/folders/accessiblefolderstab.h"
#include "nameditems/folders/mappedfolderstab.h"

SPreferences SPreferences::Current()
{
    return {*CmnSystemSettings(),
            CSystemSettings::Instance(),
            CPreferenceSettings::Instance(),
            CBioTerminologySettings::Instance(),
            *CmnMappedFolderSettings(),
            *CmnBookmarkedFolders()};
}

void SPreferences::MakeCurrent() const
{
    CmnSetSystemSettings(frameworkSystem);
    CSystemSettings::Set(system);
    CPreferenceSettings::Set(preferences);
    CBioTerminologySettings::SetGlobal(terminology);
    CmnSetMappedFolderSettings(mappedFolders);
    CmnSetBookmarkedFolders(accessibleFolders);
}

CPreferencesDialog::CPreferencesDialog(const SPreferences& preferences, QWidget* parent)
    : CCmnOptionsDialog(parent), m_preferences(preferences)
{
    AddTab(new CBioPreferenceInbreedingSettingsTab(&m_preferences.preferences.inbreeding), "Inbreeding");
    AddTab(new CBioTerminologySettingsTab(&m_preferences.terminology), "Terminology");
    AddTab(new CSystemSettingsTab(&m_preferences.system, &m_preferences.frameworkSystem), "System");
    AddTab(new CCmnMappedFolderSettingsTab(&m_preferences.mappedFolders), "Mapped Folders");
    if (CmnIsSandboxed()) {
        AddTab(new CCmnSecurityScopedBookmarkedFolderSettingsTab(&m_preferences.accessibleFolders.folders),
               "Accessible Folders");
    }
}
