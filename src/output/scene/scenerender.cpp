#include "output/scene/scenerender.h"

#include "output/outputfile.h"
#include "output/scene/saveimagedialog.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPrinter>

namespace {

/// The farthest that Qt paints on an image.
constexpr int kLongestImageSide = 32767;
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

/// Null when the size is too large.
QImage BlankImage(const QSize& size, const QByteArray& format)
{
    if (std::max(size.width(), size.height()) > kLongestImageSide)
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

    QBuffer encoded;
    QImageWriter writer(&encoded, format);
    writer.setQuality(params.quality);
    return writer.write(image) ? CmnWriteOutputFile(path, encoded.data()) : writer.errorString();
}
