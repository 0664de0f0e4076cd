#pragma once

#include "output/printing/printer.h"
#include "widgets/controls/widgets.h"

class CCmnPrintPreviewGraphicsView;
class QGraphicsItem;

/// Shows what a print job would put on paper. The pages are asked for, with paintRequested, when it is first shown.
class CCmnPrintPreviewWidgetEx : public CCmnWidget
{
    Q_OBJECT

public:
    enum class EViewMode { SinglePage, FacingPages, AllPages };
    enum class EZoomMode { Custom, FitWidth, FitPage };

    /// The printer is not owned. Without one, the widget makes its own, of screen resolution.
    explicit CCmnPrintPreviewWidgetEx(QPrinter* printer = nullptr, QWidget* parent = nullptr);

    QPrinter* Printer() const { return m_printer; }
    /// Names the print job.
    void SetSubjectName(const QString& name) { m_subjectName = name; }
    /// Has the owner paint on the real printer.
    void print();

    void UpdatePreview();
    void RegeneratePages();
    void SetOrientation(QPageLayout::Orientation orientation);
    void SetViewMode(EViewMode mode);

    void SetZoomMode(EZoomMode mode);
    /// 1 is the printed size.
    double ZoomFactor() const;
    void SetZoomFactor(double factor);
    void ZoomIn(double factor) { SetZoomFactor(ZoomFactor() * factor); }
    void ZoomOut(double factor) { ZoomIn(1 / factor); }

    int PageCount() const { return int(m_pages.size()); }
    /// From 1.
    int CurrentPage() const { return m_currentPage; }
    /// Ignores a number that no page has.
    void SetCurrentPage(int number);

    void setVisible(bool visible) override;

signals:
    void paintRequested(QPrinter* printer);
    /// The pages, the current page or the zoom changed.
    void previewChanged();

private:
    void RebuildPageItems(const QList<QPicture>& pictures);
    int ColumnCount() const;
    void ArrangePages();
    QRectF FitTarget() const;
    void FitCurrentPage();
    int FindCurrentPage() const;
    void Slot_valueChanged_ScrollBar();

    std::unique_ptr<CCmnPrinter> m_ownPrinter;
    QPrinter* m_printer;
    CCmnPrintPreviewGraphicsView* m_view;
    CCmnGraphicsScene* m_scene;
    QList<QGraphicsItem*> m_pages; ///< They belong to the scene.
    int m_currentPage = 1;
    EViewMode m_viewMode = EViewMode::SinglePage;
    EZoomMode m_zoomMode = EZoomMode::FitPage;
    bool m_initialised = false;
    QString m_subjectName;
};
