#include "legacy/reader/entity.h"

#include "legacy/reader/textvalue.h"

namespace {

using EField = EBioLegacyDataImport_Field;

enum class EBoolCode { NoValue = 0, False = 1, True = 2, NoChange = 3 };
constexpr int kBoolCodeBits = 2;
constexpr int kEntityIdBits = 20;

// The lead byte of an integer is its sign, its form and its low bits.
enum class EIntForm { Short = 0, NoValue = 1, Medium = 2, Long = 3 };
constexpr quint8 kIntSign = 0x80;
constexpr int kIntLowBits = 5;
constexpr qint32 kIntNoValue = 1'000'000'000;

/// Decodes one record: a header, then one section for each type of which the record's version has fields.
class CRecordReader
{
public:
    CRecordReader(QByteArrayView record, const CBioLegacyDataImport_EntSchema& schema,
                  const CBioLegacyTokenStores& tokenStores, CBioLegacyDataImport_FieldValArray& values)
        : m_bytes(record), m_schema(schema), m_tokenStores(tokenStores), m_values(values)
    {}

    bool Read()
    {
        using enum EBioLegacyFieldType;
        return ReadHeader() && ReadBools() && ReadSection(Text, &CRecordReader::ReadText) &&
               ReadSection(Date, &CRecordReader::ReadDate) && ReadSection(TimeOfDay, &CRecordReader::ReadTimeOfDay) &&
               ReadSection(Currency, &CRecordReader::ReadCurrency) && ReadRefs() &&
               (!m_hasInts || ReadSection(Int, &CRecordReader::ReadInt)) && m_bytes.AtEnd();
    }

private:
    QList<EField> Fields(EBioLegacyFieldType type) const { return m_schema.FieldsOfVersion(type, m_version); }

    bool ReadHeader()
    {
        const SBioLegacyRecordFormat& format = m_schema.Format();
        quint8 marker = 0;
        if (!m_bytes.Take(marker) || marker != format.marker || !m_bytes.Take(m_version) ||
            m_version > format.maxVersion)
            return false;
        return m_version <= format.lastShortHeaderVersion || (m_bytes.Take(m_hasInts) && m_hasInts <= 1);
    }

    bool ReadBools()
    {
        CBioLegacyDataImport_InputBitString bits(m_bytes);
        return std::ranges::all_of(Fields(EBioLegacyFieldType::BOOL), [&](EField field) {
            quint32 code = 0;
            if (!bits.GetBits(code, kBoolCodeBits))
                return false;
            if (EBoolCode(code) == EBoolCode::False || EBoolCode(code) == EBoolCode::True)
                m_values[field] = CBioLegacyDataImport_BOOLFieldVal{EBoolCode(code) == EBoolCode::True};
            return true;
        });
    }

    bool ReadRefs()
    {
        CBioLegacyDataImport_InputBitString bits(m_bytes);
        return std::ranges::all_of(Fields(EBioLegacyFieldType::Ref), [&](EField field) {
            quint32 present = 0;
            quint32 id = 0;
            if (!bits.GetBits(present, 1) || (present && !bits.GetBits(id, kEntityIdBits)))
                return false;
            if (present)
                m_values[field] = CBioLegacyDataImport_RefFieldVal{int(id)};
            return true;
        });
    }

    /// A presence bit for each field, then the values of those that are present.
    bool ReadSection(EBioLegacyFieldType type, bool (CRecordReader::*readValue)(EField))
    {
        const QList<EField> fields = Fields(type);
        QByteArrayView presence;
        if (!m_bytes.TakeBytes(presence, (fields.size() + 7) / 8))
            return false;
        for (qsizetype index = 0; index < fields.size(); ++index) {
            if (presence[index / 8] & 0x80 >> index % 8 && !(this->*readValue)(fields[index]))
                return false;
        }
        return true;
    }

    bool ReadText(EField field)
    {
        const auto store = m_tokenStores.find(field);
        const auto value =
            BioLegacyDataImport_ReadTextVal(m_bytes, store == m_tokenStores.end() ? nullptr : &store->second);
        if (value && !value->text.isEmpty())
            m_values[field] = *value;
        return value.has_value();
    }

    bool ReadDate(EField field)
    {
        quint16 year = 0;
        quint8 day = 0;
        quint8 month = 0;
        if (!m_bytes.Take(year) || (year != 0 && !(m_bytes.Take(day) && m_bytes.Take(month))))
            return false;
        if (year != 0)
            m_values[field] = CBioLegacyDataImport_DateFieldVal{year, month, day};
        return true;
    }

    bool ReadTimeOfDay(EField field)
    {
        quint16 stored = 0;
        if (!m_bytes.Take(stored))
            return false;
        if (stored == 0)
            return true;
        const int hour = (stored - 1) / kBioLegacyMinutesPerHour;
        const int minute = (stored - 1) % kBioLegacyMinutesPerHour;
        CBioLegacyDataImport_TimeOfDayFieldVal time;
        if (!BioLegacyDataImport_SetTimeOfDay(time.minutes, hour, minute))
            return false;
        m_values[field] = time;
        return true;
    }

    bool ReadCurrency(EField field)
    {
        quint8 present = 0;
        quint32 amount = 0;
        if (!m_bytes.Take(present) || (present && !m_bytes.Take(amount)))
            return false;
        if (present)
            m_values[field] = CBioLegacyDataImport_CurrencyFieldVal{amount};
        return true;
    }

    bool ReadInt(EField field)
    {
        quint8 lead = 0;
        if (!m_bytes.Take(lead))
            return false;
        const auto form = EIntForm((lead & ~kIntSign) >> kIntLowBits);
        quint8 highBits = 0;
        if (form == EIntForm::Medium && !m_bytes.Take(highBits))
            return false;
        quint32 magnitude = highBits << kIntLowBits | lead % (1 << kIntLowBits);
        if (form == EIntForm::Long && !m_bytes.Take(magnitude))
            return false;
        const auto value = qint32(lead & kIntSign ? 0u - magnitude : magnitude);
        if (form != EIntForm::NoValue && value != kIntNoValue)
            m_values[field] = CBioLegacyDataImport_IntFieldVal{value};
        return true;
    }

    CBioLegacyRecordBytes m_bytes;
    const CBioLegacyDataImport_EntSchema& m_schema;
    const CBioLegacyTokenStores& m_tokenStores;
    CBioLegacyDataImport_FieldValArray& m_values;
    quint8 m_version = 0;
    quint8 m_hasInts = 0;
};

} // namespace

bool CBioLegacyDataImport_Ent::ReadRecord(QByteArrayView record, const CBioLegacyDataImport_EntSchema& schema,
                                          const CBioLegacyTokenStores& tokenStores)
{
    m_values.clear();
    m_complete = CRecordReader(record, schema, tokenStores, m_values).Read();
    return m_complete;
}

const CBioLegacyDataImport_FieldVal* CBioLegacyDataImport_Ent::FieldVal(EBioLegacyDataImport_Field field) const
{
    const auto found = m_values.find(field);
    return found == m_values.end() ? nullptr : &found->second;
}
