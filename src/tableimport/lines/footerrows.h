#pragma once
// The lines of totals at the end of a table, by the shapes of its IDs.

#include "foundation/dates/datetext.h"
#include "foundation/textfiles/csvcell.h"
#include "tableimport/decide/record/columns.h"

#include <optional>

/// More lines than this in a run at the end are animals, however they look.
constexpr qsizetype kBioImportMostTotalsLines = 5;

/// The shapes that the IDs of a column's rows have, as far as a line of totals differs from them.
class CBioImportIdShapes
{
public:
    /// A cell that is not empty, trimmed.
    void Add(QStringView id);
    /// The ID is of another kind than every row's: text among whole numbers, a whole number among texts, or letters
    /// alone, such as "Total", where every row's ID, of enough rows to show it, holds digits, such as "LR5001".
    bool Differs(const QString& id) const;
    /// The IDs are of both kinds, so that none differs from them all.
    bool Mixed() const { return m_mixed; }
    /// Of a column that holds no IDs: as if mixed, so that it weighs no cell.
    static CBioImportIdShapes Unused()
    {
        CBioImportIdShapes unused;
        unused.m_mixed = true;
        return unused;
    }

private:
    std::optional<bool> m_whole; ///< Whether the IDs are whole numbers, while they are all of one kind.
    bool m_mixed = false;
    bool m_allHoldDigits = true; ///< Of the IDs that are no whole numbers.
    qint64 m_count = 0;
};

/// The cell holds what a line of totals holds in place of an animal's: a count or a sum, such as 67, 12.5 or
/// "380 dogs", or a word such as Total or "Count:", alone or before its number.
bool BioImportIsTotalCell(const QString& text);

/// A report may end its table with lines of totals after the animals, such as "Count:,3" or "Total,,,,,67". Such a
/// line stands at the end of the table and holds nothing that an animal has, no name, sex word or date of birth; its
/// cells are counts, sums and a word such as Total, or its ID is of another kind than every other row's
/// (CBioImportIdShapes) and it names no parent. It holds no animal and decides nothing. Rows that may be such lines
/// are held back as they come, until a row after them shows that they were animals.
class CBioImportFooterRows
{
public:
    struct SRow
    {
        int line = 0;
        QStringList cells;
    };

    /// The columns place the IDs and the parents; `rows` are the shapes of the IDs of the rows before.
    explicit CBioImportFooterRows(const CBioImportCols& cols, const CBioImportIdShapes& rows = {});

    /// True where the row, which is not one of empty cells, is held back. Otherwise it belongs to the table, and so do
    /// the rows held back before it.
    bool Hold(int line, const QStringList& cells);
    /// Once the table has ended: its lines of totals.
    const QList<SRow>& Held() const { return m_held; }

private:
    static QString Cell(const QStringList& cells, qsizetype position) { return CmnCSVCellText(cells.value(position)); }
    /// A name that is no count, a word of the Sex column or a date of the birth column: the row is an animal.
    bool HoldsAnAnimal(const QStringList& cells) const;
    /// The first filled cell is a word of totals, and every other a count, a sum or such a word.
    static bool IsTotalsWordLine(const QStringList& cells);
    bool IdDiffersWithoutParents(const QString& id, const QStringList& cells) const;

    const qsizetype m_idPosition;
    const qsizetype m_sirePosition;
    const qsizetype m_damPosition;
    const qsizetype m_namePosition;
    const qsizetype m_sexPosition;
    const qsizetype m_birthPosition;
    const QStringList m_sexWords;
    const CCmnDatePattern m_datePattern;
    /// Of the rows that belong to the table.
    CBioImportIdShapes m_shapes;
    QList<SRow> m_held;
};

/// Of the last rows of a table, with the `before` shapes of the IDs of the rows before them: the lines of totals that
/// the table ends with, as the columns read them.
QList<int> BioImportTotalsLines(const CBioImportCols& cols, const CBioImportIdShapes& before,
                                const QList<CBioImportFooterRows::SRow>& last);

/// The lines of totals at the end of a table, for any columns that take one of some columns for the IDs, from one
/// reading of its rows: the last rows held back, as many as a run of totals may have and one more, so that a longer
/// run shows, and the shapes of those columns' cells in the rows before them, as the IDs' shapes would be where that
/// column held the IDs. Made once where the table is surveyed, and asked again only for columns that the user changed.
class CBioImportTotalsLines
{
public:
    /// Weighs the shapes of the cells of the columns at those positions, which may hold the IDs.
    explicit CBioImportTotalsLines(QList<qsizetype> idPositions = {});

    /// Of a row of the table, not one of empty cells, in the order of the file: the row that it pushes out of those
    /// held back, which is then no line of totals; else nothing.
    std::optional<CBioImportFooterRows::SRow> Add(int line, const QStringList& cells);
    /// Once the table has been read: its lines of totals, as the columns read them. Where their IDs' column is not one
    /// of those weighed, its cells weigh nothing, as where its IDs are of both kinds.
    QList<int> Lines(const CBioImportCols& cols) const;
    /// The columns take no IDs, or take them from a column whose shapes were weighed.
    bool Weighs(const CBioImportCols& cols) const;
    /// The rows held back at the end, in their order, of which the lines of totals are the last.
    const QList<CBioImportFooterRows::SRow>& Last() const { return m_last; }

private:
    QList<CBioImportFooterRows::SRow> m_last;
    QList<qsizetype> m_positions;
    QList<CBioImportIdShapes> m_shapes; ///< Of the columns at those positions, in the rows no longer held back.
};
