#pragma once

#include "nameditems/typedlistctrl.h"
#include "register/fields/fieldssettings.h"
#include "registerui/fields/registerdata.h"

/// The list of user fields, with the commands that add, edit, rename and delete them.
class CCmnRegFieldsSettingsUserFieldsCtrl : public TCmnNamedItemsSortedListCtrl<CCmnRegUserField>
{
public:
    CCmnRegFieldsSettingsUserFieldsCtrl(QWidget* owner, const SCmnRegRegisterData& data, int maximumCount);

protected:
    void OnLoad() override;
    using CCmnNamedItemsListCtrl::OnNamedItemInserted;
    void OnNamedItemInserted(int index) override;
    CCmnGetStringDialog* AllocDialog(CCmnRegUserField* field, QWidget* parent) const override;

private:
    SCmnRegRegisterData m_data;
    int m_nextId = 1;
};

/// One row of the list of system fields. Only the part that `isComputed` names holds a field.
struct CCmnRegFieldsSettingsSystemFieldsCtrlElt
{
    bool operator==(const CCmnRegFieldsSettingsSystemFieldsCtrlElt&) const = default;

    bool isComputed = false;
    CCmnRegComputedSystemField computed;
    CCmnRegStoredSystemField stored;
};

/// The list of system fields, which can only be edited.
class CCmnRegFieldsSettingsSystemFieldsCtrl
    : public TCmnNamedItemsSortedListCtrl<CCmnRegFieldsSettingsSystemFieldsCtrlElt>
{
public:
    CCmnRegFieldsSettingsSystemFieldsCtrl(QWidget* owner, const SCmnRegRegisterData& data);

protected:
    CCmnGetStringDialog* AllocDialog(CCmnRegFieldsSettingsSystemFieldsCtrlElt* row, QWidget* parent) const override;

private:
    SCmnRegRegisterData m_data;
};
