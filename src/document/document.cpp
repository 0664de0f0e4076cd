#include "document/document.h"

#include "breeding/animalreg.h"
#include "breeding/fieldcontexts.h"
#include "document/settings/documentsettings.h"
#include "foundation/application/appinfo.h"
#include "foundation/streams/datastream.h"
#include "foundation/text/fill.h"

namespace {

constexpr quint32 kBodyVersion = 1;

bool HasSameField(const CCmnRegFieldsSettings& settings, const QString& name, const CCmnRegUserField& field)
{
    const int index = settings.UserFieldIndexFromId(field.id);
    const CCmnRegUserFields& fields = settings.UserFields();
    return index >= 0 && fields.IndexToName(index) == name && fields.Item(index).conf.type == field.conf.type;
}

} // namespace

void CCmnDocument::Reset()
{
    StopBackgroundActivity();
    m_modified = false;
}

void CCmnDocument::StartBackgroundActivity()
{
    if (!std::exchange(m_active, true))
        OnStartBackgroundActivity();
}

void CCmnDocument::StopBackgroundActivity()
{
    m_suspensions = 0;
    m_active = false;
    OnStopBackgroundActivity();
}

void CCmnDocument::SuspendBackgroundActivity()
{
    if (++m_suspensions == 1 && m_active)
        OnSuspendBackgroundActivity();
}

void CCmnDocument::ResumeBackgroundActivity()
{
    if (--m_suspensions == 0 && m_active)
        OnResumeBackgroundActivity();
}

QString CCmnDocument::OnLoaded(CCmnProgressDialog*, QString*, QStringList*)
{
    StartBackgroundActivity();
    return {};
}

CDocument::CDocument(int openFlags)
    : CCmnDocument(openFlags), m_reg(std::make_shared<CBioReg>(BioRegDefaultFieldsSettings()))
{
    m_reg->SetFieldContextDefs(BioRegFormFieldContextDefs());
}

void CDocument::InitializeNew()
{
    Reset();
    m_reg->Reset();
}

void CDocument::ApplyDocumentSettings(const CDocumentSettings& settings, bool initial)
{
    SuspendBackgroundActivity();
    m_reg->SetFieldsSettings(settings.fields, !initial);
    m_reg->SetNameFormat(settings.general.nameFormat);
    ResumeBackgroundActivity();
}

void CDocument::ApplyPreferenceSettings(const CBioInbreedingSettings& inbreeding)
{
    StopBackgroundActivity();
    m_reg->SetInbreedingSettings(inbreeding);
    StartBackgroundActivity();
}

void CDocument::DropValuesOfUnrelatedFields(const CCmnRegFieldsSettings& replacement)
{
    QSet<int> unrelated;
    for (const auto& [name, field] : replacement.UserFields().Items()) {
        if (!HasSameField(m_reg->FieldsSettings(), name, field))
            unrelated.insert(field.id);
    }
    m_reg->RemoveFieldValues([&](int fieldId) { return unrelated.contains(fieldId); });
}

QString CDocument::ExchangeStream(QDataStream* stream, bool save)
{
    if (save) {
        *stream << kBodyVersion;
        m_reg->Write(*stream);
        return {};
    }
    if (CmnRead<quint32>(*stream) > kBodyVersion)
        return CmnFill("Unsupported file version.\n\nPossibly you are trying to open a %1 data file that was written "
                       "with a later version; in this case you should upgrade to the current version of %1.",
                       CmnGetAppInfo().applicationTitle);
    m_reg->Read(*stream);
    return {};
}

QString CmnInvalidFileFormatMessage()
{
    return "Invalid file format - file does not appear to be " +
           CmnWithArticle(CmnGetAppInfo().ShortTitledDocumentType());
}

QString CmnWithArticle(const QString& noun)
{
    return (noun.startsWith('a', Qt::CaseInsensitive) ? "an " : "a ") + noun;
}
