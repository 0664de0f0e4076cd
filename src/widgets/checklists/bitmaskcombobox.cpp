#include "widgets/checklists/bitmaskcombobox.h"

#include <bit>

int CCmnBitmaskComboBox::AddItem(const QString& text, const QString& lineEditText, const QString& tooltip, quint64 bits,
                                 quint64 groupMask)
{
    const int row = AddNormalItem(text, lineEditText, tooltip, false);
    m_itemBits[row] = {bits, groupMask};
    return row;
}

quint64 CCmnBitmaskComboBox::ValueOfItems(const QList<int>& rows) const
{
    quint64 value = 0;
    for (const int row : rows)
        value |= m_itemBits[row].bits;
    return value;
}

QList<int> CCmnBitmaskComboBox::ItemIndexesForValue(quint64 value) const
{
    QList<int> found;
    const auto groups = Groups();
    for (const auto& [mask, rows] : groups.asKeyValueRange()) {
        const quint64 bits = value & mask;
        if (std::has_single_bit(mask)) {
            if (bits != 0)
                found.append(rows.last());
        } else if (const auto row = std::ranges::find(rows, bits, [this](int r) { return m_itemBits[r].bits; });
                   row != rows.end()) {
            found.append(*row);
        }
    }
    std::ranges::sort(found);
    return found;
}

void CCmnBitmaskComboBox::showPopup()
{
    CCmnCheckComboBox::showPopup();
    m_valueAtOpen = Value();
}

void CCmnBitmaskComboBox::hidePopup()
{
    CCmnCheckComboBox::hidePopup();
    if (const auto oldValue = std::exchange(m_valueAtOpen, std::nullopt); oldValue && *oldValue != Value())
        emit SignalValueChanged(*oldValue, Value());
}

void CCmnBitmaskComboBox::OnNormalItemChanged(int row, bool checked)
{
    const quint64 mask = m_itemBits.value(row).groupMask;
    if (std::has_single_bit(mask))
        return;

    QList<int> others = Groups().value(mask);
    others.removeOne(row);
    if (checked)
        UncheckIndexes(others);
    else if (std::ranges::none_of(others, [this](int other) { return IsItemChecked(other); }))
        CheckIndexes({row});
}

QHash<quint64, QList<int>> CCmnBitmaskComboBox::Groups() const
{
    QHash<quint64, QList<int>> groups;
    for (const int row : ItemIndexes(false, true))
        groups[m_itemBits[row].groupMask].append(row);
    return groups;
}
