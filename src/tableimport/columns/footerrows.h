#pragma once

#include "tableimport/columns/importcols.h"

/// A report may end its table with lines of totals after the animals, such as "Count:,3" or "Total,,,,,67". Such a
/// line stands at the end of the table, its ID is text where every other row's is a whole number, and it names no
/// parent: it holds no animal and decides nothing. Rows that may be such lines are held back as they come, until a
/// row after them shows that they were animals.
class CBioImportFooterRows
{
public:
    struct SRow
    {
        int line = 0;
        QStringList cells;
    };

    /// The columns place the IDs and the parents.
    explicit CBioImportFooterRows(const CBioImportCols& cols);

    /// True where the row, which is not one of empty cells, is held back. Otherwise it belongs to the table, and so do
    /// the rows held back before it, which Release() then gives in their order.
    bool Hold(int line, const QStringList& cells);
    QList<SRow> Release() { return std::exchange(m_released, {}); }
    /// Once the table has ended: its lines of totals.
    const QList<SRow>& Held() const { return m_held; }

private:
    static QString Cell(const QStringList& cells, qsizetype position) { return cells.value(position).trimmed(); }

    const qsizetype m_idPosition;
    const qsizetype m_sirePosition;
    const qsizetype m_damPosition;
    bool m_someWholeIds = false;
    bool m_onlyWholeIds = true; ///< Of the rows that belong to the table.
    QList<SRow> m_held;
    QList<SRow> m_released;
};
