#pragma once

#include "analysis/inbreedingsettings.h"
#include "widgets/dialogs/tabdialog.h"

class QComboBox;
class QSpinBox;

/// The preferences tab that edits the inbreeding settings, which it does not own.
class CBioPreferenceInbreedingSettingsTab : public CCmnTab
{
    Q_OBJECT

public:
    explicit CBioPreferenceInbreedingSettingsTab(CBioInbreedingSettings* settings, QWidget* parent = nullptr);

    void CreateTabLayout() override;
    bool DoDataExchange(CCmnDataExchange* dx) override;

private:
    CBioInbreedingSettings* m_settings;
    QComboBox* m_generations = nullptr;
    QSpinBox* m_precision = nullptr;
};
