#include "foundation/html/html.h"

#include <QRectF>

#include <algorithm>
#include <cmath>

namespace {

CCmnHtml Bar(const QSizeF& container, const QRectF& bar, const QString& colour)
{
    const QString style = QString("left:%1em;").arg(bar.left()) + QString("top:%1em;").arg(bar.top()) +
                          QString("right:%1em;").arg(container.width() - bar.right()) +
                          QString("bottom:%1em;").arg(container.height() - bar.bottom()) + "border-width:0px;" +
                          QString("background-color:%1;").arg(colour) + "padding:0px;" + "position:absolute;";
    return CCmnHtml::DivisionWithAttrs({"style", style}, {});
}

/// One end of a segment, and how many line thicknesses its bar reaches beyond that.
struct SEnd
{
    double position;
    double overshoot;
};

SEnd Edge(double position)
{
    return {position, 1};
}

SEnd Joint(double position)
{
    return {position, 0.5};
}

class CConnector
{
public:
    CConnector(const QSizeF& container, const QString& colour, double thickness)
        : m_container(container), m_colour(colour), m_thickness(thickness)
    {}

    void Horizontal(double y, SEnd from, SEnd to)
    {
        const auto [start, length] = Extent(from, to);
        m_html += CCmnHtml::HorizontalBar(m_container, {start, y - m_thickness / 2}, m_colour, length, m_thickness);
    }

    void Vertical(double x, SEnd from, SEnd to)
    {
        const auto [start, length] = Extent(from, to);
        m_html += CCmnHtml::VerticalBar(m_container, {x - m_thickness / 2, start}, m_colour, length, m_thickness);
    }

    /// From a column to the left side of each box.
    void Branches(double x, const QList<QRectF>& boxes)
    {
        for (const QRectF& box : boxes)
            Horizontal(box.center().y(), Joint(x), Edge(box.left()));
    }

    /// Down from two boxes to a row, and along it. Gives the column halfway between them.
    double Yoke(const QRectF& first, const QRectF& second, double y)
    {
        for (const QRectF& box : {first, second})
            Vertical(box.center().x(), Edge(box.bottom()), Joint(y));
        Horizontal(y, Joint(first.center().x()), Joint(second.center().x()));
        return (first.center().x() + second.center().x()) / 2;
    }

    const CCmnHtml& Html() const { return m_html; }

private:
    std::pair<double, double> Extent(SEnd from, SEnd to) const
    {
        if (to.position < from.position)
            std::swap(from, to);
        const double start = from.position - from.overshoot * m_thickness;
        return {start, to.position + to.overshoot * m_thickness - start};
    }

    QSizeF m_container;
    QString m_colour;
    double m_thickness;
    CCmnHtml m_html;
};

/// The extremes of a list of boxes that is not empty.
struct SExtremes
{
    QPointF topLeft;
    QPointF smallestMiddle;
    QPointF largestMiddle;
};

SExtremes ExtremesOf(const QList<QRectF>& boxes)
{
    const auto smaller = [](QPointF a, QPointF b) { return QPointF(std::min(a.x(), b.x()), std::min(a.y(), b.y())); };
    const auto larger = [](QPointF a, QPointF b) { return QPointF(std::max(a.x(), b.x()), std::max(a.y(), b.y())); };
    SExtremes result{boxes[0].topLeft(), boxes[0].center(), boxes[0].center()};
    for (const QRectF& box : boxes) {
        result = {smaller(result.topLeft, box.topLeft()), smaller(result.smallestMiddle, box.center()),
                  larger(result.largestMiddle, box.center())};
    }
    return result;
}

/// Level with the first or last child where the root reaches that far, so that the line runs straight.
double StubHeight(const QRectF& root, const SExtremes& children, double thickness)
{
    for (const double y : {children.smallestMiddle.y(), children.largestMiddle.y()}) {
        if (y >= root.top() + thickness / 2 && y <= root.bottom() - thickness / 2)
            return y;
    }
    return root.center().y();
}

} // namespace

CCmnHtml CCmnHtml::HorizontalBar(const QSizeF& container, const QPointF& topLeft, const QString& colour, double length,
                                 double thickness)
{
    return Bar(container, {topLeft, QSizeF(length, thickness)}, colour);
}

CCmnHtml CCmnHtml::VerticalBar(const QSizeF& container, const QPointF& topLeft, const QString& colour, double length,
                               double thickness)
{
    return Bar(container, {topLeft, QSizeF(thickness, length)}, colour);
}

CCmnHtml CCmnHtml::PairConnectorHorizontal(const QSizeF& container, const QRectF& upper, const QRectF& lower,
                                           const QRectF& subject, const QString& colour, double thickness,
                                           double fraction, bool withSubject)
{
    const double elbow = std::lerp(subject.right(), upper.left(), fraction);
    CConnector connector(container, colour, thickness);
    connector.Branches(elbow, {upper, lower});
    connector.Vertical(elbow, Joint(upper.center().y()), Joint(lower.center().y()));
    if (withSubject)
        connector.Horizontal(subject.center().y(), Edge(subject.right()), Joint(elbow));
    return connector.Html();
}

CCmnHtml CCmnHtml::PairConnectorVertical(const QSizeF& container, const QRectF& first, const QRectF& second,
                                         const QRectF& subject, const QString& colour, double thickness,
                                         double fraction, bool withSubject)
{
    const double elbow = std::lerp(first.bottom(), subject.top(), fraction);
    CConnector connector(container, colour, thickness);
    const double middle = connector.Yoke(first, second, elbow);
    if (withSubject)
        connector.Vertical(middle, Joint(elbow), Edge(subject.top()));
    return connector.Html();
}

CCmnHtml CCmnHtml::FamilyConnector(const QSizeF& container, const QRectF& first, const QRectF& second,
                                   const QList<QRectF>& children, const QString& colour, double thickness,
                                   double parentsFraction, double childrenFraction)
{
    if (children.isEmpty())
        return {};
    const SExtremes extremes = ExtremesOf(children);
    const double parentsRow = std::lerp(first.bottom(), extremes.topLeft.y(), parentsFraction);
    const double childrenRow = std::lerp(first.bottom(), extremes.topLeft.y(), childrenFraction);

    CConnector connector(container, colour, thickness);
    const double middle = connector.Yoke(first, second, parentsRow);
    connector.Vertical(middle, Joint(parentsRow), Joint(childrenRow));
    connector.Horizontal(childrenRow, Joint(std::min(middle, extremes.smallestMiddle.x())),
                         Joint(std::max(middle, extremes.largestMiddle.x())));
    for (const QRectF& child : children)
        connector.Vertical(child.center().x(), Joint(childrenRow), Edge(child.top()));
    return connector.Html();
}

CCmnHtml CCmnHtml::CombConnectorRight(const QSizeF& container, const QRectF& root, const QList<QRectF>& children,
                                      const QString& colour, double thickness, double fraction)
{
    if (children.isEmpty())
        return {};
    const SExtremes extremes = ExtremesOf(children);
    const double trunk = std::lerp(root.right(), extremes.topLeft.x(), fraction);
    const double stub = StubHeight(root, extremes, thickness);

    CConnector connector(container, colour, thickness);
    connector.Horizontal(stub, Edge(root.right()), Joint(trunk));
    connector.Vertical(trunk, Joint(std::min(stub, extremes.smallestMiddle.y())),
                       Joint(std::max(stub, extremes.largestMiddle.y())));
    connector.Branches(trunk, children);
    return connector.Html();
}

CCmnHtml CCmnHtml::CombConnectorDown(const QSizeF& container, const QRectF& root, const QList<QRectF>& children,
                                     const QString& colour, double thickness, double fraction)
{
    if (children.isEmpty())
        return {};
    const SExtremes extremes = ExtremesOf(children);
    const double trunk = std::lerp(root.left(), extremes.topLeft.x(), fraction);

    CConnector connector(container, colour, thickness);
    connector.Vertical(trunk, Edge(root.bottom()), Joint(std::max(0.0, extremes.largestMiddle.y())));
    connector.Branches(trunk, children);
    return connector.Html();
}
