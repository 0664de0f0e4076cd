#include "output/scene/scenerender.h"

#include "output/outputfile.h"
#include "output/scene/saveimagedialog.h"

#include <QImageWriter>
#include <QPrinter>

namespace {

/// Hands the encoder's bytes on to the file and takes them all, even after the file has refused some. An encoder that
/// meets a failed write may give up with a jump (libpng does), which leaks the copy of the image made for it; the
/// failure is told by HasFailed instead.
class CAcceptingDevice final : public QIODevice
{
public:
    explicit CAcceptingDevice(QIODevice& file) : m_file(file) { open(file.openMode() | QIODevice::Unbuffered); }

    bool HasFailed() const { return m_failed; }
    bool isSequential() const override { return m_file.isSequential(); }
    qint64 size() const override { return m_file.size(); }
    bool seek(qint64 position) override
    {
        m_failed = m_failed || !m_file.seek(position);
        return QIODevice::seek(position);
    }

protected:
    qint64 readData(char* data, qint64 size) override { return m_file.read(data, size); }
    qint64 writeData(const char* data, qint64 size) override
    {
        m_failed = m_failed || m_file.write(data, size) != size;
        return size;
    }

private:
    QIODevice& m_file;
    bool m_failed = false;
};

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
    CAcceptingDevice device(*file.Device());
    QImageWriter writer(&device, format);
    writer.setQuality(params.quality);
    if (!writer.write(image))
        return writer.errorString();
    return !device.HasFailed() && file.Commit() ? QString() : file.ErrorString();
}
