#include "document/settings/documentsettings.h"

#include "breeding/fieldcontexts.h"
#include "document/settings/oldtheme.h"
#include "pedigreeforms/defaulttheme.h"

namespace {

struct SPartKeys
{
    const char* name;
    const char* key;
    const char* olderKey = nullptr; ///< Read only where the current key is absent.
};

/// Calls `visit(keys, part)` for each part of the settings, which may be constant.
void ForEachPart(auto& settings, auto visit)
{
    visit({"general settings", "GENERAL"}, settings.general);
    visit({"field definitions", "FIELDSSETTINGS"}, settings.fields);
    visit({"page setup", "PRINTPARAMS"}, *settings.printParams);
    visit({"themes", "THEMES2", "THEMES"}, *settings.themes);
    visit({"cover sheet layout", "BIOREGTHEMEDFORMINTERFACE_COVERSHEET", "BIOREGRECORDANICOVERSHEETFORMCONF"},
          *settings.coverSheet);
    visit({"pedigree layout", "BIOREGTHEMEDFORMINTERFACE_PEDIGREE", "BIOREGRECORDANIPEDFORMCONF"}, *settings.pedigree);
    visit({"trial mating layout", "BIOREGTHEMEDFORMINTERFACE_TRIALMATING", "BIOREGRECORDTRIALMATINGFORMCONF"},
          *settings.trialMating);
}

/// A failure leaves the part as it was.
template<class Part>
bool ReadPart(const QByteArray& bytes, Part& part)
{
    Part read;
    if (!read.FromByteArray(bytes))
        return false;
    if constexpr (std::is_copy_assignable_v<Part>)
        part = read;
    else
        part.CopyFrom(read);
    return true;
}

/// The settings of the forms understand their own older content.
template<class Part>
bool ReadOlderPart(const QByteArray& bytes, Part& part)
{
    if constexpr (std::is_same_v<Part, CCmnThemes>)
        return ReadOldThemes(bytes, part);
    else
        return ReadPart(bytes, part);
}

/// Whether the table's form of the part, if it holds one, could be read into the part.
template<class Part>
bool TakePart(const CmnByteArrayHash& table, const SPartKeys& keys, Part& part)
{
    if (table.contains(keys.key))
        return ReadPart(table[keys.key], part);
    if (keys.olderKey && table.contains(keys.olderKey))
        return ReadOlderPart(table[keys.olderKey], part);
    return true;
}

} // namespace

CDocumentSettings::CDocumentSettings() : fields(BioRegDefaultFieldsSettings())
{
    themes->SetDefaultItem(BioRegDefaultTheme());
}

bool CDocumentSettings::ReadsKey(const QString& key)
{
    static const QStringList keys = [] {
        QStringList read;
        const CDocumentSettings settings;
        ForEachPart(settings, [&](const SPartKeys& part, const auto&) {
            read << part.key;
            if (part.olderKey)
                read << part.olderKey;
        });
        return read;
    }();
    return keys.contains(key);
}

CmnByteArrayHash CDocumentSettings::ToHash() const
{
    CmnByteArrayHash table;
    ForEachPart(*this, [&](const SPartKeys& keys, const auto& part) { table.insert(keys.key, part.ToByteArray()); });
    return table;
}

QStringList CDocumentSettings::TakeReadableParts(const CmnByteArrayHash& table)
{
    QStringList unreadable;
    ForEachPart(*this, [&](const SPartKeys& keys, auto& part) {
        if (!TakePart(table, keys, part))
            unreadable << keys.name;
    });
    return unreadable;
}

bool CDocumentSettings::FromHash(const CmnByteArrayHash& table)
{
    bool readable = true;
    ForEachPart(*this, [&](const SPartKeys& keys, auto& part) { readable = readable && TakePart(table, keys, part); });
    return readable;
}

void CDocumentSettings::Exchange(const CCmnPersistExchange& exchange, const CDocumentSettings& defaults)
{
    exchange.Hash("data", *this, CDocumentSettings(defaults));
}
