#pragma once
// Parents' columns that give the parents by the IDs of another column than the deduced one.

#include "tableimport/decide/linking/idkeys.h"
#include "tableimport/decide/record/columns.h"
#include "tableimport/decide/survey/idcells.h"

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
    /// Those of the same rows read with another ID column.
    void TakeIdCells(CBioImportIdCells ids) { m_idCells = std::move(ids); }

    qsizetype sirePosition = -1;
    qsizetype damPosition = -1;
    qsizetype sireNamePosition = -1;
    qsizetype damNamePosition = -1;

private:
    CBioImportParentIdsBesideNames(const CBioImportCols& cols, qsizetype cellsOfRow) : m_idCells(cols, cellsOfRow) {}

    CBioImportIdCells m_idCells;
};

/// Another column than the IDs, which parents that name no row of the IDs name.
struct SBioImportOtherParentsColumn
{
    bool operator==(const SBioImportOtherParentsColumn&) const = default;

    qsizetype position = -1;
    qsizetype parents = 0; ///< The different parents that name no row of the IDs but one of it.
};

/// Reads the whole of a table for the column by which its parent cells name the animals, where that is not the
/// deduced ID column: another column with a different value in every row, whose values the parents name, each one.
/// The parents themselves are those of the table's ID cells.
class CBioImportParentsIdColumn
{
public:
    /// With `keepsRowKeys`, the keys of each column that may still be it are kept for each row too.
    explicit CBioImportParentsIdColumn(const CBioImportCols& deduced, bool keepsRowKeys = false);

    void Add(const QStringList& row);
    /// The columns that may still be it, in order.
    QList<qsizetype> Positions() const;
    bool Follows(qsizetype position) const;
    /// The keys of the column's values, as CBioImportIdCells::KeyHash gives them, where it may still be it.
    const QSet<size_t>* KeysAt(qsizetype position) const;
    /// Those of each row in order, as CBioImportLinkCells keeps them, where they are kept.
    const QList<size_t>* RowKeysAt(qsizetype position) const;
    /// Of the same rows deduced otherwise: what `pass` read of the same columns, and of the others what the `keys` of
    /// their rows show; false where neither holds one of these.
    bool TakeFrom(const CBioImportParentsIdColumn& pass, const CBioImportLinkCells* keys);

    /// The one column that names all but at most a quarter of the parents, where they name none or few of the ID
    /// column; else nothing.
    std::optional<qsizetype> Position(const QStringList& wordsForUnknown, const CBioImportIdCells& ids) const;
    /// The column that names the most of the parents that name no row of the ID column, where one names any; else
    /// nothing.
    std::optional<SBioImportOtherParentsColumn> Naming(const QStringList& wordsForUnknown,
                                                       const CBioImportIdCells& ids) const;

private:
    struct SCandidate
    {
        qsizetype position = -1;
        /// Hashes of the keys, which are plenty to tell a million apart and take less room; emptied once a row repeats
        /// a value or has none.
        QSet<size_t> values;
        QList<size_t> rowKeys;
        bool unique = true;
    };

    static QSet<size_t> WordKeys(const QStringList& wordsForUnknown);
    /// The candidate at that position while it is still unique; else null.
    const SCandidate* Unique(qsizetype position) const;

    bool m_keepsRowKeys = false;
    bool m_hasParents = false;
    QList<SCandidate> m_candidates;
};
