#pragma once

#include "breeding/animalreg.h"
#include "breeding/terminology.h"
#include "registerui/fields/settingstabs.h"

/// The five fields tabs over a copy of a register's settings.
class CFieldsDialog : public CCmnTabDialog
{
public:
    explicit CFieldsDialog(const std::shared_ptr<CBioReg>& reg) : settings(reg->FieldsSettings())
    {
        Add<CCmnRegFieldsSettingsUserFieldsTab>("User Fields", reg, 200);
        Add<CCmnRegFieldsSettingsSystemFieldsTab>("System Fields", reg);
        Add<CCmnRegFieldsSettingsFormFieldOrderTab>("Form Field Order", reg);
        Add<CCmnRegFieldsSettingsRecordDetailsLayoutTab>("Details Window Layout", reg);
        Add<CCmnRegFieldsSettingsSelectRecordLayoutTab>("Select Window Layout", reg);
    }

    CCmnRegFieldsSettings settings;

private:
    template<class Tab>
    void Add(const QString& title, const auto&... rest)
    {
        AddTab(new Tab("Forms", BioTerm(EBioTerm::Animal), BioTerm(EBioTerm::Animal, EBioTermFlag::Plural), &settings,
                       rest...),
               title);
    }
};
