#pragma once

#include "components/interface.h"
#include "formpanel/themed/sidepanel.h"
#include "forms/themedform/themedform.h"
#include "forms/themes/themescombobox.h"
#include "output/scene/scenewidget.h"

#include <functional>

class CCmnBoxMenu;
class CCmnFontCtrl;
class QGraphicsRectItem;
struct SCmnThemeDialogOptions;

/// The component that shows one themed form, between a page of the derived component on the left and a side panel on
/// the right, and prints, exports and restyles it.
///
/// Every scene gets a new form, so whatever is to last lives in the settings or the sticky state. Any command that
/// changes settings or themes may replace the form on show: nothing of it is used after such a call.
class CCmnThemedFormInterface : public CCmnInterface
{
    Q_OBJECT

public:
    /// With an empty settings key nothing is remembered between runs.
    CCmnThemedFormInterface(const QString& settingsKey, QWidget* parent);
    ~CCmnThemedFormInterface() override;

    /// The page to which the warning about cropped pictures links.
    void SetCroppingHelpPage(const QString& page) { m_croppingHelpPage = page; }
    /// The form on show; may be null.
    CCmnThemedForm* Form() const { return m_form.get(); }

    void Interface_PostConstructionInitialization() override;
    QWidget* Interface_ContentWidget() const override { return m_contentSplitter; }
    QList<CCmnComponentWidgetCell> Interface_ClientWidgetCells() const override;
    QList<CCmnComponentAppMenuItemGroup> Interface_AppMenuItemGroups() const override;
    void Interface_UpdateWidgets() override;
    bool Interface_SetActiveComponent(const QString& key, const QString& title) override;
    void Interface_ClearActiveComponent() override;
    void Interface_SetPrintParams(const std::shared_ptr<CCmnPrintParams>& params) override { m_printParams = params; }
    void Interface_SetThemes(const std::shared_ptr<CCmnThemes>& themes) override;
    void Interface_SetEnabled(bool enabled) override;
    void Interface_SetVisible(bool visible) override;

signals:
    /// The themes, the print parameters or the settings of a form were changed.
    void SettingsModified();

protected:
    using CCondition = std::function<bool()>;

    /// Blocks the component's slots for a scope. The outermost frame ends with OnSlotFrameEnd().
    class CSlotFrame
    {
    public:
        [[nodiscard]] explicit CSlotFrame(CCmnThemedFormInterface* owner)
            : m_owner(owner), m_outermost(!owner->AreSlotsBlocked()), m_blocker(owner)
        {}
        ~CSlotFrame()
        {
            if (m_outermost)
                m_owner->OnSlotFrameEnd();
        }

    private:
        CCmnThemedFormInterface* m_owner;
        bool m_outermost;
        CCmnSlotBlocker m_blocker;
    };

    /// Has `work` done in a slot frame whenever the signal comes while the slots are not blocked.
    template<class Sender, class Signal>
    void ConnectSlot(Sender* sender, Signal signal, std::function<void()> work)
    {
        connect(sender, signal, this, [this, work = std::move(work)] {
            if (AreSlotsBlocked())
                return;
            const CSlotFrame frame(this);
            work();
        });
    }

    virtual void OnSlotFrameEnd() {}
    /// Calls SetCurrentSettings() with the settings of that component.
    virtual void ThemedFormInterface_SelectComponentSettings(const QString& key) = 0;
    /// Builds the active component's form on the paper, and for the screen calls ThemedFormInterface_SetForm().
    virtual void ThemedFormInterface_CreateForm(CCmnSceneWidget* sceneWidget, ECmnSceneContextFlags context,
                                                QGraphicsRectItem* paper) = 0;
    /// Names the actions after the form on show.
    virtual void ThemedFormInterface_UpdateFormMenus();
    /// Whether the event was handled. Called in a slot frame, with a form on show.
    virtual bool ThemedFormInterface_BoxEvent(const CCmnFormBoxEvent& event);

    void ThemedFormInterface_SetForm(std::shared_ptr<CCmnThemedForm> form);
    void ThemedFormInterface_ClearForm() { ThemedFormInterface_SetForm(nullptr); }
    /// Null unless the form on show is of that class.
    template<class FormClass>
    FormClass* FormAs() const
    {
        return qobject_cast<FormClass*>(Form());
    }

    void SetCurrentSettings(std::shared_ptr<CCmnThemedFormSettings> settings) { m_settings = std::move(settings); }
    /// No form is shown without content.
    void SetContentAvailable(bool available) { m_contentAvailable = available; }
    bool IsDesignMode() const { return m_designMode->isChecked(); }
    void SetDefaultTheme(const CCmnTheme& theme) { m_defaultTheme = theme; }
    const CCmnTheme& DefaultTheme() const { return m_defaultTheme; }
    const CCmnTheme& CurrentTheme() const { return m_themes->Current(); }
    SCmnThemeSource ThemeSource() const { return {CurrentTheme(), m_defaultTheme, &m_autoParams}; }

    /// Shows the form anew, and announces the change.
    void OnFormSettingsChanged();
    /// Refills the form on show if that is its sticky state.
    void OnFormStickyStateChanged(const CCmnThemedFormStickyState& stickyState, int hint);

    // For the constructor. A condition is asked at each update of the widgets, but only while a form is on show.
    void AddPageWidget(QWidget* page) { m_pageStack->addWidget(page); }
    /// An action whose command runs in a slot frame, and only while it applies. The command is given the point of the
    /// box menu from which it was chosen, or (-1, -1).
    QAction* NewAction(const QString& text, const CCondition& applies, std::function<void(const QPoint&)> command);
    /// Such an action, with a button that the side panel shows in design mode.
    QAction* AddSettingsButton(const QString& text, int order, const CCondition& applies,
                               std::function<void(const QPoint&)> command);
    /// A check box for one of the settings of the form on show; `setting` gives null for a form without it.
    QCheckBox* AddSwitch(int order, const std::function<bool*()>& setting);
    void AddLabelledRow(const QString& label, QWidget* control, const CCondition& shown);
    void AddWidgetUpdate(std::function<void()> update) { m_widgetUpdates.push_back(std::move(update)); }
    static CCmnComponentWidgetCell NewCell(const QString& key, const QList<QWidget*>& widgets, bool right = false);

    /// Shows a box's menu: the entries that `fill` adds, and then those for the whole form.
    void ExecBoxMenu(const QPoint& point, const std::function<void(CCmnBoxMenu&)>& fill);
    /// Nothing for a form without a header.
    void AddHeaderSettingsAction(QMenu& menu) const;

    /// Makes the theme the current one and has the form take up those elements. True if that needed a new form.
    bool ApplyThemeEdit(const CCmnTheme& theme, const QStringList& keys, const QVariant& hint = {});
    /// Runs a properties dialog on a copy of the current theme, and applies that if it is accepted. `keys` are the
    /// element keys that the dialog's constructor takes, if any. Defined in themedialog.h.
    template<class Dialog, class... Keys>
    void RunThemeDialog(const SCmnThemeDialogOptions& options, Keys... keys);
    /// The same for the two elements of a box.
    template<class Dialog>
    void RunBoxDialog(const SCmnThemedBox& box, const SCmnThemeDialogOptions& options)
    {
        RunThemeDialog<Dialog>(options, box.layoutKey, box.dataKey);
    }

private:
    struct SOrnamentControls
    {
        QAction* settings = nullptr;
        QCheckBox* shown = nullptr;
    };

    // themedforminterface.cpp
    QString SidePanelSettingsKey() const { return Name() + "/rightsidepanelvisible"; }
    void CreateSceneWidget();
    void CreateContentSplitter();
    /// Rebuilds the screen scene, or releases it when there is nothing to show.
    void UpdateScene();
    void Slot_scene_Allocate(CCmnSceneWidget* sceneWidget, ECmnSceneContextFlags context);
    void Slot_scene_Populate(CCmnGraphicsScene* scene, ECmnSceneContextFlags context);
    void Slot_scene_OrientationChanged();
    void Slot_scene_PrintParamsChanged();
    void Slot_FormDividerMoved(int boxId);
    void Slot_FormBoxEvent(CCmnFormBoxEvent* event);

    // panelcontrols.cpp
    void CreateMouseModeButtons(QWidget* parent);
    void AddDesignModeSwitch();
    void AddThemeChooser();
    void AddFormWideButtons();
    void AddOrnamentControls(ECmnOrnament ornament);
    void AddSceneControls();
    void SetPanMode(bool pan);
    void SetSidePanelVisible(bool visible);
    void Slot_currentIndexChanged_ThemesComboBox(int index);

    // formmenus.cpp
    void AddBoxMenuTail(QMenu& menu) const;
    void OnOrnamentBoxEvent(const CCmnFormBoxEvent& event, ECmnOrnament ornament);

    // themeedits.cpp
    bool ApplyThemeElts(const QStringList& keys, const QVariant& hint);
    void AddBaseFontControl(QWidget* parent);
    void Slot_SignalFontChanged_Props_Default_TextFont();
    void DoProps_Default(const QPoint& point);
    void DoProps_Root(const QPoint& point);
    void DoProps_Header(const QPoint& point);
    void DoProps_Footer(const QPoint& point);
    void DoProps_Ornament(const QPoint& point, ECmnOrnament ornament);

    std::shared_ptr<CCmnThemedFormSettings> m_settings;
    std::shared_ptr<CCmnPrintParams> m_printParams = std::make_shared<CCmnPrintParams>();
    std::shared_ptr<CCmnThemes> m_themes = std::make_shared<CCmnThemes>();
    CCmnTheme m_defaultTheme;
    CCmnThemedFormAutoParams m_autoParams;
    QString m_croppingHelpPage;
    bool m_contentAvailable = false;
    bool m_panMode = false;
    bool m_sidePanelVisible = true;

    /// Holds the items of the form on show, also after the scene widget has let go of it.
    std::shared_ptr<CCmnGraphicsScene> m_screenScene;
    std::shared_ptr<CCmnThemedForm> m_form;

    QSplitter* m_contentSplitter = nullptr;
    QStackedWidget* m_pageStack;
    QWidget* m_placeholderPage;
    CCmnSceneWidget* m_sceneWidget = nullptr;
    CCmnSceneWidgetCtrlsHolder m_sceneControls;
    CCmnSidePanel* m_sidePanel = nullptr;
    QList<SCmnSidePanelItem> m_sidePanelItems;
    std::vector<std::function<void()>> m_widgetUpdates;

    QAction* m_sidePanelToggle;
    QToolButton* m_pointButton = nullptr;
    QToolButton* m_panButton = nullptr;
    QCheckBox* m_designMode = nullptr;
    CCmnThemesNamesComboBox m_themeChooser;
    CCmnFontCtrl* m_baseFont = nullptr;
    QAction* m_defaultsAction = nullptr;
    QAction* m_rootAction = nullptr;
    QAction* m_headerAction = nullptr;
    QAction* m_footerAction = nullptr;
    TCmnPerOrnament<SOrnamentControls> m_ornaments;
};
