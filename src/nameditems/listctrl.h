#pragma once

#include "nameditems/terminology.h"
#include "widgets/controls/ctrl.h"

#include <array>

class QListWidget;
class QPushButton;

/// A list box of names with command buttons beside it. It knows nothing of the items: the typed controls of
/// typedlistctrl.h carry out the commands.
class CCmnNamedItemsListCtrl : public CCmnCtrl
{
    Q_OBJECT

public:
    static constexpr int kNoLimit = -1;

    /// A row's Qt::UserRole data is its name, and its text the decorated name.
    QListWidget* ListWidget() const { return m_listWidget; }
    virtual bool CanAdd() const;

    void SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key) const override;

protected:
    /// The extra layout, which may be null, goes below the buttons.
    CCmnNamedItemsListCtrl(QWidget* owner, ECmnNamedItemsFlags flags, int maximumCount,
                           const CCmnNamedItemsListCtrlVerbs& verbs, QLayout* extraLayout);

    // None of these is called while the slots are blocked.
    virtual void OnSlotClickedAdd() = 0;
    virtual void OnSlotClickedDelete() = 0;
    virtual void OnSlotClickedRename() = 0;
    virtual void OnSlotClickedUpdate() = 0;
    virtual void OnSlotClickedMoveUp() = 0;
    virtual void OnSlotClickedMoveDown() = 0;
    virtual void OnSlotClickedToggleTag() = 0;
    virtual void OnSlotCurrentRowChanged(int row) = 0;

    /// Called when a list has been loaded, before it is shown.
    virtual void OnLoad() {}
    // Both are called when Add has inserted an item, before it is shown.
    virtual void OnNamedItemInserted(int /*index*/) {}
    virtual void OnNamedItemInserted(const QString& /*name*/) {}
    virtual bool IsTagged(int /*row*/) const { return false; }

    /// Makes the list box and the buttons show these names, with that row current.
    void ShowNames(const QStringList& names, int currentRow);
    void UpdateButtons();

private:
    enum EButton { kAdd, kDelete, kEdit, kRename, kUp, kDown, kTag, kButtonCount };
    struct SButton;
    static const SButton kButtons[kButtonCount];

    static QString DecoratedName(const QString& name, bool tagged) { return tagged ? name + '*' : name; }

    void CreateButtons();
    void KeepWidthForEitherCaption(QPushButton& button) const;
    QLayout* CreateButtonsLayout(QLayout* extraLayout) const;
    QLayout* CreateColumn(EButton first, EButton last, QLayout* extraLayout = nullptr) const;
    void EnableButton(EButton button, bool enabled);
    void SetTagCaption(const QString& caption);
    void Slot_currentRowChanged(int row);
    void Slot_itemDoubleClicked();

    ECmnNamedItemsFlags m_flags;
    int m_maximumCount;
    CCmnNamedItemsListCtrlVerbs m_verbs;
    QListWidget* m_listWidget;
    std::array<QPushButton*, kButtonCount> m_buttons{}; ///< Null where the flags do not ask for one.
};
