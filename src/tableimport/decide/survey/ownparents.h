#pragma once
// The rows that name their own animal as a parent, counted for each way the table may be linked.

#include "tableimport/decide/record/columns.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

/// Counts the rows that name their own animal as its sire or as its dam, for the few ID and parents' columns by which
/// the table may be linked, as the import compares IDs: numbers by their value, or texts as written, with or without
/// their case.
class CBioImportOwnParents
{
public:
    struct SLinks
    {
        bool operator==(const SLinks&) const = default;

        qsizetype id = -1;
        qsizetype sire = -1;
        qsizetype dam = -1;
    };
    struct SCount
    {
        bool operator==(const SCount&) const = default;

        qint64 rows = 0;
        int firstLine = 0; ///< 0 where the lines are not known.
    };

    /// Links with a position of -1 are left out, and so are links already followed.
    void Follow(const SLinks& links);
    void Add(const QStringList& row, int line);
    /// Of the columns at these positions, with IDs compared so, but for the rows, counted from 0 as they came, that
    /// `dropped` tells; nothing where they are not followed.
    std::optional<SCount> Of(const SLinks& links, EBioImportIdCompare compare,
                             const std::function<bool(qint32 row)>& dropped = {}) const;

    /// How a parent cell is the row's own ID: ESame bits.
    enum ESame : quint8 { SameText = 1, SameTextButCase = 2, SameNumber = 4 };

private:
    /// A row that names its own animal in one of those ways at least.
    struct SRow
    {
        qint32 row = 0;
        int line = 0;
        quint8 same = 0;
    };
    struct SFollowed
    {
        SLinks links;
        QList<SRow> rows;
    };

    QList<SFollowed> m_followed;
    qint32 m_rows = 0;
};
