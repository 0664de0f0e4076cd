#include "tableimport/lines/othersetlines.h"

#include "foundation/textfiles/csvcell.h"

void CBioImportOtherSetRecords::Record(int line, const QStringList& cells)
{
    Settle(line);
    m_record = line;
    // The reader has read the record's lines by now: where none of its lines is left, the record holds none.
    if (m_next < m_read.lines.size())
        m_cells = cells;
    else
        m_cells.clear();
}

void CBioImportOtherSetRecords::Settle(int nextRecord)
{
    bool holds = false;
    for (; m_next < m_read.lines.size() && m_read.lines[m_next] < nextRecord; ++m_next)
        holds = holds || m_read.lines[m_next] >= m_record;
    if (!holds || m_record == 0)
        return;
    if (m_lines.isEmpty())
        m_example = ExampleCell();
    m_lines << m_record;
}

QString CBioImportOtherSetRecords::ExampleCell() const
{
    for (const QString& cell : m_cells) {
        if (QString text = CmnCSVCellText(cell); !m_read.firstWord.isEmpty() && text.contains(m_read.firstWord))
            return text.replace(u'\n', u' ');
    }
    return m_read.firstWord;
}
