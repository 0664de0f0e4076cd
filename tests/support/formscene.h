#pragma once

#include "forms/boxes/formbox.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSceneEvent>
#include <QPainter>
#include <QTextDocumentFragment>

/// The page of the form tests: US Letter, landscape, at 300 dots per inch.
inline constexpr QSizeF kTestPage(3300, 2550);
inline constexpr QSizeF kTestResolution(300, 300);

/// A scene with a paper item for a form to be built on, and a mouse.
class CFormScene : public QGraphicsScene
{
public:
    explicit CFormScene(const QSizeF& page = kTestPage) : paper(addRect({{}, page}, Qt::NoPen))
    {
        setSceneRect({{}, page});
    }

    /// One pixel for each dot, unless scaled.
    QImage Picture(double scale = 1)
    {
        QImage image((sceneRect().size() * scale).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        render(&painter);
        return image;
    }

    void Mouse(QEvent::Type type, const QPointF& at, const QPointF& pressedAt, Qt::MouseButton button = Qt::LeftButton)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setScreenPos(at.toPoint());
        event.setButtonDownScenePos(button, pressedAt);
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : button);
        QCoreApplication::sendEvent(this, &event);
    }

    void Hover(const QPointF& at) { Mouse(QEvent::GraphicsSceneMouseMove, at, at, Qt::NoButton); }

    void Drag(const QPointF& from, const QPointF& to)
    {
        Mouse(QEvent::GraphicsSceneMousePress, from, from);
        Mouse(QEvent::GraphicsSceneMouseMove, to, from);
        Mouse(QEvent::GraphicsSceneMouseRelease, to, from);
    }

    void RequestMenu(const QPointF& at)
    {
        QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
        event.setScenePos(at);
        QCoreApplication::sendEvent(this, &event);
    }

    QGraphicsRectItem* paper;
};

/// What the box says, with a line feed between lines.
inline QString BoxText(const CCmnFormBox& box)
{
    return QTextDocumentFragment::fromHtml(box.Html()).toPlainText().trimmed();
}

inline CCmnPic EmbeddedPic(const QImage& image)
{
    CCmnPic pic;
    QBuffer buffer(&pic.m_bytes);
    image.save(&buffer, "PNG");
    return pic;
}

inline CCmnPic PlainPic(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return EmbeddedPic(image);
}
