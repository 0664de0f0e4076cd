#pragma once

#include "nameditems/nameditemslist.h"
#include "nameditems/naming.h"

/// The commands New, Edit, Rename and Delete on the current item of a sorted or unsorted list, with their dialogs.
/// Each returns the index of its item, for Edit and Rename the new one, or -1 when nothing has changed.
template<class T, template<class> class List>
class TCmnNamedItemsListHelper : public TCmnNamedItemsHelperBase<T>
{
public:
    using TList = List<T>;
    static constexpr bool kSorted = std::is_same_v<TList, TCmnNamedItemsSortedList<T>>;

    using TCmnNamedItemsHelperBase<T>::TCmnNamedItemsHelperBase;

    /// The new item becomes current.
    int DoNew(TList* list, QWidget* parent) const
    {
        const bool fromCurrent = this->AskToBaseOnCurrent(CurrentName(*list), parent);
        T item = fromCurrent ? list->Item(list->CurrentIndex()) : list->DefaultItem();
        const QString name = this->NewHelper(&item, Validator(*list), parent);
        const int index = Add(*list, name, item);
        if (index >= 0)
            list->SetCurrentIndex(index);
        return index;
    }

    int DoUpdate(TList* list, QWidget* parent) const
    {
        if (list->CurrentIndex() < 0)
            return -1;
        T item = list->Item(list->CurrentIndex());
        const int index = RenameCurrent(*list, this->UpdateHelper(&item, Validator(*list, CurrentName(*list)), parent));
        if (index >= 0)
            list->Item(index) = item;
        return index;
    }

    int DoRename(TList* list, QWidget* parent) const
    {
        if (list->CurrentIndex() < 0)
            return -1;
        return RenameCurrent(*list, this->RenameHelper(Validator(*list, CurrentName(*list)), parent));
    }

    int DoDelete(TList* list, QWidget* parent) const
    {
        const int index = list->CurrentIndex();
        return this->ConfirmDelete(CurrentName(*list), parent) && list->Remove(index) ? index : -1;
    }

private:
    using TValidator = TCmnNamedItemsValidator<TList>;

    TValidator Validator(const TList& list, const QString& allowedName = {}) const
    {
        return TValidator(this, &list, allowedName, this->NameCaseSensitivity());
    }

    static QString CurrentName(const TList& list) { return list.IndexToName(list.CurrentIndex()); }

    // The lists refuse the empty name of a cancelled dialog.

    int Add(TList& list, const QString& name, const T& item) const
    {
        if constexpr (kSorted) {
            return list.Add(name, item);
        } else {
            const bool afterCurrent = this->HasNamingFlag(ECmnNamedItemsFlag::InsertAfterCurrent);
            const int index = afterCurrent ? list.CurrentIndex() + 1 : list.Count();
            return list.Insert(index, name, item) ? index : -1;
        }
    }

    static int RenameCurrent(TList& list, const QString& name)
    {
        if constexpr (kSorted)
            return list.Rename(list.CurrentIndex(), name);
        else
            return list.Rename(list.CurrentIndex(), name) ? list.CurrentIndex() : -1;
    }
};

template<class T>
using TCmnNamedItemsSortedListHelper = TCmnNamedItemsListHelper<T, TCmnNamedItemsSortedList>;
template<class T>
using TCmnNamedItemsUnsortedListHelper = TCmnNamedItemsListHelper<T, TCmnNamedItemsUnsortedList>;
