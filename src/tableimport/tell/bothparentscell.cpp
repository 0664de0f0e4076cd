#include "tableimport/tell/bothparentscell.h"

#include "breeding/terminology.h"
#include "foundation/text/fill.h"
#include "foundation/textfiles/csvcell.h"

#include <QRegularExpression>

namespace {

/// "Rex x Bella", "REX X BELLA", "Rex × Bella".
bool HoldsBothParents(const QString& cell)
{
    static const QRegularExpression pair(R"(^\S.*\s[xX×]\s.*\S$)");
    return pair.match(cell).hasMatch();
}

struct SColumn
{
    qsizetype position = -1;
    QString first;
};

/// The first column that no parent's or animal's ID takes whose filled cells hold both parents, more than half.
SColumn ColumnOfBothParents(const CBioImportCols& cols, const QList<QStringList>& rows)
{
    for (qsizetype position = 0; position < cols.columns.size(); ++position) {
        const EBioImportColKind kind = cols.columns[position].kind;
        if (kind == EBioImportColKind::AnimalId || kind == EBioImportColKind::Name)
            continue;
        qsizetype filled = 0;
        qsizetype both = 0;
        QString first;
        for (const QStringList& row : rows) {
            const QString cell = CmnCSVCellText(row.value(position));
            if (cell.isEmpty())
                continue;
            ++filled;
            if (HoldsBothParents(cell) && both++ == 0)
                first = cell;
        }
        if (both > 0 && 2 * both > filled)
            return {position, first};
    }
    return {};
}

} // namespace

QString BioImportBothParentsInOneCellText(const CBioImportCols& cols, const QStringList& labels,
                                          const QList<QStringList>& rows)
{
    if (cols.Find(EBioImportColKind::SireId) && cols.Find(EBioImportColKind::DamId))
        return {};
    const SColumn column = ColumnOfBothParents(cols, rows);
    if (column.position < 0)
        return {};
    const QString label = labels.value(column.position);
    const QString name = label.isEmpty() ? CmnFill("Column %1", column.position + 1) : CmnFill("'%1'", label);
    return CmnFill("%1 holds both parents in one cell, written as %2 x %3, such as '%4'. A %5 and a %6 need a column "
                   "each: split the column in the table, then import it again.",
                   name, BioTerm(EBioTerm::Sire), BioTerm(EBioTerm::Dam), column.first,
                   BioTerm(EBioTerm::Sire, EBioTermFlag::LowerCase), BioTerm(EBioTerm::Dam, EBioTermFlag::LowerCase));
}
