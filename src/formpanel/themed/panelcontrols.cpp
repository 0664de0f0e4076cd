#include "formpanel/themed/themedforminterface.h"
#include "output/toolbuttonicons.h"
#include "widgets/controls/buttons.h"
#include "widgets/controls/factories.h"
#include "widgets/controls/label.h"
#include "widgets/controls/menu.h"

#include <QButtonGroup>
#include <QStyle>

namespace {

using EGroup = ECmnSidePanelGroup;

// The places in the side panel. Those of a derived component's controls fall between them.
constexpr int kThemeRowOrder = 100;
constexpr int kPrinterRowOrder = 200;
constexpr int kFormRowOrder = 300;
constexpr int kDesignModeOrder = 400;
constexpr int kDefaultsButtonOrder = 100;
constexpr int kRootButtonOrder = 200;
constexpr int kHeaderButtonOrder = 298;
constexpr int kFooterButtonOrder = 498;
constexpr TCmnPerOrnament<int> kOrnamentButtonOrders{{299, 301, 499, 501}};
constexpr TCmnPerOrnament<int> kOrnamentSwitchOrders{{99, 101, 299, 301}};

/// Keeps a long theme or printer name from widening the side panel.
void LimitWidth(QComboBox* box)
{
    constexpr int kCharacters = 12;
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(kCharacters);
}

} // namespace

QAction* CCmnThemedFormInterface::NewAction(const QString& text, const CCondition& applies,
                                            std::function<void(const QPoint&)> command)
{
    auto* action = new QAction(text, this);
    ConnectSlot(action, &QAction::triggered, [this, applies, command = std::move(command)] {
        if (m_form && applies())
            command(CCmnMenu::CurrentExecPoint());
    });
    AddWidgetUpdate([this, action, applies] { action->setEnabled(m_form && applies()); });
    return action;
}

QAction* CCmnThemedFormInterface::AddSettingsButton(const QString& text, int order, const CCondition& applies,
                                                    std::function<void(const QPoint&)> command)
{
    QAction* action = NewAction(text, applies, std::move(command));
    auto* button = new CCmnPushButton(action);
    m_sidePanelItems.append({.group = EGroup::Buttons, .secondSection = true, .order = order, .content = button});
    AddWidgetUpdate([this, action, button] { button->setVisible(IsDesignMode() && action->isEnabled()); });
    return action;
}

QCheckBox* CCmnThemedFormInterface::AddSwitch(int order, const std::function<bool*()>& setting)
{
    auto* box = new CCmnCheckBox;
    m_sidePanelItems.append({.group = EGroup::Switches, .order = order, .content = box});
    ConnectSlot(box, &QCheckBox::toggled, [this, box, setting] {
        bool* value = m_form ? setting() : nullptr;
        if (value && std::exchange(*value, box->isChecked()) != box->isChecked())
            OnFormSettingsChanged();
    });
    AddWidgetUpdate([this, box, setting] {
        const bool* value = m_form ? setting() : nullptr;
        box->setVisible(value != nullptr);
        box->setChecked(value && *value);
    });
    return box;
}

void CCmnThemedFormInterface::AddLabelledRow(const QString& label, QWidget* control, const CCondition& shown)
{
    QWidget* caption = CmnNewBuddyLabel(label, control);
    m_sidePanelItems.append({EGroup::LabelledRows, false, kFormRowOrder, caption, control});
    AddWidgetUpdate([this, caption, control, shown] {
        for (QWidget* widget : {caption, control})
            widget->setVisible(m_form && shown());
    });
}

void CCmnThemedFormInterface::CreateMouseModeButtons(QWidget* parent)
{
    const int iconSize = parent->style()->pixelMetric(QStyle::PM_ToolBarIconSize);
    auto* group = new QButtonGroup(this);
    const auto newButton = [&](const QString& icon, const QString& tip, bool pan) {
        QToolButton* button = CmnNewIconToolButton(CmnToolButtonIconBase(icon), {iconSize, iconSize}, tip, true);
        group->addButton(button);
        ConnectSlot(button, &QToolButton::clicked, [this, pan] { SetPanMode(pan); });
        AddWidgetUpdate([this, button, pan] {
            button->setEnabled(m_form != nullptr);
            button->setChecked(m_panMode == pan);
        });
        return button;
    };
    m_pointButton = newButton("cursor-arrow", "Point", false);
    m_panButton = newButton("cursor-openhand", "Pan", true);
}

void CCmnThemedFormInterface::SetPanMode(bool pan)
{
    m_panMode = pan;
    if (m_form)
        m_form->SetPanMode(pan);
}

void CCmnThemedFormInterface::AddDesignModeSwitch()
{
    m_designMode = new CCmnCheckBox("Design Mode");
    m_designMode->setToolTip("Show design options");
    m_sidePanelItems.append({.group = EGroup::Switches, .order = kDesignModeOrder, .content = m_designMode});
    ConnectSlot(m_designMode, &QCheckBox::toggled, [this] { UpdateScene(); });
    AddWidgetUpdate([this] { m_designMode->setVisible(m_form != nullptr); });
}

void CCmnThemedFormInterface::AddThemeChooser()
{
    QComboBox* box = m_themeChooser.Create(*m_themes);
    LimitWidth(box);
    QWidget* label = CmnNewBuddyLabel("Theme: ", box);
    m_sidePanelItems.append({EGroup::LabelledRows, false, kThemeRowOrder, label, box});
    ConnectSlot(box, &QComboBox::currentIndexChanged,
                [this, box] { Slot_currentIndexChanged_ThemesComboBox(box->currentIndex()); });
    AddWidgetUpdate([this, label, box] {
        label->setEnabled(m_form != nullptr);
        box->setEnabled(m_form != nullptr);
    });
}

void CCmnThemedFormInterface::Slot_currentIndexChanged_ThemesComboBox(int index)
{
    if (!m_form)
        return;
    const QString before = m_themes->CurrentName();
    m_themeChooser.InvokeIndex(index, m_themes.get(), Interface_ContentWidget());
    if (m_themes->CurrentName() != before)
        OnFormSettingsChanged();
}

void CCmnThemedFormInterface::AddFormWideButtons()
{
    using Self = CCmnThemedFormInterface;
    const auto hasRoot = [this] { return m_form->Config().root.Exists(); };
    const auto hasHeader = [this] { return m_form->Config().headerInherits && m_form->HeaderBoxId() != 0; };
    const auto hasFooter = [this] { return m_form->Config().footerInherits && m_form->FooterBoxId() != 0; };
    const auto always = [] { return true; };
    m_defaultsAction = AddSettingsButton("Form Defaults...", kDefaultsButtonOrder, always,
                                         std::bind_front(&Self::DoProps_Default, this));
    m_rootAction = AddSettingsButton({}, kRootButtonOrder, hasRoot, std::bind_front(&Self::DoProps_Root, this));
    m_headerAction = AddSettingsButton("Header Settings...", kHeaderButtonOrder, hasHeader,
                                       std::bind_front(&Self::DoProps_Header, this));
    m_footerAction = AddSettingsButton("Footer Settings...", kFooterButtonOrder, hasFooter,
                                       std::bind_front(&Self::DoProps_Footer, this));
}

void CCmnThemedFormInterface::AddOrnamentControls(ECmnOrnament ornament)
{
    m_ornaments[ornament].settings = AddSettingsButton(
        {}, kOrnamentButtonOrders[ornament], [this, ornament] { return m_form->OrnamentBoxId(ornament) != 0; },
        [this, ornament](const QPoint& point) { DoProps_Ornament(point, ornament); });
    m_ornaments[ornament].shown = AddSwitch(kOrnamentSwitchOrders[ornament], [this, ornament] {
        return m_form->Config().ornaments[ornament].Exists() ? &m_form->Settings().HasOrnament[ornament] : nullptr;
    });
}

void CCmnThemedFormInterface::AddSceneControls()
{
    QList<QWidget*> tools{m_pointButton, m_panButton};
    for (QWidget* button :
         m_sceneControls.viewButtons + m_sceneControls.marginsButtons + m_sceneControls.orientationButtons)
        tools.append(button);
    using enum ECmnLayoutFlag;
    QBoxLayout* row = CmnBoxLayoutFromWidgets(Horizontal | ZeroMargins | TrailingFiller, tools);
    row->setSpacing(0);
    m_sidePanelItems.append({.group = EGroup::MouseAndView, .content = row});

    for (const auto& [label, box] : std::as_const(m_sceneControls.comboBoxes)) {
        LimitWidth(box);
        m_sidePanelItems.append({EGroup::LabelledRows, false, kPrinterRowOrder, CmnNewBuddyLabel(label, box), box});
    }
}

void CCmnThemedFormInterface::SetSidePanelVisible(bool visible)
{
    m_sidePanelVisible = visible;
    m_sidePanelToggle->setText(visible ? "Hide Side Panel" : "Show Side Panel");
    if (m_sidePanel)
        m_sidePanel->setVisible(visible);
}
