#pragma once
// The records of a file in a character set that mixes UTF-8 with another that hold bytes read in the other.

#include "foundation/textfiles/textfile.h"

#include <QStringList>

#include <limits>

/// Takes the records of a table in turn and tells which of them hold lines that the line reader read partly in the
/// other set of a mixed one (SCmnLinesInOtherSet), by the line on which each record begins, as the other messages
/// number them: a quoted cell over several lines is told on its record's first. The reader may have read ahead of the
/// record given. For a file without such lines it keeps nothing.
class CBioImportOtherSetRecords
{
public:
    explicit CBioImportOtherSetRecords(const SCmnLinesInOtherSet& lines) : m_read(lines) {}

    void Record(int line, const QStringList& cells);
    /// After the last record.
    void End() { Settle(std::numeric_limits<int>::max()); }

    const QList<int>& Lines() const { return m_lines; }
    /// The cell of the first of them that holds the first word so read, as read; the word where no cell holds it.
    const QString& Example() const { return m_example; }

private:
    void Settle(int nextRecord);
    QString ExampleCell() const;

    const SCmnLinesInOtherSet& m_read;
    qsizetype m_next = 0; ///< the first of m_read's lines not yet given to a record
    int m_record = 0;
    QStringList m_cells; ///< of m_record, where it may hold such a line
    QList<int> m_lines;
    QString m_example;
};
