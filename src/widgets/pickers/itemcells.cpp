#include "widgets/pickers/itemcells.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int kCellPadding = 4;
constexpr int kDotPitch = 4;

bool IsChoosingKey(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Space || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

int CmnItemCellSide(const QStyle& style)
{
    return style.pixelMetric(QStyle::PM_SmallIconSize) + kCellPadding;
}

QPixmap CmnBlankItemIcon(const QWidget& widget)
{
    const int side = CmnItemCellSide(*widget.style());
    QPixmap pixmap(side, side);
    pixmap.fill(widget.palette().color(QPalette::Button));
    return pixmap;
}

CCmnItemPopupCell::CCmnItemPopupCell(QWidget* parent) : CCmnFrame(parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

void CCmnItemPopupCell::SetSelected(bool selected)
{
    m_selected = selected;
    update();
}

void CCmnItemPopupCell::mousePressEvent(QMouseEvent*)
{
    setFocus();
}

void CCmnItemPopupCell::mouseMoveEvent(QMouseEvent*)
{
    setFocus();
}

void CCmnItemPopupCell::DrawOutline(QPainter& painter, int inset) const
{
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

void CCmnItemPopupItemSelector::mouseReleaseEvent(QMouseEvent*)
{
    EmitSelected();
}

void CCmnItemPopupItemSelector::keyPressEvent(QKeyEvent* event)
{
    if (IsChoosingKey(*event))
        EmitSelected();
    else
        event->ignore();
}

CCmnItemPopupCustomSelector::CCmnItemPopupCustomSelector(QWidget* parent) : CCmnItemPopupCell(parent)
{
    setFrameStyle(StyledPanel | Plain);
}

void CCmnItemPopupCustomSelector::mousePressEvent(QMouseEvent*)
{
    setFrameShadow(Sunken);
}

void CCmnItemPopupCustomSelector::mouseReleaseEvent(QMouseEvent*)
{
    Release();
}

void CCmnItemPopupCustomSelector::keyPressEvent(QKeyEvent* event)
{
    if (IsChoosingKey(*event))
        setFrameShadow(Sunken);
    else
        event->ignore();
}

void CCmnItemPopupCustomSelector::keyReleaseEvent(QKeyEvent* event)
{
    if (IsChoosingKey(*event))
        Release();
    else
        event->ignore();
}

void CCmnItemPopupCustomSelector::focusInEvent(QFocusEvent* event)
{
    setFrameShadow(Raised);
    CCmnItemPopupCell::focusInEvent(event);
}

void CCmnItemPopupCustomSelector::focusOutEvent(QFocusEvent* event)
{
    setFrameShadow(Plain);
    CCmnItemPopupCell::focusOutEvent(event);
}

void CCmnItemPopupCustomSelector::resizeEvent(QResizeEvent*)
{
    setFrameRect(rect() - (QMargins() + kCellPadding / 2));
}

void CCmnItemPopupCustomSelector::paintEvent(QPaintEvent* event)
{
    CCmnItemPopupCell::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(contentsRect(), palette().button());

    const QPoint middle = rect().center() + (frameShadow() == Sunken ? QPoint(1, 1) : QPoint());
    painter.setPen(QPen(palette().buttonText(), 1));
    for (const int offset : {-kDotPitch, 0, kDotPitch})
        painter.drawPoint(middle.x() + offset, middle.y());

    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 0));
        DrawOutline(painter, 0);
    }
}

void CCmnItemPopupCustomSelector::Release()
{
    setFrameShadow(Raised);
    repaint();
    emit clicked();
}
