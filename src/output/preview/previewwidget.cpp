#include "output/preview/previewwidget.h"

#include "output/preview/graphicsview.h"
#include "output/preview/pageitem.h"
#include "output/preview/pagerecorder.h"
#include "widgets/layouts/boxlayout.h"
#include "widgets/messages/busycursor.h"

#include <QScrollBar>

#include <cmath>

CCmnPrintPreviewWidgetEx::CCmnPrintPreviewWidgetEx(QPrinter* printer, QWidget* parent)
    : CCmnWidget(parent), m_ownPrinter(printer ? nullptr : std::make_unique<CCmnPrinter>(QPrinter::ScreenResolution)),
      m_printer(printer ? printer : m_ownPrinter.get()), m_view(new CCmnPrintPreviewGraphicsView),
      m_scene(new CCmnGraphicsScene(m_view))
{
    m_scene->setBackgroundBrush(Qt::gray);
    m_view->setInteractive(false);
    m_view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    m_view->setScene(m_scene);
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CCmnPrintPreviewWidgetEx::Slot_valueChanged_ScrollBar);
    connect(m_view, &CCmnPrintPreviewGraphicsView::resized, this, &CCmnPrintPreviewWidgetEx::FitCurrentPage);
    setLayout(CmnBoxLayout(ECmnLayoutFlag::Vertical | ECmnLayoutFlag::ZeroMargins, m_view));
    setFocusProxy(m_view);
}

void CCmnPrintPreviewWidgetEx::print()
{
    if (!m_subjectName.isEmpty())
        CmnSetPrintJobName(m_printer, m_subjectName);
    emit paintRequested(m_printer);
}

void CCmnPrintPreviewWidgetEx::setVisible(bool visible)
{
    if (visible && !m_initialised)
        UpdatePreview();
    CCmnWidget::setVisible(visible);
}

void CCmnPrintPreviewWidgetEx::UpdatePreview()
{
    m_initialised = true;
    RegeneratePages();
    m_view->updateGeometry();
}

void CCmnPrintPreviewWidgetEx::RegeneratePages()
{
    const CCmnBusyCursor busy;
    const CCmnSlotBlocker blocker(m_view);
    CCmnPageRecorder recorder(m_printer);
    emit paintRequested(&recorder);
    RebuildPageItems(recorder.Pages());
    ArrangePages();
    m_currentPage = std::clamp(m_currentPage, 1, std::max(PageCount(), 1));
    FitCurrentPage();
    emit previewChanged();
}

void CCmnPrintPreviewWidgetEx::RebuildPageItems(const QList<QPicture>& pictures)
{
    m_pages.clear();
    m_scene->clear();
    const QPageLayout layout = m_printer->pageLayout();
    const int resolution = m_printer->resolution();
    m_view->SetSceneResolution(resolution);
    for (const QPicture& picture : pictures) {
        m_pages << new CCmnPrintPreviewWidgetPageItem(picture, layout.fullRectPixels(resolution).size(),
                                                      layout.paintRectPixels(resolution));
        m_scene->addItem(m_pages.last());
    }
}

int CCmnPrintPreviewWidgetEx::ColumnCount() const
{
    if (m_viewMode != EViewMode::AllPages)
        return m_viewMode == EViewMode::FacingPages ? 2 : 1;
    const double root = std::sqrt(PageCount());
    const int columns = int(m_printer->pageLayout().orientation() == QPageLayout::Portrait ? std::ceil(root) : root);
    return columns + columns % 2;
}

void CCmnPrintPreviewWidgetEx::ArrangePages()
{
    const int columns = ColumnCount();
    // Among facing pages, the first is a right-hand page.
    int place = m_viewMode == EViewMode::FacingPages ? 1 : 0;
    for (QGraphicsItem* page : std::as_const(m_pages)) {
        const QSizeF cell = page->boundingRect().size();
        const int row = place / columns;
        page->setPos(place++ % columns * cell.width(), row * cell.height());
    }
    m_scene->setSceneRect(m_scene->itemsBoundingRect());
}

void CCmnPrintPreviewWidgetEx::SetOrientation(QPageLayout::Orientation orientation)
{
    m_printer->setPageOrientation(orientation);
    RegeneratePages();
}

void CCmnPrintPreviewWidgetEx::SetViewMode(EViewMode mode)
{
    const CCmnSlotBlocker blocker(m_view);
    m_viewMode = mode;
    ArrangePages();
    if (mode == EViewMode::AllPages || m_zoomMode == EZoomMode::Custom)
        m_zoomMode = EZoomMode::FitPage;
    FitCurrentPage();
}

void CCmnPrintPreviewWidgetEx::SetZoomMode(EZoomMode mode)
{
    const CCmnSlotBlocker blocker(m_view);
    m_zoomMode = mode;
    FitCurrentPage();
    if (mode == EZoomMode::FitWidth && !m_pages.isEmpty())
        m_view->ScrollToTop(FitTarget());
}

double CCmnPrintPreviewWidgetEx::ZoomFactor() const
{
    return m_view->ZoomFactor();
}

void CCmnPrintPreviewWidgetEx::SetZoomFactor(double factor)
{
    const CCmnSlotBlocker blocker(m_view);
    m_zoomMode = EZoomMode::Custom;
    m_view->SetZoomFactor(factor);
}

QRectF CCmnPrintPreviewWidgetEx::FitTarget() const
{
    if (m_viewMode == EViewMode::AllPages)
        return m_scene->itemsBoundingRect();
    const QRectF page = m_pages[m_currentPage - 1]->sceneBoundingRect();
    if (m_viewMode == EViewMode::SinglePage)
        return page;
    return page | page.translated(m_currentPage % 2 ? -page.width() : page.width(), 0);
}

void CCmnPrintPreviewWidgetEx::FitCurrentPage()
{
    if (m_pages.isEmpty() || m_zoomMode == EZoomMode::Custom)
        return;
    const CCmnSlotBlocker blocker(m_view);
    if (m_zoomMode == EZoomMode::FitWidth)
        m_view->FitWidth(FitTarget());
    else
        m_view->FitPage(FitTarget());
    emit previewChanged();
}

/// The page of which most is visible, the first of equals.
int CCmnPrintPreviewWidgetEx::FindCurrentPage() const
{
    const QRectF visible = m_view->mapToScene(m_view->viewport()->rect()).boundingRect();
    int found = m_currentPage;
    qint64 largestArea = 0;
    for (int number = 1; number <= PageCount(); ++number) {
        const QSize part = (m_pages[number - 1]->sceneBoundingRect() & visible).size().toSize();
        if (const qint64 area = qint64(part.width()) * part.height(); area > largestArea) {
            largestArea = area;
            found = number;
        }
    }
    return found;
}

void CCmnPrintPreviewWidgetEx::SetCurrentPage(int number)
{
    if (number < 1 || number > PageCount() || number == m_currentPage)
        return;
    const CCmnSlotBlocker blocker(m_view);
    m_currentPage = number;
    if (m_zoomMode == EZoomMode::FitPage) {
        m_view->centerOn(FitTarget().center());
    } else {
        constexpr int kGap = 10;
        const QPoint corner = m_view->transform().map(m_pages[number - 1]->pos()).toPoint();
        m_view->verticalScrollBar()->setValue(corner.y() - kGap);
        m_view->horizontalScrollBar()->setValue(corner.x() - kGap);
    }
    emit previewChanged();
}

/// The view's slots are blocked whenever it is not the user who scrolls.
void CCmnPrintPreviewWidgetEx::Slot_valueChanged_ScrollBar()
{
    if (m_view->AreSlotsBlocked() || m_viewMode == EViewMode::AllPages)
        return;
    if (const int found = FindCurrentPage(); found != m_currentPage) {
        m_currentPage = found;
        emit previewChanged();
    }
}
