#pragma once

#include "breeding/animalreg.h"
#include "document/document.h"
#include "document/settings/documentsettings.h"
#include "pedigreeforms/defaulttheme.h"

/// A document to be made into an input: four inbred animals with a field of every type, shown by a theme of its own.
struct SSeedDocument
{
    SSeedDocument();

    /// A field that all boxes show, with that value for the subject.
    void AddField(const QString& name, const CCmnRegFieldConf& conf, const QVariant& value);
    /// The animal whose forms are drawn.
    CBioRegRecord& Subject() { return *document.Reg()->FindRecord(1); }
    template<class Value>
    Value& Edit(const QString& key)
    {
        return theme.EditValue<Value>(key, BioRegDefaultTheme());
    }
    QByteArray Input();

    CDocument document;
    CDocumentSettings settings;
    CCmnTheme theme;
};
