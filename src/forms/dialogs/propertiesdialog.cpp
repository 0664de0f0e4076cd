#include "forms/dialogs/propertiesdialog.h"

#include "forms/dialogs/propertyrows.h"
#include "widgets/layouts/gridlayout.h"

CCmnFormBoxPropertiesDialog::CCmnFormBoxPropertiesDialog(QWidget* parent) : CCmnDialogEx(parent)
{
    DialogLayout()->addLayout(m_panel.Grid());
}

int CCmnFormBoxPropertiesDialog::DoModal()
{
    m_panel.PreExec();
    return CCmnDialogEx::DoModal();
}

bool CCmnFormBoxPropertiesDialog::DoDataExchange(CCmnDataExchange* dx)
{
    return m_panel.DoDataExchange(dx) && MixinDoDataExchange(dx);
}

CCmnFormBoxPropertiesTab::CCmnFormBoxPropertiesTab(QWidget* parent) : CCmnTab(parent)
{
    TabLayout()->addLayout(m_panel.Grid());
}

void CCmnFormBoxPropertiesTab::CreateTabLayout()
{
    m_panel.PreExec();
    FinalizeLayout();
}

bool CCmnFormBoxPropertiesTab::DoDataExchange(CCmnDataExchange* dx)
{
    return m_panel.DoDataExchange(dx) && MixinDoDataExchange(dx);
}

bool CmnIsBoxPicAdded(const CCmnFormBoxPropertiesTab* photoTab)
{
    return photoTab && photoTab->Panel().IsPicAdded();
}

CCmnThemedFormBoxPropertiesDialogOrTabMixin::CCmnThemedFormBoxPropertiesDialogOrTabMixin(
    CCmnTheme* theme, const CCmnTheme& fallbackTheme, const QString& eltKey, const CCmnThemedFormConfig* config,
    const CCmnThemedFormAutoParams* autoParams)
    : m_theme(theme), m_fallbackTheme(fallbackTheme), m_eltKeys{eltKey}, m_config(config), m_autoParams(autoParams)
{}

CCmnThemedFormBoxPropertiesDialog::CCmnThemedFormBoxPropertiesDialog(CCmnTheme* theme, const CCmnTheme& fallbackTheme,
                                                                     const QString& eltKey,
                                                                     const CCmnThemedFormConfig* config,
                                                                     const CCmnThemedFormAutoParams* autoParams,
                                                                     QWidget* parent)
    : CCmnFormBoxPropertiesDialog(parent),
      CCmnThemedFormBoxPropertiesDialogOrTabMixin(theme, fallbackTheme, eltKey, config, autoParams)
{}

int CCmnThemedFormBoxPropertiesDialog::Edit(CCmnThemedFormBoxGenericLayout& layout, const CCmnThemeReaders& readers,
                                            const CCmnPropertyRows& rows)
{
    SetHelpPage(QString(metaObject()->className()) + ".html");
    for (const SCmnPropertyRow& row : rows)
        row.add(Panel(), layout, readers);
    if (CCmnFormBoxPropertiesDialog::DoModal() != Accepted)
        return Rejected;
    for (const SCmnPropertyRow& row : rows)
        row.store(Panel(), layout);
    return Accepted;
}

CCmnThemedFormBoxPropertiesTabDialog::CCmnThemedFormBoxPropertiesTabDialog(
    CCmnTheme* theme, const CCmnTheme& fallbackTheme, const QString& eltKey, const CCmnThemedFormConfig* config,
    const CCmnThemedFormAutoParams* autoParams, QWidget* parent)
    : CCmnTabDialog(parent),
      CCmnThemedFormBoxPropertiesDialogOrTabMixin(theme, fallbackTheme, eltKey, config, autoParams)
{}
