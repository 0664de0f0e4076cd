#pragma once

#include "forms/componentstate.h"
#include "forms/themes/theme.h"
#include "foundation/containers/tuples.h"
#include "register/notification.h"
#include "widgets/controls/commandstate.h"
#include "widgets/controls/slotblocking.h"

#include <QSet>

#include <memory>

class CCmnReg;
struct CCmnPrintParams;

/// Stands for every component, in a set of component names or as the name that is looked for.
inline const QString kCmnEveryComponent = "*";

/// A small widget for the row above the content, shown while one of the named components is active.
struct CCmnComponentWidgetCell
{
    bool MatchesComponentName(const QString& name) const;

    QSet<QString> componentNames;
    QWidget* widget = nullptr; ///< Becomes a child of the host.
    bool right = false;        ///< At the right end of the row.
};

/// Component names, the key of an application menu, and the items which that menu holds for those components.
struct CCmnComponentAppMenuItemGroup : TCmnTriple<QSet<QString>, QString, QList<CCmnMenuItem>>
{
    CCmnComponentAppMenuItemGroup(const QSet<QString>& componentNames, const QString& menuKey,
                                  const QList<CCmnMenuItem>& items)
        : TCmnTriple{componentNames, menuKey, items}
    {}

    bool MatchesComponentName(const QString& name) const;
};

/// An object that serves one or more named components of the document area. The CCmnInterfaceHostWidget that created
/// it calls the Interface_ operations; an override of one that keeps a state here calls the base operation too.
class CCmnInterface : public QObject, public CCmnSlotBlockingMixin
{
    Q_OBJECT

public:
    explicit CCmnInterface(const QString& name) : m_name(name) {}

    /// Under which the object keeps its entries in the settings store.
    const QString& Name() const { return m_name; }
    bool IsEnabled() const { return m_enabled; }
    bool IsVisible() const { return m_visible; }
    /// Empty while none is active.
    const QString& ActiveComponent() const { return m_activeComponent; }
    /// The display text of the component that was activated last.
    const QString& ActiveComponentText() const { return m_activeComponentText; }

    virtual void Interface_PostConstructionInitialization() {}
    /// Becomes a page of the host's stack.
    virtual QWidget* Interface_ContentWidget() const { return nullptr; }
    // These two are asked once, after the initialisation.
    virtual QList<CCmnComponentWidgetCell> Interface_ClientWidgetCells() const { return {}; }
    virtual QList<CCmnComponentAppMenuItemGroup> Interface_AppMenuItemGroups() const { return {}; }

    virtual void Interface_UpdateWidgets() {}
    virtual void Interface_TakeNoteOfPreferenceSettings() {}

    virtual bool Interface_IsSupportedComponent(const QString& /*name*/) const { return false; }
    /// False, changing nothing, for a component that is not supported.
    virtual bool Interface_SetActiveComponent(const QString& name, const QString& text);
    virtual void Interface_ClearActiveComponent() { m_activeComponent.clear(); }

    // What is handed over here is shared with the document area, which saves whatever the component makes of it.
    virtual void Interface_SetPrintParams(const std::shared_ptr<CCmnPrintParams>& /*params*/) {}
    virtual void Interface_SetThemes(const std::shared_ptr<CCmnThemes>& /*themes*/) {}
    virtual void Interface_DiscardComponentStickyStates() {}
    virtual void Interface_AddComponentStickyState(const std::shared_ptr<CCmnComponentStickyState>& /*state*/) {}
    virtual void Interface_DiscardComponentSettings() {}
    virtual void Interface_AddComponentSettings(const std::shared_ptr<CCmnComponentSettings>& /*settings*/) {}

    virtual void Interface_SetEnabled(bool enabled) { m_enabled = enabled; }
    virtual void Interface_SetVisible(bool visible) { m_visible = visible; }
    virtual void Interface_RecordNotification(const CCmnReg* /*reg*/, ECmnRegNotification /*code*/, int /*recNo*/) {}

private:
    QString m_name;
    bool m_enabled = false;
    bool m_visible = false;
    QString m_activeComponent;
    QString m_activeComponentText;
};
