#pragma once

#include "widgets/dialogs/systemsettingstab.h"

struct CSystemSettings;

/// The System tab of the preferences. It owns neither of the settings that it edits.
class CSystemSettingsTab : public CCmnSystemSettingsTab
{
    Q_OBJECT

public:
    CSystemSettingsTab(CSystemSettings* settings, CCmnSystemSettings* frameworkSettings, QWidget* parent = nullptr);

    void CreateTabLayout() override;
    bool DoDataExchange(CCmnDataExchange* dx) override;

private:
    CSystemSettings* m_appSettings;
    bool m_initialFoldAccents = true;
    CCmnCheckBox* m_foldAccentsBox = nullptr;
};
