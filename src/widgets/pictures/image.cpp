#include "widgets/pictures/image.h"

#include "foundation/files/fileaccess.h"
#include "widgets/pictures/pic.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace {

constexpr qint64 kLeastMegabytes = 32;
constexpr qint64 kMostMegabytes = 1024;
/// At 32 bits a pixel, this is twice what deflate achieves on a blank black-and-white picture.
constexpr qint64 kFileBytesPerMegabyte = 16;
constexpr int kFullScale = 255;
constexpr int kMidScale = 127;
constexpr int kPercent = 100;

using TToneTable = std::array<int, kFullScale + 1>;

/// A file of a few bytes can claim a size that takes a gigabyte, which some decoders then fill.
QImage Decode(QImageReader& reader, qint64 fileSize)
{
    const int usualLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(
        int(std::clamp(fileSize / kFileBytesPerMegabyte, kLeastMegabytes, kMostMegabytes)));
    reader.setAutoTransform(true); // a camera notes which way up it was held, rather than turning the picture
    const QImage image = reader.read();
    QImageReader::setAllocationLimit(usualLimit);
    return image;
}

template<class Number>
int ClampChannel(Number value)
{
    return int(std::clamp<Number>(value, 0, kFullScale));
}

TToneTable MakeToneTable(qint64 brightness, qint64 contrast, int gamma)
{
    TToneTable table;
    for (int input = 0; input <= kFullScale; ++input) {
        int value = ClampChannel(input + brightness * kFullScale / kPercent);
        value = ClampChannel((value - kMidScale) * contrast / kPercent + kMidScale);
        if (gamma != CCmnPic::kNeutralGamma) {
            const double power = gamma == 0 ? HUGE_VAL : double(kPercent) / gamma;
            value = ClampChannel(std::pow(double(value) / kFullScale, power) * kFullScale);
        }
        table[input] = value;
    }
    return table;
}

void MapColors(std::span<QRgb> colors, const TToneTable& table)
{
    for (QRgb& color : colors)
        color = qRgb(table[qRed(color)], table[qGreen(color)], table[qBlue(color)]);
}

} // namespace

QImage CmnDecodeImage(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    return Decode(reader, bytes.size());
}

QImage CmnDecodeImageFile(const QString& path)
{
    // The path may come from a data file, and reading a pipe or a device need never end.
    QFile file(path);
    if (!CmnOpenFileToRead(file) || file.size() == 0)
        return {};
    // The open file has forgotten its name, from which the reader would take the format to try first.
    QImageReader reader(&file, QFileInfo(path).suffix().toLower().toLatin1());
    return Decode(reader, file.size());
}

QImage CmnChangeBrightnessContrastGamma(const QImage& image, int brightness, int contrast, int gamma)
{
    if (brightness == CCmnPic::kNeutralBrightness && contrast == CCmnPic::kNeutralContrast &&
        gamma == CCmnPic::kNeutralGamma)
        return image;

    const TToneTable table = MakeToneTable(brightness, contrast, gamma);
    if (QList<QRgb> colors = image.colorTable(); !colors.isEmpty()) {
        MapColors({colors.data(), size_t(colors.size())}, table);
        QImage result = image;
        result.setColorTable(colors);
        return result;
    }

    QImage result = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y)
        MapColors({reinterpret_cast<QRgb*>(result.scanLine(y)), size_t(result.width())}, table);
    return result;
}
