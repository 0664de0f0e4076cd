#pragma once

#include "foundation/streams/value.h"

#include <QList>

#include <functional>
#include <optional>

/// A text that is longer than a data file holds: its field, its length, and the record's number in its register.
struct SCmnRegTooLongText
{
    int recNo = 0;
    int fieldId = 0;
    qsizetype length = 0;
};

/// One record of a register: at most one value per field.
class CCmnRegRecord
{
public:
    CCmnRegRecord() = default;
    CCmnRegRecord(const CCmnRegRecord&) = default;
    CCmnRegRecord& operator=(const CCmnRegRecord&) = default;
    virtual ~CCmnRegRecord() = default;

    /// Invalid unless the field holds a value of that kind.
    QVariant Value(int fieldId, ECmnDataType kind) const;
    /// Whether the field holds a value of any kind.
    bool HasValue(int fieldId) const;
    /// Replaces the field's value, whatever its kind. An invalid value removes it.
    void SetValue(int fieldId, ECmnDataType kind, const QVariant& value);
    void RemoveValues(const std::function<bool(int fieldId)>& isUnwanted);

    /// The name under which the register's indexes list the record.
    virtual QString NameForIndex() const { return {}; }
    /// The first of its texts that is longer than a data file holds, or nothing.
    virtual std::optional<SCmnRegTooLongText> TextTooLongToStore() const;
    virtual void WriteToStream(QDataStream& stream) const;
    virtual bool ReadFromStream(QDataStream& stream);

    bool operator==(const CCmnRegRecord&) const = default;

private:
    using CEntry = std::pair<int, CCmnValue>;

    QList<CEntry>::const_iterator LowerBound(int fieldId) const;

    QList<CEntry> m_values; ///< By ascending field id.
};
