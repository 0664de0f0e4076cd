#include "output/scene/scenerender.h"

#include "output/outputfile.h"
#include "output/scene/saveimagedialog.h"

#include <QImageWriter>
#include <QPrinter>

namespace {

/// The farthest that Qt paints on an image.
constexpr int kLongestImageSide = 32767;
/// More would be far beyond any print, and would take the memory of the whole machine.
constexpr qint64 kMostImageBytes = qint64(512) << 20;
constexpr qint64 kBytesPerPixel = 4;
constexpr double kInchesPerMetre = 1000 / 25.4;

void RenderCentred(CCmnGraphicsScene& scene, QPaintDevice* device, QPainter::RenderHints hints)
{
    QPainter painter;
    if (!painter.begin(device))
        return;
    painter.setRenderHints(hints | QPainter::NonCosmeticBrushPatterns);
    const QRectF page(0, 0, device->width(), device->height());
    QRectF target({}, scene.sceneRect().size().scaled(page.size(), Qt::KeepAspectRatio));
    target.moveCenter(page.center());
    scene.render(&painter, target, scene.sceneRect());
}

bool IsTooLarge(const QSize& size)
{
    return std::max(size.width(), size.height()) > kLongestImageSide ||
           qint64(size.width()) * size.height() * kBytesPerPixel > kMostImageBytes;
}

/// Null when the size is too large.
QImage BlankImage(const QSize& size, const QByteArray& format)
{
    if (IsTooLarge(size))
        return {};
    const bool hasAlpha = QByteArrayList{"png", "tif", "tiff", "webp"}.contains(format);
    QImage image(size, hasAlpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(hasAlpha ? Qt::transparent : Qt::white);
    return image;
}

} // namespace

void CmnPrintScene(CCmnGraphicsScene& scene, QPrinter* printer)
{
    RenderCentred(scene, printer, QPainter::Antialiasing | QPainter::TextAntialiasing);
}

QString CmnSaveSceneImage(CCmnGraphicsScene& scene, const QString& path, const CCmnSaveImageParams& params)
{
    const CCmnBusyCursor busy;
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    QImage image = BlankImage(params.PixelSize(), format);
    if (image.isNull())
        return "The image is too large.";
    RenderCentred(scene, &image, {});
    image.setDotsPerMeterX(qRound(params.resolution * kInchesPerMetre));
    image.setDotsPerMeterY(image.dotsPerMeterX());

    CCmnOutputFile file(path);
    if (!file.Open())
        return file.ErrorString();
    QImageWriter writer(file.Device(), format);
    writer.setQuality(params.quality);
    if (!writer.write(image))
        return writer.errorString();
    return file.Commit() ? QString() : file.ErrorString();
}
