#pragma once

#include "widgets/controls/ctrl.h"
#include "widgets/exchange/dataexchange.h"
#include "widgets/layouts/boxlayout.h"

enum class ECmnAutoOrManualFlag {
    /// A working pair of radio buttons in place of the check box.
    RadioButtons = 0x1,
    /// The check box works; without this or RadioButtons it is shown but has no effect.
    CheckBox = 0x2,
    /// The property word titles a group box around everything instead of lengthening the switch's captions.
    GroupBox = 0x4,
};
using ECmnAutoOrManualFlags = QFlags<ECmnAutoOrManualFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnAutoOrManualFlags)

/// An "Automatic" switch in front of the widgets that edit one property, which are disabled while it is on.
///
/// A derived DoDataExchange loads its widgets from the automatic value while ShowsAutomaticValue() and from its own
/// otherwise, always saves them into its own, and then returns the result of this class's.
class CCmnAutoOrManualCtrl : public CCmnCtrl
{
    Q_OBJECT

public:
    /// A widget or layout and its place in the grid below the switch.
    struct CAssemblyItem
    {
        CCmnWidgetOrLayout item;
        int row = 0;
        int column = 0;
        int rowSpan = 1;
        int columnSpan = 1;
        Qt::Alignment alignment;
    };

    using CCmnCtrl::CCmnCtrl;

    bool IsAutomatic() const { return m_automatic; }
    /// Before OnPreExec this only stores the state. After it, values typed by hand are saved and the widgets reloaded.
    void SetAutomatic(bool automatic);
    /// The owner calls this just before its dialog's first load.
    virtual void OnPreExec() { m_running = true; }

    virtual bool DoDataExchange(CCmnDataExchange* dx);
    /// Helps the switch, under the key followed by "Automatic".
    void SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key) const override;

protected:
    /// Lays out the switch, the inline items beside it and the grid items below. Returns the group box, or without
    /// that flag the grid, for the caller to place.
    CCmnWidgetOrLayout CreateWidgets(const QString& propertyWord, ECmnAutoOrManualFlags flags,
                                     const CCmnLayoutEntries& inlineItems, const QList<CAssemblyItem>& gridItems);

    bool ShowsAutomaticValue() const { return HasSwitch() && m_automatic; }
    virtual void UpdateCtrlsEnabled();
    /// Whether the widget is to be enabled in manual mode.
    virtual bool IsCtrlEnabled(QWidget* /*widget*/) const { return true; }

private:
    bool HasSwitch() const;
    void CreateSwitch(const QString& propertyWord);
    QList<CCmnWidgetOrLayout> SwitchRows(const CCmnLayoutEntries& inlineItems) const;
    void Exchange(ECmnExchangeDirection direction);
    void Slot_Automatic_Clicked();

    bool m_automatic = true;
    bool m_running = false;
    ECmnAutoOrManualFlags m_flags;
    QList<QWidget*> m_managedWidgets;
    QAbstractButton* m_automaticButton = nullptr;
    QAbstractButton* m_customButton = nullptr; ///< Only with radio buttons.
};
