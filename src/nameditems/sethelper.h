#pragma once

#include "nameditems/nameditemsset.h"
#include "nameditems/naming.h"

/// The commands New, Delete and Rename on the current item of a set, with their dialogs.
/// The names that they return are empty when nothing has changed.
template<class T>
class TCmnNamedItemsSetHelper : public TCmnNamedItemsHelperBase<T>
{
public:
    using TSet = TCmnNamedItemsSet<T>;

    using TCmnNamedItemsHelperBase<T>::TCmnNamedItemsHelperBase;

    /// The new item becomes current.
    QString DoNew(TSet* set, QWidget* parent) const
    {
        T item = this->AskToBaseOnCurrent(set->CurrentName(), parent) ? set->Current() : set->DefaultItem();
        const QString name = this->NewHelper(&item, TValidator(this, set), parent);
        if (!set->Add(name, item))
            return {};
        set->SetCurrentName(name);
        return name;
    }

    QString DoDelete(TSet* set, QWidget* parent) const
    {
        const QString name = set->CurrentName();
        return this->ConfirmDelete(name, parent) && set->Delete(name) ? name : QString();
    }

    /// The old and the new name.
    std::pair<QString, QString> DoRename(TSet* set, QWidget* parent) const
    {
        const QString oldName = set->CurrentName();
        if (oldName.isEmpty())
            return {};
        const QString newName = this->RenameHelper(TValidator(this, set, oldName), parent);
        if (!set->Rename(oldName, newName))
            return {};
        return {oldName, newName};
    }

private:
    using TValidator = TCmnNamedItemsValidator<TSet>;
};
