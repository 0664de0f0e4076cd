#include "forms/boxes/items.h"

#include "forms/boxes/boxdocument.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <algorithm>

namespace {

constexpr double kSmallestTextScale = 0.3;
/// A word that is too wide for the box even at the smallest scale is broken, and then the text need not be smaller
/// than this.
constexpr double kLargestScaleForBrokenWords = 0.6;
constexpr int kTextScaleSearchSteps = 6;

bool BreaksAWord(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        for (int line = 1; line < block.layout()->lineCount(); ++line) {
            breaks.setPosition(block.layout()->lineAt(line).textStart());
            // Between two numbers the finder overlooks even a line break.
            if (!breaks.isAtBoundary() && !text[breaks.position() - 1].isSpace())
                return true;
        }
    }
    return false;
}

} // namespace

CCmnGraphicsRectItemEx::CCmnGraphicsRectItemEx(QGraphicsItem* parent) : QGraphicsRectItem(parent)
{
    setPen(Qt::NoPen);
    hide();
}

void CCmnGraphicsRectItemEx::SetCornerRadius(int radius)
{
    prepareGeometryChange();
    m_cornerRadius = radius;
}

void CCmnGraphicsRectItemEx::SetPressReceiver(TCmnItemReceiver<QGraphicsSceneMouseEvent*> receiver)
{
    m_pressReceiver = std::move(receiver);
}

void CCmnGraphicsRectItemEx::SetContextMenuReceiver(TCmnItemReceiver<QGraphicsSceneContextMenuEvent*> receiver)
{
    m_contextMenuReceiver = std::move(receiver);
}

void CCmnGraphicsRectItemEx::SetForwarding(bool presses, bool contextMenus)
{
    m_forwardsPresses = presses;
    m_forwardsContextMenus = contextMenus;
    setAcceptHoverEvents(presses || contextMenus);
    // An item that accepts no hover events is not told when the mouse leaves it.
    if (!acceptHoverEvents())
        EndHover();
}

void CCmnGraphicsRectItemEx::SetMovedReceiver(TCmnItemReceiver<QPointF> receiver)
{
    m_movedReceiver = std::move(receiver);
}

void CCmnGraphicsRectItemEx::SetHorizontalMoveRange(double minX, double maxX, double y)
{
    SetMoveRange({minX, y}, {std::max(minX, maxX), y}, Qt::SplitHCursor);
}

void CCmnGraphicsRectItemEx::SetVerticalMoveRange(double minY, double maxY, double x)
{
    SetMoveRange({x, minY}, {x, std::max(minY, maxY)}, Qt::SplitVCursor);
}

void CCmnGraphicsRectItemEx::SetMoveRange(const QPointF& from, const QPointF& to, Qt::CursorShape cursor)
{
    m_moveFrom = from;
    m_moveTo = to;
    setFlags(flags() | ItemIsMovable | ItemSendsGeometryChanges);
    setCursor(cursor);
}

void CCmnGraphicsRectItemEx::Place(const QPointF& position)
{
    const QScopedValueRollback placing(m_placing, true);
    setPos(position);
}

QPainterPath CCmnGraphicsRectItemEx::shape() const
{
    QPainterPath path;
    path.addRoundedRect(rect(), m_cornerRadius, m_cornerRadius);
    return path;
}

void CCmnGraphicsRectItemEx::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (pen().style() == Qt::NoPen && brush().style() == Qt::NoBrush)
        return;
    // Otherwise a hatch keeps its size in device pixels and blurs to a tint on a printer.
    painter->setRenderHint(QPainter::NonCosmeticBrushPatterns);
    painter->setPen(pen());
    painter->setBrush(brush());
    painter->drawPath(shape());
}

void CCmnGraphicsRectItemEx::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!m_forwardsPresses || event->button() != Qt::LeftButton) {
        QGraphicsRectItem::mousePressEvent(event);
        return;
    }
    // A press usually opens a dialog, which takes the release that would end the grab.
    if (scene()->mouseGrabberItem() == this)
        ungrabMouse();
    event->accept();
    m_pressReceiver(this, event);
}

void CCmnGraphicsRectItemEx::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsRectItem::mouseReleaseEvent(event);
    if (!m_liveMoves)
        m_movedReceiver(this, pos());
}

void CCmnGraphicsRectItemEx::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    event->setAccepted(m_forwardsContextMenus);
    if (m_forwardsContextMenus)
        m_contextMenuReceiver(this, event);
}

void CCmnGraphicsRectItemEx::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    if (!m_hoverHighlight || m_hoverPen.style() == Qt::NoPen || m_penBeforeHover)
        return;
    m_penBeforeHover = pen();
    setPen(m_hoverPen);
}

void CCmnGraphicsRectItemEx::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    EndHover();
}

void CCmnGraphicsRectItemEx::EndHover()
{
    if (m_penBeforeHover)
        setPen(*m_penBeforeHover);
    m_penBeforeHover.reset();
}

QVariant CCmnGraphicsRectItemEx::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange && !m_placing) {
        const QPointF wanted = value.toPointF();
        return QPointF(std::clamp(wanted.x(), m_moveFrom.x(), m_moveTo.x()),
                       std::clamp(wanted.y(), m_moveFrom.y(), m_moveTo.y()));
    }
    if (change == ItemPositionHasChanged && !m_placing && m_liveMoves)
        m_movedReceiver(this, pos());
    return QGraphicsRectItem::itemChange(change, value);
}

CCmnGraphicsSizedPixmapItem::CCmnGraphicsSizedPixmapItem(QGraphicsItem* parent) : QGraphicsPixmapItem(parent)
{
    setShapeMode(BoundingRectShape);
}

void CCmnGraphicsSizedPixmapItem::SetSize(const QSizeF& size)
{
    prepareGeometryChange();
    m_size = size;
}

void CCmnGraphicsSizedPixmapItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (m_size.isEmpty())
        return;
    const QPixmap source = PixmapFor(*painter);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(boundingRect(), source, source.rect());
}

/// A raster painter samples only neighbouring pixels, which makes a much reduced photo grainy; printers get it whole.
QPixmap CCmnGraphicsSizedPixmapItem::PixmapFor(const QPainter& painter)
{
    const QSizeF shown = painter.deviceTransform().mapRect(boundingRect()).size();
    if (painter.paintEngine()->type() != QPaintEngine::Raster || shown.width() * 2 > pixmap().width())
        return pixmap();
    const QSize size = shown.toSize().expandedTo({1, 1});
    if (m_reducedSource != pixmap().cacheKey() || m_reduced.size() != size) {
        m_reduced = pixmap().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_reducedSource = pixmap().cacheKey();
    }
    return m_reduced;
}

CCmnGraphicsTextItem::CCmnGraphicsTextItem(QGraphicsItem* parent) : QGraphicsTextItem(parent)
{
    setDocument(new CCmnBoxDocument(this));
    setAcceptedMouseButtons(Qt::NoButton);
    setAcceptHoverEvents(false);
    setAcceptDrops(false);
    // The default margins are numbers of dots, so their size on paper would depend on the resolution.
    document()->setDocumentMargin(0);
    document()->setDefaultStyleSheet("p { margin-top: 0; margin-bottom: 0; }");
    document()->setUseDesignMetrics(true);
    hide();
}

double CCmnGraphicsTextItem::FitInto(const QSizeF& room)
{
    const auto fitsAt = [&](double scale) { return HeightAt(scale, room.width()) <= room.height(); };
    const auto fitsWholeAt = [&](double scale) { return fitsAt(scale) && !BreaksAWord(*document()); };
    if (fitsWholeAt(1))
        return document()->size().height();
    // A name is better reduced than broken; but when even the smallest text would break a word, breaking it at a
    // readable size is better than breaking it at a tiny one.
    const bool wholeWords = fitsWholeAt(kSmallestTextScale);
    const auto fits = [&](double scale) { return wholeWords ? fitsWholeAt(scale) : fitsAt(scale); };
    double fitting = kSmallestTextScale;
    double overflowing = wholeWords ? 1 : kLargestScaleForBrokenWords;
    if (!wholeWords && fits(overflowing))
        fitting = overflowing;
    for (int step = 0; step < kTextScaleSearchSteps && fitting < overflowing; ++step) {
        const double scale = (fitting + overflowing) / 2;
        (fits(scale) ? fitting : overflowing) = scale;
    }
    return HeightAt(fitting, room.width());
}

double CCmnGraphicsTextItem::HeightAt(double scale, double width)
{
    setScale(scale);
    setTextWidth(width / scale);
    return document()->size().height() * scale;
}
