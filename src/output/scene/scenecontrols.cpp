// The controls of CCmnSceneWidget: making them, wording them and enabling them.

#include "foundation/text/fill.h"
#include "output/preview/zoombox.h"
#include "output/scene/sceneview.h"
#include "output/scene/scenewidget.h"
#include "output/toolbuttonicons.h"
#include "widgets/controls/buttons.h"
#include "widgets/layouts/boxlayout.h"

#include <QButtonGroup>
#include <QStyle>

namespace {

using enum ECmnSceneWidgetFlag;

constexpr int kMostVisibleItems = 30;

QString TextOr(const QString& configured, const QString& fallback)
{
    return configured.isEmpty() ? fallback : configured;
}

QString DefaultItemText(const QString& prefix, const QString& name)
{
    return prefix + (name.isEmpty() ? "Default" : CmnFill("Default (%1)", name));
}

QComboBox* NewComboBox(const QString& toolTip)
{
    auto* box = new CCmnComboBox;
    box->setMaxVisibleItems(kMostVisibleItems);
    box->setToolTip(toolTip);
    return box;
}

template<class Widget>
QList<QWidget*> AsWidgets(const QList<Widget*>& list)
{
    return {list.begin(), list.end()};
}

} // namespace

void CCmnSceneWidget::CreateControls(CCmnSceneWidgetCtrlsHolder* holder)
{
    const CCmnSlotBlocker blocker(this);
    m_view = new CCmnSceneView;
    m_view->setInteractive(HasFlag(Interactive));
    connect(m_view, &CCmnSceneView::resized, this, &CCmnSceneWidget::FitView);
    setLayout(CmnBoxLayout(ECmnLayoutFlag::Vertical | ECmnLayoutFlag::ZeroMargins, m_view));

    CreateOutputButtons();
    CreateComboBoxes();
    CreateToolButtons();
    if (holder)
        *holder = m_controls;
    else
        LayOutControls();

    UpdatePrinterCombo();
    UpdateOrientationButtons();
    UpdateActionTexts();
    UpdateControlStates();
    SetFit(EFit::Page);
}

void CCmnSceneWidget::CreateOutputButtons()
{
    if (HasFlag(Save))
        AddOutputButton(m_config.save, "floppydisk", "Export %1", "Export the %1 e.g. as a PDF file",
                        [this] { Export(CmnPdfSaveFormats() + CmnImageSaveFormats()); });
    if (HasFlag(SavePdf))
        AddOutputButton(m_config.savePdf, "exportpdf", "Export %1 As PDF", "Export the %1 as a PDF file",
                        [this] { Export(CmnPdfSaveFormats()); });
    if (HasFlag(SaveImage))
        AddOutputButton(m_config.saveImage, "exportjpg", "Export %1 As Image",
                        "Export the %1 as an image file e.g. JPEG", [this] { Export(CmnImageSaveFormats()); });

    const auto print = [this] { Slot_clicked_Print(); };
    const auto preview = [this] { Slot_clicked_PrintPreview(); };
    const bool canPrint = HasFlag(PlatformPrintDialog) || HasFlag(ScenePrintDialog);
    if (canPrint && HasFlag(PrintPreview) && HasFlag(PushButtons) && !HasFlag(SeparatePrintButtons)) {
        m_controls.outputButtons << m_printMenuButton.Create(nullptr, this, print, preview);
        return;
    }
    if (canPrint)
        AddOutputButton(m_config.print, "print", "Print %1", "Print the %1", print);
    if (HasFlag(PrintPreview))
        AddOutputButton(m_config.printPreview, "printpreview", "Print Preview %1", "Print preview the %1", preview);
}

void CCmnSceneWidget::AddOutputButton(const SCmnSceneControlLook& look, const QString& icon, const QString& text,
                                      const QString& toolTip, const std::function<void()>& slot)
{
    QAbstractButton* button = nullptr;
    if (HasFlag(PushButtons)) {
        button = new CCmnPushButton;
        connect(button, &QAbstractButton::clicked, this, slot);
    } else {
        button = NewToolButton(look, icon, {}, slot);
    }
    m_controls.outputButtons << button;
    m_outputButtons.append({button, look, text, toolTip});
}

void CCmnSceneWidget::CreateComboBoxes()
{
    m_printerNames = QPrinterInfo::availablePrinterNames();
    m_printerBox = NewComboBox("Select the printer");
    m_printerBox->addItem(DefaultItemText(m_config.printerPrefix, QPrinterInfo::defaultPrinterName()));
    for (const QString& name : std::as_const(m_printerNames))
        m_printerBox->addItem(m_config.printerPrefix + name);
    m_paperBox = NewComboBox("Select the paper size");

    connect(m_printerBox, &QComboBox::currentIndexChanged, this, &CCmnSceneWidget::Slot_currentIndexChanged_Printer);
    connect(m_paperBox, &QComboBox::currentIndexChanged, this, &CCmnSceneWidget::Slot_currentIndexChanged_PaperSize);
    m_controls.comboBoxes = {{"Printer: ", m_printerBox}, {"Paper Size: ", m_paperBox}};
}

void CCmnSceneWidget::CreateToolButtons()
{
    constexpr double kStep = CCmnSceneView::kZoomStep;
    constexpr auto kCheckable = EButtonKind::Checkable;
    constexpr auto kRepeating = EButtonKind::Repeating;

    m_landscapeButton = NewToolButton(
        m_config.landscape, "layout-landscape", "Landscape", [this] { ChangeOrientation(QPageLayout::Landscape); },
        kCheckable);
    m_portraitButton = NewToolButton(
        m_config.portrait, "layout-portrait", "Portrait", [this] { ChangeOrientation(QPageLayout::Portrait); },
        kCheckable);
    auto* orientations = new QButtonGroup(this);
    orientations->addButton(m_landscapeButton);
    orientations->addButton(m_portraitButton);
    m_controls.orientationButtons = {m_landscapeButton, m_portraitButton};

    m_controls.marginsButtons = {
        NewToolButton(m_config.margins, "margins", "Margins", [this] { Slot_clicked_Margins(); })};

    m_fitWidthButton = NewToolButton(
        m_config.fitWidth, "fit-width", "Fit Width", [this] { SetFit(EFit::Width); }, kCheckable);
    m_fitPageButton = NewToolButton(
        m_config.fitPage, "fit-page", "Fit Page", [this] { SetFit(EFit::Page); }, kCheckable);
    m_controls.viewButtons = {m_fitWidthButton, m_fitPageButton,
                              NewToolButton(
                                  m_config.zoomIn, "zoom-in", "Zoom In", [this] { ZoomBy(kStep); }, kRepeating),
                              NewToolButton(
                                  m_config.zoomOut, "zoom-out", "Zoom Out", [this] { ZoomBy(1 / kStep); }, kRepeating)};
}

CCmnToolButton* CCmnSceneWidget::NewToolButton(const SCmnSceneControlLook& look, const QString& icon,
                                               const QString& toolTip, const std::function<void()>& slot,
                                               EButtonKind kind)
{
    const int side = style()->pixelMetric(QStyle::PM_ToolBarIconSize);
    CCmnToolButton* button =
        CmnNewIconToolButton(CmnToolButtonIconBase(icon), {side, side}, TextOr(look.toolTip, toolTip),
                             kind == EButtonKind::Checkable, kind == EButtonKind::Repeating);
    if (!look.icon.isEmpty())
        button->setIcon(QIcon(look.icon));
    connect(button, &QAbstractButton::clicked, this, slot);
    return button;
}

void CCmnSceneWidget::LayOutControls()
{
    QList<QWidget*> tools =
        AsWidgets(m_controls.orientationButtons + m_controls.marginsButtons + m_controls.viewButtons);
    if (!HasFlag(NoZoomBox)) {
        m_zoomBox = CmnCreateZoomFactorComboBox(this, [this] { Slot_editingFinished_ZoomFactor(); });
        m_zoomBox->setToolTip("Zoom");
        tools.insert(tools.indexOf(m_fitPageButton) + 1, m_zoomBox);
    }
    for (const QList<QWidget*>& row : {AsWidgets(m_controls.outputButtons), {m_printerBox, m_paperBox}, tools})
        static_cast<QBoxLayout*>(layout())->addLayout(
            CmnBoxLayoutFromWidgets(ECmnLayoutFlag::Horizontal | ECmnLayoutFlag::TrailingStretch, row));
}

void CCmnSceneWidget::UpdateOrientationButtons()
{
    (m_orientation == QPageLayout::Landscape ? m_landscapeButton : m_portraitButton)->setChecked(true);
}

void CCmnSceneWidget::UpdatePrinterCombo()
{
    const CCmnSlotBlocker blocker(this);
    const int index = CmnFindConfiguredPrinter(m_printerNames, m_printParams.printerName);
    if (index < 0)
        m_printParams.printerName = QString();
    m_printerBox->setCurrentIndex(index + 1);
    FillPaperSizes();
}

void CCmnSceneWidget::FillPaperSizes()
{
    const CCmnSlotBlocker blocker(this);
    const QPrinterInfo info = CmnConfiguredPrinterInfo(m_printParams.printerName);
    const QPageSize::PageSizeId defaultPaper = CCmnPrinter(info).pageLayout().pageSize().id();
    m_paperBox->clear();
    m_paperBox->addItem(
        DefaultItemText(m_config.paperPrefix, CmnPaperSizeName(CmnPaperSizeFromPageSizeId(defaultPaper))));
    for (const ECmnPaperSize size : CmnSupportedPaperSizes(info))
        m_paperBox->addItem(m_config.paperPrefix + CmnPaperSizeName(size), int(size));

    const bool paperChosen = !m_printParams.printerName.isEmpty() && !m_printParams.useDefaultPaperSize;
    const int index = paperChosen ? std::max(m_paperBox->findData(int(m_printParams.paperSize)), 0) : 0;
    m_paperBox->setCurrentIndex(index);
    m_printParams.useDefaultPaperSize = index == 0;
}

void CCmnSceneWidget::UpdateActionTexts()
{
    for (const SOutputButton& output : std::as_const(m_outputButtons)) {
        output.button->setToolTip(TextOr(output.look.toolTip, CmnFill(output.toolTip, m_subjectName.toLower())));
        if (HasFlag(PushButtons))
            output.button->setText(TextOr(output.look.text, CmnFill(output.text, m_subjectName)));
    }

    m_printMenuButton.SetSubjectName(m_subjectName);
    if (!m_config.printMenuButtonText.isEmpty())
        m_printMenuButton.SetButtonText(m_config.printMenuButtonText);
    if (!m_config.print.toolTip.isEmpty())
        m_printMenuButton.SetPrintStatusTip(m_config.print.toolTip);
    if (!m_config.printPreview.toolTip.isEmpty())
        m_printMenuButton.SetPreviewStatusTip(m_config.printPreview.toolTip);
}

void CCmnSceneWidget::UpdateControlStates()
{
    const bool enabled = HasScene();
    for (QWidget* button :
         AsWidgets(m_controls.outputButtons) +
             AsWidgets(m_controls.orientationButtons + m_controls.marginsButtons + m_controls.viewButtons))
        button->setEnabled(enabled);
    m_printMenuButton.SetEnabled(enabled);
    if (m_zoomBox)
        m_zoomBox->setEnabled(enabled);

    const bool canChoosePrinter = enabled && m_printerBox->count() > 1;
    m_printerBox->setEnabled(canChoosePrinter);
    m_paperBox->setEnabled(canChoosePrinter && !m_printParams.printerName.isEmpty() && m_paperBox->count() > 1);
}
