#include "tableimport/decide/deduction/headingcells.h"

#include "foundation/textfiles/csvcell.h"
#include "tableimport/words/headerwords.h"

#include <algorithm>

bool BioImportDifferInEveryRow(const QList<QStringList>& rows, qsizetype position)
{
    QSet<QString> cells;
    for (const QStringList& row : rows) {
        const QString cell = CmnCSVCellText(row.value(position)).toUpper();
        if (cell.isEmpty() || cells.contains(cell))
            return false;
        cells.insert(cell);
    }
    return true;
}

SBioImportParentsCells BioImportParentsCells(const QStringList& headers, const QList<QStringList>& rows)
{
    SBioImportParentsCells parents{BioImportHeadingsThatNameAParent(headers), {}};
    for (const QStringList& row : rows) {
        for (const qsizetype position : std::as_const(parents.columns)) {
            if (const QString cell = CmnCSVCellText(row.value(position)).toUpper(); !cell.isEmpty())
                parents.cells.insert(cell);
        }
    }
    return parents;
}

bool BioImportNamedByParents(const QList<QStringList>& rows, qsizetype position, const QSet<QString>& parents)
{
    return std::ranges::any_of(
        rows, [&](const QStringList& row) { return parents.contains(CmnCSVCellText(row.value(position)).toUpper()); });
}
