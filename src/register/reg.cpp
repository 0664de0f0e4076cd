#include "register/reg.h"

#include "foundation/streams/datastream.h"

#include <algorithm>

CCmnReg::CCmnReg(const CCmnRegFieldsSettings& settings, int indexCount) : m_fieldsSettings(settings)
{
    for (int number = 0; number < indexCount; ++number)
        m_indexes.push_back(std::make_unique<CCmnRegIndex>());
}

void CCmnReg::ApplyFieldDefaults(CCmnRegRecord& record) const
{
    for (const int fieldId : m_fieldsSettings.FormFieldOrder()) {
        if (const CCmnRegField* field = FindStoredField(fieldId))
            record.SetValue(fieldId, field->conf.ValueKind(), field->conf.InitialValue());
    }
}

int CCmnReg::AddRecord(std::shared_ptr<CCmnRegRecord> record, bool update)
{
    const int recNo = m_allocator.Allocate();
    if (update) {
        StoreRecord(recNo, std::move(record));
        Announce(recNo, {ECmnRegNotification::Added});
    } else {
        m_records.insert(recNo, std::move(record));
    }
    return recNo;
}

bool CCmnReg::ReplaceRecord(int recNo, std::shared_ptr<CCmnRegRecord> record)
{
    if (!HasRecord(recNo))
        return false;
    const std::shared_ptr<CCmnRegRecord> before = StoreRecord(recNo, record);
    Announce(recNo, ChangesBetween(*before, *record));
    return true;
}

bool CCmnReg::RemoveRecord(int recNo)
{
    if (!HasRecord(recNo))
        return false;
    m_allocator.Free(recNo);
    StoreRecord(recNo, nullptr);
    Announce(recNo, {ECmnRegNotification::Deleted});
    return true;
}

bool CCmnReg::RemoveUnindexedRecord(int recNo)
{
    if (!m_records.remove(recNo))
        return false;
    m_allocator.GiveBack(recNo);
    return true;
}

std::shared_ptr<CCmnRegRecord> CCmnReg::StoreRecord(int recNo, std::shared_ptr<CCmnRegRecord> record)
{
    std::shared_ptr<CCmnRegRecord> before = m_records.take(recNo);
    if (record)
        m_records.insert(recNo, record);
    OnRecordStored(recNo, record.get());
    for (auto& [fieldId, list] : m_lookupLists) {
        if (record)
            list.Add(*record);
        if (before)
            list.Remove(*before);
    }
    for (int number = 0; number < std::ssize(m_indexes); ++number) {
        const auto listedName = [&](const std::shared_ptr<CCmnRegRecord>& candidate) {
            return candidate && IsInIndex(number, *candidate) ? std::optional(candidate->NameForIndex()) : std::nullopt;
        };
        m_indexes[number]->Update(recNo, listedName(before), listedName(record));
    }
    return before;
}

void CCmnReg::Announce(int recNo, const QList<ECmnRegNotification>& notifications)
{
    for (const ECmnRegNotification notification : notifications)
        emit RegRecordNotification(this, recNo, notification);
    emit RegModified(this);
}

QList<ECmnRegNotification> CCmnReg::ChangesBetween(const CCmnRegRecord&, const CCmnRegRecord&) const
{
    return {ECmnRegNotification::Changed};
}

void CCmnReg::ClearRecords()
{
    m_records.clear();
    m_allocator = {};
}

void CCmnReg::ClearIndexes()
{
    for (const auto& index : m_indexes)
        index->Assign({});
}

void CCmnReg::ForEachRecord(const std::function<void(int recNo, CCmnRegRecord& record)>& visit)
{
    // Gathered in one pass over the hash and put in order: looking each number up costs a large register far more.
    // The numbers are mostly those from 1 to the count, which are put in order by placing each at its own.
    std::vector<CCmnRegRecord*> byNumber(2 * std::size_t(m_records.size()));
    std::vector<std::pair<int, CCmnRegRecord*>> sparse;
    for (auto record = m_records.cbegin(); record != m_records.cend(); ++record) {
        if (const auto place = std::size_t(record.key()); place < byNumber.size()) {
            byNumber[place] = record->get();
        } else {
            sparse.emplace_back(record.key(), record->get());
        }
    }
    for (std::size_t recNo = 0; recNo < byNumber.size(); ++recNo) {
        if (byNumber[recNo])
            visit(int(recNo), *byNumber[recNo]);
    }
    std::ranges::sort(sparse, {}, &std::pair<int, CCmnRegRecord*>::first);
    for (const auto& [recNo, record] : sparse)
        visit(recNo, *record);
}

void CCmnReg::RebuildIndexes()
{
    QList<QList<CCmnRegIndexElt>> lists(std::ssize(m_indexes));
    lists[0].reserve(RecordCount());
    ForEachRecord([&](int recNo, const CCmnRegRecord& record) {
        CCmnRegIndexElt element = Index()->MakeElement(record.NameForIndex(), recNo);
        for (int number = 1; number < lists.size(); ++number) {
            if (IsInIndex(number, record))
                lists[number].append(element);
        }
        lists[0].append(std::move(element));
    });
    for (int number = 0; number < lists.size(); ++number) {
        // Records added in the order of their names, as a table sorted by its IDs gives them, need no sorting.
        QList<CCmnRegIndexElt>& list = lists[number];
        if (!std::is_sorted(list.cbegin(), list.cend()))
            std::sort(list.begin(), list.end());
        m_indexes[number]->Assign(std::move(list));
    }
}

CCmnRegIndex* CCmnReg::Index(int number) const
{
    return m_indexes[number > 0 && number < std::ssize(m_indexes) ? number : 0].get();
}

CCmnStringIndex* CCmnReg::LookupList(int fieldId) const
{
    const QList<int> sources = CCmnRegLookupList::SourceFields(m_fieldsSettings, fieldId);
    if (sources.isEmpty())
        return nullptr;
    const auto [entry, isNew] = m_lookupLists.try_emplace(sources.first(), sources);
    if (isNew) {
        // By number, which unlike the order of the hash is much the order in which the records lie in memory.
        for (const int recNo : RecordIds())
            entry->second.Add(*FindRecord(recNo));
    }
    return &entry->second.Texts();
}

void CCmnReg::SetFieldsSettings(const CCmnRegFieldsSettings& settings, bool purge)
{
    m_fieldsSettings = settings;
    if (purge)
        RemoveFieldValues([this](int fieldId) { return !m_fieldsSettings.FindField(fieldId); });
    RebuildMetadata();
}

void CCmnReg::RemoveFieldValues(const std::function<bool(int)>& isUnwanted)
{
    for (const auto& record : std::as_const(m_records))
        record->RemoveValues(isUnwanted);
    RebuildMetadata();
}

bool CCmnReg::HasFieldValues(int fieldId) const
{
    return std::any_of(m_records.begin(), m_records.end(),
                       [&](const auto& record) { return record->HasValue(fieldId); });
}

std::optional<SCmnRegTooLongText> CCmnReg::FindTextTooLongToStore() const
{
    for (const int recNo : RecordIds()) {
        if (std::optional<SCmnRegTooLongText> found = FindRecord(recNo)->TextTooLongToStore()) {
            found->recNo = recNo;
            return found;
        }
    }
    return std::nullopt;
}

void CCmnReg::WriteRecords(QDataStream& stream) const
{
    CmnWriteHeader(stream, ECmnStreamTag::Register, 0);
    m_allocator.WriteToStream(stream);
    stream << qint32(RecordCount());
    for (const int recNo : RecordIds())
        FindRecord(recNo)->WriteToStream(stream << qint32(recNo));
}

bool CCmnReg::ReadRecords(QDataStream& stream)
{
    ClearRecords();
    ClearMetadata();
    if (CmnReadHeader(stream, ECmnStreamTag::Register, 0) && m_allocator.ReadFromStream(stream) &&
        CmnReadCounted(stream, [&] { ReadRecord(stream); }) && m_allocator.Count() == RecordCount())
        return true;
    ClearRecords();
    return CmnRefuse(stream);
}

bool CCmnReg::ReadRecord(QDataStream& stream)
{
    const auto recNo = CmnRead<qint32>(stream);
    std::shared_ptr<CCmnRegRecord> record = CreateRecord();
    if (!m_allocator.Contains(recNo) || HasRecord(recNo) || !record->ReadFromStream(stream))
        return CmnRefuse(stream);
    m_records.insert(recNo, std::move(record));
    return true;
}
