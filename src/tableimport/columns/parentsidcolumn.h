#pragma once

#include "tableimport/columns/idcells.h"
#include "tableimport/columns/importcols.h"

#include <QSet>

#include <optional>

/// Where the header names the parents' columns as their names ("Sire Name", "Dam Name") and two other columns by the
/// parents' words alone ("Sire Reg", "Dam Reg"): the cells of those two, which may give the parents by the IDs of
/// another column, while the names carry titles ("CH Balu vom Waldhaus") that the rows' names do not.
class CBioImportParentIdsBesideNames
{
public:
    /// Nothing where the header does not name the parents so.
    static std::optional<CBioImportParentIdsBesideNames> Of(const CBioImportCols& deduced, const QStringList& headers);

    void Add(const QStringList& row) { m_idCells.Add(row); }
    /// The parents of those two columns, beside the deduced IDs.
    const CBioImportIdCells& IdCells() const { return m_idCells; }

    qsizetype sirePosition = -1;
    qsizetype damPosition = -1;
    qsizetype sireNamePosition = -1;
    qsizetype damNamePosition = -1;

private:
    CBioImportParentIdsBesideNames(const CBioImportCols& cols, qsizetype cellsOfRow) : m_idCells(cols, cellsOfRow) {}

    CBioImportIdCells m_idCells;
};

/// Reads the whole of a table for the column by which its parent cells name the animals, where that is not the
/// deduced ID column: another column with a different value in every row, whose values the parents name, each one.
/// The parents themselves are those of the table's ID cells.
class CBioImportParentsIdColumn
{
public:
    explicit CBioImportParentsIdColumn(const CBioImportCols& deduced);

    void Add(const QStringList& row);

    /// The one column that names all but at most a quarter of the parents, where they name none or few of the ID
    /// column; else nothing.
    std::optional<qsizetype> Position(const QStringList& wordsForUnknown, const CBioImportIdCells& ids) const;
    /// The column that names the most of the parents that name no row of the ID column, where one names any; else
    /// nothing.
    std::optional<qsizetype> Naming(const QStringList& wordsForUnknown, const CBioImportIdCells& ids) const;

private:
    struct SCandidate
    {
        qsizetype position = -1;
        /// Hashes of the keys, which are plenty to tell a million apart and take less room; emptied once a row repeats
        /// a value or has none.
        QSet<size_t> values;
        bool unique = true;
    };

    static QSet<size_t> WordKeys(const QStringList& wordsForUnknown);

    bool m_hasParents = false;
    QList<SCandidate> m_candidates;
};
