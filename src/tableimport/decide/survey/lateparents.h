#pragma once
// Parents' columns of whole-number IDs that only the rows after the sample show.

#include "breeding/sex.h"
#include "tableimport/decide/record/columns.h"
#include "tableimport/decide/survey/idcells.h"

#include <QHash>
#include <QSet>

#include <optional>

/// Reads the whole of a table whose columns were deduced from its cells, with whole numbers for IDs, where the first
/// rows showed no column of parents, as when they are all founders; and finds those columns further on: two user
/// fields that hold nothing but IDs of rows and words for unknown parents, one naming only males (the sires) and one
/// only females (the dams), by the table's Sex column, and besides them the same few texts.
class CBioImportLateParents
{
public:
    explicit CBioImportLateParents(const CBioImportCols& deduced);

    void Add(const QStringList& row);
    /// The columns that may be found.
    QList<qsizetype> Positions() const;
    /// The positions of the sires' and the dams' columns, where they were found.
    std::optional<std::pair<qsizetype, qsizetype>> FoundPositions() const;
    /// The parent cells of the columns found that name no row; empty unless they were found.
    SBioImportStrangers Strangers() const;
    SBioImportParentCount Parents(const QStringList& wordsForUnknown) const;

private:
    struct SCandidate
    {
        qsizetype position = -1;
        /// Sorted once they are asked about, as a table of a million rows reaches far sooner than a hash of them.
        mutable QList<qint64> ids;
        QHash<QString, QString> texts; ///< As first written, by their upper case.
        bool holdsOther = false;       ///< Such as decimals, or more texts than words for unknown would be.
    };
    struct SFound
    {
        const SCandidate* sire = nullptr;
        const SCandidate* dam = nullptr;
    };

    std::optional<SFound> Columns() const;
    std::optional<EBioSex> SexNamed(const SCandidate& candidate) const;
    void Sort() const;
    /// Nothing where no row has the ID.
    std::optional<EBioSex> SexOf(qint64 id) const;

    qsizetype m_idPosition = -1;
    qsizetype m_sexPosition = -1;
    QStringList m_maleWords;
    QStringList m_femaleWords;
    QList<SCandidate> m_candidates;
    /// The sex of each row by its ID: the last row of an ID tells. Sorted once asked about, as the IDs above.
    mutable QList<std::pair<qint64, EBioSex>> m_sexOfId;
    mutable bool m_sorted = true;
};
