#pragma once

#include "breeding/animalreg.h"
#include "breeding/fieldcontexts.h"

/// An empty animal register with the default fields, as a new document has it.
inline std::shared_ptr<CBioReg> NewAnimalRegister()
{
    auto reg = std::make_shared<CBioReg>(BioRegDefaultFieldsSettings());
    reg->SetFieldContextDefs(BioRegFormFieldContextDefs());
    return reg;
}

inline int AddAnimal(CBioReg& reg, const QString& name, EBioSex sex = EBioSex::Unknown, int sire = 0, int dam = 0)
{
    auto record = std::make_shared<CBioRegRecord>();
    record->name = name;
    record->sex = sex;
    record->sire = sire;
    record->dam = dam;
    return reg.AddRecord(record);
}

/// Changes an animal as its details window does: by replacing it with an edited copy.
inline void EditAnimal(CBioReg& reg, int recNo, const std::function<void(CBioRegRecord&)>& edit)
{
    auto copy = std::make_shared<CBioRegRecord>(*reg.FindRecord(recNo));
    edit(*copy);
    reg.ReplaceRecord(recNo, copy);
}

/// Sets a value of the kind that the field's type stores.
inline void SetAnimalValue(CBioReg& reg, int recNo, int fieldId, const QVariant& value)
{
    const ECmnDataType kind = reg.FieldsSettings().FindField(fieldId)->conf.ValueKind();
    EditAnimal(reg, recNo, [&](CBioRegRecord& record) { record.SetValue(fieldId, kind, value); });
}

/// Returns the new field's id. It has the default usage of new fields.
inline int AddUserField(CCmnReg& reg, const QString& name, const CCmnRegFieldConf& conf = {})
{
    CCmnRegFieldsSettings settings = reg.FieldsSettings();
    CCmnRegUserFields fields = settings.UserFields();
    const int id = CCmnRegFieldsSettings::HighestUserFieldId(fields) + 1;
    fields.Add(name, {id, conf, fields.DefaultItem().usage});
    settings.SetUserFields(fields);
    reg.SetFieldsSettings(settings, false);
    return id;
}

/// Day 0 gives a month, month 0 a year.
inline QVariant DateValue(int day, int month, int year)
{
    return QVariant::fromValue(CmnDateFromCalendarDate(ECmnCalendar::Gregorian, day, month, year));
}

/// Everything that a table export carries of an animal, the names of its parents in place of their numbers.
inline QString Described(const CBioReg& reg, int recNo, const QStringList& userFields)
{
    const CBioRegRecord& animal = *reg.FindRecord(recNo);
    QStringList texts = {animal.name, QString(QString("?MF")[int(animal.sex)]), animal.DateOfBirth().ToSettingsText(),
                         reg.RecordName(animal.sire), reg.RecordName(animal.dam)};
    for (const QString& label : userFields)
        texts << animal.Value(reg.FieldLabelToID(label), ECmnDataType::String).toString();
    return texts.join(" | ");
}
