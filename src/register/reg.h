#pragma once

#include "register/fields/contextdefs.h"
#include "register/fields/fieldssettings.h"
#include "register/idallocator.h"
#include "register/index.h"
#include "register/lookuplist.h"
#include "register/notification.h"
#include "register/record.h"
#include "register/rendition.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CCmnProgressDialog;

/// The key field of every register: the record's number.
constexpr int kCmnRegIdField = -1;

/// The records whose fields a batch serves: every record, as the rows of a table; or a few, as the boxes of a page,
/// for which work on the whole register would cost more than it saves.
enum class ECmnRegBatchRecords { All, Few };

/// While it lives, the fields of many records, such as the rows of a table, come from work done once for all of them.
/// What it holds counts only while the register is unchanged.
class CCmnRegBatch
{
public:
    virtual ~CCmnRegBatch() = default;
};

/// Records by number, from 1, with their field definitions, name indexes and dropdown lists.
///
/// A record in the register is changed by replacing it with an edited copy, which keeps everything derived from it
/// current and then announces the change. Bulk loading instead adds records without upkeep, changes them in place, and
/// rebuilds at the end.
class CCmnReg : public QObject
{
    Q_OBJECT

public:
    explicit CCmnReg(const CCmnRegFieldsSettings& settings, int indexCount = 1);

    int RecordCount() const { return int(m_records.size()); }
    /// Ascending.
    QList<int> RecordIds() const { return m_allocator.Ids(); }
    bool HasRecord(int recNo) const { return m_records.contains(recNo); }
    /// Null when no record has that number.
    CCmnRegRecord* FindRecord(int recNo) { return m_records.value(recNo).get(); }
    const CCmnRegRecord* FindRecord(int recNo) const { return m_records.value(recNo).get(); }
    const CCmnRegRecord* FindRecordConst(int recNo) const { return FindRecord(recNo); }

    /// Gives a new record the default values of the fields.
    void ApplyFieldDefaults(CCmnRegRecord& record) const;
    /// Returns the record's number. Without `update` nothing is kept up or announced.
    int AddRecord(std::shared_ptr<CCmnRegRecord> record, bool update = true);
    /// Makes room for that many records in all before a bulk add, so that the record hash is not rebuilt as it grows.
    void ReserveRecords(qsizetype count) { m_records.reserve(count); }
    /// Both return false when no record has that number.
    bool ReplaceRecord(int recNo, std::shared_ptr<CCmnRegRecord> record);
    bool RemoveRecord(int recNo);
    /// For a record that exists only to be rendered: no index learns of it and nothing is announced.
    int InsertUnindexedRecord(std::shared_ptr<CCmnRegRecord> record) { return AddRecord(std::move(record), false); }
    bool RemoveUnindexedRecord(int recNo);

    void ClearRecords();
    void ClearIndexes();
    void ClearMetadata() { m_lookupLists.clear(); }
    void RebuildIndexes();
    /// Each dropdown list is built anew when it is next asked for.
    void RebuildMetadata() { ClearMetadata(); }

    /// Index 0 lists every record, and stands in for an index that does not exist.
    CCmnRegIndex* Index(int number = 0) const;
    /// The texts that the field's dropdown list offers; null when it has none. Valid until the fields change.
    CCmnStringIndex* LookupList(int fieldId) const;

    const CCmnRegFieldsSettings& FieldsSettings() const { return m_fieldsSettings; }
    /// With `purge`, every record loses its values of the fields that the new settings do not define.
    void SetFieldsSettings(const CCmnRegFieldsSettings& settings, bool purge);
    void RemoveFieldValues(const std::function<bool(int fieldId)>& isUnwanted);
    /// Whether any record holds a value, of whatever kind, in the field.
    bool HasFieldValues(int fieldId) const;
    /// The first text, in the order of the records' numbers, that is longer than a data file holds.
    std::optional<SCmnRegTooLongText> FindTextTooLongToStore() const;
    /// Not owned; may be null.
    const CCmnRegFieldContextDefs* FieldContextDefs() const { return m_contextDefs; }
    void SetFieldContextDefs(const CCmnRegFieldContextDefs* defs) { m_contextDefs = defs; }

    virtual QList<int> KeyFieldIds() const { return {kCmnRegIdField}; }
    /// The key fields and the system fields.
    QList<int> InbuiltFieldIds() const;
    /// Empty for an unknown id. The `preset` label of an inbuilt field does not depend on the user's choice of words.
    QString FieldLabel(int fieldId, bool preset = false) const;
    /// Ignores case, and prefers inbuilt fields. 0 when no field has that label.
    int FieldLabelToID(const QString& label, bool preset = false) const;

    /// Empty where there is no such record, field or value.
    CCmnRegFieldText RenderRecordField(int recNo, int fieldId, const CCmnRegFieldRendition& rendition = {}) const;
    /// An entry for every field, under its upper-case label; for an inbuilt one also under "#" and its preset label.
    QHash<QString, CCmnRegFieldText>
    RenderRecordFields(int recNo, const QList<int>& fieldIds, ECmnRegFieldFormats formats,
                       ECmnRegMultilineMode multiline = ECmnRegMultilineMode::KeepLineBreaks) const;
    QList<CCmnExportDataStyle> ExportDataStyles(const QList<int>& fieldIds) const;
    /// `styles` are those of the fields, with the date pattern filled in.
    QList<CCmnExportDatum> ExportDataRow(int recNo, const QList<int>& fieldIds,
                                         const QList<CCmnExportDataStyle>& styles) const;
    /// Before the fields `fieldIds` of many records are asked for. Null when the user cancelled in `progress`, which
    /// may be null and whose maximum this may set.
    [[nodiscard]] virtual std::unique_ptr<CCmnRegBatch>
    BeginBatch(const QList<int>& fieldIds, ECmnRegBatchRecords records, CCmnProgressDialog* progress) const;

signals:
    void RegModified(CCmnReg* reg);
    void RegRecordNotification(CCmnReg* reg, int recNo, ECmnRegNotification notification);

protected:
    /// The records and their numbers. The field definitions are stored apart, and reading does not need them.
    void WriteRecords(QDataStream& stream) const;
    /// Leaves the indexes to be rebuilt. On failure the register is empty.
    bool ReadRecords(QDataStream& stream);

    /// Hands each record to the visitor in the order of their numbers.
    void ForEachRecord(const std::function<void(int recNo, CCmnRegRecord& record)>& visit);
    virtual std::shared_ptr<CCmnRegRecord> CreateRecord() const { return std::make_shared<CCmnRegRecord>(); }
    virtual bool IsInIndex(int /*number*/, const CCmnRegRecord&) const { return true; }
    /// Called once the record is stored, before the indexes follow. `after` is null for a removed record.
    virtual void OnRecordStored(int /*recNo*/, const CCmnRegRecord* /*after*/) {}
    /// What is announced for a record that was replaced.
    virtual QList<ECmnRegNotification> ChangesBetween(const CCmnRegRecord& before, const CCmnRegRecord& after) const;

    virtual QString InbuiltFieldLabel(int fieldId, bool preset) const;
    /// These three serve the key and computed fields that a derived register adds.
    virtual CCmnRegFieldText RenderDerivedField(const CCmnRegRecord&, int fieldId, const CCmnRegFieldRendition&) const;
    virtual CCmnExportDatum ExportDerivedField(const CCmnRegRecord& record, int fieldId) const;
    virtual CCmnExportDataStyle DerivedFieldStyle(int /*fieldId*/) const { return {}; }

    /// Puts `record` (null to remove) under the number with all upkeep, and returns what was there. Announces nothing.
    std::shared_ptr<CCmnRegRecord> StoreRecord(int recNo, std::shared_ptr<CCmnRegRecord> record);
    void Announce(int recNo, const QList<ECmnRegNotification>& notifications);

private:
    /// The definition of a field whose values stand in the records; null for any other.
    const CCmnRegField* FindStoredField(int fieldId) const;
    bool ReadRecord(QDataStream& stream);

    CCmnRegFieldsSettings m_fieldsSettings;
    const CCmnRegFieldContextDefs* m_contextDefs = nullptr;
    CCmnRegIdAllocator m_allocator;
    QHash<int, std::shared_ptr<CCmnRegRecord>> m_records;
    std::vector<std::unique_ptr<CCmnRegIndex>> m_indexes;
    mutable std::map<int, CCmnRegLookupList> m_lookupLists; ///< By the first field that feeds each.
};
