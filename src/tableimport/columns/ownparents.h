#pragma once

#include <QList>
#include <QStringList>

#include <optional>

/// Counts the rows that name their own animal as its sire or as its dam, for the few ID and parents' columns by which
/// the table may be linked, as the import compares IDs: numbers by their value, other texts with or without their
/// case.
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
    /// Of the columns at these positions, with IDs compared in their case or without it; nothing where they are not
    /// followed.
    std::optional<SCount> Of(const SLinks& links, bool caseSensitive) const;

private:
    struct SFollowed
    {
        SLinks links;
        SCount withoutCase;
        SCount inCase;
    };

    QList<SFollowed> m_followed;
};
