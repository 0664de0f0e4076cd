#include "widgets/pictures/image.h"

#include "widgets/pictures/pic.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace {

constexpr int kAllocationLimitMegabytes = 1024;
constexpr int kFullScale = 255;
constexpr int kMidScale = 127;
constexpr int kPercent = 100;

using TToneTable = std::array<int, kFullScale + 1>;

QImage Decode(QImageReader& reader)
{
    QImageReader::setAllocationLimit(kAllocationLimitMegabytes);
    reader.setAutoTransform(true); // a camera notes which way up it was held, rather than turning the picture
    return reader.read();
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
    return Decode(reader);
}

QImage CmnDecodeImageFile(const QString& path)
{
    QImageReader reader(path);
    return Decode(reader);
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
