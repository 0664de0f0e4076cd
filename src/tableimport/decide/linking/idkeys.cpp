#include "tableimport/decide/linking/idkeys.h"
#include "foundation/textfiles/csvcell.h"

#include "tableimport/decide/survey/idcells.h"

#include <QVarLengthArray>

namespace {

/// More different values than this are no sexes, and would take long to tell apart in every row.
constexpr qsizetype kMostSexValues = 16;
/// Digits that always fit a 64-bit number.
constexpr qsizetype kMostPlainDigits = 18;

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool IsAscii(QStringView text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

size_t BioImportLinkKey(QStringView cell)
{
    cell = CmnCSVCellView(cell);
    if (cell.isEmpty())
        return 0;
    // Most ID cells are digits alone, or letters in ASCII, which need no text of their own to be weighed.
    if (cell.size() <= kMostPlainDigits && std::all_of(cell.cbegin(), cell.cend(), IsDigit)) {
        qint64 number = 0;
        for (const QChar c : cell)
            number = 10 * number + (c.unicode() - u'0');
        return qHash(number);
    }
    const bool mayBeNumber = std::all_of(cell.cbegin(), cell.cend(), [](QChar c) {
        return IsDigit(c) || c.isSpace() || c == u'+' || c == u'-' || c == u'.';
    });
    if (!IsAscii(cell) || mayBeNumber)
        return CBioImportIdCells::KeyHash(cell.toString());
    return BioImportUpperCaseHash(cell);
}

size_t BioImportUpperCaseHash(QStringView cell)
{
    if (!IsAscii(cell))
        return qHash(cell.toString().toUpper());
    QVarLengthArray<char16_t, 64> upper(cell.size());
    std::transform(cell.cbegin(), cell.cend(), upper.begin(), [](QChar c) {
        const char16_t ascii = c.unicode();
        return ascii >= u'a' && ascii <= u'z' ? char16_t(ascii - u'a' + u'A') : ascii;
    });
    return qHash(QStringView(upper.data(), upper.size()));
}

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
    if (m_rows == 0)
        m_firstLine = line;
    const int following = m_firstLine > 0 ? m_firstLine + m_rows : 0;
    if (!m_lines.isEmpty() || line != following) {
        if (m_lines.isEmpty()) {
            m_lines.reserve(m_rows + 1);
            for (qint32 earlier = 0; earlier < m_rows; ++earlier)
                m_lines.append(LineOf(earlier));
        }
        m_lines.append(line);
    }
    ++m_rows;
    for (SColumn& column : m_columns)
        column.keys.append(column.position < row.size() ? BioImportLinkKey(row[column.position]) : 0);
    if (m_sexPosition < 0)
        return;
    const QStringView sex = m_sexPosition < row.size() ? CmnCSVCellView(row[m_sexPosition]) : QStringView();
    qsizetype value = -1;
    if (!sex.isEmpty()) {
        // As written, which compares quicker than without case; the few spellings are told apart all the same.
        value = std::ranges::find(std::as_const(m_sexValues), sex) - m_sexValues.cbegin();
        if (value == m_sexValues.size())
            m_sexValues << sex.toString();
    }
    if (m_sexValues.size() > kMostSexValues) {
        m_sexPosition = -1;
        m_sexValues.clear();
        m_sexOfRow.clear();
        return;
    }
    m_sexOfRow += char(value + 1);
}

const QList<size_t>* CBioImportLinkCells::KeysAt(qsizetype position) const
{
    const auto found = std::ranges::find(m_columns, position, &SColumn::position);
    return found == m_columns.cend() ? nullptr : &found->keys;
}

bool CBioImportLinkCells::TakeFrom(const CBioImportLinkCells& pass, qsizetype position, const QList<size_t>* keys)
{
    for (SColumn& column : m_columns) {
        const QList<size_t>* read = pass.KeysAt(column.position);
        if (!read && column.position == position)
            read = keys;
        if (!read)
            return false;
        column.keys = *read;
    }
    // Those of the column at the position are followed too, where the ID cells know its rows by their keys alone.
    if (keys && !KeysAt(position))
        m_columns.append(SColumn{position, *keys});
    m_sexPosition = pass.m_sexPosition;
    m_sexValues = pass.m_sexValues;
    m_sexOfRow = pass.m_sexOfRow;
    m_rows = pass.m_rows;
    m_firstLine = pass.m_firstLine;
    m_lines = pass.m_lines;
    return true;
}

int CBioImportLinkCells::LineOf(qint32 row) const
{
    if (!m_lines.isEmpty() || row < 0 || row >= m_rows)
        return m_lines.value(row);
    return m_firstLine > 0 ? m_firstLine + row : 0;
}

QString CBioImportLinkCells::SexCellOf(qint32 row) const
{
    const int value = row < m_sexOfRow.size() ? quint8(m_sexOfRow[row]) : 0;
    return value > 0 ? m_sexValues.value(value - 1).toUpper() : QString();
}
