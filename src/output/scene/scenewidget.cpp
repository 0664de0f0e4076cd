#include "output/scene/scenewidget.h"

#include "output/preview/zoombox.h"
#include "output/scene/sceneview.h"

#include <QScrollBar>

CCmnSceneWidget::CCmnSceneWidget(const CCmnSceneWidgetConfig& config, const CCmnPrintParams& printParams,
                                 CCmnSceneWidgetCtrlsHolder* holder, QWidget* parent)
    : CCmnWidget(parent), m_config(config), m_printParams(printParams), m_orientation(config.initialOrientation)
{
    CreateControls(holder);
}

CCmnSceneWidget::~CCmnSceneWidget()
{
    // The view and the zoom box still emit signals while they are destroyed, when the members are gone.
    const CCmnSlotBlocker blocker(this);
    m_view->disconnect(this);
    delete m_zoomBox;
}

void CCmnSceneWidget::SetSubjectName(const QString& name)
{
    m_subjectName = name;
    UpdateActionTexts();
}

void CCmnSceneWidget::SetExportWarning(const QString& text, int messageId)
{
    m_exportWarning = text;
    m_exportWarningId = messageId;
}

CCmnSceneWidget::CScenePtr* CCmnSceneWidget::SceneSlot(ECmnSceneContextFlags context)
{
    using enum ECmnSceneContextFlag;
    constexpr std::array kPriority{Screen, Print, Preview, Export};
    const auto found =
        std::ranges::find_if(kPriority, [&](ECmnSceneContextFlag flag) { return context.testFlag(flag); });
    return found == kPriority.end() ? nullptr : &m_scenes[found - kPriority.begin()];
}

void CCmnSceneWidget::SetScene(ECmnSceneContextFlags context, std::shared_ptr<CCmnGraphicsScene> scene)
{
    if (CScenePtr* slot = SceneSlot(context))
        *slot = std::move(scene);
}

CCmnSceneWidget::CScenePtr CCmnSceneWidget::AllocateScene(ECmnSceneContextFlag context)
{
    CScenePtr& scene = *SceneSlot(context);
    scene.reset();
    emit SignalAllocateScene(this, context);
    if (!scene)
        scene = std::make_shared<CCmnGraphicsScene>();
    scene->setSceneRect(m_pageRect);
    scene->addRect(context == ECmnSceneContextFlag::Screen ? m_paperRect : m_pageRect, Qt::NoPen, Qt::white);
    return scene;
}

void CCmnSceneWidget::DropScreenScene()
{
    m_view->ShowScene(nullptr);
    SetScene(ECmnSceneContextFlag::Screen, nullptr);
}

void CCmnSceneWidget::ReleaseScene()
{
    DropScreenScene();
    UpdateControlStates();
}

void CCmnSceneWidget::UpdatePageGeometry()
{
    const QPoint scrolled(m_view->horizontalScrollBar()->value(), m_view->verticalScrollBar()->value());
    DropScreenScene();
    MeasurePage();
    BuildScreenScene();
    FitView();
    m_view->horizontalScrollBar()->setValue(scrolled.x());
    m_view->verticalScrollBar()->setValue(scrolled.y());
    ShowZoomFactor();
    UpdateControlStates();
}

void CCmnSceneWidget::MeasurePage()
{
    const std::unique_ptr<CCmnPrinter> printer = CreateConfiguredPrinter();
    const QRect page = printer->pageLayout().paintRectPixels(printer->resolution());
    m_pageRect = {{}, page.size()};
    m_paperRect = printer->pageLayout().fullRectPixels(printer->resolution()).translated(-page.topLeft());
    m_resolution = QSize(printer->logicalDpiX(), printer->logicalDpiY());
    m_view->SetSceneResolution(ResolutionY());
    m_view->setSceneRect(m_paperRect);
}

void CCmnSceneWidget::BuildScreenScene()
{
    const CScenePtr scene = AllocateScene(ECmnSceneContextFlag::Screen);
    const qsizetype itemsBefore = scene->items().size();
    emit SignalPopulateScene(scene.get(), ECmnSceneContextFlag::Screen);
    // The owner may have had the page rebuilt or released meanwhile.
    if (scene != m_scenes.front())
        return;
    if (scene->items().size() > itemsBefore)
        m_view->ShowScene(scene);
    else
        DropScreenScene();
}

void CCmnSceneWidget::SetFit(EFit fit)
{
    m_fit = fit;
    m_fitWidthButton->setChecked(fit == EFit::Width);
    m_fitPageButton->setChecked(fit == EFit::Page);
    FitView();
    if (fit == EFit::Width)
        m_view->ScrollToTop(m_paperRect);
}

void CCmnSceneWidget::FitView()
{
    if (!HasScene() || m_fit == EFit::None)
        return;
    if (m_fit == EFit::Width)
        m_view->FitWidth(m_paperRect);
    else
        m_view->FitPage(m_paperRect);
    ShowZoomFactor();
}

void CCmnSceneWidget::ZoomBy(double factor)
{
    SetFit(EFit::None);
    m_view->SetZoomFactor(m_view->ZoomFactor() * factor);
    ShowZoomFactor();
}

void CCmnSceneWidget::ShowZoomFactor()
{
    if (m_zoomBox)
        CmnShowZoomFactor(m_zoomBox, m_view->ZoomFactor());
}

void CCmnSceneWidget::Slot_editingFinished_ZoomFactor()
{
    if (AreSlotsBlocked())
        return;
    if (const std::optional<double> factor = CmnConfirmZoomFactor(m_zoomBox)) {
        SetFit(EFit::None);
        m_view->SetZoomFactor(*factor);
    }
}

void CCmnSceneWidget::ChangeOrientation(QPageLayout::Orientation orientation)
{
    if (AreSlotsBlocked() || orientation == m_orientation)
        return;
    const CCmnSlotBlocker blocker(this);
    m_orientation = orientation;
    emit SignalOrientationChanged();
    UpdatePageGeometry();
}

void CCmnSceneWidget::OnPrintParamsEdited()
{
    const CCmnSlotBlocker blocker(this);
    UpdatePageGeometry();
    emit SignalPrintParamsChanged();
}

void CCmnSceneWidget::Slot_currentIndexChanged_Printer(int index)
{
    if (AreSlotsBlocked())
        return;
    m_printParams.printerName = m_printerNames.value(index - 1);
    FillPaperSizes();
    OnPrintParamsEdited();
}

void CCmnSceneWidget::Slot_currentIndexChanged_PaperSize(int index)
{
    if (AreSlotsBlocked())
        return;
    m_printParams.useDefaultPaperSize = index <= 0;
    if (index > 0)
        m_printParams.paperSize = ECmnPaperSize(m_paperBox->itemData(index).toInt());
    OnPrintParamsEdited();
}

void CCmnSceneWidget::Slot_clicked_Margins()
{
    if (AreSlotsBlocked())
        return;
    CCmnPrintMarginsDialog dialog(m_printParams.margins, this);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    m_printParams.margins = dialog.margins;
    OnPrintParamsEdited();
}
