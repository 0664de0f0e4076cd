#pragma once

#include "widgets/controls/lineedit.h"

class QBoxLayout;

void CmnComboBoxRemoveAllItems(QComboBox* box);
void CmnComboBoxAddItems(QComboBox* box, const QStringList& texts);
/// Appends the disabled item "--".
void CmnComboBoxAddSeparatorItem(QComboBox* box);
void CmnComboBoxDisableItem(QComboBox* box, int index);
/// The current item's data; 0 without a current item.
int CmnComboBoxCurrentInt(const QComboBox* box);

/// The text of a combo box that cannot be typed into: a press on it opens the list.
class CCmnComboBoxReadOnlyLineEdit : public CCmnLineEdit
{
    Q_OBJECT

public:
    explicit CCmnComboBoxReadOnlyLineEdit(QComboBox* box) : CCmnLineEdit(box), m_box(box) {}

protected:
    void mousePressEvent(QMouseEvent*) override { m_box->showPopup(); }

private:
    QComboBox* m_box;
};

/// Lets the box show, through its line edit, a text that is none of its items.
void CmnComboBoxSetReadOnlyLineEdit(QComboBox* box);

// These three select the preferred entry, else the one shown before, else a fallback.
void CmnFillFontStyleComboBox(QComboBox* box, const QFont& font, const QString& preferredStyle = {});
void CmnFillFontSizeComboBox(QComboBox* box, const QFont& font, int preferredSize = -1);
void CmnFillComboBoxWithSizes(QComboBox* box, const QList<int>& sizes, bool editable, int preferredSize = -1);

/// The choices of one box in a row of combo boxes that together make a bit mask.
struct SCmnComboBoxGroup
{
    QList<std::pair<QString, uint>> items;
    uint mask = 0;
};
using CCmnComboBoxRow = QList<CCmnComboBox*>;

/// Appends one empty box per group.
void CmnComboBoxRowCreate(CCmnComboBoxRow& row, const QList<SCmnComboBoxGroup>& groups, QBoxLayout* layout = nullptr);
void CmnComboBoxRowFill(const CCmnComboBoxRow& row, const QList<SCmnComboBoxGroup>& groups);
void CmnComboBoxRowClear(const CCmnComboBoxRow& row);
void CmnComboBoxRowSetEnabled(const CCmnComboBoxRow& row, bool enabled);
uint CmnComboBoxRowValue(const CCmnComboBoxRow& row);
void CmnComboBoxRowSetValue(const CCmnComboBoxRow& row, const QList<SCmnComboBoxGroup>& groups, uint value);

template<class Receiver, class Slot>
void CmnComboBoxRowConnect(const CCmnComboBoxRow& row, Receiver* receiver, Slot slot)
{
    for (CCmnComboBox* box : row)
        QObject::connect(box, &QComboBox::activated, receiver, slot);
}
