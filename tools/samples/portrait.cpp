#include "portrait.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr QRectF kCanvas(-120, 0, 240, 200);
constexpr int kPixelsPerUnit = 3;
constexpr QPointF kNeck(0, 125);
constexpr int kShadeStep = 114; ///< Percent, for each "+" or "-" after a colour.

struct SKnot
{
    QPointF at;
    bool corner = false;
};

QList<SKnot> ParseKnots(const QStringList& words)
{
    QList<SKnot> knots;
    for (QString word : words) {
        const bool corner = word.endsWith('!');
        const QStringList numbers = word.remove('!').split(',');
        if (numbers.size() != 2)
            Fail("not a point: " + word);
        knots.append({{numbers[0].toDouble(), numbers[1].toDouble()}, corner});
    }
    if (knots.size() < 2)
        Fail("too few points in: " + words.join(' '));
    return knots;
}

/// Completes the right half of an outline, which begins and ends on the middle line.
QList<SKnot> WithLeftHalf(QList<SKnot> knots)
{
    for (qsizetype i = knots.size() - 2; i > 0; --i)
        knots.append({{-knots[i].at.x(), knots[i].at.y()}, knots[i].corner});
    return knots;
}

/// A Catmull-Rom spline.
QPainterPath CurveThrough(const QList<SKnot>& knots, bool closed)
{
    const qsizetype count = knots.size();
    const auto knot = [&](qsizetype i) {
        return knots[closed ? (i + count) % count : std::clamp<qsizetype>(i, 0, count - 1)];
    };
    const auto tangent = [&](qsizetype i) {
        return knot(i).corner ? QPointF() : (knot(i + 1).at - knot(i - 1).at) / 6;
    };
    QPainterPath path(knots[0].at);
    for (qsizetype i = 1; i < count + closed; ++i)
        path.cubicTo(knot(i - 1).at + tangent(i - 1), knot(i).at - tangent(i), knot(i).at);
    return path;
}

class CPortraitPainter
{
public:
    CPortraitPainter(QImage& image, const CRow& colours, bool flipped) : m_painter(&image), m_colours(colours)
    {
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setPen(Qt::NoPen);
        m_painter.translate(image.width() / 2.0, 0);
        m_painter.scale(flipped ? -kPixelsPerUnit : kPixelsPerUnit, kPixelsPerUnit);
        m_painter.fillRect(kCanvas, Colour("Backdrop"));
        m_painter.setBrush(QColor(255, 255, 255, 110));
        m_painter.drawEllipse(kCanvas.center(), 92, 92);
    }

    void Run(QStringList words)
    {
        const QString command = words.takeFirst();
        if (command == "unmirrored") {
            m_mirrored = false;
        } else if (command == "tilt") {
            m_painter.translate(kNeck);
            m_painter.rotate(words.value(0).toDouble());
            m_painter.translate(-kNeck);
        } else {
            Draw(command, Colour(words.value(0)), words.mid(1));
        }
    }

private:
    QColor Colour(const QString& word) const
    {
        if (word.endsWith('-'))
            return Colour(word.chopped(1)).darker(kShadeStep);
        if (word.endsWith('+'))
            return Colour(word.chopped(1)).lighter(kShadeStep);
        const QColor colour(m_colours.value(word, word));
        if (!colour.isValid())
            Fail("not a colour: " + word);
        return colour;
    }

    void Draw(const QString& command, const QColor& colour, const QStringList& words)
    {
        if (command == "half") {
            m_painter.fillPath(CurveThrough(WithLeftHalf(ParseKnots(words)), true), colour);
        } else if (command == "shape") {
            Fill(CurveThrough(ParseKnots(words), true), colour);
        } else if (command == "line") {
            const QPen pen(colour, words.value(0).toDouble(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            QPainterPathStroker stroker(pen);
            stroker.setCurveThreshold(0.01);
            Fill(stroker.createStroke(CurveThrough(ParseKnots(words.mid(1)), false)), colour);
        } else if (command == "oval" || command == "eye") {
            const QList<SKnot> knots = ParseKnots(words);
            FillOval(knots[0].at, knots[1].at, colour);
            if (command == "eye")
                AddPupilAndGlint(knots[0].at, knots[1].at);
        } else {
            Fail("not a command: " + command);
        }
    }

    void AddPupilAndGlint(const QPointF& centre, const QPointF& radii)
    {
        FillOval(centre, radii * 0.68, QColor(0x1b1512));
        m_painter.setBrush(Qt::white);
        const double radius = radii.y() * 0.26;
        m_painter.drawEllipse(centre - radii * 0.3, radius, radius);
        if (m_mirrored)
            m_painter.drawEllipse(QPointF(-centre.x(), centre.y()) - radii * 0.3, radius, radius);
    }

    void FillOval(const QPointF& centre, const QPointF& radii, const QColor& colour)
    {
        QPainterPath path;
        path.addEllipse(centre, radii.x(), radii.y());
        Fill(path, colour);
    }

    void Fill(const QPainterPath& path, const QColor& colour)
    {
        m_painter.fillPath(path, colour);
        if (m_mirrored)
            m_painter.fillPath(QTransform::fromScale(-1, 1).map(path), colour);
    }

    QPainter m_painter;
    const CRow& m_colours;
    bool m_mirrored = true;
};

} // namespace

QByteArray PaintPortrait(const QStringList& drawing, const CRow& colours, bool flipped)
{
    QImage image((kCanvas.size() * kPixelsPerUnit).toSize(), QImage::Format_RGB32);
    {
        CPortraitPainter painter(image, colours, flipped);
        for (const QString& line : drawing)
            painter.Run(line.section(';', 0, 0).split(' ', Qt::SkipEmptyParts));
    }
    QByteArray png;
    QBuffer buffer(&png);
    if (!image.save(&buffer, "PNG"))
        Fail("cannot write a PNG file");
    return png;
}
