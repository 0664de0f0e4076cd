#pragma once

#include "forms/dialogs/generictabs.h"

// The dialogs of the three elements that boxes inherit from. They title themselves.

class CCmnThemedFormDefaultBoxPropertiesDialog : public CCmnThemedFormBoxPropertiesDialog
{
    Q_OBJECT

public:
    CCmnThemedFormDefaultBoxPropertiesDialog(CCmnTheme* theme, const CCmnTheme& fallbackTheme,
                                             const CCmnThemedFormConfig* config,
                                             const CCmnThemedFormAutoParams* autoParams, QWidget* parent);
    int DoModal() override;
};

class CCmnThemedFormHeaderBoxPropertiesDialog : public CCmnThemedFormBoxPropertiesDialog
{
    Q_OBJECT

public:
    CCmnThemedFormHeaderBoxPropertiesDialog(CCmnTheme* theme, const CCmnTheme& fallbackTheme,
                                            const CCmnThemedFormConfig* config,
                                            const CCmnThemedFormAutoParams* autoParams, QWidget* parent);
    int DoModal() override;
};

class CCmnThemedFormFooterBoxPropertiesDialog : public CCmnThemedFormBoxPropertiesDialog
{
    Q_OBJECT

public:
    CCmnThemedFormFooterBoxPropertiesDialog(CCmnTheme* theme, const CCmnTheme& fallbackTheme,
                                            const CCmnThemedFormConfig* config,
                                            const CCmnThemedFormAutoParams* autoParams, QWidget* parent);
    int DoModal() override;
};

// The dialogs of the page background and the ornaments. Their caller titles them.

class CCmnThemedFormRootBoxPropertiesDialog : public CCmnGenericBoxDialog
{
    Q_OBJECT

public:
    using CCmnGenericBoxDialog::CCmnGenericBoxDialog;
    int DoModal() override { return EditBox(CmnRootBoxReaders, ECmnBoxPicture::FromTheme); }
};

class CCmnThemedFormHeaderOrnamentBoxPropertiesDialog : public CCmnGenericBoxDialog
{
    Q_OBJECT

public:
    using CCmnGenericBoxDialog::CCmnGenericBoxDialog;
    int DoModal() override { return EditBox(CmnHeaderOrnamentBoxReaders, ECmnBoxPicture::FromTheme); }
};

class CCmnThemedFormFooterOrnamentBoxPropertiesDialog : public CCmnGenericBoxDialog
{
    Q_OBJECT

public:
    using CCmnGenericBoxDialog::CCmnGenericBoxDialog;
    int DoModal() override { return EditBox(CmnFooterOrnamentBoxReaders, ECmnBoxPicture::FromTheme); }
};
