#include "support/printers.h"
#include "support/snapshot.h"
#include "widgets/checklists/bitmaskcombobox.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void ClickCheckBox(QComboBox& box, int row)
{
    const QRect item = box.view()->visualRect(box.model()->index(row, 0));
    QTest::mouseClick(box.view()->viewport(), Qt::LeftButton, {}, {item.left() + 8, item.center().y()});
}

} // namespace

TEST(CheckComboBox, Summary_ListsTheTickedItemsOrNamesTheirSet)
{
    CCmnCheckComboBox box;
    for (const QString name : {"Red", "Green", "Blue"})
        box.AddNormalItem(name, name.left(1), {}, name == "Blue");
    const int separator = box.AddSeparatorItem();
    const int warm = box.AddSpecialItem("Warm colours", "Warm", {1, 0});
    EXPECT_EQ(box.currentText(), "");
    box.EnableLineEditUpdates();
    box.show();
    box.showPopup();

    ClickCheckBox(box, 0);
    EXPECT_EQ(box.currentText(), "R, B");
    ClickCheckBox(box, separator);
    ClickCheckBox(box, warm);
    EXPECT_EQ(box.ItemIndexes(true, true), QList<int>({0, 1}));
    EXPECT_EQ(box.currentText(), "Warm");
    EXPECT_TRUE(box.view()->isVisible());
    Snapshot(*box.view(), "check-list");
    ClickCheckBox(box, warm);
    EXPECT_EQ(box.currentText(), "");

    box.SetItemEnabled(1, false);
    ClickCheckBox(box, 1);
    box.view()->setCurrentIndex(box.model()->index(2, 0));
    QTest::keyClick(box.view(), Qt::Key_Space);
    EXPECT_EQ(box.currentText(), "B");
    EXPECT_EQ(box.ItemIndexes(false, false), QList<int>({0, 2}));

    box.setCurrentIndex(0);
    EXPECT_EQ(box.currentText(), "B");
}

TEST(BitmaskComboBox, WideGroups_ActAsRadioButtons)
{
    constexpr quint64 kHigh = quint64(1) << 40;
    CCmnBitmaskComboBox box;
    box.AddItem("Flag", "F", {}, kHigh, kHigh);
    for (const quint64 bits : {0, 1, 2})
        box.AddItem("Choice", "C", {}, bits, 3);
    EXPECT_EQ(box.ItemIndexesForValue(kHigh | 2), QList<int>({0, 3}));
    EXPECT_EQ(box.ItemIndexesForValue(3), QList<int>());
    box.SetCheckedIndexes(box.ItemIndexesForValue(0));
    QSignalSpy changed(&box, &CCmnBitmaskComboBox::SignalValueChanged);
    box.show();

    for (const QList<int>& clicks : {QList{0, 0, 1}, QList{0, 2, 3, 3}}) {
        box.showPopup();
        for (const int row : clicks)
            ClickCheckBox(box, row);
        box.hidePopup();
    }
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0], QVariantList({quint64(0), kHigh | 2}));
}
