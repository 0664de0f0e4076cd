#include "document/newfile/fieldchoice.h"

#include "document/settings/documentsettings.h"
#include "foundation/settings/persistexchange.h"

void CDocumentSettingsParamsForNewDocument::Exchange(bool save)
{
    const CCmnPersistExchange exchange(save, QString("newbioregparams"));
    exchange.Enum("terminologyonlastsave", m_terminologyOnLastSave, EBioTerminology::Other);
    QString enabled = Ids(true);
    QString disabled = Ids(false);
    exchange.String("enabledfields", enabled);
    exchange.String("disabledfields", disabled);
    SetSelected(disabled, false);
    SetSelected(enabled, true);
}

QString CDocumentSettingsParamsForNewDocument::Ids(bool selected) const
{
    QStringList ids;
    for (const CFieldDef& field : fields) {
        if (field.flags.testFlag(FieldFlag_Selected) == selected)
            ids << QString::number(field.id);
    }
    return ids.join(',');
}

void CDocumentSettingsParamsForNewDocument::SetSelected(const QString& ids, bool selected)
{
    for (const QString& id : ids.split(',')) {
        if (const auto field = std::ranges::find(fields, id.toInt(), &CFieldDef::id); field != fields.end())
            field->flags.setFlag(FieldFlag_Selected, selected);
    }
}

void CDocumentSettingsParamsForNewDocument::SelectSpeciesDefaults()
{
    const EBioTerminology species = CBioTerminologySettings::Instance().Species();
    if (species == m_terminologyOnLastSave)
        return;
    for (CFieldDef& field : fields) {
        if ((species == EBioTerminology::Cats && field.flags.testFlag(FieldFlag_CatsDefault)) ||
            (species == EBioTerminology::Dogs && field.flags.testFlag(FieldFlag_DogsDefault)))
            field.flags |= FieldFlag_Selected;
    }
}

void CDocumentSettingsParamsForNewDocument::ApplyToDocumentSettings(CDocumentSettings* settings) const
{
    CCmnRegUserFields userFields;
    QList<CCmnRegFieldsSettings::CUserFieldLayoutInfo> layout;
    for (const CFieldDef& field : fields) {
        if (!field.flags.testFlag(FieldFlag_Selected))
            continue;
        const int id = userFields.Count() + 1;
        userFields.Add(field.precursor.title, {id, CmnRegMakeFieldConf(field.precursor), field.precursor.usage});
        layout.append({field.section, field.position, id, field.flags.testFlag(FieldFlag_DetailsLayout)});
    }
    settings->fields.SetUserFields(userFields);
    settings->fields.SetUserFieldLayoutInfo(layout);
}
