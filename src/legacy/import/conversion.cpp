#include "legacy/import/conversion.h"

#include "breeding/animalreg.h"
#include "foundation/text/fill.h"
#include "legacy/import/params.h"
#include "legacy/reader/doc.h"
#include "register/fieldnames.h"
#include "widgets/messages/progressdialog.h"

#include <QCoreApplication>
#include <QDir>

#include <set>
#include <utility>

namespace {

using CEntity = CBioLegacyDataImport_Ent;
using EField = EBioLegacyDataImport_Field;
using EDataType = CBioLegacyDataImport::FieldDataType;

/// How a reference to a contact becomes a text.
struct SContactField
{
    std::array<EField, 3> references; ///< The field itself, then those that hold further contacts; 0 for none.
    std::array<EField, 3> nameParts;
};

constexpr std::array kOrvanelNameParts{94, 95, 96};
constexpr std::array kQuenmarkNameParts{63, 64, 65};
constexpr SContactField kContactFields[] = {
    {{24, 460, 461}, kOrvanelNameParts}, // owners
    {{25, 458, 459}, kOrvanelNameParts}, // breeders
    {{26}, kOrvanelNameParts},           // usual vet
    {{51}, kOrvanelNameParts},           // bought from
    {{53}, kOrvanelNameParts},           // sold to
    {{460}, kOrvanelNameParts},          // second owner
    {{461}, kOrvanelNameParts},          // third owner
    {{43}, kQuenmarkNameParts},          // owner
    {{44}, kQuenmarkNameParts},          // breeder
};

constexpr int kMaxNamesInMessage = 10;

ECmnRegPrecursorFlags TypeFlag(EDataType type)
{
    switch (type) {
    case EDataType::BOOL: return ECmnRegPrecursorFlag::Boolean;
    case EDataType::Int: return ECmnRegPrecursorFlag::Integer;
    case EDataType::Date: return ECmnRegPrecursorFlag::Date;
    default: return {};
    }
}

QVariant UnlessEmpty(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

/// The first few items, and a sign that there are more.
QString Abridged(const QStringList& items)
{
    return items.mid(0, kMaxNamesInMessage).join(", ") + (items.size() > kMaxNamesInMessage ? ", ..." : "");
}

int ReferredId(const CEntity& entity, EField field)
{
    const auto* reference = entity.Value<CBioLegacyDataImport_RefFieldVal>(field);
    return reference ? reference->entityId : kBioLegacyNoEntity;
}

QString TwoDigits(int number)
{
    return QString::number(number).rightJustified(2, '0');
}

QString AmountText(const CBioLegacyDataImport_CurrencyFieldVal& amount)
{
    return CmnFill("%1.%2", amount.Units(), TwoDigits(amount.Hundredths()));
}

/// One conversion, in the order of its public steps.
class CConverter
{
public:
    CConverter(CBioReg& reg, CBioLegacyDataImport_OvDoc& doc, const CBioLegacyDataImportParams& params)
        : m_reg(reg), m_doc(doc), m_params(params), m_nameLabel(reg.FieldLabel(kBioNameField)),
          m_titleLabel(reg.FieldLabel(kBioTitleField)), m_suffixLabel(reg.FieldLabel(kBioNameSuffixField))
    {}

    void CreateUserFields();
    void AddAnimals();
    void LinkParents();
    QStringList Messages() const;

private:
    struct SUserField
    {
        EField source;
        EDataType type;
        int id;
        ECmnDataType kind;
        QString title;
    };

    /// With the legacy ids of its parents.
    struct SAnimal
    {
        int recNo = 0;
        int sire = kBioLegacyNoEntity;
        int dam = kBioLegacyNoEntity;
    };

    void AddAnimal(int legacyId, const CEntity& animal);
    void CopyFixedFields(const CEntity& animal, CBioRegRecord& record);
    QVariant UserValue(const CEntity& animal, const SUserField& field);
    QString ContactNames(const CEntity& animal, const SUserField& field);
    QString ContactName(int id, const std::array<EField, 3>& nameParts, const QString& label);
    /// `label` names the field that receives the text.
    QString Text(const CEntity& entity, EField field, const QString& label, bool mayStrip = true);
    /// Notes a date that the calendar refuses or moves into the next month. `fieldId` receives the date.
    QVariant Date(const CEntity& animal, EField field, int fieldId);
    QString AnimalName(int recNo) const;

    CBioReg& m_reg;
    CBioLegacyDataImport_OvDoc& m_doc;
    const CBioLegacyDataImportParams& m_params;
    const QString m_nameLabel;
    const QString m_titleLabel;
    const QString m_suffixLabel;
    QList<SUserField> m_userFields;
    QHash<int, SAnimal> m_animals;      ///< By legacy id.
    QStringList m_incompleteAnimals;    ///< Names.
    std::set<int> m_incompleteContacts; ///< Legacy ids.
    QStringList m_packedFields;
    QStringList m_impossibleDatesOfAnimal; ///< Of the animal that is being converted.
    QStringList m_impossibleDates;
};

void CConverter::CreateUserFields()
{
    CCmnRegFieldsSettings settings = m_reg.InitialFieldsSettings();
    CCmnRegUserFields fields = settings.UserFields();
    QList<CCmnRegFieldsSettings::CUserFieldLayoutInfo> layout;
    int id = CCmnRegFieldsSettings::HighestUserFieldId(fields);
    int untitled = 0;
    for (const EDataType type : CBioLegacyDataImport::kFieldDataTypes) {
        for (const CBioLegacyDataImportParams::CFieldDef& def : m_params.Fields(type)) {
            if (!def.include)
                continue;
            CCmnRegUserFieldPrecursor precursor = def.precursor;
            precursor.flags |= TypeFlag(type);
            const CCmnRegFieldConf conf = CmnRegMakeFieldConf(precursor);
            const QString title = CmnRegUniqueFieldName(
                m_reg, fields, precursor.title.isEmpty() ? CmnFill("User%1", ++untitled) : precursor.title);
            fields.Add(title, {++id, conf, precursor.usage});
            layout.append({def.column, def.row, id, def.prominent});
            m_userFields.append({def.field, type, id, conf.ValueKind(), title});
        }
    }
    settings.SetUserFields(fields);
    settings.SetUserFieldLayoutInfo(layout);
    m_reg.SetFieldsSettings(settings, false);
}

void CConverter::AddAnimals()
{
    m_doc.GetReg(EBioLegacyEntType::Animal).ForEachEnt([this](int id, const CEntity& animal) {
        AddAnimal(id, animal);
    });
}

void CConverter::AddAnimal(int legacyId, const CEntity& animal)
{
    const auto record = std::make_shared<CBioRegRecord>();
    CopyFixedFields(animal, *record);
    for (const SUserField& field : std::as_const(m_userFields))
        record->SetValue(field.id, field.kind, UserValue(animal, field));

    const int recNo = m_reg.AddRecord(record, false);
    m_animals.insert(legacyId,
                     {recNo, ReferredId(animal, m_params.fixed.sire), ReferredId(animal, m_params.fixed.dam)});
    if (!animal.IsComplete())
        m_incompleteAnimals.append(AnimalName(recNo));
    for (const QString& date : std::exchange(m_impossibleDatesOfAnimal, {}))
        m_impossibleDates.append(CmnFill("%1 (%2)", AnimalName(recNo), date));
}

void CConverter::CopyFixedFields(const CEntity& animal, CBioRegRecord& record)
{
    const CBioLegacyDataImportParams::SFixedFields& fixed = m_params.fixed;
    const EField title = m_params.useLongTitles && fixed.longTitle != 0 ? fixed.longTitle : fixed.title;
    if (const auto* isMale = animal.Value<CBioLegacyDataImport_BOOLFieldVal>(fixed.sex))
        record.sex = isMale->value ? EBioSex::Male : EBioSex::Female;
    record.name = Text(animal, fixed.name, m_nameLabel);
    record.SetValue(kBioBirthField, ECmnDataType::Date, Date(animal, fixed.dateOfBirth, kBioBirthField));
    record.SetValue(kBioDeathField, ECmnDataType::Date, Date(animal, fixed.dateOfDeath, kBioDeathField));
    record.SetValue(kBioTitleField, ECmnDataType::String, UnlessEmpty(Text(animal, title, m_titleLabel)));
    record.SetValue(kBioNameSuffixField, ECmnDataType::String,
                    UnlessEmpty(Text(animal, fixed.nameSuffix, m_suffixLabel)));
    if (const QString photo = Text(animal, fixed.photo, "Photo", false); !photo.isEmpty())
        record.photo.Edit().m_fileName = QDir::fromNativeSeparators(photo);
}

QVariant CConverter::UserValue(const CEntity& animal, const SUserField& field)
{
    switch (field.type) {
    case EDataType::Text: return UnlessEmpty(Text(animal, field.source, field.title));
    case EDataType::Date: return Date(animal, field.source, field.id);
    case EDataType::Ref: return UnlessEmpty(ContactNames(animal, field));
    default: break;
    }
    if (const auto* flag = animal.Value<CBioLegacyDataImport_BOOLFieldVal>(field.source))
        return flag->value;
    if (const auto* number = animal.Value<CBioLegacyDataImport_IntFieldVal>(field.source))
        return number->value;
    if (const auto* amount = animal.Value<CBioLegacyDataImport_CurrencyFieldVal>(field.source))
        return AmountText(*amount);
    return {};
}

QString CConverter::ContactNames(const CEntity& animal, const SUserField& field)
{
    QStringList names;
    for (const SContactField& contactField : kContactFields) {
        if (contactField.references.front() != field.source)
            continue;
        for (const EField reference : contactField.references)
            names.append(ContactName(ReferredId(animal, reference), contactField.nameParts, field.title));
    }
    names.removeAll(QString());
    return names.join(", ");
}

QString CConverter::ContactName(int id, const std::array<EField, 3>& nameParts, const QString& label)
{
    const CEntity* contact = m_doc.GetReg(EBioLegacyEntType::Contact).GetEnt(id);
    if (!contact)
        return {};
    if (!contact->IsComplete())
        m_incompleteContacts.insert(id);
    QStringList parts;
    for (const EField part : nameParts)
        parts.append(Text(*contact, part, label));
    parts.removeAll(QString());
    return parts.join(' ');
}

QString CConverter::Text(const CEntity& entity, EField field, const QString& label, bool mayStrip)
{
    const auto* value = entity.Value<CBioLegacyDataImport_TextFieldVal>(field);
    if (!value)
        return {};
    if (value->wasPacked && !m_packedFields.contains(label))
        m_packedFields.append(label);
    return BioLegacyDataImport_ToQString(value->text, mayStrip && m_params.stripEscapes);
}

QVariant CConverter::Date(const CEntity& animal, EField field, int fieldId)
{
    const auto* stored = animal.Value<CBioLegacyDataImport_DateFieldVal>(field);
    if (!stored)
        return {};
    const CCmnDate date = CmnDateFromCalendarDate(ECmnCalendar::Gregorian, stored->day, stored->month, stored->year);
    const bool rolledOver = stored->month != 0 && CmnDateMonth(date, ECmnCalendar::Gregorian) != stored->month;
    if (date.IsEmpty() || rolledOver) {
        m_impossibleDatesOfAnimal.append(CmnFill("%1: %2-%3-%4", m_reg.FieldLabel(fieldId), stored->year,
                                                 TwoDigits(stored->month), TwoDigits(stored->day)));
    }
    return date.IsEmpty() ? QVariant() : QVariant::fromValue(date);
}

void CConverter::LinkParents()
{
    for (const SAnimal& animal : std::as_const(m_animals)) {
        CBioRegRecord& record = *m_reg.FindRecord(animal.recNo);
        record.sire = m_animals.value(animal.sire).recNo;
        record.dam = m_animals.value(animal.dam).recNo;
    }
}

QString CConverter::AnimalName(int recNo) const
{
    const QString name = m_reg.RecordName(recNo);
    return name.isEmpty() ? CmnFill("record %1", recNo) : name;
}

QStringList CConverter::Messages() const
{
    const auto records = [](qsizetype count) { return CmnFill(count == 1 ? "%1 record" : "%1 records", count); };
    QStringList messages;
    if (!m_incompleteAnimals.isEmpty()) {
        messages += CmnFill("%1 of animals could not be read in full, so details may be missing. Please check: %2",
                            records(m_incompleteAnimals.size()), Abridged(m_incompleteAnimals));
    }
    if (!m_incompleteContacts.empty()) {
        messages += CmnFill("%1 of contacts could not be read in full, so their names may be missing or incomplete.",
                            records(std::ssize(m_incompleteContacts)));
    }
    if (!m_impossibleDates.isEmpty()) {
        messages += CmnFill("Dates that do not exist were left out or moved into the next month. Please check: %1",
                            Abridged(m_impossibleDates));
    }
    if (!m_packedFields.isEmpty()) {
        messages += CmnFill("Some texts were stored in a packed form and may have been imported with wrong letters. "
                            "Please check these fields: %1",
                            m_packedFields.join(", "));
    }
    return messages;
}

void StartProgress(CCmnProgressDialog& progress, int animalCount)
{
    progress.StartPhase("Scanning file...");
    QCoreApplication::processEvents();
    progress.SetMaximumAndReset(animalCount);
    QCoreApplication::processEvents();
}

} // namespace

void BioRegImportLegacyFile(CBioReg& reg, CCmnProgressDialog* progress, QStringList* messages,
                            CBioLegacyDataImport_OvDoc& doc, const CBioLegacyDataImportParams& params)
{
    reg.ClearRecords();
    reg.ClearIndexes();
    reg.ClearMetadata();
    reg.RebuildPopulation();

    CConverter converter(reg, doc, params);
    converter.CreateUserFields();
    if (progress)
        StartProgress(*progress, doc.GetReg(EBioLegacyEntType::Animal).IdMap().CountIds());
    converter.AddAnimals();
    converter.LinkParents();
    if (progress) {
        progress->SetProgress(1);
        QCoreApplication::processEvents();
    }

    reg.RebuildPopulation();
    reg.RebuildIndexes();
    reg.RebuildMetadata();
    if (messages)
        *messages += converter.Messages();
}
