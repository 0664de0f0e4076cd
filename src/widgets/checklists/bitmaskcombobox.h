#pragma once

#include "widgets/checklists/checkcombobox.h"

#include <optional>

/// Edits a bit mask. Each item has its bits and the mask of the group of bits that they belong to: an item of a
/// one-bit group is an independent flag, and the items of any other group behave like radio buttons.
class CCmnBitmaskComboBox : public CCmnCheckComboBox
{
    Q_OBJECT

public:
    using CCmnCheckComboBox::CCmnCheckComboBox;

    /// Returns the row of the new, unticked item.
    int AddItem(const QString& text, const QString& lineEditText, const QString& tooltip, quint64 bits,
                quint64 groupMask);

    /// Disabled items count.
    quint64 Value() const { return ValueOfItems(ItemIndexes(true, true)); }
    quint64 ValueOfItems(const QList<int>& rows) const;
    /// The rows to give SetCheckedIndexes to show the value, ascending.
    QList<int> ItemIndexesForValue(quint64 value) const;

    void showPopup() override;
    void hidePopup() override;

signals:
    /// Emitted when the list closes on another value than it opened with.
    void SignalValueChanged(quint64 oldValue, quint64 newValue);

protected:
    void OnNormalItemChanged(int row, bool checked) override;

private:
    struct SItemBits
    {
        quint64 bits = 0;
        quint64 groupMask = 0;
    };

    /// The rows of the normal items by group mask.
    QHash<quint64, QList<int>> Groups() const;

    QHash<int, SItemBits> m_itemBits;
    std::optional<quint64> m_valueAtOpen; ///< Only while the list is open.
};
