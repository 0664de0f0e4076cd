#include "output/preview/previewdialog.h"

#include "foundation/text/fill.h"
#include "output/preview/graphicsview.h"
#include "output/preview/zoombox.h"
#include "output/printing/printdialogs.h"
#include "output/printing/printjob.h"
#include "output/toolbuttonicons.h"
#include "widgets/controls/label.h"
#include "widgets/controls/lineedit.h"
#include "widgets/layouts/boxlayout.h"
#include "widgets/messages/fileprompts.h"

#include <QActionGroup>
#include <QPageSetupDialog>
#include <QToolBar>

namespace {

using EViewMode = CCmnPrintPreviewWidgetEx::EViewMode;
using EZoomMode = CCmnPrintPreviewWidgetEx::EZoomMode;

constexpr double kScreenFraction = 0.75;
constexpr int kRepeatMilliseconds = 200;

CCmnWindowPlacement Placement()
{
    CCmnWindowPlacement placement;
    placement.PersistGeometry("printpreviewdialog");
    placement.SetFallbackSizeFraction(kScreenFraction);
    return placement;
}

void RepeatWhileHeld(QWidget* toolButton)
{
    auto* button = static_cast<QToolButton*>(toolButton);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(kRepeatMilliseconds);
    button->setAutoRepeatInterval(kRepeatMilliseconds);
}

} // namespace

CCmnPrintPreviewDialogEx::CCmnPrintPreviewDialogEx(ECmnPrintPreviewFlags flags, QPrinter* printer, QWidget* parent)
    : CCmnDialog(parent, CmnDefaultDialogWindowFlags() | Qt::WindowMaximizeButtonHint), m_flags(flags),
      m_preview(new CCmnPrintPreviewWidgetEx(printer)), m_toolBar(new CCmnToolBar), m_fitGroup(new QActionGroup(this))
{
    connect(m_preview, &CCmnPrintPreviewWidgetEx::paintRequested, this,
            &CCmnPrintPreviewDialogEx::Slot_paintRequested_PreviewWidget);
    connect(m_preview, &CCmnPrintPreviewWidgetEx::previewChanged, this,
            &CCmnPrintPreviewDialogEx::Slot_previewChanged_PreviewWidget);

    AddZoomTools();
    if (flags & ECmnPrintPreviewFlag::Orientation)
        AddOrientationTools();
    if (flags & ECmnPrintPreviewFlag::Navigation)
        AddNavigationTools();
    if (flags & ECmnPrintPreviewFlag::ViewModes)
        AddViewModeTools();
    AddPrinterTools();
    setLayout(
        CmnBoxLayout(ECmnLayoutFlag::Vertical | ECmnLayoutFlag::ZeroMargins, m_toolBar, SCmnLayoutHint{1}, m_preview));
    layout()->setSpacing(0);

    const QString documentName = m_preview->Printer()->docName();
    setWindowTitle(documentName.isEmpty() ? "Print Preview" : "Print Preview: " + documentName);
    m_preview->setFocus();
    SetPlacement(Placement());
}

// An edit that has the focus reports the end of its editing as the window goes, when this object is half destroyed.
CCmnPrintPreviewDialogEx::~CCmnPrintPreviewDialogEx()
{
    for (const QLineEdit* edit : findChildren<QLineEdit*>())
        edit->disconnect(this);
}

QAction* CCmnPrintPreviewDialogEx::AddTool(const QString& text, const QString& icon, const std::function<void()>& slot,
                                           QActionGroup* choices)
{
    QAction* action = m_toolBar->addAction(text, this, slot);
    CmnSetToolButtonIcon(action, icon);
    action->setCheckable(choices != nullptr);
    action->setActionGroup(choices);
    return action;
}

void CCmnPrintPreviewDialogEx::AddZoomTools()
{
    constexpr double kStep = CCmnPrintPreviewGraphicsView::kZoomStep;
    AddTool(
        "Fit width", "fit-width", [this] { m_preview->SetZoomMode(EZoomMode::FitWidth); }, m_fitGroup)
        ->setObjectName("m_pAction_FitWidth");
    m_fitPageAction = AddTool(
        "Fit page", "fit-page", [this] { m_preview->SetZoomMode(EZoomMode::FitPage); }, m_fitGroup);
    m_fitPageAction->setObjectName("m_pAction_FitPage");
    SetFitting(true);

    m_toolBar->addSeparator();
    m_zoomBox = CmnCreateZoomFactorComboBox(this, [this] { Slot_editingFinished_ZoomFactor(); });
    m_toolBar->addWidget(m_zoomBox);
    RepeatWhileHeld(m_toolBar->widgetForAction(AddTool("Zoom out", "zoom-out", [this] { ZoomBy(1 / kStep); })));
    RepeatWhileHeld(m_toolBar->widgetForAction(AddTool("Zoom in", "zoom-in", [this] { ZoomBy(kStep); })));
}

void CCmnPrintPreviewDialogEx::AddOrientationTools()
{
    auto* group = new QActionGroup(this);
    m_toolBar->addSeparator();
    m_portraitAction = AddTool(
        "Portrait", "layout-portrait", [this] { m_preview->SetOrientation(QPageLayout::Portrait); }, group);
    m_landscapeAction = AddTool(
        "Landscape", "layout-landscape", [this] { m_preview->SetOrientation(QPageLayout::Landscape); }, group);
    UpdateOrientationActions();
}

void CCmnPrintPreviewDialogEx::AddNavigationTools()
{
    m_toolBar->addSeparator();
    m_backActions << AddTool("First page", "go-first", [this] { m_preview->SetCurrentPage(1); });
    m_backActions << AddTool("Previous page", "go-previous",
                             [this] { m_preview->SetCurrentPage(m_preview->CurrentPage() - 1); });
    m_toolBar->addWidget(CreatePageNumberField());
    m_forwardActions << AddTool("Next page", "go-next",
                                [this] { m_preview->SetCurrentPage(m_preview->CurrentPage() + 1); });
    m_forwardActions << AddTool("Last page", "go-last", [this] { m_preview->SetCurrentPage(m_preview->PageCount()); });
}

QWidget* CCmnPrintPreviewDialogEx::CreatePageNumberField()
{
    m_pageNumberEdit = new CCmnLineEdit;
    m_pageNumberEdit->SetRestoreInvalidInput(true);
    m_pageNumberEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_pageNumberEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pageNumberEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pageNumberEdit->setValidator(new QIntValidator(m_pageNumberEdit));
    connect(m_pageNumberEdit, &QLineEdit::editingFinished, this,
            [this] { m_preview->SetCurrentPage(m_pageNumberEdit->text().toInt()); });
    m_pageCountLabel = new CCmnLabel;

    auto* field = new CCmnWidget;
    field->setLayout(
        CmnBoxLayout(ECmnLayoutFlag::Horizontal | ECmnLayoutFlag::ZeroMargins, m_pageNumberEdit, m_pageCountLabel));
    return field;
}

void CCmnPrintPreviewDialogEx::AddViewModeTools()
{
    auto* group = new QActionGroup(this);
    const auto add = [&](const QString& text, const QString& icon, EViewMode mode, const QString& name) {
        QAction* action = AddTool(
            text, icon, [this, mode] { SetViewMode(mode); }, group);
        action->setObjectName(name);
        action->setChecked(mode == EViewMode::SinglePage);
    };
    m_toolBar->addSeparator();
    add("Show single page", "view-page-one", EViewMode::SinglePage, "m_pAction_ModeSingle");
    add("Show facing pages", "view-page-sided", EViewMode::FacingPages, "m_pAction_ModeFacing");
    add("Show overview of all pages", "view-page-multi", EViewMode::AllPages, "m_pAction_ModeOverview");
}

void CCmnPrintPreviewDialogEx::AddPrinterTools()
{
    m_toolBar->addSeparator();
    if (m_flags & ECmnPrintPreviewFlag::PageSetup) {
        const QPrinter* printer = m_preview->Printer();
        AddTool("Page setup", "page-setup", [this] {
            Slot_triggered_PrinterPageSetup();
        })->setEnabled(printer->isValid() && printer->outputFormat() == QPrinter::NativeFormat);
    }
    AddTool("Print", "print", [this] { Slot_triggered_PrinterPrint(); });
}

void CCmnPrintPreviewDialogEx::SetFitting(bool on)
{
    QAction* checked = m_fitGroup->checkedAction();
    if (on && !checked)
        m_fitPageAction->setChecked(true);
    else if (!on && checked)
        checked->setChecked(false);
}

void CCmnPrintPreviewDialogEx::ZoomBy(double factor)
{
    SetFitting(false);
    m_preview->ZoomIn(factor);
    UpdateZoomFactor();
}

void CCmnPrintPreviewDialogEx::SetViewMode(EViewMode mode)
{
    m_overview = mode == EViewMode::AllPages;
    m_preview->SetViewMode(mode);
    m_fitGroup->setEnabled(!m_overview);
    SetFitting(!m_overview);
}

void CCmnPrintPreviewDialogEx::UpdateOrientationActions()
{
    const bool landscape = m_preview->Printer()->pageLayout().orientation() == QPageLayout::Landscape;
    (landscape ? m_landscapeAction : m_portraitAction)->setChecked(true);
}

void CCmnPrintPreviewDialogEx::UpdateNavActions()
{
    const int page = m_preview->CurrentPage();
    for (QAction* action : std::as_const(m_backActions))
        action->setEnabled(!m_overview && page > 1);
    for (QAction* action : std::as_const(m_forwardActions))
        action->setEnabled(!m_overview && page < m_preview->PageCount());
    m_pageNumberEdit->setText(QString::number(page));
    m_pageNumberEdit->parentWidget()->setEnabled(!m_overview);
}

void CCmnPrintPreviewDialogEx::UpdatePageNumLabel()
{
    const int count = m_preview->PageCount();
    m_pageCountLabel->setText(CmnFill("/ %1", count));
    const int digitsWidth = fontMetrics().horizontalAdvance(QString::number(count).fill('8'));
    m_pageNumberEdit->setFixedWidth(m_pageNumberEdit->minimumSizeHint().width() + digitsWidth);
    m_pageNumberEdit->findChild<QIntValidator*>()->setRange(1, count);
}

void CCmnPrintPreviewDialogEx::UpdateZoomFactor()
{
    CmnShowZoomFactor(m_zoomBox, m_preview->ZoomFactor());
}

void CCmnPrintPreviewDialogEx::Slot_paintRequested_PreviewWidget(QPrinter* printer)
{
    if (m_document)
        m_document->print(printer);
    emit paintRequested(printer);
}

void CCmnPrintPreviewDialogEx::Slot_previewChanged_PreviewWidget()
{
    if (m_flags & ECmnPrintPreviewFlag::Navigation) {
        UpdateNavActions();
        UpdatePageNumLabel();
    }
    UpdateZoomFactor();
}

void CCmnPrintPreviewDialogEx::Slot_editingFinished_ZoomFactor()
{
    if (const std::optional<double> factor = CmnConfirmZoomFactor(m_zoomBox)) {
        m_preview->SetZoomFactor(*factor);
        SetFitting(false);
    }
}

void CCmnPrintPreviewDialogEx::Slot_triggered_PrinterPageSetup()
{
    if (QPageSetupDialog(m_preview->Printer(), this).exec() != Accepted ||
        !(m_flags & ECmnPrintPreviewFlag::Orientation))
        return;
    UpdateOrientationActions();
    m_preview->RegeneratePages();
}

void CCmnPrintPreviewDialogEx::Slot_triggered_PrinterPrint()
{
    QPrinter* printer = m_preview->Printer();
    const auto paint = [this](QPrinter*) { m_preview->print(); };
    if (printer->outputFormat() == QPrinter::NativeFormat) {
        if (CmnRunPrintDialog(m_flags.testFlag(ECmnPrintPreviewFlag::ScenePrintDialog), printer, this) &&
            CmnPrint(printer, this, paint))
            accept();
        return;
    }

    const QString path = CmnAskPrintFileName(printer, this);
    const bool written = !path.isEmpty() && CmnPrintToFile(printer, path, this, paint);
    accept();
    if (written)
        CmnViewCreatedFile(parentWidget(), path);
}
