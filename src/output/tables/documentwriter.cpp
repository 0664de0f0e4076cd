#include "output/tables/documentwriter.h"

#include <QTextCursor>
#include <QTextTable>

namespace {

/// A wide table is printed smaller, so that its words and dates are not broken across lines.
QFont FontForColumns(QFont font, int columns)
{
    constexpr double kColumnsAtFullSize = 8;
    constexpr double kSmallestPoints = 5;
    if (columns > kColumnsAtFullSize)
        font.setPointSizeF(std::max(font.pointSizeF() * kColumnsAtFullSize / columns, kSmallestPoints));
    return font;
}

} // namespace

void CCmnExportTableController_TextDocument::Start(bool rowHeadings, int rows, int columns)
{
    constexpr int kCellPadding = 2;
    QTextTableFormat format;
    format.setCellPadding(kCellPadding);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    m_document.setDefaultFont(FontForColumns(m_document.defaultFont(), columns));
    m_document.setUndoRedoEnabled(false);
    m_table = QTextCursor(&m_document).insertTable(rows + 1, columns + (rowHeadings ? 1 : 0), format);
}

void CCmnExportTableController_TextDocument::RowHeading(const QString& text)
{
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    FillNextCell(text, bold);
}

void CCmnExportTableController_TextDocument::Data(const CCmnExportDataStyle&, const CCmnExportDatum& datum)
{
    FillNextCell(datum.displayText, {});
}

void CCmnExportTableController_TextDocument::FillNextCell(const QString& text, const QTextCharFormat& format)
{
    const int column = m_column++;
    if (m_table && !text.isEmpty())
        m_table->cellAt(m_row, column).firstCursorPosition().insertText(text, format);
}
