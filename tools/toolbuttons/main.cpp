// Draws the tool-button icons into a folder, and lists them there in pictures.qrc.
//
// The drawings are made on a grid of 24 by 24. Light surfaces with a slate outline and one blue show on light and on
// dark themes alike.

#include "pictureresources.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kGrid = 24;
constexpr int kSizes[] = {24, 32};

constexpr QColor kOutline(0x55, 0x62, 0x72);
constexpr QColor kPaper(0xff, 0xff, 0xff);
constexpr QColor kMetal(0xa9, 0xb4, 0xc2);
constexpr QColor kBlue(0x2f, 0x86, 0xdb);
constexpr QColor kSky(0xd6, 0xea, 0xfc);
constexpr QColor kRed(0xd6, 0x45, 0x3d);
constexpr QColor kGreen(0x45, 0xa0, 0x5c);
constexpr QColor kYellow(0xf2, 0xb1, 0x34);

constexpr QRectF kUprightSheet(4.5, 1.5, 15, 21);

void Style(QPainter& p, const QColor& line, const QBrush& fill = Qt::NoBrush, double width = 1)
{
    p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
}

void Shape(QPainter& p, const QColor& line, const QColor& fill, const QList<QPointF>& corners)
{
    Style(p, line, fill);
    p.drawPolygon(corners);
}

void Stroke(QPainter& p, const QColor& color, double width, const QList<QPointF>& points)
{
    Style(p, color, Qt::NoBrush, width);
    p.drawPolyline(points);
}

void Box(QPainter& p, const QRectF& rect, const QColor& fill = kPaper, double radius = 0)
{
    Style(p, kOutline, fill);
    p.drawRoundedRect(rect, radius, radius);
}

/// A sheet with its corner folded.
void Sheet(QPainter& p, const QRectF& r)
{
    constexpr double kFold = 5;
    const QPointF top(r.right() - kFold, r.top());
    const QPointF side(r.right(), r.top() + kFold);
    Shape(p, kOutline, kPaper, {r.topLeft(), top, side, r.bottomRight(), r.bottomLeft()});
    Shape(p, kOutline, kSky, {top, side, {top.x(), side.y()}});
}

void TextLines(QPainter& p, double left, double right, double top, int count, const QColor& color = kBlue)
{
    for (int line = 0; line < count; ++line)
        Stroke(p, color, 1, {{left, top + 3 * line}, {right, top + 3 * line}});
}

/// Calls `draw` twice or four times, turned about a centre.
void Around(QPainter& p, const QPointF& centre, int times, void (*draw)(QPainter&))
{
    p.save();
    p.translate(centre);
    for (int turn = 0; turn < times; ++turn, p.rotate(360.0 / times))
        draw(p);
    p.restore();
}

QPainter& Mirrored(QPainter& p)
{
    p.translate(kGrid, 0);
    p.scale(-1, 1);
    return p;
}

void Next(QPainter& p)
{
    Stroke(p, kBlue, 3, {{9, 5}, {16, 12}, {9, 19}});
}

void Last(QPainter& p)
{
    Stroke(p, kBlue, 3, {{5.5, 5}, {12.5, 12}, {5.5, 19}});
    Stroke(p, kBlue, 3, {{18.5, 5}, {18.5, 19}});
}

void FitWidth(QPainter& p)
{
    Box(p, {1.5, 3.5, 21, 17});
    Around(p, {12, 12}, 2, [](QPainter& half) {
        Stroke(half, kBlue, 2, {{0, 0}, {5, 0}});
        Shape(half, kBlue, kBlue, {{4.5, -3.5}, {8.5, 0}, {4.5, 3.5}});
    });
}

void FitPage(QPainter& p)
{
    Box(p, {1.5, 1.5, 21, 21});
    Around(p, {12, 12}, 4, [](QPainter& quarter) {
        Stroke(quarter, kBlue, 1.6, {{2, 2}, {6, 6}});
        Shape(quarter, kBlue, kBlue, {{7.5, 3}, {7.5, 7.5}, {3, 7.5}});
    });
}

void Lens(QPainter& p, const QPointF& centre, double radius)
{
    Stroke(p, kBlue, 3.5, {centre + QPointF(radius, radius) * 0.85, {21.5, 21.5}});
    Style(p, kOutline, kPaper, 1.5);
    p.drawEllipse(centre, radius, radius);
}

void ZoomOut(QPainter& p)
{
    Lens(p, {10, 10}, 7.75);
    Stroke(p, kBlue, 2, {{6, 10}, {14, 10}});
}

void ZoomIn(QPainter& p)
{
    ZoomOut(p);
    Stroke(p, kBlue, 2, {{10, 6}, {10, 14}});
}

void Portrait(QPainter& p)
{
    Sheet(p, kUprightSheet);
    TextLines(p, 7.5, 16.5, 9.5, 4);
}

void Landscape(QPainter& p)
{
    Sheet(p, {1.5, 4.5, 21, 15});
    TextLines(p, 4.5, 14.5, 9.5, 1);
    TextLines(p, 4.5, 19.5, 12.5, 2);
}

void OnePage(QPainter& p)
{
    Box(p, {5.5, 3.5, 13, 17});
    TextLines(p, 8.5, 15.5, 7.5, 4);
}

void FacingPages(QPainter& p)
{
    for (const double left : {0.5, 13.5}) {
        Box(p, {left, 4.5, 10, 15});
        TextLines(p, left + 3, left + 7, 8.5, 3);
    }
}

void AllPages(QPainter& p)
{
    for (const double left : {2.5, 13.5}) {
        for (const double top : {0.5, 13.5}) {
            Box(p, {left, top, 8, 10});
            TextLines(p, left + 2, left + 6, top + 3, 2);
        }
    }
}

void Print(QPainter& p)
{
    Box(p, {6.5, 2.5, 11, 7});
    Box(p, {1.5, 8.5, 21, 10}, kMetal, 2);
    Box(p, {6.5, 13.5, 11, 8});
    TextLines(p, 9, 15, 16, 2);
    p.fillRect(QRectF(18, 10, 2, 2), kBlue);
}

void PageSetup(QPainter& p)
{
    Sheet(p, kUprightSheet);
    TextLines(p, 7.5, 16.5, 11.5, 1, kOutline);
    TextLines(p, 7.5, 16.5, 17.5, 1, kOutline);
    Style(p, kBlue, kBlue);
    p.drawEllipse(QPointF(10, 11.5), 1.7, 1.7);
    p.drawEllipse(QPointF(14, 17.5), 1.7, 1.7);
}

void Disk(QPainter& p)
{
    Shape(p, kOutline, kBlue, {{2.5, 2.5}, {18.5, 2.5}, {21.5, 5.5}, {21.5, 21.5}, {2.5, 21.5}});
    Box(p, {7.5, 2.5, 9, 6}, kSky);
    p.fillRect(QRectF(13, 4, 2, 3), kOutline);
    Box(p, {5.5, 12.5, 13, 9});
    TextLines(p, 8.5, 15.5, 15.5, 2, kMetal);
}

void ExportPdf(QPainter& p)
{
    Sheet(p, kUprightSheet);
    p.fillRect(QRectF(2, 10, 20, 10), kRed);
    Stroke(p, kPaper, 1.2, {{4.5, 17.5}, {4.5, 12.5}, {7, 12.5}, {8, 14}, {7, 15.5}, {4.5, 15.5}});
    Stroke(p, kPaper, 1.2, {{10.5, 12.5}, {12.5, 12.5}, {14, 14}, {14, 16}, {12.5, 17.5}, {10.5, 17.5}, {10.5, 12.5}});
    Stroke(p, kPaper, 1.2, {{16.5, 17.5}, {16.5, 12.5}, {19.5, 12.5}});
    Stroke(p, kPaper, 1.2, {{16.5, 15}, {19, 15}});
}

void ExportImage(QPainter& p)
{
    Box(p, {1.5, 3.5, 21, 17}, kSky);
    Shape(p, kGreen, kGreen, {{2.5, 19.5}, {2.5, 17}, {8, 10.5}, {13, 16}, {16, 13.5}, {21.5, 18}, {21.5, 19.5}});
    Style(p, kYellow, kYellow);
    p.drawEllipse(QPointF(17, 8), 1.8, 1.8);
}

void PrintPreview(QPainter& p)
{
    Sheet(p, {2.5, 1.5, 15, 20});
    TextLines(p, 5.5, 9.5, 6.5, 2);
    Lens(p, {14.5, 14.5}, 4.75);
}

void Margins(QPainter& p)
{
    Box(p, {2.5, 1.5, 19, 21});
    p.fillRect(QRectF(7, 6, 10, 12), kSky);
    for (const double x : {6.5, 17.5})
        Stroke(p, kBlue, 1, {{x, 2.5}, {x, 21.5}});
    for (const double y : {5.5, 18.5})
        Stroke(p, kBlue, 1, {{3.5, y}, {20.5, y}});
}

void ArrowCursor(QPainter& p)
{
    Style(p, kOutline, kPaper, 1.3);
    p.drawPolygon(
        QList<QPointF>{{6.5, 2}, {19, 14.5}, {13.5, 14.8}, {16.3, 20.8}, {13.3, 22.2}, {10.5, 16}, {6.5, 19.8}});
}

void HandCursor(QPainter& p)
{
    // Strokes outlined together, so that fingers and palm merge into one shape.
    const QList<QLineF> fingers{
        {9, 14, 7.8, 5}, {12, 13, 12, 3.2}, {15, 13, 16, 4.5}, {17.3, 15, 19.8, 8}, {9, 19.5, 3.8, 13}};
    const QList<QPointF> palm{{9, 12.5}, {17.8, 13}, {16, 20.5}, {10, 20.5}};
    for (const auto& [color, width] : {std::pair(kOutline, 4.8), std::pair(kPaper, 2.6)}) {
        Style(p, color, color, width);
        p.drawLines(fingers);
        p.drawPolygon(palm);
    }
}

struct SIcon
{
    const char* name;
    void (*draw)(QPainter&);
};

constexpr SIcon kIcons[] = {
    {"go-next", Next},
    {"go-previous", [](QPainter& p) { Next(Mirrored(p)); }},
    {"go-last", Last},
    {"go-first", [](QPainter& p) { Last(Mirrored(p)); }},
    {"fit-width", FitWidth},
    {"fit-page", FitPage},
    {"zoom-in", ZoomIn},
    {"zoom-out", ZoomOut},
    {"layout-portrait", Portrait},
    {"layout-landscape", Landscape},
    {"view-page-one", OnePage},
    {"view-page-sided", FacingPages},
    {"view-page-multi", AllPages},
    {"print", Print},
    {"page-setup", PageSetup},
    {"floppydisk", Disk},
    {"exportpdf", ExportPdf},
    {"exportjpg", ExportImage},
    {"printpreview", PrintPreview},
    {"margins", Margins},
    {"cursor-arrow", ArrowCursor},
    {"cursor-openhand", HandCursor},
};

QImage Draw(const SIcon& icon, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(size) / kGrid, double(size) / kGrid);
    icon.draw(painter);
    painter.end();
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QMap<QString, QImage> pictures;
    for (const SIcon& icon : kIcons) {
        for (const int size : kSizes)
            pictures[QString("toolbuttons/%1-%2.png").arg(icon.name).arg(size)] = Draw(icon, size);
    }
    return WritePictureResources(argc, argv, pictures);
}
