#pragma once
// What proves that a table's parents are given by name: a names column and two columns of names.

#include "breeding/sex.h"
#include "tableimport/decide/record/columns.h"
#include "tableimport/decide/survey/columntexts.h"
#include "tableimport/decide/survey/idcells.h"

#include <QHash>
#include <QSet>

/// Reads a whole table whose columns were deduced from its cells, and looks for what proves that its parents are
/// given by name: a column with a different name in each row, and columns that hold nothing but those names, one of
/// them naming only males (the sires) and one only females (the dams), by the table's Sex column. Besides the names,
/// such columns may hold words for unknown parents: cells that name no row and stand in two of them.
class CBioImportNamedParents
{
public:
    struct SLinks
    {
        bool operator==(const SLinks&) const = default;

        qsizetype name = -1;
        qsizetype sire = -1;
        qsizetype dam = -1;
    };

    explicit CBioImportNamedParents(const CBioImportCols& deduced);

    void Add(const QStringList& row);
    /// The positions of the columns; nothing unless the whole table proves them.
    std::optional<SLinks> Links() const;
    /// The columns, other than that of the names, that hold nothing but those names, whatever their sexes.
    QList<qsizetype> ColumnsOfNames() const;
    qsizetype NamePosition() const { return m_namePosition; }
    /// The names, at the position of their column, or the cells of a column that may hold parents, each with its
    /// first row, as the names are compared; nothing for another column, or where a row repeats a name or has none, as
    /// not every row is kept then.
    const CBioImportTextKeys* KeysAt(qsizetype position) const;
    /// The cells of the sires' and the dams' column that name no row, by the keys in which names are compared.
    SBioImportStrangers Strangers(const SLinks& links) const;
    SBioImportParentCount Parents(const SLinks& links, const QStringList& wordsForUnknown) const;
    /// Some names are told apart only by their case, which the parents' cells must then keep.
    bool NamesDifferOnlyInCase() const { return !m_byUpperCase.NamesAreUnique() && m_asWritten.NamesAreUnique(); }

private:
    using SKey = CBioImportTextKeys::SKey;

    /// The names and the cells of the candidates, in upper case or as written, each with its row among those gathered.
    struct SKeys
    {
        CBioImportTextKeys names;
        QList<EBioSex> sexes;            ///< Of the rows gathered.
        QList<CBioImportTextKeys> cells; ///< by candidate
        /// Once a row repeats a name or has none, no more are gathered; a repeated name is looked for only now and
        /// then.
        bool gathers = true;

        void Add(const QString& name, EBioSex sex, const QStringList& cells);
        /// Each row has a name of its own.
        bool NamesAreUnique() const { return gathers && names.Size() == sexes.size(); }
        EBioSex SexOf(const SKey* name) const { return name ? sexes[name->row] : EBioSex::Unknown; }
    };

    /// A column that may hold parents.
    struct SCandidate
    {
        qsizetype position;
        qsizetype index; ///< among the candidates
    };

    /// Upper case, unless only the case tells some names apart.
    const SKeys& Keys() const { return NamesDifferOnlyInCase() ? m_asWritten : m_byUpperCase; }
    /// The cells of the candidate at that position, as keys; nothing for another position.
    const CBioImportTextKeys* CellsAt(qsizetype position) const;
    bool HoldsOnlyNames(const SCandidate& candidate, const QSet<QString>& words) const;
    QSet<QString> Words() const;
    std::optional<EBioSex> SexNamed(const SCandidate& candidate) const;

    qsizetype m_namePosition = -1;
    qsizetype m_sexPosition = -1;
    QList<SCandidate> m_candidates;
    QStringList m_maleWords;
    QStringList m_femaleWords;
    SKeys m_byUpperCase;
    SKeys m_asWritten;
};
