#include "registerui/fields/fieldsctrls.h"

#include "register/reg.h"
#include "registerui/fields/fieldconfdialog.h"

namespace {

constexpr ECmnNamedItemsFlags kUserFieldCommands = ECmnNamedItemsFlag::ConcisePrompt | ECmnNamedItemsFlag::Add |
                                                   ECmnNamedItemsFlag::Delete | ECmnNamedItemsFlag::Rename |
                                                   ECmnNamedItemsFlag::Edit;

QStringList SharedListNames(const CCmnRegUserFields& fields)
{
    QStringList names;
    for (const auto& [name, field] : fields.Items()) {
        if (field.conf.Has(ECmnRegFieldConfFlag::SharedDropdownList))
            names.append(field.conf.sharedListName);
    }
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace

CCmnRegFieldsSettingsUserFieldsCtrl::CCmnRegFieldsSettingsUserFieldsCtrl(QWidget* owner,
                                                                         const SCmnRegRegisterData& data,
                                                                         int maximumCount)
    : TCmnNamedItemsListCtrl(owner, "Field", "Fields", "Name", kUserFieldCommands, maximumCount), m_data(data)
{
    SetDeleteWarning("Deleting this field will permanently delete ALL data stored in this field, in every record.");
    // The forms find a field by its name in any case.
    SetNameCaseSensitivity(Qt::CaseInsensitive);
}

void CCmnRegFieldsSettingsUserFieldsCtrl::OnLoad()
{
    m_nextId = CCmnRegFieldsSettings::HighestUserFieldId(List()) + 1;
}

void CCmnRegFieldsSettingsUserFieldsCtrl::OnNamedItemInserted(int index)
{
    // A new field must not come up with values that another has left behind.
    while (m_data.reg->HasFieldValues(m_nextId))
        ++m_nextId;
    List().Item(index).id = m_nextId++;
}

CCmnGetStringDialog* CCmnRegFieldsSettingsUserFieldsCtrl::AllocDialog(CCmnRegUserField* field, QWidget* parent) const
{
    return new CCmnRegFieldConfDialog({}, field, m_data, SharedListNames(List()), parent);
}

CCmnRegFieldsSettingsSystemFieldsCtrl::CCmnRegFieldsSettingsSystemFieldsCtrl(QWidget* owner,
                                                                             const SCmnRegRegisterData& data)
    : TCmnNamedItemsListCtrl(owner, "Field", "Fields", "Name", ECmnNamedItemsFlag::Edit), m_data(data)
{}

CCmnGetStringDialog* CCmnRegFieldsSettingsSystemFieldsCtrl::AllocDialog(CCmnRegFieldsSettingsSystemFieldsCtrlElt* row,
                                                                        QWidget* parent) const
{
    using enum ECmnRegFieldConfDialogFlag;
    if (row->isComputed)
        return new CCmnRegFieldConfDialog(ReadOnlyName | InbuiltType, &row->computed, m_data, {}, parent);
    return new CCmnRegFieldConfDialog(ReadOnlyName | FixedType, &row->stored, m_data,
                                      SharedListNames(m_data.reg->FieldsSettings().UserFields()), parent);
}
