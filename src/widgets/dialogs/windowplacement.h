#pragma once

#include "foundation/text/enumtexts.h"

#include <QRect>
#include <QString>

class QWidget;

/// Where a window appears and how large: explicit values win over those remembered in the settings store, and those
/// over the fallbacks. A position mode names the point of the frame that is put on the given screen point; a point
/// with a negative coordinate means none.
class CCmnWindowPlacement
{
public:
    void SetSize(const QSize& size) { m_size = size; }
    void SetPosition(ECmnAlignmentPosition mode, const QPoint& point) { m_anchor = {mode, point}; }
    void SetPositionCentre() { m_anchor = ScreenCentre(); }

    void PersistSize(const QString& key) { Persist(EPersist::Size, key, "/size"); }
    void PersistPosition(const QString& key) { Persist(EPersist::Position, key, "/position"); }
    void PersistGeometry(const QString& key) { Persist(EPersist::Geometry, key, "/geometry"); }

    void SetFallbackSize(const QSize& size) { m_fallbackSize = size; }
    void SetFallbackSizeFraction(double width, double height) { m_fallbackSize = SizeFromFractions(width, height); }
    void SetFallbackSizeFraction(double both) { SetFallbackSizeFraction(both, both); }
    void SetFallbackPosition(ECmnAlignmentPosition mode, const QPoint& point) { m_fallbackAnchor = {mode, point}; }
    void SetFallbackPositionCentre() { m_fallbackAnchor = ScreenCentre(); }

    /// Fractions of the available screen; an invalid size unless both lie in 0.1 to 1.
    static QSize SizeFromFractions(double width, double height);
    static QSize SizeFromFractions(double both) { return SizeFromFractions(both, both); }

    /// A window that has no position yet, and is given none, is left for Qt to centre over its parent.
    void Restore(QWidget* window) const;
    void Save(const QWidget* window) const;

private:
    enum class EPersist { Nothing, Size, Position, Geometry };

    struct SAnchor
    {
        ECmnAlignmentPosition mode = ECmnAlignmentPosition::Centered;
        QPoint point{-1, -1};
    };

    static SAnchor ScreenCentre();
    void Persist(EPersist what, const QString& key, const QString& entry);
    QByteArray Stored(EPersist what) const;
    QSize ChosenSize() const;
    SAnchor ChosenAnchor() const;

    QSize m_size;
    SAnchor m_anchor;
    EPersist m_persist = EPersist::Nothing;
    QString m_settingsEntry;
    QSize m_fallbackSize;
    SAnchor m_fallbackAnchor;
};
