#include "document/document.h"

#include "breeding/animalreg.h"
#include "breeding/fieldcontexts.h"
#include "breeding/terminology.h"
#include "document/settings/documentsettings.h"
#include "foundation/application/appinfo.h"
#include "foundation/streams/datastream.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "foundation/text/textutils.h"

namespace {

constexpr quint32 kBodyVersion = 1;

bool HasSameField(const CCmnRegFieldsSettings& settings, const QString& name, const CCmnRegUserField& field)
{
    const int index = settings.UserFieldIndexFromId(field.id);
    const CCmnRegUserFields& fields = settings.UserFields();
    return index >= 0 && fields.IndexToName(index) == name && fields.Item(index).conf.type == field.conf.type;
}

/// The animal's name as a refusal to save quotes it.
QString QuotedName(const CBioReg& reg, int recNo)
{
    constexpr int kShownWords = 8;
    constexpr int kShownCharacters = 40;
    return CmnEllipsisSingleText(reg.FindRecord(recNo)->name, kShownWords, kShownCharacters);
}

/// Why the register cannot be saved, naming the animal and the field of a text that a data file cannot hold; or
/// nothing.
QString TooLongTextRefusal(const CBioReg& reg)
{
    const std::optional<SCmnRegTooLongText> found = reg.FindTextTooLongToStore();
    if (!found)
        return {};
    return CmnFill("The file was not saved, because the %1 of the %2 '%3' holds %4 characters, and a data file holds "
                   "no more than %5 in one text. Shorten it, and save again.",
                   reg.FieldLabel(found->fieldId), BioTerm(EBioTerm::Animal, EBioTermFlag::LowerCase),
                   QuotedName(reg, found->recNo), CmnThousandsText64(found->length),
                   CmnThousandsText64(kCmnMostTextCharacters));
}

/// Why the register cannot be saved, naming the first animal whose embedded photo is larger than a data file holds;
/// or nothing.
QString TooLargePhotoRefusal(const CBioReg& reg)
{
    const QList<int> recNos = reg.RecordIds();
    const auto found = std::find_if(recNos.begin(), recNos.end(), [&](int recNo) {
        return !CmnFitsInDataFile(reg.FindRecord(recNo)->photo->m_bytes);
    });
    if (found == recNos.end())
        return {};
    return CmnFill("The file was not saved, because the photo of the %1 '%2' takes %3 bytes, and a data file holds no "
                   "more than %4 in one photo. Replace it with a smaller one, and save again.",
                   BioTerm(EBioTerm::Animal, EBioTermFlag::LowerCase), QuotedName(reg, *found),
                   CmnThousandsText64(reg.FindRecord(*found)->photo->m_bytes.size()),
                   CmnThousandsText64(kCmnMostByteArrayBytes));
}

/// Why the register cannot be saved into a file that the reader takes back; or nothing.
QString StoreRefusal(const CBioReg& reg)
{
    QString refusal = TooLongTextRefusal(reg);
    return refusal.isEmpty() ? TooLargePhotoRefusal(reg) : refusal;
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
        if (QString refusal = StoreRefusal(*m_reg); !refusal.isEmpty())
            return refusal;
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
