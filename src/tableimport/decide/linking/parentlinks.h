#pragma once
// How each parent cell of a table's rows resolves: to a row, to a namesake without a row, or to no parent.

#include "tableimport/decide/linking/parentsexes.h"
#include "tableimport/decide/linking/parentslips.h"
#include "tableimport/decide/linking/rowstaken.h"
#include "tableimport/decide/record/columns.h"
#include "tableimport/lines/rowblocks.h"
#include "tableimport/lines/rowreader.h"
#include "tableimport/lines/skippedlines.h"
#include "tableimport/lines/tablerecords.h"
#include "tableimport/tell/importmessages.h"

#include <QSet>

#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

/// A parent cell taken for a row that it names otherwise than the row writes it; `row` is empty where it gives none.
struct SBioImportTakenFor
{
    bool operator==(const SBioImportTakenFor&) const = default;

    int line = 0;
    QString written;
    QString row;
};

/// A parent given by name alone, on a line.
struct SBioImportNameMention
{
    bool operator==(const SBioImportNameMention&) const = default;

    int line = 0;
    EBioSex side = EBioSex::Male;
    QString name;
};

/// What the parent cells of a table resolve to, kind by kind, with the lines that write them: the cells that name a row
/// as it writes its ID need no word, and are not listed.
struct SBioImportParentLinks
{
    bool operator==(const SBioImportParentLinks&) const = default;

    /// A name that several rows have, which names none of them.
    struct SNameOfSeveralRows
    {
        bool operator==(const SNameOfSeveralRows&) const = default;

        qsizetype rows = 0;
        QList<int> lines; ///< The first two of those rows.
        std::vector<SBioImportNameMention> mentions;
    };

    // Parents given by name alone, with an empty ID cell.
    QList<int> byNameLines;   ///< Of the rows that give one so.
    int namesWithoutRows = 0; ///< The names of no row, for each of which a namesake without a row is made.
    std::vector<SBioImportNameMention> ownNames; ///< Names that only the row itself has.
    std::vector<SNameOfSeveralRows> namesOfSeveralRows;
    /// Where the IDs are the animals' names: the rows whose own name stands as their sire or dam, each taken for a
    /// namesake without a row, and the first such name.
    QList<int> namesakeLines;
    QString firstNamesake;
    /// Cells that name one row once their slips are set aside, names and IDs alike, in the order of their lines.
    std::vector<SBioImportTakenFor> withoutSlips;
    /// Cells that name a row, or two, by more than its ID.
    std::map<EBioImportNamedWithin, std::vector<SBioImportTakenFor>> within;
    /// Codes for unknown parents and spreadsheets' errors, which give no parent, with the rows of each.
    QList<SBioImportWordRows> unknownWords;
    qsizetype unknownCells = 0;
    int firstUnknownLine = 0;
    /// The parents that name no row, for which an animal without a row is made, by their shapes.
    SBioImportParentsWithoutRows withoutRows;
};

/// Resolves the parent cells of a table's rows, step by step, as the rows are read and then as they stand once the
/// lines that hold no animal are gone; each step sets the parents of the rows that it resolves and records them.
class CBioImportParentLinker
{
public:
    using CRows = TBioImportRowBlocks<SBioImportRow>;
    /// Whether an ID, by its key, is that of a row.
    using FHasRow = std::function<bool(int)>;
    /// A parent ID that no row has, by its key, as the file first writes it.
    using CParentsWithoutRows = std::vector<std::pair<int, QString>>;
    /// What the count of the parents keeps of each ID that a row or a parent cell writes.
    struct SIdState
    {
        bool hasRow = false;
        bool isParent = false; ///< Counted as a parent given by its ID.
        bool made = false;     ///< Without a row, an animal was made for it at its first mention.
    };

    /// The rows' IDs are keys in `ids`, to which the linker adds the names of parents without rows.
    CBioImportParentLinker(const CBioImportCols& cols, CBioImportIds& ids);

    /// Of a row as it is read: the parent cells that give no parent, and the codes for unknown among them.
    void Read(const SBioImportRow& row, const QStringList& cells);
    /// The row writes a parent cell that gives no parent.
    bool WritesEmptyParent(int line) const { return m_linesWithParentCells.contains(line); }

    /// A parent whose ID cell is empty and whose name is given is the row of that name where one row alone has it,
    /// other than its own row, and else a parent without a row of its own, known by that name; so also a name that
    /// names one row once its slips are set aside. Where the animals are known by their names, a parent of its own
    /// row's name is a namesake without a row: an animal is named after its sire or dam far more often than it is its
    /// own parent.
    void LinkByName(CRows& rows);
    /// A parent ID that names no row as written, but one by more than its ID, or else where its slips are set aside, is
    /// linked to that row. Returns the keys of the IDs so resolved, which no cell writes any more.
    std::vector<int> LinkWrittenOtherwise(CRows& rows, const CParentsWithoutRows& parents, const FHasRow& hasRow);
    /// Counts a parent cell of a row among the parents, and among those that name no row by their shapes, once every
    /// other step is made; in the order of the rows, the sire before the dam.
    void CountParent(const CRows& rows, const SBioImportRow& row, EBioSex side, SIdState& state);

    const SBioImportParentLinks& Links() const { return m_links; }

    /// A parent that rows give by name alone, and no row has, is known by this key, which no trimmed ID cell can be.
    static CBioImportId NameKey(const QString& name);
    static bool IsNameKey(const CBioImportId& id);

private:
    /// Of a parent cell that gives no parent, as a row's cells write it.
    void ReadCellOfNoParent(int line, const QString& text);
    void LinkNamesWrittenWithSlips(CRows& rows, std::unordered_set<QString>& withoutRows);
    void TakeOwnNamesForNamesakes(CRows& rows);
    void LinkIdsWrittenOtherwise(CRows& rows, const CParentsWithoutRows& parents, const FHasRow& hasRow,
                                 std::vector<int>& resolved);

    const CBioImportCols& m_cols;
    CBioImportIds& m_ids;
    const qsizetype m_sirePosition;
    const qsizetype m_damPosition;
    std::unordered_set<int> m_linesWithParentCells;
    /// The codes for unknown parents, each by a key of its own, in the order of the rows.
    std::unordered_map<int, QString> m_unknownWords;
    QList<int> m_unknownKeys;
    QSet<size_t> m_shapesOfIds; ///< Of the rows' IDs, once a parent has no row.
    SBioImportParentLinks m_links;
};

/// A parent cell that the linking resolved to another ID than the one that it was read as, with the ID, its written
/// form and the name as the linking left them. An ID of nothing is no parent.
struct SBioImportParentResolved
{
    bool operator==(const SBioImportParentResolved&) const = default;

    int line = 0;
    EBioSex side = EBioSex::Male;
    std::optional<CBioImportId> from; ///< As the row read it, or a litter's first row gave it.
    std::optional<CBioImportId> id;
    QString written;
    QString name;
};

/// The rows of a table as the import takes them and how their parent cells resolve, in terms of the IDs' values, so
/// that the import applies it to the rows that it reads itself: the lines dropped, the litters filled, the parent cells
/// resolved otherwise than as they were read (the others resolve to their own IDs), and the tallies that the messages
/// tell.
struct SBioImportRowsLinked
{
    SBioImportRowsTaken taken;
    SBioImportParentLinks links;
    std::vector<SBioImportParentResolved> resolved; ///< In the order of the rows, the sire before the dam.
    qint64 rows = 0;                                ///< Taken.
    /// Where the columns give no sexes, or a few only, those that parenthood gives the rows that write none.
    std::optional<SBioImportParentSexes> parentSexes;
    size_t digest = 0; ///< Of the rows read, by BioImportDigestOfRows.
};

/// Hands each data row of a table to the visitor, with the number of its first line; false where that was cancelled.
using FBioImportEachRow = std::function<bool(const std::function<void(const QStringList&, int line)>& visit)>;

/// Keeps the rows of a whole table, as they come, for how their parent cells resolve under the columns that are chosen
/// once all are read, as the import takes the rows and resolves them: the lines that hold no animal, the comment lines
/// that no row names, the rows without an ID, and those of an ID that a row before them has, give no animal, and the
/// litters written with merged cells are filled.
class CBioImportParentLinksReading
{
public:
    void Add(const QStringList& cells, int line);
    /// It holds every row read, as it does up to so many characters: beyond them the rows would take more memory than
    /// the Columns page may, and it drops them.
    bool Holds() const { return !m_dropped; }
    static constexpr qsizetype kMostBytes = 16 << 20;
    /// Once every row is in, where it holds them, under valid columns, with the lines that hold no animal and what the
    /// reading found beside the rows; the rows are gone then.
    SBioImportRowsLinked Links(const CBioImportCols& cols, bool dump, const SBioImportSkippedLines& skipped,
                               const SBioImportLinesAside& aside);
    /// The same of a table whose rows it could not hold, from a reading of them under the columns, which holds each
    /// row's cells only while it reads that row; `goOn`, where there is one, is asked every few thousand rows once
    /// they are read. Nothing where the reading was cancelled or `goOn` said no.
    static std::optional<SBioImportRowsLinked> ReadAndLink(const FBioImportEachRow& eachRow, const CBioImportCols& cols,
                                                           bool dump, const SBioImportSkippedLines& skipped,
                                                           const SBioImportLinesAside& aside,
                                                           const std::function<bool()>& goOn = {});

private:
    /// The rows read under the columns, each with the comment lines before it that are shaped as rows, which go into
    /// `commentRows`; nothing where the reading was cancelled.
    static std::optional<CBioImportRows> ReadRows(const FBioImportEachRow& eachRow, const CBioImportRowReader& reader,
                                                  const SBioImportLinesAside& aside, const QList<int>& totals,
                                                  qsizetype columns, CBioImportIds& ids, CBioImportParentLinker& linker,
                                                  std::unordered_set<int>& commentRows);

    struct SRow
    {
        int line = 0;
        QStringList cells;
    };

    TBioImportRowBlocks<SRow> m_rows;
    qsizetype m_bytes = 0;
    bool m_dropped = false;
};
