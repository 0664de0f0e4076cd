#include "tableimport/lines/rowreader.h"
#include "foundation/textfiles/csvcell.h"

#include "breeding/terminology.h"
#include "foundation/streams/datastream.h"
#include "tableimport/decide/linking/parentnamecolumns.h"
#include "tableimport/decide/linking/rowstaken.h"
#include "tableimport/decide/survey/idcells.h"
#include "tableimport/lines/tablerecords.h"
#include "tableimport/words/unknownparents.h"
#include "tableimport/words/vocabulary.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

/// Whether the text is the number as QString::number writes it.
bool WritesTheNumber(const QString& text, qint64 number)
{
    char digits[24];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    return QLatin1StringView(digits, end) == text;
}

/// The hash of an ID, the same of a text whether or not it is held as an ID.
std::uint32_t HashOf(const QString& id)
{
    return std::uint32_t(std::hash<QString>()(id));
}

std::uint32_t HashOf(const CBioImportId& id)
{
    const QString* text = std::get_if<QString>(&id);
    return text ? HashOf(*text) : std::uint32_t(std::hash<qint64>()(std::get<qint64>(id)));
}

/// The ID held is the one sought.
bool IsId(const CBioImportId& held, const CBioImportId& id)
{
    return held == id;
}

bool IsId(const CBioImportId& held, const QString& id)
{
    const QString* text = std::get_if<QString>(&held);
    return text && *text == id;
}

} // namespace

EBioImportDateForm SBioImportRow::DateForm(int position) const
{
    const auto found = std::ranges::find(dateForms, position, &SBioImportDateInOtherForm::position);
    return found == dateForms.end() ? EBioImportDateForm::Column : found->form;
}

template<typename TId>
int CBioImportIds::KeyOf(const TId& id)
{
    // Half the slots at most are taken, so that a search ends within a few slots.
    if (2 * m_ids.size() >= m_slots.size())
        Grow();
    const std::uint32_t hash = HashOf(id);
    SSlot& slot = m_slots[SlotOf(id, hash)];
    if (slot.key == 0) {
        slot = {hash, int(m_ids.size())};
        m_ids.emplace_back(id);
    }
    return slot.key;
}

int CBioImportIds::Key(const CBioImportId& id)
{
    return KeyOf(id);
}

int CBioImportIds::Key(const QString& id)
{
    return KeyOf(id);
}

int CBioImportIds::Find(const CBioImportId& id) const
{
    return m_slots.empty() ? 0 : m_slots[SlotOf(id, HashOf(id))].key;
}

int CBioImportIds::Find(const QString& id) const
{
    return m_slots.empty() ? 0 : m_slots[SlotOf(id, HashOf(id))].key;
}

template<typename TId>
std::size_t CBioImportIds::SlotOf(const TId& id, std::uint32_t hash) const
{
    const std::size_t mask = m_slots.size() - 1;
    std::size_t slot = hash & mask;
    while (m_slots[slot].key != 0 && (m_slots[slot].hash != hash || !IsId(m_ids[m_slots[slot].key], id)))
        slot = (slot + 1) & mask;
    return slot;
}

void CBioImportIds::Grow()
{
    constexpr std::size_t kFirstSlots = 64;
    std::vector<SSlot> grown(std::max(kFirstSlots, 2 * m_slots.size()));
    const std::size_t mask = grown.size() - 1;
    for (const SSlot& taken : m_slots) {
        if (taken.key == 0)
            continue;
        std::size_t slot = taken.hash & mask;
        while (grown[slot].key != 0)
            slot = (slot + 1) & mask;
        grown[slot] = taken;
    }
    m_slots = std::move(grown);
}

CBioImportWrittenId::CBioImportWrittenId(const CBioImportId& id, const QString& text) : m_text()
{
    const qint64* number = std::get_if<qint64>(&id);
    if (number ? !WritesTheNumber(text, *number) : std::get<QString>(id) != text)
        m_text = text;
}

QString CBioImportWrittenId::Text(const CBioImportId& id) const
{
    if (!m_text.isNull())
        return m_text;
    const qint64* number = std::get_if<qint64>(&id);
    return number ? QString::number(*number) : std::get<QString>(id);
}

using enum EBioImportColKind;
using enum EBioImportColDataType;

CBioImportRowReader::CBioImportRowReader(const CBioImportCols& cols, const SBioImportFieldIds& fieldIds, bool dump)
    : m_cols(cols), m_fieldIds(fieldIds), m_idType(cols.Find(AnimalId)->dataType), m_nullIds(NullIds()),
      m_dates(cols.dateformat), m_birthParts(BioImportBirthParts(cols)), m_birthsPosition(cols.Position(DateOfBirth)),
      m_litterPosition(BioImportLitterColumn(cols)), m_maleWords(cols.MaleWords()),
      m_femaleWords(cols.FemaleWords()), m_unknownSexWords{BioSexTerm(EBioSex::Unknown, EBioTermFlag::UpperCase),
                                                           BioSexTerm(EBioSex::Unknown, EBioTermFlag::UpperCase |
                                                                                            EBioTermFlag::FirstLetter)},
      m_sexTicks(cols.SexTicks()), m_nullMarkerIsEmpty(cols.ReadsNullMarkerAsEmpty()), m_dump(dump),
      m_sireIdPosition(cols.Position(SireId)), m_damIdPosition(cols.Position(DamId)),
      m_sireNamePosition(BioImportParentNamesBesideIds(cols, SireId)),
      m_damNamePosition(BioImportParentNamesBesideIds(cols, DamId))
{}

SBioImportRow CBioImportRowReader::Read(int lineNumber, const QStringList& cells,
                                        QList<SBioImportDateInOtherForm>& otherForms, CBioImportIds& ids) const
{
    return ReadCells(lineNumber, cells, otherForms, &ids);
}

SBioImportRow CBioImportRowReader::ReadDates(int lineNumber, const QStringList& cells,
                                             QList<SBioImportDateInOtherForm>& otherForms) const
{
    return ReadCells(lineNumber, cells, otherForms, nullptr);
}

bool CBioImportRowReader::HoldsDates(int position) const
{
    const CBioImportCols::CElt& column = m_cols.columns[position];
    return column.kind == DateOfBirth || column.kind == DateOfDeath ||
           (column.kind == UserField && column.dataType == Date);
}

SBioImportRow CBioImportRowReader::ReadCells(int lineNumber, const QStringList& cells,
                                             QList<SBioImportDateInOtherForm>& otherForms, CBioImportIds* ids) const
{
    const bool datesAlone = ids == nullptr;
    SBioImportRow row;
    row.lineNumber = lineNumber;
    row.record = std::make_shared<CBioRegRecord>();
    if (m_fieldIds.lineNumber != 0)
        row.record->SetValue(m_fieldIds.lineNumber, ECmnDataType::Int32, lineNumber);
    for (int position = 0; position < std::min(cells.size(), m_cols.columns.size()); ++position) {
        if (datesAlone && !HoldsDates(position))
            continue;
        const QString text = CellText(cells[position]);
        if (text.isEmpty())
            continue;
        if (IsTooLong(text)) {
            row.tooLongColumns << position;
            continue;
        }
        if (position == m_litterPosition)
            row.litter = Written(text);
        EBioImportDateForm form = EBioImportDateForm::Column;
        if (!ReadCell(row, position, text, form, ids))
            row.unconvertedColumns << position;
        else if (form != EBioImportDateForm::Column)
            row.dateForms.append({position, form});
        if (form != EBioImportDateForm::Column && form != EBioImportDateForm::BuddhistLeapDay)
            otherForms.append({position, form});
    }
    if (ReadBirthFromParts(row, cells)) {
        row.dateForms.append({int(m_birthsPosition), EBioImportDateForm::WithParts});
        otherForms.append(row.dateForms.back());
    }
    if (datesAlone)
        return row;
    ReadSexFromTicks(row, cells);
    ReadParentsByName(row, cells);
    return row;
}

SBioImportRow CBioImportRowReader::ReadIds(int lineNumber, const QStringList& cells, CBioImportIds& ids) const
{
    SBioImportRow row;
    row.lineNumber = lineNumber;
    const std::pair<EBioImportColKind, SBioImportMention*> mentions[] = {
        {AnimalId, &row.animal}, {SireId, &row.sire}, {DamId, &row.dam}};
    for (const auto& [kind, mention] : mentions) {
        const qsizetype position = m_cols.Position(kind);
        if (position < 0 || position >= cells.size())
            continue;
        if (const QString text = CellText(cells[position]); !text.isEmpty() && !IsTooLong(text))
            ReadId(*mention, text, ids);
    }
    ReadParentsByName(row, cells);
    return row;
}

void CBioImportRowReader::ReadParentsByName(SBioImportRow& row, const QStringList& cells) const
{
    row.sireByName = ReadNameBesideEmptyId(row.sire, m_sireIdPosition, m_sireNamePosition, cells);
    row.damByName = ReadNameBesideEmptyId(row.dam, m_damIdPosition, m_damNamePosition, cells);
}

bool CBioImportRowReader::IsTooLong(const QString& text) const
{
    return text.size() > kCmnMostTextCharacters && !CmnFitsInDataFile(Written(text));
}

void CBioImportRowReader::ReadSexFromTicks(SBioImportRow& row, const QStringList& cells) const
{
    if (!m_sexTicks)
        return;
    const bool male = BioImportIsTick(CellText(cells.value(m_sexTicks->first)));
    const bool female = BioImportIsTick(CellText(cells.value(m_sexTicks->second)));
    row.unsexedByTicks = male == female;
    if (!row.unsexedByTicks)
        row.record->sex = male ? EBioSex::Male : EBioSex::Female;
}

bool CBioImportRowReader::ReadNameBesideEmptyId(SBioImportMention& mention, qsizetype idPosition,
                                                qsizetype namePosition, const QStringList& cells) const
{
    if (namePosition < 0 || namePosition >= cells.size() ||
        (idPosition < cells.size() && !CellText(cells[idPosition]).isEmpty()))
        return false;
    const QString text = CellText(cells[namePosition]);
    if (text.isEmpty() || BioImportSaysParentIsUnknown(text) || m_cols.NullIds().contains(text, Qt::CaseInsensitive))
        return false;
    mention.name = Written(text);
    return true;
}

QString CBioImportRowReader::CellText(const QString& cell) const
{
    QString text = CmnCSVCellText(cell);
    return m_nullMarkerIsEmpty && text == kBioImportNullMarker ? QString() : text;
}

bool CBioImportRowReader::ReadCell(SBioImportRow& row, int position, const QString& text, EBioImportDateForm& form,
                                   CBioImportIds* ids) const
{
    CBioRegRecord& record = *row.record;
    const CBioImportCols::CElt& column = m_cols.columns[position];
    switch (column.kind) {
    case AnimalId: return ReadId(row.animal, text, *ids) && StoreInputId(row, *ids);
    case SireId: return ReadId(row.sire, text, *ids);
    case DamId: return ReadId(row.dam, text, *ids);
    case Sex: return ReadSex(row, text);
    case DateOfBirth: return Store(record, kBioBirthField, Date, text, &form);
    case DateOfDeath: return Store(record, kBioDeathField, Date, text, &form);
    case Title: return Store(record, kBioTitleField, Text, text);
    case NameSuffix: return Store(record, kBioNameSuffixField, Text, text);
    case UserField: return Store(record, m_fieldIds.byColumn[position], column.dataType, text, &form);
    case Name: row.animal.name = Written(text); break;
    case SireName: row.sire.name = Written(text); break;
    case DamName: row.dam.name = Written(text); break;
    case Ignore: break;
    }
    return true;
}

namespace {

/// Without the apostrophe that a spreadsheet writes before a text that would read as a number, as '0012; a text in
/// apostrophes, as 'Rex', keeps them.
QString WithoutTextMark(const QString& text)
{
    return text.size() > 1 && text.front() == u'\'' && text.back() != u'\'' ? text.sliced(1) : text;
}

} // namespace

bool CBioImportRowReader::ReadId(SBioImportMention& mention, const QString& cell, CBioImportIds& ids) const
{
    const QString text = m_idType == Text ? WithoutTextMark(cell) : cell;
    const std::optional<CBioImportId> id = IdFromText(text);
    if (!id || !m_nullIds.contains(*id)) {
        mention.id = id ? ids.Key(*id) : 0;
        // A whole number written as 1001.0 is kept as the number that it is.
        if (id)
            mention.written = {*id, m_idType == Text ? Written(text) : BioImportWithoutZeroFraction(text)};
    }
    // A null ID such as "NA" is no loss among numbers.
    return id || m_cols.NullIds().contains(text, Qt::CaseInsensitive);
}

bool BioImportIsRegistrysNeuter(const QString& word)
{
    return word.compare(kRegistrysNeuter, Qt::CaseInsensitive) == 0;
}

bool CBioImportRowReader::ReadSex(SBioImportRow& row, const QString& text) const
{
    CBioRegRecord& record = *row.record;
    const QString word = text.toUpper();
    record.sex = BioImportSexOfCell(word, m_maleWords, m_femaleWords);
    row.neutered = record.sex == EBioSex::Unknown && BioImportCellIs(word, EBioImportConcept::Neutered);
    row.registrysSpay = word == kRegistrysSpay;
    const bool converted = record.sex != EBioSex::Unknown || row.neutered || m_unknownSexWords.contains(word) ||
                           BioImportCellIs(word, EBioImportConcept::UnknownSex);
    if (!converted)
        row.unconvertedSex = text;
    return converted;
}

bool CBioImportRowReader::Store(CBioRegRecord& record, int fieldId, EBioImportColDataType type, const QString& text,
                                EBioImportDateForm* form) const
{
    if (fieldId == 0)
        return true;
    const CCmnValue converted = Convert(type, text, form);
    record.SetValue(fieldId, converted.kind, converted.value);
    return converted.value.isValid();
}

bool CBioImportRowReader::StoreInputId(SBioImportRow& row, const CBioImportIds& ids) const
{
    return row.animal.id == 0 || m_fieldIds.inputId == 0 ||
           Store(*row.record, m_fieldIds.inputId, Text, row.animal.written.Text(ids.Id(row.animal.id)));
}

bool CBioImportRowReader::ReadBirthFromParts(SBioImportRow& row, const QStringList& cells) const
{
    if (!m_birthParts)
        return false;
    const int year = PartNumber(cells, m_birthsPosition, EBioImportConcept::Year);
    if (year <= 0)
        return false;
    const int month = PartNumber(cells, m_birthParts->month, EBioImportConcept::Month);
    const int day = PartNumber(cells, m_birthParts->day, EBioImportConcept::Day);
    const CCmnDate date =
        month > 0 && day >= 0 ? CmnDateFromCalendarDate(ECmnCalendar::Gregorian, day, month, year) : CCmnDate();
    // The year alone is kept where the other cells do not give its day or month.
    if (month < 0)
        row.unconvertedColumns << int(m_birthParts->month);
    if (day < 0 || (day > 0 && date.IsEmpty()))
        row.unconvertedColumns << int(m_birthParts->day);
    if (date.IsEmpty())
        return false;
    row.record->SetValue(kBioBirthField, ECmnDataType::Date, QVariant::fromValue(date));
    return true;
}

int CBioImportRowReader::PartNumber(const QStringList& cells, qsizetype position, EBioImportConcept part) const
{
    return position < 0 ? 0 : BioImportBirthPartNumber(CellText(cells.value(position)), part);
}

std::optional<CBioImportId> CBioImportRowReader::IdFromText(const QString& text) const
{
    if (m_idType == Text)
        return m_cols.cs ? text : text.toUpper();
    const std::optional<qint64> number = BioImportWholeNumber(text);
    return number ? std::optional<CBioImportId>(*number) : std::nullopt;
}

QString CBioImportRowReader::Written(const QString& text) const
{
    return m_dump ? BioImportDumpText(text) : text;
}

/// Among numbers, one that is no number stands for 0.
QList<CBioImportId> CBioImportRowReader::NullIds() const
{
    QList<CBioImportId> ids;
    for (const QString& text : m_cols.NullIds()) {
        if (const std::optional<CBioImportId> id = IdFromText(text))
            ids << *id;
    }
    if (ids.isEmpty() && m_idType != Text)
        ids << qint64(0);
    return ids;
}

CCmnValue CBioImportRowReader::Convert(EBioImportColDataType type, const QString& text, EBioImportDateForm* form) const
{
    bool converts = false;
    switch (type) {
    case Integer:
        if (const int number = text.toInt(&converts); converts)
            return {ECmnDataType::Int32, number};
        return {};
    case Number:
        if (const double number = text.toDouble(&converts); converts && std::isfinite(number))
            return {ECmnDataType::Double, number};
        return {};
    case Date:
        if (const SBioImportDate date = m_dates.Read(text); !date.date.IsEmpty()) {
            if (form)
                *form = date.form;
            return {ECmnDataType::Date, QVariant::fromValue(date.date)};
        }
        return {};
    default: return {ECmnDataType::String, Written(text)};
    }
}
