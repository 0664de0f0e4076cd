#pragma once

#include "foundation/text/fill.h"
#include "nameditems/sethelper.h"
#include "widgets/controls/comboboxes.h"

/// A combo box that lists the names of a set and, below them, the commands to add, delete and rename an item.
/// The owner places the box and calls InvokeIndex when its current index changes; refilling it emits no signal.
template<class T>
class TCmnNamedItemsNamesComboBox : public TCmnNamedItemsSetHelper<T>
{
public:
    using TSet = TCmnNamedItemsSet<T>;

    /// The box belongs to its Qt parent, and to this object only as long as it has none.
    explicit TCmnNamedItemsNamesComboBox(QWidget* parent = nullptr) : m_box(new CCmnComboBox(parent)) {}
    ~TCmnNamedItemsNamesComboBox() override
    {
        if (m_box && !m_box->parent())
            delete m_box;
    }
    Q_DISABLE_COPY_MOVE(TCmnNamedItemsNamesComboBox)

    /// Refills the box from the set and selects the current item.
    QComboBox* Create(const TSet& set)
    {
        const QSignalBlocker blocker(m_box);
        m_box->clear();
        AddNames(set);
        AddCommands(set.CurrentName());
        m_box->setCurrentIndex(
            m_box->findData(NameData(set.Contains(set.CurrentName()) ? set.CurrentName() : QString())));
        return m_box;
    }

    /// Does what the entry stands for, with `parent` as that of any dialog, and shows the set's current item again.
    void InvokeIndex(int index, TSet* set, QWidget* parent)
    {
        const QString data = m_box->itemData(index).toString();
        if (data.startsWith(kNameMark))
            set->SetCurrentName(data.mid(1));
        else if (data == kNew)
            this->DoNew(set, parent);
        else if (data == kDelete)
            this->DoDelete(set, parent);
        else if (data == kRename)
            this->DoRename(set, parent);
        else
            return;
        Create(*set);
    }

private:
    // The entries' data. The mark alone stands for the default item, whose name a named item may have too.
    static constexpr char kNameMark = '!';
    static constexpr char kNew[] = "NEW";
    static constexpr char kDelete[] = "DELETE";
    static constexpr char kRename[] = "RENAME";

    static QString NameData(const QString& name) { return kNameMark + name; }

    void AddNames(const TSet& set)
    {
        const QStringList names = set.Names();
        for (const QString& name : names)
            m_box->addItem(name, NameData(name));
        const auto defaultPlace = std::ranges::lower_bound(names, set.DefaultName(), std::less<>()) - names.begin();
        m_box->insertItem(int(defaultPlace), set.DefaultName(), NameData({}));
    }

    void AddCommands(const QString& currentName)
    {
        CmnComboBoxAddSeparatorItem(m_box);
        m_box->addItem(this->NewItemLabel() + "...", QString(kNew));
        if (currentName.isEmpty())
            return;
        m_box->addItem(CmnFill("%1 '%2'...", this->DeleteItemLabel(), currentName), QString(kDelete));
        m_box->addItem(CmnFill("%1 '%2'...", this->RenameItemLabel(), currentName), QString(kRename));
    }

    QPointer<QComboBox> m_box;
};
