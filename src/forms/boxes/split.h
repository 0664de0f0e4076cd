#pragma once

#include "forms/streamed.h"
#include "foundation/lengths/metric.h"

#include <QColor>
#include <QList>

/// How a box divides its content area among its children.
struct CCmnFormBoxPropSplit : TCmnStreamed<CCmnFormBoxPropSplit>
{
    static constexpr double kUnset = -1;

    CCmnMetric gap;
    /// Side by side; otherwise stacked.
    bool horizontal = false;
    double minProportion = 0.01;
    QList<double> proportions;
    /// Shows dividers when the form has them enabled.
    bool resizable = false;
    /// Ignores the proportions.
    bool equalShares = true;
    QColor dividerColour = Qt::blue;
    /// A dragged divider reports every move, not only where it is released.
    bool liveResize = false;

    static const CCmnFormBoxPropSplit& Defaults();

    /// Brings the proportions to that number. Unset ones divide what the others leave.
    void SetChildCount(int count);
    void SetChildProportion(int index, double proportion);
    /// The shares in force for that many children, which add up to 1: equal ones unless each child has a usable
    /// proportion.
    QList<double> Shares(int count) const;
    CCmnFormBoxPropSplit WithGap(const CCmnMetric& newGap) const;

    void Write(QDataStream& stream) const;
    [[nodiscard]] bool Read(QDataStream& stream);
    bool operator==(const CCmnFormBoxPropSplit&) const = default;
};
