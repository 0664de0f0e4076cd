#pragma once

#include "foundation/containers/stringindex.h"

#include <QHash>

class CCmnRegFieldsSettings;
class CCmnRegRecord;

/// The texts that the records hold in some fields, each once: what a dropdown list offers.
class CCmnRegLookupList
{
public:
    /// The fields, in form order, that feed the dropdown list of this one; none when it has no list.
    static QList<int> SourceFields(const CCmnRegFieldsSettings& settings, int fieldId);

    explicit CCmnRegLookupList(QList<int> fieldIds = {}) : m_fieldIds(std::move(fieldIds)) {}

    void Add(const CCmnRegRecord& record) { Count(record, +1); }
    void Remove(const CCmnRegRecord& record) { Count(record, -1); }
    CCmnStringIndex& Texts() { return m_texts; }

private:
    void Count(const CCmnRegRecord& record, int change);

    QList<int> m_fieldIds;
    QHash<QString, int> m_uses;
    CCmnStringIndex m_texts;
};
