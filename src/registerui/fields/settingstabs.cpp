#include "registerui/fields/settingstabs.h"

#include "foundation/text/fill.h"
#include "register/reg.h"
#include "registerui/fields/fieldsctrls.h"
#include "widgets/controls/label.h"

namespace {

CCmnNamesToAvoid InbuiltNames(const CCmnReg& reg)
{
    CCmnNamesToAvoid names;
    for (const int fieldId : reg.InbuiltFieldIds()) {
        const QString key = reg.FieldLabel(fieldId).toUpper();
        names.insert(key, "is already in use as an inbuilt (system) field");
        if (fieldId != kCmnRegIdField)
            names.insert('?' + key,
                         "The names of the inbuilt fields can be changed on the Terminology tab of the preferences.");
    }
    return names;
}

} // namespace

CCmnRegFieldsSettingsTab::CCmnRegFieldsSettingsTab(const QString& contextsWord, const QString& recordWord,
                                                   const QString& recordsWord, CCmnRegFieldsSettings* settings,
                                                   std::shared_ptr<const CCmnReg> reg, QWidget* parent)
    : CCmnTab(parent), m_data{contextsWord, recordWord, recordsWord, std::move(reg)}, m_settings(settings)
{}

void CCmnRegFieldsSettingsTab::Begin(const QString& helpPage, const QString& explanation)
{
    SetHelpPage(helpPage);
    auto* label = new CCmnLabel(CmnFill(explanation, m_data.recordWord.toLower(), m_data.contextsWord.toLower()));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    TabLayout()->addWidget(label);
}

QString CCmnRegFieldsSettingsTab::Label(int fieldId) const
{
    const int index = m_settings->UserFieldIndexFromId(fieldId);
    return index >= 0 ? m_settings->UserFields().IndexToName(index) : m_data.reg->FieldLabel(fieldId);
}

CCmnRegFieldsSettingsUserFieldsTab::CCmnRegFieldsSettingsUserFieldsTab(
    const QString& contextsWord, const QString& recordWord, const QString& recordsWord, CCmnRegFieldsSettings* settings,
    std::shared_ptr<const CCmnReg> reg, int maximumCount, QWidget* parent)
    : CCmnRegFieldsSettingsTab(contextsWord, recordWord, recordsWord, settings, std::move(reg), parent),
      m_maximumCount(maximumCount)
{}

void CCmnRegFieldsSettingsUserFieldsTab::CreateTabLayout()
{
    Begin("CCmnRegFieldsSettingsUserFieldsTab.html", "Your own fields, for whatever you want to record about each %1:");
    m_ctrl = new CCmnRegFieldsSettingsUserFieldsCtrl(this, m_data, m_maximumCount);
    m_ctrl->SetNamesToAvoid(InbuiltNames(*m_data.reg));
    m_ctrl->SetWhatsThisCtrl(this, "Fields");
    TabLayout()->addLayout(m_ctrl->Layout(), 1);
    FinalizeLayout();
}

bool CCmnRegFieldsSettingsUserFieldsTab::DoDataExchange(CCmnDataExchange* dx)
{
    CCmnRegUserFields fields = m_settings->UserFields();
    m_ctrl->DoDataExchange(dx, &fields);
    // Which row is selected is no change of the settings.
    if (fields.Items() != m_settings->UserFields().Items())
        m_settings->SetUserFields(fields);
    return MixinDoDataExchange(dx);
}

void CCmnRegFieldsSettingsSystemFieldsTab::CreateTabLayout()
{
    Begin("CCmnRegFieldsSettingsSystemFieldsTab.html",
          "The fields that every %1 has. Edit one to choose where the %2 show it:");
    m_ctrl = new CCmnRegFieldsSettingsSystemFieldsCtrl(this, m_data);
    m_ctrl->SetWhatsThisCtrl(this, "Fields");
    TabLayout()->addLayout(m_ctrl->Layout(), 1);
    FinalizeLayout();
}

bool CCmnRegFieldsSettingsSystemFieldsTab::DoDataExchange(CCmnDataExchange* dx)
{
    if (dx->IsLoading()) {
        CCmnRegFieldsSettingsSystemFieldsCtrl::TList rows;
        for (const CCmnRegComputedSystemField& field : m_settings->ComputedSystemFields())
            rows.Add(Label(field.id), {true, field, {}});
        for (const CCmnRegStoredSystemField& field : m_settings->StoredSystemFields())
            rows.Add(Label(field.id), {false, {}, field});
        m_ctrl->Load(rows);
        return MixinDoDataExchange(dx);
    }
    for (const auto& [name, row] : m_ctrl->List().Items()) {
        if (row.isComputed)
            m_settings->SetComputedSystemField(row.computed);
        else
            m_settings->SetStoredSystemField(row.stored);
    }
    return MixinDoDataExchange(dx);
}
