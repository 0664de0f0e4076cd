#pragma once

#include <QGraphicsItem>
#include <QPen>
#include <QPointer>

#include <functional>
#include <optional>

/// A member function that an item reports to, for as long as its object lives: items outlive their form.
template<class Argument>
class TCmnItemReceiver
{
public:
    TCmnItemReceiver() = default;
    template<class Object>
    TCmnItemReceiver(Object* object, void (Object::*slot)(QGraphicsItem*, Argument))
        : m_object(object), m_slot(std::bind_front(slot, object))
    {}

    void operator()(QGraphicsItem* item, Argument argument) const
    {
        if (m_object)
            m_slot(item, argument);
    }

private:
    QPointer<QObject> m_object;
    std::function<void(QGraphicsItem*, Argument)> m_slot;
};

/// A rectangle that can have rounded corners, report presses and context-menu requests, show an outline while the
/// mouse is over it, and be dragged along one axis. It starts hidden, without pen or brush.
class CCmnGraphicsRectItemEx : public QGraphicsRectItem
{
public:
    explicit CCmnGraphicsRectItemEx(QGraphicsItem* parent);

    void SetCornerRadius(int radius);

    void SetPressReceiver(TCmnItemReceiver<QGraphicsSceneMouseEvent*> receiver);
    void SetContextMenuReceiver(TCmnItemReceiver<QGraphicsSceneContextMenuEvent*> receiver);
    void SetForwarding(bool presses, bool contextMenus);

    void SetHoverPen(const QPen& pen) { m_hoverPen = pen; }
    void SetHoverHighlight(bool on) { m_hoverHighlight = on; }

    void SetMovedReceiver(TCmnItemReceiver<QPointF> receiver);
    /// Reports every move of a drag, not only where it ends.
    void SetLiveMoves(bool live) { m_liveMoves = live; }
    void SetHorizontalMoveRange(double minX, double maxX, double y);
    void SetVerticalMoveRange(double minY, double maxY, double x);
    /// Moves the item, regardless of its range and without reporting it.
    void Place(const QPointF& position);

    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void SetMoveRange(const QPointF& from, const QPointF& to, Qt::CursorShape cursor);
    void EndHover();

    int m_cornerRadius = 0;

    TCmnItemReceiver<QGraphicsSceneMouseEvent*> m_pressReceiver;
    TCmnItemReceiver<QGraphicsSceneContextMenuEvent*> m_contextMenuReceiver;
    bool m_forwardsPresses = false;
    bool m_forwardsContextMenus = false;

    QPen m_hoverPen = Qt::NoPen;
    std::optional<QPen> m_penBeforeHover;
    bool m_hoverHighlight = true;

    TCmnItemReceiver<QPointF> m_movedReceiver;
    QPointF m_moveFrom;
    QPointF m_moveTo;
    bool m_liveMoves = false;
    bool m_placing = false;
};

/// A pixmap drawn at a given size instead of its own.
class CCmnGraphicsSizedPixmapItem : public QGraphicsPixmapItem
{
public:
    explicit CCmnGraphicsSizedPixmapItem(QGraphicsItem* parent);

    void SetSize(const QSizeF& size);

    QRectF boundingRect() const override { return {QPointF(), m_size}; }
    QPainterPath shape() const override { return QGraphicsItem::shape(); }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPixmap PixmapFor(const QPainter& painter);

    QSizeF m_size{0, 0};
    QPixmap m_reduced;
    qint64 m_reducedSource = 0;
};

/// Rich text that takes no mouse input and is laid out alike at every resolution.
class CCmnGraphicsTextItem : public QGraphicsTextItem
{
public:
    explicit CCmnGraphicsTextItem(QGraphicsItem* parent);

    /// Wraps the text at the width of `room`, reduces it if it would be higher than that or break a word, and returns
    /// its height. There is a limit to the reduction, so the height can still exceed the room.
    double FitInto(const QSizeF& room);

private:
    double HeightAt(double scale, double width);
};
