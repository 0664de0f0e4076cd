#include "forms/dialogs/formdialogs.h"

#include "forms/dialogs/propertyrows.h"

namespace {

CCmnPropertyRows DefaultRows()
{
    return {
        {CmnCreatePaddingPropCtrl},     {CmnCreateFillstylePropCtrl}, {CmnCreateSinglemetricPropCtrl, {}, "Box Gap"},
        {CmnCreateBordercolorPropCtrl}, {CmnCreateFillcolorPropCtrl}, {CmnCreateTextcolorPropCtrl},
    };
}

CCmnPropertyRows RegionRows()
{
    return {
        {CmnCreateBorderstylePropCtrl}, {CmnCreateFillstylePropCtrl}, {CmnCreatePaddingPropCtrl},
        {CmnCreateBordercolorPropCtrl}, {CmnCreateFillcolorPropCtrl}, {CmnCreateTextcolorPropCtrl},
        {CmnCreateTextfacePropCtrl},    {CmnCreateTextsizePropCtrl},  {CmnCreateTextalignPropCtrl},
    };
}

} // namespace

CCmnThemedFormDefaultBoxPropertiesDialog::CCmnThemedFormDefaultBoxPropertiesDialog(
    CCmnTheme* theme, const CCmnTheme& fallbackTheme, const CCmnThemedFormConfig* config,
    const CCmnThemedFormAutoParams* autoParams, QWidget* parent)
    : CCmnThemedFormBoxPropertiesDialog(theme, fallbackTheme, kCmnDefaultKey, config, autoParams, parent)
{
    setWindowTitle("Form Defaults");
}

int CCmnThemedFormDefaultBoxPropertiesDialog::DoModal()
{
    return Edit(EditValue<CCmnThemedFormBoxGenericLayout>(EltKey()), CmnDefaultBoxReaders(Source()), DefaultRows());
}

CCmnThemedFormHeaderBoxPropertiesDialog::CCmnThemedFormHeaderBoxPropertiesDialog(
    CCmnTheme* theme, const CCmnTheme& fallbackTheme, const CCmnThemedFormConfig* config,
    const CCmnThemedFormAutoParams* autoParams, QWidget* parent)
    : CCmnThemedFormBoxPropertiesDialog(theme, fallbackTheme, kCmnHeaderKey, config, autoParams, parent)
{
    setWindowTitle("Header Settings");
}

int CCmnThemedFormHeaderBoxPropertiesDialog::DoModal()
{
    return Edit(EditValue<CCmnThemedFormBoxGenericLayout>(EltKey()), CmnHeaderBoxReaders(Source()), RegionRows());
}

CCmnThemedFormFooterBoxPropertiesDialog::CCmnThemedFormFooterBoxPropertiesDialog(
    CCmnTheme* theme, const CCmnTheme& fallbackTheme, const CCmnThemedFormConfig* config,
    const CCmnThemedFormAutoParams* autoParams, QWidget* parent)
    : CCmnThemedFormBoxPropertiesDialog(theme, fallbackTheme, kCmnFooterKey, config, autoParams, parent)
{
    setWindowTitle("Footer Settings");
}

int CCmnThemedFormFooterBoxPropertiesDialog::DoModal()
{
    return Edit(EditValue<CCmnThemedFormBoxGenericLayout>(EltKey()), CmnFooterBoxReaders(Source()), RegionRows());
}
