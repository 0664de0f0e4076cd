#pragma once

#include "app/preferences/appsettings.h"
#include "breeding/terminology.h"
#include "foundation/settings/accessiblefolders.h"
#include "foundation/settings/mappedfolders.h"
#include "foundation/settings/systemsettings.h"
#include "widgets/dialogs/tabdialog.h"

/// A copy of every process-wide setting that the user can edit; at first, the defaults.
struct SPreferences
{
    static SPreferences Current();
    void MakeCurrent() const;

    CCmnSystemSettings frameworkSystem;
    CSystemSettings system;
    CPreferenceSettings preferences;
    CBioTerminologySettings terminology;
    CCmnMappedFolderSettings mappedFolders;
    CCmnAccessibleFolderList accessibleFolders;
};

/// Edits a copy of the preferences, for the caller to make current if Exec() was accepted.
class CPreferencesDialog : public CCmnOptionsDialog
{
    Q_OBJECT

public:
    CPreferencesDialog(const SPreferences& preferences, QWidget* parent);

    const SPreferences& Preferences() const { return m_preferences; }

protected:
    void DoResetAll() override { m_preferences = {}; }

private:
    SPreferences m_preferences;
};
