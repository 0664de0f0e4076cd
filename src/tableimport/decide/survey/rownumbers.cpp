#include "tableimport/decide/survey/rownumbers.h"
#include "foundation/textfiles/csvcell.h"

CBioImportRowNumberColumns::CBioImportRowNumberColumns(const CBioImportCols& deduced, const QStringList& headers)
{
    const qsizetype ids = deduced.Position(EBioImportColKind::AnimalId);
    for (qsizetype i = 0; ids >= 0 && i < std::min(headers.size(), deduced.columns.size()); ++i) {
        if (i != ids && deduced.columns[i].kind == EBioImportColKind::UserField && CmnCSVCellText(headers[i]).isEmpty())
            m_columns.append(SColumn{i});
    }
}

void CBioImportRowNumberColumns::Add(const QStringList& row)
{
    // An empty list detaches anew each time it is walked to be changed, at every row.
    if (m_columns.isEmpty()) {
        ++m_rows;
        return;
    }
    for (SColumn& column : m_columns) {
        const QString cell = CmnCSVCellText(row.value(column.position));
        column.fromZero = column.fromZero && cell == QString::number(m_rows);
        column.fromOne = column.fromOne && cell == QString::number(m_rows + 1);
    }
    ++m_rows;
}

QList<qsizetype> CBioImportRowNumberColumns::Positions() const
{
    QList<qsizetype> positions;
    for (const SColumn& column : m_columns) {
        if (m_rows > 0 && (column.fromZero || column.fromOne))
            positions << column.position;
    }
    return positions;
}

bool CBioImportRowNumberColumns::TakeFrom(const CBioImportRowNumberColumns& pass)
{
    for (SColumn& column : m_columns) {
        const auto read = std::ranges::find(pass.m_columns, column.position, &SColumn::position);
        if (read == pass.m_columns.cend())
            return false;
        column = *read;
    }
    m_rows = pass.m_rows;
    return true;
}
