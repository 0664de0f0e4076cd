#pragma once

#include "document/settings/documentsettings.h"

/// Default settings with these text fields, numbered from 1.
inline CDocumentSettings SettingsWithFields(const QStringList& names)
{
    CDocumentSettings settings;
    CCmnRegUserFields fields = settings.fields.UserFields();
    for (const QString& name : names)
        fields.Add(name, {fields.Count() + 1, CCmnRegFieldConf(), fields.DefaultItem().usage});
    settings.fields.SetUserFields(fields);
    return settings;
}

/// Settings of which every part differs from its default.
inline CDocumentSettings ChangedSettings()
{
    CDocumentSettings settings = SettingsWithFields({"Breeder", "Coat"});
    settings.general.embedPhotos = true;
    settings.printParams->printerName = "Office";
    settings.themes->Add("Show", settings.themes->DefaultItem());
    settings.themes->SetCurrentName("Show");
    settings.coverSheet->Orientation = QPageLayout::Portrait;
    settings.pedigree->SetGenerationCount(5);
    settings.trialMating->HasDamPic = true;
    return settings;
}
