#include "support/printers.h"
#include "support/snapshot.h"
#include "widgets/controls/accelerators.h"
#include "widgets/controls/ctrl.h"
#include "widgets/layouts/geometry.h"
#include "widgets/layouts/gridlayout.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

using enum ECmnLayoutFlag;

/// As x, y, width and height in cells.
QRect Cells(const QGridLayout* grid, const QWidget* widget)
{
    for (int i = 0; i < grid->count(); ++i) {
        if (grid->itemAt(i)->widget() == widget || CmnLayoutWidgets(grid->itemAt(i)->layout()).contains(widget)) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(i, &row, &column, &rows, &columns);
            return {column, row, columns, rows};
        }
    }
    return {};
}

TEST(BoxLayout, AHintAppliesToTheNextItemOnly)
{
    QWidget page;
    QWidget *a = new QWidget, *b = new QWidget, *c = new QWidget, *none = nullptr;
    QBoxLayout* box = CmnBoxLayout(Vertical | TrailingStretch, a, SCmnLayoutHint{5}, SCmnLayoutHint{2}, none,
                                   CmnBoxLayout(Horizontal, b), c, SCmnLayoutHint{9});
    page.setLayout(box);
    ASSERT_EQ(box->count(), 4);
    EXPECT_EQ(QList({box->stretch(0), box->stretch(1), box->stretch(2), box->stretch(3)}), QList({0, 2, 0, 1}));

    CCmnCtrl group(&page);
    group.SetLayout(box);
    group.SetEnabled(false);
    EXPECT_EQ(group.Widgets(), QList({a, b, c}));
    EXPECT_FALSE(b->isEnabled());
}

TEST(BoxLayout, APaneHasItsGapTowardsTheHandle)
{
    const std::unique_ptr<QWidget> pane(CmnWidgetWithMargin(new QWidget, Qt::AlignLeft));
    EXPECT_EQ(pane->layout()->contentsMargins(), QMargins(0, 0, 5, 0));
}

TEST(GridLayout, AutomaticPlacementSkipsTakenCells)
{
    CCmnGridLayoutEx grid;
    EXPECT_EQ(grid.LastUsedRow(), -1);
    grid.ReserveCells(0, 1, 2, 2);
    QWidget first, second, third;
    for (QWidget* widget : {&first, &second, &third})
        grid.AddWidget(widget);
    EXPECT_EQ(Cells(&grid, &second), QRect(0, 1, 1, 1));
    EXPECT_EQ(grid.LastUsedRow(), 2);
}

TEST(FormGrid, ColumnsEndLevelBelowTheFullWidthRows)
{
    QWidget page;
    QWidget *name = new QLineEdit, *hips = new QLineEdit, *notes = new QTextEdit, *colour = new QComboBox;
    CCmnGridLayoutEx* grid = CmnFormGridLayout(nullptr, {{.caption = "Name", .control = name, .heading = true}},
                                               {{.caption = "Hips & <Elbows>", .control = hips, .newColumn = true},
                                                {.caption = "Notes", .expandingControl = notes, .captionAbove = true},
                                                {.caption = "Colour", .control = colour, .newColumn = true}});
    page.setLayout(grid);
    CmnAssignDialogAccelerators(&page);
    Snapshot(page, "form-grid");

    EXPECT_EQ(Cells(grid, name), QRect(1, 0, 3, 1));
    EXPECT_EQ(Cells(grid, notes), QRect(0, 2, 2, 2));
    EXPECT_EQ(Cells(grid, colour), QRect(3, 1, 1, 3));
    const auto* caption = qobject_cast<QLabel*>(grid->itemAtPosition(1, 0)->widget());
    EXPECT_EQ(caption->text(), "&Hips && <Elbows>:");
    EXPECT_EQ(caption->buddy(), hips);
}

TEST(Geometry, WindowsAreMovedInsideTheirBounds)
{
    const QRect bounds(0, 0, 1000, 1000);
    EXPECT_EQ(CmnMoveRectInside({950, -20, 100, 100}, bounds), QRect(900, 0, 100, 100));
    EXPECT_EQ(CmnMoveRectInside({0, 0, 100, 1200}, bounds), QRect(0, -200, 100, 1200));

    QWidget parent;
    QDialog window(&parent);
    CmnPlaceWindow(&window, {300, 40}, {200, 100});
    EXPECT_EQ(window.geometry(), QRect(200, 0, 200, 100));
    CmnResizeWindowAroundCentre(&window, {100, 60});
    EXPECT_EQ(window.geometry(), QRect(250, 20, 100, 60));
}

} // namespace
