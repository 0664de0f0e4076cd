#pragma once

#include "output/preview/previewwidget.h"
#include "widgets/dialogs/dialog.h"

class CCmnLineEdit;
class QActionGroup;
class QTextDocument;
class QToolBar;

/// The groups of tools besides fitting, zooming and printing.
enum class ECmnPrintPreviewFlag {
    Navigation = 1,
    Orientation = 2,
    PageSetup = 4,
    ViewModes = 8,
    AllTools = 15,
    /// Printing runs CCmnScenePrintDialog in place of the platform's dialog.
    ScenePrintDialog = 0x10,
};
using ECmnPrintPreviewFlags = QFlags<ECmnPrintPreviewFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnPrintPreviewFlags)

/// The print preview window. Its owner answers paintRequested, or hands it a text document.
class CCmnPrintPreviewDialogEx : public CCmnDialog
{
    Q_OBJECT

public:
    /// The printer is not owned. Without one, the preview makes its own.
    explicit CCmnPrintPreviewDialogEx(ECmnPrintPreviewFlags flags, QPrinter* printer = nullptr,
                                      QWidget* parent = nullptr);
    ~CCmnPrintPreviewDialogEx() override;

    /// Not owned.
    void SetTextDocument(const QTextDocument* document) { m_document = document; }
    /// Names the print job.
    void SetSubjectName(const QString& name) { m_preview->SetSubjectName(name); }

    /// Opens the dialog without waiting; the slot receives the result of this one run.
    template<class Receiver, class Slot>
    void open(Receiver* receiver, Slot slot)
    {
        connect(this, &QDialog::finished, receiver, slot, Qt::SingleShotConnection);
        QDialog::open();
    }
    using QDialog::open;

signals:
    void paintRequested(QPrinter* printer);

private:
    QAction* AddTool(const QString& text, const QString& icon, const std::function<void()>& slot,
                     QActionGroup* choices = nullptr);
    void AddZoomTools();
    void AddOrientationTools();
    void AddNavigationTools();
    QWidget* CreatePageNumberField();
    void AddViewModeTools();
    void AddPrinterTools();

    void SetFitting(bool on);
    void ZoomBy(double factor);
    void SetViewMode(CCmnPrintPreviewWidgetEx::EViewMode mode);
    void UpdateOrientationActions();
    void UpdateNavActions();
    void UpdatePageNumLabel();
    void UpdateZoomFactor();

    void Slot_paintRequested_PreviewWidget(QPrinter* printer);
    void Slot_previewChanged_PreviewWidget();
    void Slot_editingFinished_ZoomFactor();
    void Slot_triggered_PrinterPageSetup();
    void Slot_triggered_PrinterPrint();

    ECmnPrintPreviewFlags m_flags;
    CCmnPrintPreviewWidgetEx* m_preview;
    const QTextDocument* m_document = nullptr;

    QToolBar* m_toolBar;
    QActionGroup* m_fitGroup;
    QAction* m_fitPageAction = nullptr;
    QComboBox* m_zoomBox = nullptr;
    // The rest are null or empty unless the flags ask for them.
    QAction* m_portraitAction = nullptr;
    QAction* m_landscapeAction = nullptr;
    QList<QAction*> m_backActions;
    QList<QAction*> m_forwardActions;
    CCmnLineEdit* m_pageNumberEdit = nullptr;
    CCmnLabel* m_pageCountLabel = nullptr;
    bool m_overview = false;
};
