#pragma once
// The facts that one pass over the whole table gathers for the survey.

#include "tableimport/decide/deduction/celltypes.h"
#include "tableimport/decide/deduction/headingsdecision.h"
#include "tableimport/decide/linking/idkeys.h"
#include "tableimport/decide/record/columns.h"
#include "tableimport/decide/survey/cellevidence.h"
#include "tableimport/decide/survey/idcells.h"
#include "tableimport/decide/survey/lateparents.h"
#include "tableimport/decide/survey/ownparents.h"
#include "tableimport/decide/survey/parentsbyname.h"
#include "tableimport/decide/survey/parentsidcolumn.h"
#include "tableimport/decide/survey/rownumbers.h"
#include "tableimport/decide/survey/sexcodes.h"
#include "tableimport/lines/footerrows.h"
#include "tableimport/lines/lonelines.h"
#include "tableimport/words/dateformat.h"

#include <QSet>

#include <optional>

/// Where the header words name the ID, name and parents' columns: the names, which tell whether the parents are given
/// by name rather than by ID.
class CBioImportHeaderNames
{
public:
    /// Nothing unless the header names all four columns, and no separate columns of the parents' names. The parents'
    /// columns may be headed as their names, such as "Sire Name", where no column holds their IDs.
    static std::optional<CBioImportHeaderNames> Of(const CBioImportCols& deduced, const QStringList& headers);

    void Add(const QStringList& row);
    /// The IDs and parents of the header's columns: those of the table's ID cells unless the parents' columns are
    /// headed as their names.
    const CBioImportIdCells& IdCells(const CBioImportIdCells& tableIds) const
    {
        return m_ownIdCells ? *m_ownIdCells : tableIds;
    }
    /// Some row has that name, without its case.
    bool IsName(const QString& cell) const;
    /// One row alone has that name once the slips of BioImportWithoutSlips are set aside.
    bool IsOneNameWithoutSlips(const QString& cell) const;
    /// Each of the rows has a name, and no name is written twice.
    bool AreWhole(qint64 rows) const;
    /// Some names are one another's but for their case, such as "Bella" and "BELLA".
    bool DifferOnlyInCase() const;
    /// Those of the header's own parents, where they are not the table's.
    const CBioImportIdCells* OwnIdCells() const { return m_ownIdCells ? &*m_ownIdCells : nullptr; }
    /// Of the same rows read with another ID column: the names that `pass` read, and the `ownIds` in place of its own;
    /// false where it read another column of names.
    bool TakeFrom(const CBioImportHeaderNames& pass, const CBioImportIdCells* ownIds);

    qsizetype idPosition = -1;
    qsizetype namePosition = -1;
    QList<qsizetype> parentPositions;

private:
    /// Hashes, which are plenty to tell a million apart, of a name in upper case and as written.
    struct SName
    {
        auto operator<=>(const SName&) const = default;

        size_t upper = 0;
        size_t written = 0;
    };

    /// Sorted once they are asked about: a table of a million names is gathered quicker so than in a hash.
    const QList<SName>& Sorted() const;

    std::optional<CBioImportIdCells> m_ownIdCells;
    mutable QList<SName> m_names;
    mutable qsizetype m_sortedNames = 0;       ///< Those at the start that are sorted.
    mutable QList<size_t> m_namesWithoutSlips; ///< Their BioImportWithoutSlipsHash, sorted as the names are.
    mutable qsizetype m_sortedNamesWithoutSlips = 0;
};

/// Of a column that the parents may name in place of the deduced IDs, while it holds a different value in every row:
/// what the choices need of it as the ID column, so that a table whose parents name it need not be read again.
struct SBioImportOtherIdColumn
{
    /// With `beside`, where the parents are also given by IDs beside their names.
    SBioImportOtherIdColumn(const CBioImportCols& deduced, const QStringList& headers, qsizetype position,
                            const std::optional<CBioImportParentIdsBesideNames>& beside);

    void Add(const QStringList& row, qint64 rows);

    qsizetype position = -1;
    /// Of its cells; the keys of its values, of each row too, are those that CBioImportParentsIdColumn keeps.
    CBioImportIdCells::SNonIntegers nonIntegers;
    /// Of its cells with those of the deduced parents.
    CBioImportRowsWithoutSlipsByHash withoutSlips;
    qsizetype sirePosition = -1;
    qsizetype damPosition = -1;
    /// Of the parents' IDs beside their names: the cells that are the row's own value here but for their slips, as
    /// BioImportNoteOwnParents notes them.
    QSet<QString> ownParentsBesideNames;
    qsizetype sireBesideNamesPosition = -1;
    qsizetype damBesideNamesPosition = -1;
    CBioImportSexCodes sexCodes;
    bool rowNumbers = true;
};

/// What one pass over the whole of a table gathers, for every choice that automatic makes from it. The columns
/// deduced from the start of the table say where the cells stand. Each choice is a function of this in
/// "tableimport/decide/survey/surveychoices.h".
struct SBioImportTableFacts
{
    /// The headers are those from which the columns were deduced. A dump's rows are those that CBioImportTableRecords
    /// spells, its null as \N.
    SBioImportTableFacts(const CBioImportCols& deduced, const QStringList& headers, bool dump);
    /// The facts of the same table with the `relinked` columns, which take another column for the IDs that `pass`
    /// followed in otherIds: as a pass over the table with those columns would gather them. Nothing where `pass` did
    /// not gather all of them, as where the table ends with lines that only one of the two ID columns takes for totals,
    /// or where rows that repeat a former ID or have none left their parents out.
    static std::optional<SBioImportTableFacts> Relinked(const SBioImportTableFacts& pass,
                                                        const CBioImportCols& relinked);

    /// A row of empty cells, as spreadsheets write them, holds no animal, and the import drops it as such; nor do
    /// lines of totals after the animals. The last few rows, which may be such lines, are held back until Settle. The
    /// line is 0 where it is not known.
    void Add(const QStringList& row, int line = 0);
    /// The rows held back at the end, judged by the columns that the import reads, are added but for the lines of
    /// totals among them, which decide nothing.
    void Settle(const CBioImportCols& cols);
    bool IsSettled() const { return m_settled; }
    /// Once settled: the lines of totals at the end of the table, which the import skips and counts.
    const QList<int>& TotalsLines() const { return m_totalsLines; }
    /// Once settled: the lines such as "Litter 2019:" that hold no animal, which the import skips and counts.
    const QList<CBioImportLoneLines::SLone>& LoneLines() const { return m_loneLinesSkipped; }
    /// Once settled: the columns find those lines of totals, as the import reading with them would.
    bool FindTheSameTotals(const CBioImportCols& cols) const { return m_tail.Lines(cols) == m_totalsLines; }
    /// The rows at the end that may be lines of totals, by which the lines of totals of any columns are found.
    const CBioImportTotalsLines& LinesOfTotals() const { return m_tail; }

    CBioImportCols deduced;
    QStringList headers;
    /// What the headers say of the columns deduced.
    SBioImportHeadingsDecision headings;
    bool dump = false; ///< A database's dump, whose null is a missing value in every column.
    qint64 rows = 0;   ///< Not counting those of empty cells.
    qsizetype idPosition = -1;
    bool idsAreRowNumbers = true; ///< The numbers that the animals receive in any case.
    CBioImportCellTypes types;
    CBioImportIdCells idCells;
    CBioImportParentsIdColumn parentsIdColumn;
    std::optional<CBioImportParentIdsBesideNames> parentIdsBesideNames;
    CBioImportSexCodes sexCodes;
    CBioImportDateCells dates;
    std::optional<CBioImportHeaderNames> headerNames;
    /// Where the header's names do not hold for the deduced columns, but another column may link the rows: the names,
    /// as the header's names of the columns that would link them so.
    std::optional<CBioImportHeaderNames> otherHeaderNames;
    /// For columns deduced from the cells, which no header words named.
    std::optional<CBioImportNamedParents> namedParents;
    std::optional<CBioImportLateParents> lateParents;
    CBioImportRowNumberColumns rowNumberColumns;
    /// Where the header words leave the parents' columns open, whatever else they name.
    CBioImportCellLinks cellLinks;
    /// The lines of the rows; and where the header words find the parents' columns, the cells of the Sex column, of
    /// the names where the header words name them, and of the user fields that may turn out to be the parents'
    /// columns further on.
    CBioImportLinkCells linkCells;
    /// The columns that the parents may name in place of the deduced IDs, while they may.
    QList<SBioImportOtherIdColumn> otherIds;
    /// Of the deduced ID and parents' columns, and of the names and parents that the header names.
    CBioImportOwnParents ownParents;

private:
    /// Of each ID column that the facts follow, the rows' IDs with the parents of those columns.
    std::optional<CBioImportIdCells> IdCellsLike(const CBioImportIdCells& wanted) const;
    // Each takes what `pass` read of these columns, with the `other` ID column where it is one of its otherIds; false
    // where it read not all of that.
    bool TakeIdsFrom(const SBioImportTableFacts& pass);
    bool TakeCellsFrom(const SBioImportTableFacts& pass);

    /// The columns that may hold the IDs, whose shapes tell the lines of totals.
    QList<qsizetype> PositionsOfIds() const;
    /// Of the rows that the tail lets go, those that may hold no animal are held back here until Settle.
    void AddOrHold(const QStringList& row, int line);

    CBioImportTotalsLines m_tail;
    CBioImportLoneLines m_loneLines;
    QList<CBioImportFooterRows::SRow> m_loneRows;
    QList<CBioImportLoneLines::SLone> m_loneLinesSkipped;
    bool m_settled = false;
    QList<int> m_totalsLines; ///< Once settled.
};
