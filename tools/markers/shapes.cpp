#include "shapes.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>

#include <numbers>

// Every shape is drawn in the pixel coordinates of its own picture. It finds the painter set up with the marker's
// colour as the brush and a darker outline as the pen.

namespace {

const QHash<QString, QColor> kColors = {
    {"blue", "#2f76d2"},   {"green", "#37a146"},  {"grey", "#8d9196"},
    {"orange", "#f39419"}, {"purple", "#9350c4"}, {"red", "#dc3532"},
};
const QColor kSunny("#ffd335");

void UseColor(QPainter& painter, const QColor& color)
{
    painter.setBrush(color);
    painter.setPen(QPen(color.darker(145), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void UseStroke(QPainter& painter, const QColor& color, double width)
{
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
}

void Polygon(QPainter& painter, const QList<QPointF>& corners)
{
    painter.drawPolygon(corners);
}

/// The whole picture, less half the outline's width.
QRectF Bounds(const QPainter& painter)
{
    return QRectF(painter.window()).adjusted(0.5, 0.5, -0.5, -0.5);
}

void Block(QPainter& painter)
{
    painter.drawRoundedRect(Bounds(painter), 1.5, 1.5);
}

void Bullet(QPainter& painter)
{
    painter.drawEllipse(Bounds(painter));
}

void Label(QPainter& painter)
{
    Polygon(painter, {{0.5, 0.5}, {6.5, 0.5}, {13.5, 7.5}, {7.5, 13.5}, {0.5, 6.5}});
    painter.setBrush(Qt::white);
    painter.drawEllipse({4, 4}, 1.7, 1.7);
}

void Flag(QPainter& painter)
{
    Polygon(painter, {{1.5, 0.5}, {12.5, 0.5}, {9.5, 4}, {12.5, 7.5}, {1.5, 7.5}});
    painter.drawLine(QLineF(1.5, 0.5, 1.5, 12.5));
}

void Plus(QPainter& painter)
{
    QPainterPath across, down;
    across.addRect(0.5, 5.5, 15, 5);
    down.addRect(5.5, 0.5, 5, 15);
    painter.drawPath(across.united(down));
}

void Star(QPainter& painter)
{
    QList<QPointF> corners;
    for (int i = 0; i < 10; ++i) {
        const double angle = i * std::numbers::pi / 5;
        corners.append(QPointF(7, 7.6) + QPointF(std::sin(angle), -std::cos(angle)) * (i % 2 ? 3 : 6.8));
    }
    Polygon(painter, corners);
}

void Paw(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    for (const QPointF& toe : {QPointF(1.8, 6.4), {5.2, 2.5}, {9.8, 2.5}, {13.2, 6.4}})
        painter.drawEllipse(toe, 1.8, 2.4);
    QPainterPath pad({7.5, 6});
    pad.cubicTo(10.5, 6, 15, 14, 10.5, 14);
    pad.quadTo(7.5, 12.5, 4.5, 14);
    pad.cubicTo(0, 14, 4.5, 6, 7.5, 6);
    painter.drawPath(pad);
}

void Target(QPainter& painter)
{
    const QBrush color = painter.brush();
    painter.setPen(Qt::NoPen);
    for (const auto& [radius, brush] : {std::pair{7.0, color}, {4.8, Qt::white}, {2.6, color}}) {
        painter.setBrush(brush);
        painter.drawEllipse({7, 7}, radius, radius);
    }
}

template<Qt::ArrowType kDirection>
void Arrow(QPainter& painter)
{
    const QRectF box = Bounds(painter);
    const QPointF middle = box.center();
    switch (kDirection) {
    case Qt::UpArrow: return Polygon(painter, {box.bottomLeft(), box.bottomRight(), {middle.x(), box.top()}});
    case Qt::DownArrow: return Polygon(painter, {box.topLeft(), box.topRight(), {middle.x(), box.bottom()}});
    case Qt::LeftArrow: return Polygon(painter, {box.topRight(), box.bottomRight(), {box.left(), middle.y()}});
    default: return Polygon(painter, {box.topLeft(), box.bottomLeft(), {box.right(), middle.y()}});
    }
}

void Tick(QPainter& painter)
{
    UseStroke(painter, painter.brush().color(), 2.6);
    painter.drawPolyline(QPolygonF({{1.4, 6.8}, {4.4, 10.3}, {10.6, 1.7}}));
}

void Cross(QPainter& painter)
{
    UseStroke(painter, painter.brush().color(), 2.6);
    painter.drawLines(QList<QLineF>{{1.6, 1.6, 10.4, 10.4}, {10.4, 1.6, 1.6, 10.4}});
}

void Information(QPainter& painter)
{
    UseColor(painter, kColors["blue"]);
    painter.drawRoundedRect(Bounds(painter), 3, 3);
    painter.fillRect(4, 1, 2, 2, Qt::white);
    painter.fillRect(4, 4, 2, 4, Qt::white);
}

void Rainbow(QPainter& painter)
{
    double radius = 13;
    for (const QColor& color :
         {kColors["red"], kColors["orange"], kSunny, kColors["green"], kColors["blue"], kColors["purple"]}) {
        UseStroke(painter, color, 1.9);
        painter.drawEllipse({14, 14}, radius, radius);
        radius -= 1.6;
    }
}

template<bool kHappy>
void Face(QPainter& painter)
{
    UseColor(painter, kSunny);
    Bullet(painter);
    UseStroke(painter, QColor("#4a3600"), 1.7);
    painter.drawPoints(QPolygonF{QPointF(4.2, 4.4), QPointF(7.8, 4.4)});
    const double corners = kHappy ? 7.3 : 8.9;
    QPainterPath mouth({3.5, corners});
    mouth.quadTo(6, kHappy ? 10.4 : 6, 8.5, corners);
    UseStroke(painter, painter.pen().color(), 1);
    painter.drawPath(mouth);
}

void StopSign(QPainter& painter)
{
    UseColor(painter, kColors["red"]);
    Polygon(painter, {{5, 0.5}, {11, 0.5}, {15.5, 5}, {15.5, 11}, {11, 15.5}, {5, 15.5}, {0.5, 11}, {0.5, 5}});
    painter.fillRect(QRectF(3, 6.5, 10, 3), Qt::white);
}

template<bool kUp>
void Thumb(QPainter& painter)
{
    if (!kUp)
        painter.setTransform(QTransform(1, 0, 0, -1, 0, painter.window().height()));
    UseColor(painter, kSunny);
    Polygon(painter, {{3.5, 7.5},
                      {6, 4},
                      {6.7, 0.5},
                      {8.6, 1},
                      {9, 3},
                      {8.3, 6.5},
                      {12.8, 6.5},
                      {13.5, 8},
                      {11.8, 14.5},
                      {5.5, 14.5},
                      {3.5, 13.5}});
    UseColor(painter, kColors[kUp ? "green" : "red"]);
    painter.drawRect(QRectF(0.5, 6.5, 3, 8));
}

void TaggedRecord(QPainter& painter)
{
    UseColor(painter, kSunny);
    Label(painter);
}

const QHash<QString, void (*)(QPainter&)> kShapes = {
    {"block", Block},
    {"bullet", Bullet},
    {"label", Label},
    {"marker", Flag},
    {"plus", Plus},
    {"minus", Block},
    {"star", Star},
    {"paw", Paw},
    {"target", Target},
    {"uparrow", Arrow<Qt::UpArrow>},
    {"downarrow", Arrow<Qt::DownArrow>},
    {"leftarrow", Arrow<Qt::LeftArrow>},
    {"rightarrow", Arrow<Qt::RightArrow>},
    {"tick", Tick},
    {"cross", Cross},
    {"information", Information},
    {"rainbow", Rainbow},
    {"smiley", Face<true>},
    {"unhappy", Face<false>},
    {"stopsign", StopSign},
    {"thumbsdown", Thumb<false>},
    {"thumbsup", Thumb<true>},
    {"taggedrecord", TaggedRecord},
};

template<class Draw>
QImage Picture(const QSize& size, Draw draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return image;
}

} // namespace

QImage DrawMarker(const SCmnMarker& marker)
{
    if (!kShapes.contains(marker.shape))
        return {};
    return Picture(marker.size, [&](QPainter& painter) {
        UseColor(painter, kColors.value(marker.color));
        kShapes[marker.shape](painter);
    });
}

QImage DrawTab(const QColor& fill, const QColor& outline)
{
    return Picture({24, 12}, [&](QPainter& painter) {
        painter.setBrush(fill);
        painter.setPen(outline);
        painter.drawRoundedRect(Bounds(painter).adjusted(0, 0, 0, 5), 4, 4);
    });
}
