#include "output/preview/pageitem.h"

#include <QStyleOptionGraphicsItem>

namespace {

constexpr int kBordersPerPaper = 25;
constexpr double kShadowsPerPaper = 100;
constexpr int kWashAlpha = 180;

void FillFading(QPainter* painter, const QRectF& rect, QGradient gradient)
{
    gradient.setColorAt(0, Qt::black);
    gradient.setColorAt(1, QColor(0, 0, 0, 0));
    painter->fillRect(rect, gradient);
}

} // namespace

CCmnPrintPreviewWidgetPageItem::CCmnPrintPreviewWidgetPageItem(const QPicture& picture, const QSize& paperSize,
                                                               const QRect& pageRect)
    : m_picture(picture), m_paper({}, paperSize), m_pageRect(pageRect)
{
    setCacheMode(DeviceCoordinateCache);
}

QRectF CCmnPrintPreviewWidgetPageItem::boundingRect() const
{
    const int border = int(std::max(m_paper.width(), m_paper.height())) / kBordersPerPaper;
    return m_paper.adjusted(-border, -border, border, border);
}

void CCmnPrintPreviewWidgetPageItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*)
{
    painter->setClipRect(option->exposedRect);
    PaintShadow(painter);
    painter->setClipRect(m_paper & option->exposedRect);
    painter->fillRect(m_paper, Qt::white);
    painter->drawPicture(m_pageRect.topLeft(), m_picture);
    WashOutMargins(painter);
}

void CCmnPrintPreviewWidgetPageItem::PaintShadow(QPainter* painter) const
{
    const double width = m_paper.width();
    const double height = m_paper.height();
    const double shadow = width / kShadowsPerPaper;
    FillFading(painter, {width, shadow, shadow, height - shadow}, QLinearGradient(width, 0, width + shadow, 0));
    FillFading(painter, {shadow, height, width - shadow, shadow}, QLinearGradient(0, height, 0, height + shadow));
    FillFading(painter, {width, height, shadow, shadow}, QRadialGradient(width, height, shadow));
}

void CCmnPrintPreviewWidgetPageItem::WashOutMargins(QPainter* painter) const
{
    QPainterPath margins;
    margins.addRect(m_paper);
    margins.addRect(m_pageRect);
    painter->fillPath(margins, QColor(255, 255, 255, kWashAlpha));
}
