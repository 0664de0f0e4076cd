#include "widgets/checklists/checkcomboboximpl.h"

#include <QKeyEvent>

using enum ECmnCheckComboBoxImplFlag;

int CCmnCheckComboBoxImplModel::Append(const QString& text, const SEntry& entry, bool checked)
{
    const int row = rowCount();
    m_entries[row] = entry;
    appendRow(new QStandardItem(text));
    if (!entry.flags.testFlag(Separator))
        SetChecked(row, checked);
    return row;
}

bool CCmnCheckComboBoxImplModel::IsNormal(int row) const
{
    return m_entries.contains(row) && !Entry(row).flags.testAnyFlags(Separator | Special);
}

void CCmnCheckComboBoxImplModel::SetEnabled(int row, bool enabled)
{
    if (!m_entries.contains(row))
        return;
    m_entries[row].flags.setFlag(Enabled, enabled);
    emit dataChanged(index(row, 0), index(row, 0));
}

QVariant CCmnCheckComboBoxImplModel::data(const QModelIndex& index, int role) const
{
    return role == Qt::ToolTipRole ? Entry(index.row()).tooltip : QStandardItemModel::data(index, role);
}

Qt::ItemFlags CCmnCheckComboBoxImplModel::flags(const QModelIndex& index) const
{
    const ECmnCheckComboBoxImplFlags kind = Entry(index.row()).flags;
    const bool checkable = !kind.testFlag(Separator);
    const bool enabled = checkable && kind.testFlag(Enabled);
    return QStandardItemModel::flags(index)
        .setFlag(Qt::ItemIsUserCheckable, checkable)
        .setFlag(Qt::ItemIsSelectable, enabled)
        .setFlag(Qt::ItemIsEnabled, enabled);
}

void CCmnCheckComboBoxImplViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    if (index.data().toString() != "-")
        return QStyledItemDelegate::paint(painter, option, index);

    QStyleOption separator;
    separator.rect = option.rect;
    separator.rect.setWidth(m_box->view()->viewport()->width());
    m_box->style()->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &separator, painter, m_box);
}

CCmnCheckComboBoxImplView::CCmnCheckComboBoxImplView(QComboBox* box)
{
    box->setView(this);
    setItemDelegate(new CCmnCheckComboBoxImplViewDelegate(box));
    // The filter installed last runs first: ahead of the combo box's, which closes the list at any release.
    viewport()->installEventFilter(this);
}

bool CCmnCheckComboBoxImplView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::MouseButtonRelease) {
        auto* release = static_cast<QMouseEvent*>(event);
        if (IsOnCheckIndicator(release->pos())) {
            mouseReleaseEvent(release);
            return true;
        }
    }
    return CCmnListView::eventFilter(watched, event);
}

void CCmnCheckComboBoxImplView::keyPressEvent(QKeyEvent* event)
{
    CCmnListView::keyPressEvent(event);
    if (event->key() == Qt::Key_Space)
        emit clicked(currentIndex());
}

bool CCmnCheckComboBoxImplView::IsOnCheckIndicator(const QPoint& position) const
{
    const QModelIndex index = indexAt(position);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    return index.isValid() &&
           style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this).contains(position);
}
