#include "output/preview/graphicsview.h"

#include <QScrollBar>

CCmnPrintPreviewGraphicsView::CCmnPrintPreviewGraphicsView(QWidget* parent) : CCmnGraphicsView(parent)
{
    setFrameStyle(QFrame::NoFrame);
    setDragMode(ScrollHandDrag);
    setViewportUpdateMode(SmartViewportUpdate);
}

void CCmnPrintPreviewGraphicsView::SetZoomFactor(double factor)
{
    // Zooming by steps has no other end, and a view that is scaled too far overflows its scroll bars.
    constexpr double kSmallest = 0.01;
    constexpr double kLargest = 10;
    SetScrollBars(Qt::ScrollBarAsNeeded, Qt::ScrollBarAsNeeded);
    SetScale(std::clamp(factor, kSmallest, kLargest) * logicalDpiY() / m_sceneResolution);
}

void CCmnPrintPreviewGraphicsView::FitWidth(const QRectF& target)
{
    // A bar that came and went would change the width to fit, without end.
    SetScrollBars(Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOn);
    SetScale(std::max(viewport()->width(), 1) / target.width());
}

void CCmnPrintPreviewGraphicsView::FitPage(const QRectF& target)
{
    SetScrollBars(Qt::ScrollBarAlwaysOff,
                  target.contains(sceneRect()) ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    fitInView(target, Qt::KeepAspectRatio);
    const int step = qRound(transform().mapRect(target).height());
    verticalScrollBar()->setSingleStep(step);
    verticalScrollBar()->setPageStep(step);
}

void CCmnPrintPreviewGraphicsView::ScrollToTop(const QRectF& target)
{
    verticalScrollBar()->setValue(qRound(transform().map(target.topLeft()).y()));
}

void CCmnPrintPreviewGraphicsView::SetScrollBars(Qt::ScrollBarPolicy horizontal, Qt::ScrollBarPolicy vertical)
{
    if (horizontalScrollBarPolicy() == horizontal && verticalScrollBarPolicy() == vertical)
        return;
    // The caller is about to set the scale, so nobody need hear of the viewport's new size.
    const QSignalBlocker blocker(this);
    setHorizontalScrollBarPolicy(horizontal);
    setVerticalScrollBarPolicy(vertical);
}

void CCmnPrintPreviewGraphicsView::resizeEvent(QResizeEvent* event)
{
    {
        // The scrolling that comes with a new size is not the user's, and must not turn the page.
        const CCmnSlotBlocker blocker(this);
        CCmnGraphicsView::resizeEvent(event);
    }
    emit resized();
}

void CCmnPrintPreviewGraphicsView::showEvent(QShowEvent* event)
{
    CCmnGraphicsView::showEvent(event);
    emit resized();
}
