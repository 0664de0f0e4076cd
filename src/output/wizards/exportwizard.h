#pragma once

#include "output/wizards/choicepanels.h"
#include "output/wizards/wizardbase.h"

class CCmnExportTextEncodingPage : public TCmnValuePage<CCmnImportExportTextEncodingBase>
{
public:
    explicit CCmnExportTextEncodingPage(CCmnImportExportTextEncodingBase* choice, QWidget* parent = nullptr);
};

class CCmnExportCSVFormatPage : public TCmnValuePage<CCmnImportExportCSVFormatBase>
{
public:
    CCmnExportCSVFormatPage(ECmnCSVPanelFlags flags, CCmnImportExportCSVFormatBase* choice, QWidget* parent = nullptr);
};

/// Asks how a text file is to be encoded and delimited. Before Run, the caller sets the deduced format and may add
/// pages.
class CCmnExportCSVWizard : public CCmnImportExportCSVWizardBase
{
public:
    CCmnExportCSVWizard(const QString& fileName, ECmnCSVPanelFlags formatPageFlags, QWidget* parent);
};
