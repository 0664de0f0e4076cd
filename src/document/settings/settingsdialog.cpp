#include "document/settings/settingsdialog.h"

#include "breeding/animalreg.h"
#include "breeding/terminology.h"
#include "document/document.h"
#include "document/settings/generaltab.h"
#include "foundation/application/appinfo.h"
#include "foundation/text/fill.h"
#include "registerui/fields/settingstabs.h"

CDocumentSettingsDialog::CDocumentSettingsDialog(std::shared_ptr<CDocument> document, QWidget* parent)
    : CCmnOptionsDialog(parent), m_document(std::move(document))
{
    setWindowTitle(CmnSettingsFileName(CmnGetAppInfo(), false));
    SetShowResetButton(m_document != nullptr);
    SetResetCaption("Use Defaults");
    SetResetQuestion(CmnFill("<p>This will set all %1 settings to their defaults.</p><p>Amongst other things <b>this "
                             "will delete ALL user defined fields you may have added to the data file</b>.</p><p>Are "
                             "you sure you want to do this?</p>",
                             CmnGetAppInfo().documentNoun));

    AddTab(new CDocumentGeneralSettingsTab(&m_settings.general), "General");
    AddFieldsTabs();
}

void CDocumentSettingsDialog::AddFieldsTabs()
{
    const std::shared_ptr<CBioReg> reg = m_document ? m_document->Reg() : CDocument().Reg();
    const auto add = [&]<class Tab>(std::type_identity<Tab>, const QString& title, auto... arguments) -> CCmnTab* {
        auto* tab = new Tab("Forms", BioTerm(EBioTerm::Animal), BioTerm(EBioTerm::Animal, EBioTermFlag::Plural),
                            &m_settings.fields, reg, arguments...);
        AddTab(tab, title);
        return tab;
    };
    using std::type_identity;
    m_definitionTabs = {
        add(type_identity<CCmnRegFieldsSettingsUserFieldsTab>(), "User Fields", CDocument::kMaxUserFields),
        add(type_identity<CCmnRegFieldsSettingsSystemFieldsTab>(), "System Fields"),
    };
    m_orderTabs = {
        add(type_identity<CCmnRegFieldsSettingsFormFieldOrderTab>(), "Form Field Order"),
        add(type_identity<CCmnRegFieldsSettingsRecordDetailsLayoutTab>(), "Details Window Layout"),
        add(type_identity<CCmnRegFieldsSettingsSelectRecordLayoutTab>(), "Select Window Layout"),
    };
}

void CDocumentSettingsDialog::OnSwitchingTo(CCmnTab* tab)
{
    for (CCmnTab* orderTab : std::as_const(m_orderTabs))
        ExchangeTab(orderTab, ECmnExchangeDirection::Save);
    if (!m_orderTabs.contains(tab))
        return;
    for (CCmnTab* definitionTab : std::as_const(m_definitionTabs))
        ExchangeTab(definitionTab, ECmnExchangeDirection::Save);
    ExchangeTab(tab, ECmnExchangeDirection::Load);
}

/// Values are checked when the dialog is accepted, not on the way from tab to tab.
void CDocumentSettingsDialog::ExchangeTab(CCmnTab* tab, ECmnExchangeDirection direction)
{
    CCmnDataExchange dx(direction, this);
    dx.SetSkipValidation(true);
    tab->DoDataExchange(&dx);
}

void CDocumentSettingsDialog::DoResetAll()
{
    m_settings = m_defaults;
    m_document->DropValuesOfUnrelatedFields(m_settings.fields);
}
