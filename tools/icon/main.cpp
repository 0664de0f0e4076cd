// Draws the application icon: an animal, its parents and its grandparents, as on a pedigree chart.

#include "pictureresources.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 96, 128, 256};
constexpr int kGrid = 96;
/// Below this size the grandparents would be a blur, and are left out.
constexpr int kSmallestDetailedSize = 48;

const QColor kAnimal("#f4b942");
const QColor kSire("#ffffff");
const QColor kDam("#bfe6e0");

void DrawTile(QPainter& painter)
{
    QLinearGradient shade(0, 0, 0, kGrid);
    shade.setColorAt(0, QColor("#2c7a87"));
    shade.setColorAt(1, QColor("#173f4f"));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawRoundedRect(QRectF(3, 3, 90, 90), 19, 19);
}

void DrawCell(QPainter& painter, const QRectF& cell, const QColor& colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawRoundedRect(cell, 4, 4);
}

/// Draws the bracket from a child to its parents, and their cells; the dam's is the sire's mirrored.
void DrawParents(QPainter& painter, const QRectF& child, const QRectF& sire, double lineWidth)
{
    const QRectF dam = sire.translated(0, 2 * (child.center().y() - sire.center().y()));
    const double fork = (child.right() + sire.left()) / 2;
    QPainterPath bracket({child.right(), child.center().y()});
    bracket.lineTo(fork, child.center().y());
    bracket.addPolygon(QList<QPointF>{{sire.left(), sire.center().y()},
                                      {fork, sire.center().y()},
                                      {fork, dam.center().y()},
                                      {dam.left(), dam.center().y()}});
    painter.strokePath(bracket, QPen(kDam, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    DrawCell(painter, sire, kSire);
    DrawCell(painter, dam, kDam);
}

void DrawTwoGenerations(QPainter& painter)
{
    const QRectF animal(12, 36, 30, 24);
    DrawParents(painter, animal, {60, 18, 24, 24}, 6);
    DrawCell(painter, animal, kAnimal);
}

void DrawThreeGenerations(QPainter& painter)
{
    const QRectF animal(12, 38, 20, 20);
    const QRectF sire(42, 23, 16, 14);
    DrawParents(painter, animal, sire, 2);
    for (const int drop : {0, 36})
        DrawParents(painter, sire.translated(0, drop), QRectF(68, 16 + drop, 14, 10), 2);
    DrawCell(painter, animal, kAnimal);
}

QImage Draw(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(double(size) / kGrid, double(size) / kGrid);
    DrawTile(painter);
    if (size < kSmallestDetailedSize)
        DrawTwoGenerations(painter);
    else
        DrawThreeGenerations(painter);
    painter.end();
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QMap<QString, QImage> pictures;
    for (const int size : kSizes)
        pictures[QString("Tarvix-%1x%1.png").arg(size)] = Draw(size);
    return WritePictureResources(argc, argv, pictures, "/");
}
