#pragma once
// Where the cells of each ID of whole numbers stand in a column.

#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

/// Where the cells of one ID stand in a column: the first row that holds it, counted from 0 as the rows came, and the
/// number of its cells there; a first row of -1 where none holds it.
struct SBioImportIdCellsAt
{
    qint32 first = -1;
    qint32 cells = 0;

    /// One more cell, in whatever order the cells come.
    void Add(qint32 row) { first = cells++ == 0 || row < first ? row : first; }
};

/// A whole number written as the number itself is, without a plus sign, a fraction or leading zeros; only the cells
/// written otherwise keep their texts.
bool BioImportIsWrittenAsItsNumber(const QString& cell);

/// The IDs of a table's rows and parents that are whole numbers, as most are. They are gathered by appending and
/// sorted once they are asked about, which a table of a million rows reaches far sooner than a hash of them; a cell
/// keeps its text only where it is written otherwise than as the number.
class CBioImportNumberIds
{
public:
    /// Where a parent stands: as a sire, as a dam, and so in rows that have the header's number of cells.
    enum ESide : quint8 { Sire = 1, Dam = 2, SireInWholeRow = 4, DamInWholeRow = 8 };

    struct SParent
    {
        qint64 number = 0;
        QString written; ///< As first written.
        quint8 sides = 0;
        bool namesRow = false;
    };

    /// The row of the table that holds the cell, counted from 0, comes after those before it; a row holds one ID and
    /// one parent on each side.
    void AddRow(qint64 number, const QString& written, qint32 row);
    void AddParent(qint64 number, const QString& written, quint8 sides, qint32 row);
    /// The IDs of the rows of another, read from the same rows, in place of these.
    void TakeRowsOf(const CBioImportNumberIds& other);

    bool IsRow(qint64 number) const;
    /// Nothing where no parent cell is that number.
    std::optional<SParent> Parent(qint64 number) const;
    /// Hands each different parent to the visitor until it returns false; false when it did.
    bool ForEachParent(const std::function<bool(const SParent&)>& visit) const;
    /// Hands each different parent to the visitor with its cells as a sire, as a dam and as the ID of a row.
    void
    ForEachParentCells(const std::function<void(qint64 number, SBioImportIdCellsAt asSire, SBioImportIdCellsAt asDam,
                                                SBioImportIdCellsAt asRow)>& visit) const;
    /// The same where the IDs are texts: the cells of a number written otherwise than as the number, such as 007 beside
    /// 7, are IDs apart, each handed over with its text; those written as the number come with an empty text.
    void ForEachParentCellsAsWritten(
        const std::function<void(qint64 number, const QString& written, SBioImportIdCellsAt asSire,
                                 SBioImportIdCellsAt asDam, SBioImportIdCellsAt asRow)>& visit) const;
    /// Hands each different ID of a row to the visitor with its cells.
    void ForEachRowCells(const std::function<void(qint64 number, SBioImportIdCellsAt asRow)>& visit) const;
    /// Two IDs of rows, as first written, that are the same number, such as 7 and 007, or else empty.
    QStringList Twins() const;
    /// The row's ID is written as that of an earlier row, which the import keeps in its place, with or without
    /// whole-number IDs. Its parents are left out of those of the table.
    bool RepeatsAnEarlierRow(qint32 row) const;
    /// The rows whose IDs repeat earlier rows': as written, or else as numbers, such as 007 after 7.
    qint64 RowsRepeating(bool asNumbers) const;
    /// The rows that name the number as their sire, their dam or both, but for those that repeat an earlier row.
    SBioImportIdCellsAt RowsNaming(qint64 number) const;

private:
    /// Every cell is kept, sorted by number and then as they came; the first of each number stands for them all.
    struct SCell
    {
        qint64 number = 0;
        qint32 row = 0;
        quint8 sides = 0;
        quint8 sidesOfAll = 0; ///< Of the first cell of a number: the sides of all its cells.
        bool namesRow = false; ///< Likewise.

        /// Of the cell among those of its kind, as they came, which keys its text.
        qint64 Order() const { return 2 * qint64(row) + ((sides & Dam) != 0 ? 1 : 0); }
    };

    /// Sorts the cells added since the last sorting into those before them, and marks the first of each number.
    void Sort() const;
    /// Of the sorted rows: the twins, and the rows that repeat an earlier row.
    void FindRepeats() const;
    bool IsRepeat(qint32 row) const;
    SParent ParentOf(const SCell& cell) const;
    static QString Written(const QHash<qint64, QString>& texts, const SCell& cell);
    /// Empty where the cell is written as the number.
    static QString TextOf(const QHash<qint64, QString>& texts, const SCell& cell);
    /// Hands the cells of each number to the visitor, as a range.
    template<typename Visit>
    static void ForEachNumber(const QList<SCell>& cells, Visit visit);

    mutable QList<SCell> m_rows;
    mutable QList<SCell> m_parents;
    mutable qsizetype m_sortedRows = 0; ///< The cells at the start that are sorted.
    mutable qsizetype m_sortedParents = 0;
    mutable std::optional<std::pair<qint64, QStringList>> m_twins; ///< The first, by the order of its second cell.
    mutable std::vector<bool> m_repeatsAsWritten;                  ///< By row.
    mutable qint64 m_rowsRepeatingAsWritten = 0;
    mutable qint64 m_rowsRepeatingAsNumbers = 0;
    QHash<qint64, QString> m_rowTexts;    ///< By order; only those written otherwise than as the number.
    QHash<qint64, QString> m_parentTexts; ///< Likewise.
};
