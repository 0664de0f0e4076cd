#pragma once

#include "components/interface.h"
#include "widgets/layouts/boxlayout.h"

#include <QHash>

/// The main window's menus by key, and the items that each holds whatever component is active.
using CCmnAppMenus = QHash<QString, QMenu*>;
using CCmnAppMenuItems = QHash<QString, QList<CCmnMenuItem>>;

/// Shows one of several components at a time: its content, its cells in the row above and its items in the menus.
/// The derived class adds the components, calls CreateWidgets, and makes the objects that serve them.
class CCmnInterfaceHostWidget : public CCmnWidget
{
    Q_OBJECT

public:
    explicit CCmnInterfaceHostWidget(QWidget* parent = nullptr) : CCmnWidget(parent) {}

    /// Components with the same interface key are served by one object. Ignored after CreateWidgets.
    void AddComponent(const QString& text, const QString& interfaceKey, const QString& name);
    /// The leading items stand beside the selector. The host starts disabled.
    void CreateWidgets(const QList<CCmnWidgetOrLayout>& leadingItems);
    /// Takes effect at the next activation or disabling.
    void SetAppMenus(const CCmnAppMenus& menus, const CCmnAppMenuItems& ownItems);

    /// Whether that changed anything. A disabled host shows an empty page, and the menus only their own items.
    bool EnableComponents(bool enable);
    /// Activates the component and shows it in the selector. Unless forced, nothing is done for the active one.
    void SetActiveComponent(const QString& name, bool fallBackToFirst, bool force);
    /// The component's position; -1, changing nothing, when it is unknown or its object refuses it.
    int ActivateComponent(const QString& name);
    /// The page, the cells and the menus stay as they are.
    void ClearActiveComponent();
    void UpdateWidgets();

    // Each of these goes to every interface.
    void TakeNoteOfPreferenceSettings();
    void SetPrintParams(const std::shared_ptr<CCmnPrintParams>& params);
    void SetThemes(const std::shared_ptr<CCmnThemes>& themes);
    void DiscardComponentStickyStates();
    void AddComponentStickyState(const std::shared_ptr<CCmnComponentStickyState>& state);
    void DiscardComponentSettings();
    void AddComponentSettings(const std::shared_ptr<CCmnComponentSettings>& settings);
    void RecordNotification(const CCmnReg* reg, ECmnRegNotification code, int recNo);

protected:
    /// Null for a key that nothing serves.
    virtual std::shared_ptr<CCmnInterface> CreateInterface(const QString& /*key*/, QWidget* /*parent*/) { return {}; }
    virtual void HostWidgetCallback_OnComponentActivated(const QString& /*interfaceKey*/, const QString& /*name*/) {}

private:
    struct CComponent
    {
        QString text;
        QString interfaceKey;
        QString name;
    };

    struct SHostedInterface
    {
        QString key;
        std::shared_ptr<CCmnInterface> object;
        QList<CCmnComponentWidgetCell> cells;
        QList<CCmnComponentAppMenuItemGroup> menuItemGroups;
    };

    void HostInterface(const QString& key);
    const SHostedInterface* FindInterface(const QString& key) const;
    void CreateSelector();
    QLayout* CreateTopRow(const QList<CCmnWidgetOrLayout>& leadingItems);
    void AddCells(QBoxLayout* row, bool right);

    // With no active interface, these show what belongs to no component.
    void ShowCells(const SHostedInterface* active, const QString& name);
    void FillMenus(const SHostedInterface* active, const QString& name);
    void ShowPage(const SHostedInterface* active);

    template<class Operation, class... Arguments>
    void Broadcast(Operation operation, const Arguments&... arguments);

    void Slot_currentIndexChanged_ComboBox_ComponentSelector(int index);

    QList<CComponent> m_components;
    std::vector<SHostedInterface> m_interfaces;
    QString m_currentInterfaceKey;
    bool m_enabled = false;
    CCmnAppMenus m_appMenus;
    CCmnAppMenuItems m_appMenuItems;
    QStackedWidget* m_stack = nullptr;
    QWidget* m_placeholder = nullptr;
    CCmnComboBox* m_selector = nullptr; ///< Null unless there is a choice.
};
