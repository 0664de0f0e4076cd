#pragma once

#include "tableimport/columns/importcols.h"

#include <optional>

/// A report may end its table with lines of totals after the animals, such as "Count:,3" or "Total,,,,,67". Such a
/// line stands at the end of the table, its ID is of another kind than every other row's (text among whole numbers,
/// or a whole number among texts, as the count of "Count:,3" is where the names are the IDs), and it names no parent:
/// it holds no animal and decides nothing. Rows that may be such lines are held back as they come, until a row after
/// them shows that they were animals.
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
    /// Of the rows that belong to the table: whether their IDs are whole numbers, while they are all of one kind.
    std::optional<bool> m_wholeIds;
    bool m_mixedIds = false;
    QList<SRow> m_held;
    QList<SRow> m_released;
};
