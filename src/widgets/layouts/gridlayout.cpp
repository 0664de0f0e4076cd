#include "widgets/layouts/gridlayout.h"

#include "widgets/controls/accelerators.h"
#include "widgets/dialogs/pagemixin.h"

namespace {

using CElements = QList<CCmnLabelledDialogElement>;

/// A caption and its control.
constexpr int kCellsPerColumn = 2;

QList<CElements> SplitIntoColumns(const CElements& elements)
{
    QList<CElements> columns;
    for (const CCmnLabelledDialogElement& element : elements) {
        if (columns.isEmpty() || element.newColumn)
            columns.emplaceBack();
        columns.last() << element;
    }
    return columns;
}

int Height(const CElements& elements)
{
    int rows = 0;
    for (const CCmnLabelledDialogElement& element : elements)
        rows += CmnLabelledElementRowCount(element);
    return rows;
}

CCmnLabel* NewCaption(const CCmnLabelledDialogElement& element)
{
    if (!element.showCaption)
        return nullptr;
    CCmnLabel* label = CmnFormGridCaptionLabel(element.caption, element.heading);
    if (QWidget* buddy = CmnLabelledElementBuddy(element); buddy && !element.heading) {
        label->setBuddy(buddy);
        label->setText(CmnLiteralCaption(label->text()));
    }
    return label;
}

/// Makes a caption at the top of its cell read level with the text of a control of one line.
void LevelWithControl(QLabel* caption, const QWidget* control)
{
    if (caption && control && control->sizePolicy().verticalPolicy() == QSizePolicy::Fixed)
        caption->setMinimumHeight(std::min(control->sizeHint().height(), 2 * caption->sizeHint().height()));
}

/// The elements one below the other from `row` on; the last takes all rows up to `endRow`.
void AddColumn(const CElements& elements, CCmnGridLayoutEx* grid, CCmnTabOrDialogOrPanelOrPageMixin* page, int row,
               int endRow, int column, int columnSpan, bool endsTheForm)
{
    for (const CCmnLabelledDialogElement& element : elements) {
        const bool last = &element == &elements.last();
        const int rows = last ? endRow - row : CmnLabelledElementRowCount(element);
        CmnFormGridAddElement(element, grid, page, row, column, rows, columnSpan, last && endsTheForm);
        row += rows;
    }
}

} // namespace

void CCmnGridLayoutEx::SetWrap(int cells, bool fillRowsFirst)
{
    m_wrapCount = cells;
    m_fillRowsFirst = fillRowsFirst;
}

void CCmnGridLayoutEx::Add(const CCmnWidgetOrLayout& item, int row, int column, int rowSpan, int columnSpan,
                           Qt::Alignment alignment)
{
    if (item.IsEmpty())
        return;
    if (row < 0 || column < 0)
        std::tie(row, column) = NextFreeCell();
    ReserveCells(row, column, rowSpan, columnSpan);
    item.AddToGridLayout(this, row, column, rowSpan, columnSpan, alignment);
}

void CCmnGridLayoutEx::AddWidget(QWidget* widget, int row, int column, int rowSpan, int columnSpan,
                                 Qt::Alignment alignment)
{
    Add(widget, row, column, rowSpan, columnSpan, alignment);
}

void CCmnGridLayoutEx::AddLayout(QLayout* layout, int row, int column, int rowSpan, int columnSpan,
                                 Qt::Alignment alignment)
{
    Add(layout, row, column, rowSpan, columnSpan, alignment);
}

std::pair<int, int> CCmnGridLayoutEx::NextFreeCell()
{
    int& along = m_fillRowsFirst ? m_nextColumn : m_nextRow;
    int& across = m_fillRowsFirst ? m_nextRow : m_nextColumn;
    while (m_takenCells.contains({m_nextRow, m_nextColumn})) {
        if (++along >= m_wrapCount) {
            along = 0;
            ++across;
        }
    }
    return {m_nextRow, m_nextColumn};
}

void CCmnGridLayoutEx::ReserveCells(int row, int column, int rowSpan, int columnSpan)
{
    for (int r = row; r < row + rowSpan; ++r) {
        for (int c = column; c < column + columnSpan; ++c)
            m_takenCells.insert({r, c});
    }
}

int CCmnGridLayoutEx::LastUsedRow() const
{
    return m_takenCells.isEmpty() ? -1 : std::max_element(m_takenCells.begin(), m_takenCells.end())->first;
}

int CmnLabelledElementRowCount(const CCmnLabelledDialogElement& element)
{
    return element.rows + (element.showCaption && element.captionAbove ? 1 : 0);
}

QWidget* CmnLabelledElementBuddy(const CCmnLabelledDialogElement& element)
{
    return CmnLabelledElementWidgetOrLayout(element).Widgets().value(0);
}

CCmnWidgetOrLayout CmnLabelledElementWidgetOrLayout(const CCmnLabelledDialogElement& element)
{
    if (element.layout)
        return element.layout;
    return element.control ? element.control : element.expandingControl;
}

CCmnGridLayoutEx* CmnFormGridLayout(CCmnTabOrDialogOrPanelOrPageMixin* page, const CElements& fullWidthElements,
                                    const CElements& columnElements)
{
    const QList<CElements> columns = SplitIntoColumns(columnElements);
    const int columnCount = std::max(int(columns.size()), 1);
    const int firstRow = Height(fullWidthElements);
    int endRow = firstRow;
    for (const CElements& column : columns)
        endRow = std::max(endRow, firstRow + Height(column));

    auto* grid = new CCmnGridLayoutEx;
    AddColumn(fullWidthElements, grid, page, 0, firstRow, 0, kCellsPerColumn * columnCount, columns.isEmpty());
    for (int i = 0; i < columnCount; ++i) {
        AddColumn(columns.value(i), grid, page, firstRow, endRow, kCellsPerColumn * i, kCellsPerColumn, true);
        grid->setColumnStretch(kCellsPerColumn * i + 1, 1);
    }
    return grid;
}

CCmnLabel* CmnFormGridCaptionLabel(const QString& caption, bool heading)
{
    // Only a heading is rich text: among entities, an accelerator marker could not be told apart.
    auto* label = new CCmnLabel;
    label->setTextFormat(heading ? Qt::RichText : Qt::PlainText);
    label->setText(heading ? "<b>" + caption.toHtmlEscaped() + ":</b>" : caption + ':');
    return label;
}

void CmnFormGridAddElement(const CCmnLabelledDialogElement& element, CCmnGridLayoutEx* grid,
                           CCmnTabOrDialogOrPanelOrPageMixin* page, int row, int column, int rowSpan, int columnSpan,
                           bool lastInColumn)
{
    const CCmnWidgetOrLayout control = CmnLabelledElementWidgetOrLayout(element);
    CCmnLabel* caption = NewCaption(element);
    const bool keepAtTop = lastInColumn && !element.expandingControl;
    ECmnLayoutFlags flags = ECmnLayoutFlag::Vertical | ECmnLayoutFlag::ZeroMargins;
    flags.setFlag(ECmnLayoutFlag::TrailingStretch, keepAtTop);

    if (element.captionAbove) {
        grid->Add(CmnBoxLayout(flags, caption, control), row, column, rowSpan, columnSpan);
    } else {
        LevelWithControl(caption, CmnLabelledElementBuddy(element));
        grid->Add(caption, row, column, 1, 1, Qt::AlignTop);
        grid->Add(keepAtTop ? CmnBoxLayout(flags, control) : control, row, column + 1, rowSpan, columnSpan - 1);
    }
    if (page) {
        for (QWidget* widget : control.Widgets())
            page->ApplyWhatsThis(widget, element.whatsThisId);
    }
}
