#include "widgets/dialogs/windowplacement.h"

#include "foundation/streams/datastream.h"
#include "widgets/layouts/geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

constexpr double kSmallestFraction = 0.1;

/// Zeros for missing bytes.
template<class Value>
Value Decoded(const QByteArray& bytes)
{
    CCmnDataStream stream(bytes);
    return CmnRead<Value>(stream);
}

/// Where, from its top-left corner, the point of a frame lies that the mode names.
QPoint AnchorOffset(ECmnAlignmentPosition mode, const QSize& frame)
{
    const int right = frame.width();
    const int bottom = frame.height();
    switch (mode) {
        using enum ECmnAlignmentPosition;
    case Centered: return {right / 2, bottom / 2};
    case Top: return {right / 2, 0};
    case Bottom: return {right / 2, bottom};
    case Right: return {right, bottom / 2};
    case Left: return {0, bottom / 2};
    case TopRight: return {right, 0};
    case BottomRight: return {right, bottom};
    case BottomLeft: return {0, bottom};
    default: return {0, 0};
    }
}

/// The size that the window has, or will take when it is shown.
QSize NaturalSize(const QWidget* window)
{
    const QSize hint = window->sizeHint();
    return window->isVisible() || window->testAttribute(Qt::WA_Resized) || !hint.isValid() ? window->size() : hint;
}

QRect DesktopAround(const QPoint& point)
{
    const QScreen* screen = QGuiApplication::screenAt(point);
    return screen ? screen->availableGeometry() : CmnAvailableDesktopGeometry();
}

} // namespace

QSize CCmnWindowPlacement::SizeFromFractions(double width, double height)
{
    const auto usable = [](double fraction) { return fraction >= kSmallestFraction && fraction <= 1; };
    if (!usable(width) || !usable(height))
        return {};
    const QSize screen = CmnAvailableScreenSize();
    return {int(screen.width() * width), int(screen.height() * height)};
}

void CCmnWindowPlacement::Restore(QWidget* window) const
{
    if (!window)
        return;
    if (!m_size.isValid() && !CmnIsPointSet(m_anchor.point) && window->restoreGeometry(Stored(EPersist::Geometry)))
        return;

    const QSize size = ChosenSize();
    SAnchor anchor = ChosenAnchor();
    const QRect oldFrame = window->frameGeometry();
    const QSize frameExtras = oldFrame.size() - window->size();
    if (size.isValid())
        window->resize(size);
    if (!CmnIsPointSet(anchor.point)) {
        if (!size.isValid() || !(window->isVisible() || window->testAttribute(Qt::WA_Moved)))
            return;
        anchor = {ECmnAlignmentPosition::Centered,
                  oldFrame.topLeft() + AnchorOffset(ECmnAlignmentPosition::Centered, oldFrame.size())};
    }
    const QSize frameSize = NaturalSize(window) + frameExtras;
    const QRect frame(anchor.point - AnchorOffset(anchor.mode, frameSize), frameSize);
    window->move(CmnMoveRectInside(frame, DesktopAround(anchor.point)).topLeft());
}

void CCmnWindowPlacement::Save(const QWidget* window) const
{
    if (!window)
        return;
    switch (m_persist) {
    case EPersist::Nothing: break;
    case EPersist::Size: QSettings().setValue(m_settingsEntry, CmnToBytes(window->size())); break;
    case EPersist::Position: QSettings().setValue(m_settingsEntry, CmnToBytes(window->pos())); break;
    case EPersist::Geometry: QSettings().setValue(m_settingsEntry, window->saveGeometry()); break;
    }
}

CCmnWindowPlacement::SAnchor CCmnWindowPlacement::ScreenCentre()
{
    return {ECmnAlignmentPosition::Centered,
            CmnAvailableDesktopGeometry().topLeft() +
                AnchorOffset(ECmnAlignmentPosition::Centered, CmnAvailableScreenSize())};
}

void CCmnWindowPlacement::Persist(EPersist what, const QString& key, const QString& entry)
{
    m_persist = key.isEmpty() ? EPersist::Nothing : what;
    m_settingsEntry = key + entry;
}

QByteArray CCmnWindowPlacement::Stored(EPersist what) const
{
    return m_persist == what ? QSettings().value(m_settingsEntry).toByteArray() : QByteArray();
}

QSize CCmnWindowPlacement::ChosenSize() const
{
    if (m_size.isValid())
        return m_size;
    const auto stored = Decoded<QSize>(Stored(EPersist::Size));
    const QSize screen = CmnAvailableScreenSize();
    const bool fits = !stored.isEmpty() && stored.width() < screen.width() && stored.height() < screen.height();
    return fits ? stored : m_fallbackSize;
}

CCmnWindowPlacement::SAnchor CCmnWindowPlacement::ChosenAnchor() const
{
    if (CmnIsPointSet(m_anchor.point))
        return m_anchor;
    const auto stored = Decoded<QPoint>(Stored(EPersist::Position));
    return stored.x() > 0 && stored.y() > 0 ? SAnchor{ECmnAlignmentPosition::TopLeft, stored} : m_fallbackAnchor;
}
