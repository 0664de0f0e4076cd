#include "tableimport/columns/linkcells.h"

namespace {

/// More different values than this are no sexes, and would take long to tell apart in every row.
constexpr qsizetype kMostSexValues = 16;

QString Key(const QString& cell)
{
    return cell.trimmed().toUpper();
}

} // namespace

CBioImportLinkCells::CBioImportLinkCells(const QList<qsizetype>& keyPositions, qsizetype sexPosition)
    : m_sexPosition(sexPosition)
{
    for (const qsizetype position : keyPositions) {
        if (position >= 0 && !KeysAt(position))
            m_columns.append(SColumn{position, {}});
    }
}

void CBioImportLinkCells::Add(const QStringList& row, int line)
{
    const auto index = qint32(m_lines.size());
    m_lines.append(line);
    for (SColumn& column : m_columns) {
        if (const QString key = Key(row.value(column.position)); !key.isEmpty())
            column.keys.Add(key, index);
    }
    if (m_sexPosition < 0)
        return;
    const QString sex = Key(row.value(m_sexPosition));
    qsizetype value = sex.isEmpty() ? -1 : m_sexValues.indexOf(sex);
    if (!sex.isEmpty() && value < 0) {
        value = m_sexValues.size();
        m_sexValues << sex;
    }
    if (m_sexValues.size() > kMostSexValues) {
        m_sexPosition = -1;
        m_sexValues.clear();
        m_sexOfRow.clear();
        return;
    }
    m_sexOfRow += char(value + 1);
}

const CBioImportTextKeys* CBioImportLinkCells::KeysAt(qsizetype position) const
{
    const auto found = std::ranges::find(m_columns, position, &SColumn::position);
    return found == m_columns.cend() ? nullptr : &found->keys;
}

QString CBioImportLinkCells::SexCellOf(qint32 row) const
{
    const int value = row < m_sexOfRow.size() ? quint8(m_sexOfRow[row]) : 0;
    return value > 0 ? m_sexValues.value(value - 1) : QString();
}
