#include "widgets/pickers/itempopup.h"

#include "widgets/controls/label.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QScreen>

#include <cmath>

namespace {

int AutomaticColumnCount(qsizetype cellCount)
{
    return std::max(1, int(std::ceil(std::sqrt(cellCount))) / 2);
}

template<class Predicate>
int IndexOrFirst(const QList<CCmnItemPopupCell*>& cells, Predicate predicate)
{
    const auto found = std::ranges::find_if(cells, predicate);
    return found == cells.end() ? 0 : int(found - cells.begin());
}

} // namespace

CCmnItemPopup::CCmnItemPopup(QWidget* parent) : CCmnFrame(parent)
{
    setWindowFlags(Qt::Popup);
    // Otherwise the click on the button that closes the popup would open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    setFrameStyle(StyledPanel);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void CCmnItemPopup::ShowBelow(const QWidget& button)
{
    const QRect screen = button.screen()->availableGeometry();
    QRect place(button.mapToGlobal(button.rect().bottomLeft()), sizeHint());
    place.moveRight(std::min(place.right(), screen.right()));
    place.moveBottom(std::min(place.bottom(), screen.bottom()));
    place.moveLeft(std::max(place.left(), screen.left()));
    place.moveTop(std::max(place.top(), screen.top()));
    setGeometry(place);
    show();
}

void CCmnItemPopup::Arrange(const QList<SLabelledCell>& cells, int columns, const QStyle& style)
{
    ClearGrid();
    m_columns = columns >= 1 ? columns : AutomaticColumnCount(cells.size());
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(1, 1, 1, 1);
    grid->setSpacing(0);

    const int side = CmnItemCellSide(style);
    for (int index = 0; index < cells.size(); ++index) {
        const auto& [cell, name] = cells[index];
        QLabel* label = Label(index);
        label->setText("  " + name + "   ");
        cell->setToolTip(name);
        cell->setAccessibleName(name);
        cell->setFixedSize(side, side);

        const int row = index / m_columns;
        const int gridColumn = index % m_columns * 2;
        grid->addWidget(cell, row, gridColumn);
        grid->addWidget(label, row, gridColumn + 1);
        cell->show();
        label->show();
        m_cells.append(cell);
    }
    grid->activate();
}

void CCmnItemPopup::ClearGrid()
{
    delete layout();
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->hide();
    m_cells.clear();
}

QLabel* CCmnItemPopup::Label(int index)
{
    if (index == m_labels.size())
        m_labels.append(new CCmnLabel(this));
    return m_labels[index];
}

void CCmnItemPopup::FocusCell(int index)
{
    if (m_cells.isEmpty())
        setFocus();
    else
        m_cells[std::clamp(index, 0, int(m_cells.size()) - 1)]->setFocus();
}

void CCmnItemPopup::keyPressEvent(QKeyEvent* event)
{
    const int current = IndexOrFirst(m_cells, [this](const QWidget* cell) { return cell == focusWidget(); });
    const bool inLastRow = current / m_columns == (m_cells.size() - 1) / m_columns;
    switch (event->key()) {
    case Qt::Key_Left: return FocusCell(current - 1);
    case Qt::Key_Right: return FocusCell(current + 1);
    case Qt::Key_Up: return FocusCell(current - m_columns);
    case Qt::Key_Down: return FocusCell(inLastRow ? current : current + m_columns);
    case Qt::Key_Escape: return hide();
    default: return event->ignore();
    }
}

void CCmnItemPopup::mouseReleaseEvent(QMouseEvent* event)
{
    if (!rect().contains(event->pos()))
        hide();
}

void CCmnItemPopup::showEvent(QShowEvent*)
{
    FocusCell(IndexOrFirst(m_cells, &CCmnItemPopupCell::IsSelected));
}

void CCmnItemPopup::hideEvent(QHideEvent* event)
{
    setFocus();
    emit hid();
    CCmnFrame::hideEvent(event);
}
