#pragma once

#include "nameditems/listctrl.h"
#include "nameditems/listhelper.h"

/// Edits its own copy of a list of named items, which the owner loads and takes back. An unsorted list always has Up
/// and Down, and a sorted one never. A derived class may override the hooks of TCmnNamedItemsHelperBase.
template<class T, template<class> class ListTemplate>
class TCmnNamedItemsListCtrl : public CCmnNamedItemsListCtrl, public TCmnNamedItemsListHelper<T, ListTemplate>
{
    using THelper = TCmnNamedItemsListHelper<T, ListTemplate>;

public:
    using TList = ListTemplate<T>;

    TCmnNamedItemsListCtrl(QWidget* owner, const QString& itemTerm, const QString& categoryTerm,
                           const QString& nameTerm, ECmnNamedItemsFlags flags, int maximumCount = kNoLimit,
                           const CCmnNamedItemsListCtrlVerbs& verbs = {}, QLayout* extraLayout = nullptr)
        : CCmnNamedItemsListCtrl(owner, flags.setFlag(ECmnNamedItemsFlag::UpDown, !THelper::kSorted), maximumCount,
                                 verbs, extraLayout),
          THelper(flags | ECmnNamedItemsFlag::InsertAfterCurrent)
    {
        this->SetTerms(itemTerm, categoryTerm, nameTerm, verbs);
    }

    /// Without a current item, the first becomes current.
    void Load(const TList& list)
    {
        m_list = list;
        m_list.SetCurrentIndex(std::max(m_list.CurrentIndex(), 0));
        OnLoad();
        ShowList();
    }

    /// The edited list. Change names and order only through Load.
    const TList& List() const { return m_list; }
    TList& List() { return m_list; }

    /// Never refuses. A save may be given no target.
    bool DoDataExchange(CCmnDataExchange* dx, TList* list)
    {
        if (dx->IsLoading())
            Load(*list);
        else if (list)
            *list = m_list;
        return true;
    }

protected:
    void OnSlotClickedAdd() override
    {
        const int index = CanAdd() ? this->DoNew(&m_list, Owner()) : -1;
        if (index >= 0) {
            OnNamedItemInserted(index);
            OnNamedItemInserted(m_list.IndexToName(index));
        }
        ShowList();
    }

    void OnSlotClickedDelete() override { Run(&THelper::DoDelete); }
    void OnSlotClickedRename() override { Run(&THelper::DoRename); }
    void OnSlotClickedUpdate() override { Run(&THelper::DoUpdate); }
    void OnSlotClickedMoveUp() override { MoveUp(m_list.CurrentIndex()); }
    void OnSlotClickedMoveDown() override { MoveUp(m_list.CurrentIndex() + 1); }

    void OnSlotClickedToggleTag() override
    {
        const int row = m_list.CurrentIndex();
        if (row < 0)
            return;
        m_list.SetTaggedIndex(IsTagged(row) ? -1 : row);
        ShowList();
        ListWidget()->setFocus();
    }

    void OnSlotCurrentRowChanged(int row) override { m_list.SetCurrentIndex(row); }
    bool IsTagged(int row) const override { return row >= 0 && row == m_list.TaggedIndex(); }

private:
    void ShowList() { ShowNames(m_list.Names(), m_list.CurrentIndex()); }

    void Run(int (THelper::*command)(TList*, QWidget*) const)
    {
        if ((this->*command)(&m_list, Owner()) >= 0)
            ShowList();
    }

    void MoveUp([[maybe_unused]] int index)
    {
        if constexpr (!THelper::kSorted) {
            if (m_list.MoveUp(index))
                ShowList();
        }
    }

    TList m_list;
};

template<class T>
using TCmnNamedItemsSortedListCtrl = TCmnNamedItemsListCtrl<T, TCmnNamedItemsSortedList>;
template<class T>
using TCmnNamedItemsUnsortedListCtrl = TCmnNamedItemsListCtrl<T, TCmnNamedItemsUnsortedList>;
