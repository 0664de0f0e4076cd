#include "formpanel/themed/themedforminterface.h"

#include "widgets/controls/buttons.h"

#include <QAction>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QSettings>

namespace {

constexpr int kSidePageWidth = 200;

CCmnSceneWidgetConfig SceneWidgetConfig()
{
    using enum ECmnSceneWidgetFlag;
    CCmnSceneWidgetConfig config;
    config.flags = NoZoomBox | Interactive | PrintPreview | ScenePrintDialog | PushButtons | SeparatePrintButtons |
                   SeparatePrintScene | SavePdf | SaveImage;
    config.initialOrientation = QPageLayout::Landscape;
    config.savePdf.text = "PDF";
    config.saveImage.text = "JPEG";
    config.print.text = "Print";
    config.printPreview.text = "Print Preview";
    return config;
}

} // namespace

CCmnThemedFormInterface::CCmnThemedFormInterface(const QString& settingsKey, QWidget* parent)
    : CCmnInterface(settingsKey), m_pageStack(new CCmnStackedWidget), m_placeholderPage(new QLabel),
      m_sidePanelToggle(new QAction(this))
{
    AddPageWidget(m_placeholderPage);
    CreateMouseModeButtons(parent);
    AddDesignModeSwitch();
    AddThemeChooser();
    AddBaseFontControl(parent);
    AddFormWideButtons();
    for (const ECmnOrnament ornament : kCmnOrnaments)
        AddOrnamentControls(ornament);

    SetSidePanelVisible(QSettings().value(SidePanelSettingsKey(), true).toBool());
    connect(m_sidePanelToggle, &QAction::triggered, this, [this] { SetSidePanelVisible(!m_sidePanelVisible); });
}

CCmnThemedFormInterface::~CCmnThemedFormInterface()
{
    if (!Name().isEmpty())
        QSettings().setValue(SidePanelSettingsKey(), m_sidePanelVisible);
}

void CCmnThemedFormInterface::Interface_PostConstructionInitialization()
{
    CreateSceneWidget();
    AddSceneControls();
    m_sidePanel = new CCmnSidePanel(std::exchange(m_sidePanelItems, {}));
    CreateContentSplitter();
    SetSidePanelVisible(m_sidePanelVisible);
    Interface_UpdateWidgets();
}

void CCmnThemedFormInterface::CreateSceneWidget()
{
    using Self = CCmnThemedFormInterface;
    m_sceneWidget = new CCmnSceneWidget(SceneWidgetConfig(), *m_printParams, &m_sceneControls);
    connect(m_sceneWidget, &CCmnSceneWidget::SignalAllocateScene, this, &Self::Slot_scene_Allocate);
    connect(m_sceneWidget, &CCmnSceneWidget::SignalPopulateScene, this, &Self::Slot_scene_Populate);
    connect(m_sceneWidget, &CCmnSceneWidget::SignalOrientationChanged, this, &Self::Slot_scene_OrientationChanged);
    connect(m_sceneWidget, &CCmnSceneWidget::SignalPrintParamsChanged, this, &Self::Slot_scene_PrintParamsChanged);
}

void CCmnThemedFormInterface::CreateContentSplitter()
{
    QBoxLayout* sceneArea = CmnBoxLayout(ECmnLayoutFlag::Horizontal, SCmnLayoutHint{1}, m_sceneWidget, m_sidePanel);
    sceneArea->setSpacing(0);
    QWidget* pagePane = CmnWidgetWithMargin(m_pageStack, Qt::AlignLeft);
    pagePane->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    m_contentSplitter = new CCmnSplitter(Qt::Horizontal);
    m_contentSplitter->addWidget(pagePane);
    m_contentSplitter->addWidget(CmnWidgetForLayoutWithMargin(sceneArea, Qt::AlignRight));
    // A larger window shows a larger form, beside a list that keeps its width.
    m_contentSplitter->setStretchFactor(1, 1);
    m_contentSplitter->setSizes({kSidePageWidth, kSidePageWidth});
}

CCmnComponentWidgetCell CCmnThemedFormInterface::NewCell(const QString& key, const QList<QWidget*>& widgets, bool right)
{
    auto* cell = new CCmnWidget;
    cell->setLayout(CmnBoxLayoutFromWidgets(ECmnLayoutFlag::Horizontal | ECmnLayoutFlag::ZeroMargins, widgets));
    return {{key}, cell, right};
}

QList<CCmnComponentWidgetCell> CCmnThemedFormInterface::Interface_ClientWidgetCells() const
{
    const QList<QWidget*> outputButtons(m_sceneControls.outputButtons.begin(), m_sceneControls.outputButtons.end());
    return {NewCell(kCmnEveryComponent, outputButtons),
            NewCell(kCmnEveryComponent, {new CCmnPushButton(m_sidePanelToggle)}, true)};
}

QList<CCmnComponentAppMenuItemGroup> CCmnThemedFormInterface::Interface_AppMenuItemGroups() const
{
    return {CCmnComponentAppMenuItemGroup({kCmnEveryComponent}, "View", {m_sidePanelToggle})};
}

void CCmnThemedFormInterface::Interface_UpdateWidgets()
{
    // Until then the controls have no parent, and would be shown as windows.
    if (!m_sidePanel)
        return;
    const CCmnSlotBlocker blocker(this);
    for (const auto& update : m_widgetUpdates)
        update();
}

bool CCmnThemedFormInterface::Interface_SetActiveComponent(const QString& key, const QString& title)
{
    ThemedFormInterface_ClearForm();
    m_settings.reset();
    m_panMode = false;
    if (!CCmnInterface::Interface_SetActiveComponent(key, title))
        return false;
    const CSlotFrame frame(this);
    ThemedFormInterface_SelectComponentSettings(key);
    UpdateScene();
    return true;
}

void CCmnThemedFormInterface::Interface_ClearActiveComponent()
{
    ThemedFormInterface_ClearForm();
    m_settings.reset();
    CCmnInterface::Interface_ClearActiveComponent();
    UpdateScene();
}

void CCmnThemedFormInterface::Interface_SetThemes(const std::shared_ptr<CCmnThemes>& themes)
{
    m_themes = themes;
    m_themeChooser.Create(*m_themes);
}

void CCmnThemedFormInterface::Interface_SetEnabled(bool enabled)
{
    CCmnInterface::Interface_SetEnabled(enabled);
    UpdateScene();
    if (!enabled)
        m_pageStack->setCurrentWidget(m_placeholderPage);
}

void CCmnThemedFormInterface::Interface_SetVisible(bool visible)
{
    CCmnInterface::Interface_SetVisible(visible);
    UpdateScene();
}

void CCmnThemedFormInterface::UpdateScene()
{
    if (!m_sceneWidget)
        return;
    const CCmnSlotBlocker blocker(this);
    if (IsVisible() && IsEnabled() && m_contentAvailable && m_settings) {
        m_sceneWidget->SetOrientation(m_settings->Orientation);
        m_sceneWidget->UpdateOrientationButtons();
        m_sceneWidget->SetPrintParams(*m_printParams);
        m_sceneWidget->UpdatePrinterCombo();
        m_sceneWidget->UpdatePageGeometry();
    } else {
        m_sceneWidget->ReleaseScene();
    }
    Interface_UpdateWidgets();
}

void CCmnThemedFormInterface::OnFormSettingsChanged()
{
    UpdateScene();
    emit SettingsModified();
}

void CCmnThemedFormInterface::OnFormStickyStateChanged(const CCmnThemedFormStickyState& stickyState, int hint)
{
    if (!m_form || &m_form->StickyState() != &stickyState)
        return;
    m_form->ReapplyGrabs(hint);
    m_form->Relayout();
    Interface_UpdateWidgets();
}

void CCmnThemedFormInterface::Slot_scene_Allocate(CCmnSceneWidget* sceneWidget, ECmnSceneContextFlags context)
{
    auto scene = std::make_shared<CCmnGraphicsScene>();
    sceneWidget->SetScene(context, scene);
    if (!context.testFlag(ECmnSceneContextFlag::Screen))
        return;
    // The side page stays until the new form names its own, so that its list keeps the focus.
    m_form.reset();
    m_screenScene = std::move(scene);
}

void CCmnThemedFormInterface::Slot_scene_Populate(CCmnGraphicsScene* scene, ECmnSceneContextFlags context)
{
    if (m_settings && m_contentAvailable)
        ThemedFormInterface_CreateForm(m_sceneWidget, context, scene->addRect(m_sceneWidget->PageRect(), Qt::NoPen));
}

void CCmnThemedFormInterface::ThemedFormInterface_SetForm(std::shared_ptr<CCmnThemedForm> form)
{
    m_form = std::move(form);
    m_pageStack->setCurrentWidget(m_form && m_form->SidePage() ? m_form->SidePage() : m_placeholderPage);
    if (!m_form)
        return;
    connect(Form(), &CCmnForm::SignalDividerMoved, this, &CCmnThemedFormInterface::Slot_FormDividerMoved);
    connect(Form(), &CCmnForm::SignalBoxEvent, this, &CCmnThemedFormInterface::Slot_FormBoxEvent);
    m_form->SetPromptsVisible(true);
    m_form->SetPanMode(m_panMode);
    ThemedFormInterface_UpdateFormMenus();
}

void CCmnThemedFormInterface::Slot_scene_OrientationChanged()
{
    if (AreSlotsBlocked() || !m_form)
        return;
    m_form->Settings().Orientation = m_sceneWidget->Orientation();
    emit SettingsModified();
}

void CCmnThemedFormInterface::Slot_scene_PrintParamsChanged()
{
    if (AreSlotsBlocked())
        return;
    *m_printParams = m_sceneWidget->PrintParams();
    emit SettingsModified();
}

void CCmnThemedFormInterface::Slot_FormDividerMoved(int boxId)
{
    if (!m_form)
        return;
    m_form->BoxSplit(boxId);
    emit SettingsModified();
}

void CCmnThemedFormInterface::Slot_FormBoxEvent(CCmnFormBoxEvent* event)
{
    if (AreSlotsBlocked() || !m_form)
        return;
    // The command may replace the form and its scene, which then last until it has returned.
    const auto shown = std::pair(m_screenScene, m_form);
    const CSlotFrame frame(this);
    if (ThemedFormInterface_BoxEvent(*event))
        Interface_UpdateWidgets();
}
