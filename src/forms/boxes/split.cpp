#include "forms/boxes/split.h"

#include "foundation/streams/color.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

/// Shares given with four decimals, such as three of 0.3333, are taken as they stand.
constexpr double kRoundingOfShares = 1e-3;

} // namespace

const CCmnFormBoxPropSplit& CCmnFormBoxPropSplit::Defaults()
{
    static const CCmnFormBoxPropSplit defaults;
    return defaults;
}

void CCmnFormBoxPropSplit::SetChildCount(int count)
{
    if (count <= 0)
        return;
    proportions.resize(count, kUnset);

    int setCount = 0;
    double setSum = 0;
    for (const double share : std::as_const(proportions)) {
        if (share >= 0) {
            ++setCount;
            setSum += share;
        }
    }
    if (setSum <= 0 || setSum < setCount * minProportion) {
        proportions.fill(1.0 / count);
        return;
    }

    const int unsetCount = count - setCount;
    const double setTotal = std::max(std::min(setSum, 1 - minProportion * unsetCount), setCount * minProportion);
    for (double& share : proportions) {
        if (unsetCount == 0)
            share *= setTotal / setSum;
        else if (!(share >= 0))
            share = (1 - setTotal) / unsetCount;
    }
}

void CCmnFormBoxPropSplit::SetChildProportion(int index, double proportion)
{
    if (proportions.size() <= index)
        proportions.resize(index + 1, kUnset);
    proportions[index] = proportion;
}

QList<double> CCmnFormBoxPropSplit::Shares(int count) const
{
    QList<double> shares = proportions.mid(0, count);
    const auto isUsable = [](double share) { return share >= 0 && share <= 1; };
    const double sum = std::accumulate(shares.cbegin(), shares.cend(), 0.0);
    if (equalShares || shares.size() != count || !std::ranges::all_of(shares, isUsable) || sum <= 0)
        return QList<double>(count, 1.0 / std::max(count, 1));
    // Shares from a file or the settings may add up to more than the box, which would lay children off the page.
    if (std::abs(sum - 1) > kRoundingOfShares) {
        for (double& share : shares)
            share /= sum;
    }
    return shares;
}

CCmnFormBoxPropSplit CCmnFormBoxPropSplit::WithGap(const CCmnMetric& newGap) const
{
    CCmnFormBoxPropSplit split = *this;
    split.gap = newGap;
    return split;
}

void CCmnFormBoxPropSplit::Write(QDataStream& stream) const
{
    CmnWriteHeader(stream, ECmnStreamTag::BoxSplit, 0);
    stream << quint8(0) << horizontal << gap << minProportion;
    CmnWriteList(stream, proportions);
    stream << resizable << equalShares << dividerColour << liveResize;
}

bool CCmnFormBoxPropSplit::Read(QDataStream& stream)
{
    *this = Defaults();
    if (!CmnReadHeader(stream, ECmnStreamTag::BoxSplit, 0) || CmnRead<quint8>(stream) != 0)
        return CmnRefuse(stream);
    stream >> horizontal >> gap >> minProportion;
    CmnReadList(stream, proportions);
    stream >> resizable >> equalShares;
    dividerColour = CmnReadColor(stream);
    stream >> liveResize;
    return CmnIsOk(stream);
}
