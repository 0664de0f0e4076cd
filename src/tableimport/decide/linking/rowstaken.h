#pragma once
// The rows of a table as the import takes them before it links their parents: the comment lines that rows name, the
// rows without an ID and those of an ID that a row above them has, the litters written with merged cells, and the rows
// that ticks give no sex, taken by BioImportTakeAndLinkRows, whose record the Columns page tells and the import
// applies.

#include "tableimport/decide/record/columns.h"
#include "tableimport/lines/rowblocks.h"
#include "tableimport/lines/rowreader.h"
#include "tableimport/lines/skippedlines.h"

#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class CBioImportParentLinker;

using CBioImportRows = TBioImportRowBlocks<SBioImportRow>;

/// Visits the rows in their order as one phase of a long task; false when the user cancelled it.
using FBioImportVisitRows = std::function<bool(const QString& phase, const std::function<void(SBioImportRow&)>& visit)>;

/// The column whose heading names the litters, among the user fields; -1 for none.
qsizetype BioImportLitterColumn(const CBioImportCols& cols);

/// The cells of a comment line hold a row of the table: as many cells as it has columns, more than one of them filled.
/// Up to `trailingEmptyCells` empty cells at its end, after the separators that end every line, are no cells of it.
bool BioImportCommentIsRow(const QStringList& cells, qsizetype columns, qsizetype trailingEmptyCells = 0);
/// Of the comment lines read as rows, those that a row names as a parent, by its ID or, where it gives the parent by
/// its name alone, by its name: they hold those animals, and the others are comments. `idCount` is that of the rows'
/// IDs.
QList<int> BioImportNamedCommentRows(const CBioImportRows& rows, const std::unordered_set<int>& commentRows,
                                     int idCount);

/// The lines read as rows that hold no animal: the comment rows that no row names, and the lone lines.
std::unordered_set<int> BioImportLinesOfNoAnimal(const std::unordered_set<int>& commentRows, const QList<int>& named,
                                                 const SBioImportSkippedLines& skipped);

/// Takes out the rows without an ID, which give no animal; their lines.
QList<int> BioImportDropRowsWithoutId(CBioImportRows& rows);

/// The rows whose ID a row above them has, which give no animal: their lines, and their IDs as each writes it.
struct SBioImportRepeatedIds
{
    bool operator==(const SBioImportRepeatedIds&) const = default;

    QList<int> lines;
    QStringList ids;
};
/// Takes out the rows whose ID a row above them has, visiting the rows as one phase; nothing where it was cancelled.
std::optional<SBioImportRepeatedIds> BioImportDropRowsWithRepeatedIds(CBioImportRows& rows, const CBioImportIds& ids,
                                                                      const FBioImportVisitRows& visit);

/// The rows that ticks give no sex, as ticked under both columns or under neither, and the first of them.
struct SBioImportUnsexed
{
    bool operator==(const SBioImportUnsexed&) const = default;

    qint64 rows = 0;
    int firstLine = 0;
};
SBioImportUnsexed BioImportUnsexedByTicks(const CBioImportRows& rows);

/// Of the rows, the cells that were not converted and are lost.
struct SBioImportUnconverted
{
    bool operator==(const SBioImportUnconverted&) const = default;

    std::map<int, QList<int>> linesByColumn;   ///< By the positions of their columns.
    std::unordered_map<int, QString> sexWords; ///< Those of the Sex column as written, by their lines.
};
SBioImportUnconverted BioImportUnconvertedCells(const CBioImportRows& rows);

/// A row of a litter below its first row, and the line of that first row, which gave it its sire, dam and birth.
struct SBioImportLitterFill
{
    bool operator==(const SBioImportLitterFill&) const = default;

    int line = 0;
    int firstLine = 0;
};

/// Gives a row of a litter the sire, the dam and, where the rows give births, the birth of its litter's first row.
void BioImportFillFromTheFirstRow(SBioImportRow& pup, const SBioImportRow& first, bool births);

/// The rows below a litter's first row that were given its sire, dam and birth, and those that were left without.
struct SBioImportLitterFills
{
    bool operator==(const SBioImportLitterFills&) const = default;

    QString column;      ///< That which shows the litters; empty for none.
    bool births = false; ///< The rows give births, which the litter's first row gives its pups.
    QList<int> filled;   ///< Of rows of the litter that the column shows.
    QList<int> byIds;    ///< Of rows whose IDs number on from their litter's first row's, where no column shows it.
    QString firstById;   ///< The ID of the first of those.
    QString itsFirstRow; ///< The ID of its litter's first row.
    /// Of rows between rows that give those cells, which may be of a litter above them that no column shows.
    QList<int> unfilled;
    std::vector<SBioImportLitterFill> rows; ///< Every row filled, in their order.
};

/// A litter written with merged cells: its first row gives the sire, the dam and the birth, the rows below it none.
/// Where a column shows the litters, the rows below of the first row's litter are given those of the first row; where
/// none does, the rows whose IDs number on from the first row's, under a start of the ID that neither the row before
/// nor the row after shares, as "Pup 2-2" and "Pup 2-3" from "Pup 2-1".
class CBioImportLitterFilling
{
public:
    CBioImportLitterFilling(const CBioImportCols& cols, const CBioImportIds& ids, const CBioImportParentLinker& linker);

    /// Of rows that hold IDs, in their order.
    SBioImportLitterFills Fill(CBioImportRows& rows);

private:
    /// A litter's first row, the rows below it that give none of its cells, and the rows around them.
    struct SRun
    {
        const SBioImportRow* before = nullptr;
        const SBioImportRow* first = nullptr;
        std::vector<SBioImportRow*> below;
    };

    bool GivesTheLitter(const SBioImportRow& row) const;
    bool GivesNoneOfTheLitter(const SBioImportRow& row) const;
    /// Of the rows below a litter's first row; `after` is the row that ends them, null at the end, and `between`
    /// where it gives the cells of a litter.
    void FillRun(const SRun& run, const SBioImportRow* after, bool between);
    bool IdsNumberOneLitter(const SRun& run, const SBioImportRow* after) const;
    QString IdText(const SBioImportRow& row) const;

    const CBioImportIds& m_ids;
    const CBioImportParentLinker& m_linker;
    const qsizetype m_sirePosition;
    const qsizetype m_damPosition;
    const qsizetype m_birthPosition;
    const qsizetype m_litterPosition;
    SBioImportLitterFills m_fills;
};

/// What the import makes of the rows before it links them, as the Columns page tells it.
struct SBioImportRowsTaken
{
    bool operator==(const SBioImportRowsTaken&) const = default;

    QList<int> commentRows; ///< The comment lines read as rows, as rows name them.
    QList<int> withoutId;   ///< Of rows without an ID.
    SBioImportLitterFills litters;
    SBioImportRepeatedIds repeatedIds;
    SBioImportUnsexed unsexedByTicks;
    SBioImportUnconverted unconverted;
};
