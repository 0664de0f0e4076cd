#pragma once

#include "widgets/controls/widgets.h"

#include <QGraphicsView>

/// A frameless view, dragged by hand, of pages that are measured in a printer's dots.
class CCmnPrintPreviewGraphicsView : public CCmnGraphicsView
{
    Q_OBJECT

public:
    /// By how much Zoom In and Zoom Out change the size.
    static constexpr double kZoomStep = 1.1;

    explicit CCmnPrintPreviewGraphicsView(QWidget* parent = nullptr);

    void SetSceneResolution(double dotsPerInch) { m_sceneResolution = dotsPerInch; }
    /// 1 shows the pages at their printed size.
    double ZoomFactor() const { return transform().m11() * m_sceneResolution / logicalDpiY(); }
    void SetZoomFactor(double factor);

    void FitWidth(const QRectF& target);
    /// One step of the vertical scroll bar is then the target's height.
    void FitPage(const QRectF& target);
    void ScrollToTop(const QRectF& target);

signals:
    /// Also when the view is shown.
    void resized();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void SetScale(double scale) { setTransform(QTransform::fromScale(scale, scale)); }
    void SetScrollBars(Qt::ScrollBarPolicy horizontal, Qt::ScrollBarPolicy vertical);

    double m_sceneResolution = logicalDpiY();
};
