#include "widgets/controls/itemviews.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

bool IsPrintable(const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    return !text.isEmpty() && std::ranges::all_of(characters, [](char32_t c) { return QChar::isPrint(c); });
}

} // namespace

void CCmnListView::SelectTypedPrefix()
{
    if (!model() || model()->rowCount() == 0)
        return;
    const QModelIndex first = model()->index(0, 0);
    if (m_typedPrefix.isEmpty())
        return setCurrentIndex(first);
    const QModelIndexList hits =
        model()->match(first, Qt::DisplayRole, m_typedPrefix, 1, Qt::MatchStartsWith | Qt::MatchWrap);
    if (hits.isEmpty())
        QApplication::beep();
    else
        setCurrentIndex(hits.first());
}

void CCmnListView::keyPressEvent(QKeyEvent* event)
{
    if (m_typeAhead && event->key() == Qt::Key_Escape)
        return event->ignore();

    const bool erases = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    const bool isCommand = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!m_typeAhead || isCommand || !(erases || IsPrintable(event->text())))
        return QListView::keyPressEvent(event);

    event->accept();
    if (erases && m_typedPrefix.isEmpty())
        return;
    m_typedPrefix = erases ? m_typedPrefix.chopped(1) : m_typedPrefix + event->text();
    SelectTypedPrefix();
}

void CCmnTableView::SetSelectRows()
{
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
}

void CCmnTableView::SetSelectItems()
{
    setSelectionBehavior(SelectItems);
    setSelectionMode(SingleSelection);
}

void CCmnTableView::SetFixedRowHeights()
{
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

int CCmnTableView::sizeHintForColumn(int column) const
{
    if (!m_columnHintOverAllRows || !model())
        return QTableView::sizeHintForColumn(column);
    int widest = 0;
    for (int row = 0; row < model()->rowCount(); ++row)
        widest = std::max(widest, sizeHintForIndex(model()->index(row, column)).width());
    return widest + GridWidth();
}

int CCmnTableView::sizeHintForRow(int row) const
{
    if (!m_rowHintOverAllColumns || !model())
        return QTableView::sizeHintForRow(row);
    int tallest = 0;
    for (int column = 0; column < model()->columnCount(); ++column)
        tallest = std::max(tallest, sizeHintForIndex(model()->index(row, column)).height());
    return tallest + GridWidth();
}

void CmnFitItemViewWidth(QAbstractItemView* view)
{
    const QAbstractItemModel* model = view->model();
    int widest = 0;
    for (int row = 0; model && row < model->rowCount(); ++row)
        widest = std::max(widest, view->sizeHintForIndex(model->index(row, 0)).width());
    view->setFixedWidth(widest + 2 * (view->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + view->frameWidth()));
}
