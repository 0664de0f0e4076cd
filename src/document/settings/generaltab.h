#pragma once

#include "widgets/dialogs/tabdialog.h"

class CCmnHighlightCtrl;
struct CDocumentGeneralSettings;

/// The "General" tab of the document settings. It edits settings that it does not own.
class CDocumentGeneralSettingsTab : public CCmnTab
{
public:
    explicit CDocumentGeneralSettingsTab(CDocumentGeneralSettings* settings, QWidget* parent = nullptr);

    void CreateTabLayout() override;
    bool DoDataExchange(CCmnDataExchange* dx) override;

private:
    CDocumentGeneralSettings* m_settings;
    CCmnHighlightCtrl* m_highlight = nullptr;
    CCmnCheckBox* m_includeSuffix = nullptr;
    CCmnCheckBox* m_embedPhotos = nullptr;
};
