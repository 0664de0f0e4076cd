#pragma once

#include "support/modaldriver.h"
#include "support/programs.h"

#include <QImage>

/// A page of a PDF file at one pixel per point.
inline QImage PdfPage(const QString& path, int page = 1)
{
    RunProgram("pdftoppm", {"-png", "-r", "72", "-singlefile", "-f", QString::number(page), path, path});
    return QImage(path + ".png");
}

/// The bounds of the pixels that are clearly darker than paper.
inline QRect InkBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 200)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

inline testing::AssertionResult AreNear(const QRect& a, const QRect& b, int tolerance = 2)
{
    if ((a.topLeft() - b.topLeft()).manhattanLength() <= tolerance &&
        (a.bottomRight() - b.bottomRight()).manhattanLength() <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << qPrintable(QDebug::toString(a) + " is not " + QDebug::toString(b));
}

inline CModalDriver& DeclineViewing(CModalDriver& driver)
{
    return driver.ExpectMessage("view the file you just created", QMessageBox::No);
}
