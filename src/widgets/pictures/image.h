#pragma once

#include <QImage>

/// Both detect the format from the content, accept photos of any current camera, and give a null image on failure.
QImage CmnDecodeImage(const QByteArray& bytes);
QImage CmnDecodeImageFile(const QString& path);

/// The image with brightness, contrast and gamma (percentages, neutral at 0, 100 and 100) applied in that order.
/// The result is opaque unless all three are neutral.
QImage CmnChangeBrightnessContrastGamma(const QImage& image, int brightness, int contrast, int gamma);
