#include "support/modaldriver.h"
#include "widgets/choosers/datecontrols.h"
#include "widgets/choosers/encodingchoosers.h"
#include "widgets/controls/bitmatrix.h"
#include "widgets/controls/buttons.h"
#include "widgets/controls/commandstate.h"
#include "widgets/controls/itemviews.h"
#include "widgets/controls/label.h"
#include "widgets/controls/menu.h"
#include "widgets/controls/proxystyle.h"

#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>

namespace {

using CBox = std::unique_ptr<QComboBox>;

TEST(SlotBlocking, NestsAndCanBeLifted)
{
    CCmnCheckBox box;
    {
        const CCmnSlotBlocker outer(&box);
        {
            const CCmnSlotBlocker inner(&box);
            const CCmnSlotUnblocker lifted(&box);
            EXPECT_FALSE(box.AreSlotsBlocked());
        }
        EXPECT_TRUE(box.AreSlotsBlocked());
    }
    EXPECT_FALSE(box.AreSlotsBlocked());
}

TEST(PushButton, FollowsItsActionAndSurvivesIt)
{
    QAction old("Old");
    auto action = std::make_unique<QAction>("Print...");
    const QSignalSpy triggered(action.get(), &QAction::triggered);
    CCmnPushButton button(&old);
    button.SetAction(action.get());
    old.setEnabled(false);
    button.click();
    EXPECT_EQ(button.text(), "Print");
    EXPECT_EQ(triggered.size(), 1);

    button.setText("P&rint");
    action->setEnabled(false);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(button.text(), "P&rint");
    action.reset();
    button.setEnabled(true);
    button.click();
}

TEST(Menu, ACopyTriggersItsSourceWhileThePointIsKnown)
{
    QAction source;
    QList<QPoint> points;
    QObject::connect(&source, &QAction::triggered, [&] { points << CCmnMenu::CurrentExecPoint(); });
    {
        CCmnMenu menu(nullptr, {30, 40});
        const QAction* copy = menu.AddActionCopy("Properties", &source);
        CModalDriver driver;
        driver.ExpectMenu("Properties");
        EXPECT_EQ(menu.ExecAt(), copy);
    }
    EXPECT_EQ(points, QList{QPoint(30, 40)});
    EXPECT_EQ(CCmnMenu::CurrentExecPoint(), QPoint(-1, -1));
}

TEST(Menu, ASeparatorComesOnlyBetweenItems)
{
    QMenu menu;
    QAction first, second;
    CmnAddMenuItems(&menu, {&first}, true);
    CmnAddMenuItems(&menu, {}, true);
    CmnAddMenuItems(&menu, {&second}, true);
    ASSERT_EQ(CmnWidgetActionCount(&menu), 3);
    EXPECT_TRUE(menu.actions()[1]->isSeparator());
}

TEST(LineEdit, RestoresTheLastConfirmedText)
{
    CCmnLineEdit edit;
    edit.setValidator(new QIntValidator(1, 100, &edit));
    edit.SetRestoreInvalidInput(true);
    QTest::keyClicks(&edit, "4");
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QFocusEvent leave(QEvent::FocusOut);
    QCoreApplication::sendEvent(&edit, &leave);
    EXPECT_EQ(edit.text(), "4");
}

TEST(LineEdit, HoldsItsKeyEaterOnAndMayOutliveIt)
{
    QLineEdit watched;
    const QSignalSpy returns(&watched, &QLineEdit::returnPressed);
    CCmnLineEdit survivor;
    CCmnKeyEventEater eater;
    watched.installEventFilter(&eater);
    survivor.AttachKeyEventEater(&eater);
    QTest::keyClick(&watched, Qt::Key_Return);
    EXPECT_EQ(returns.size(), 0);
    CCmnLineEdit().AttachKeyEventEater(&eater);
    QTest::keyClick(&watched, Qt::Key_Return);
    EXPECT_EQ(returns.size(), 1);
}

TEST(ListView, TypeAheadSelectsAndLeavesReturnToTheDialog)
{
    QStringListModel model({"Abel", "Bella", "Bianca"});
    QDialog dialog;
    CCmnListView view(&dialog);
    view.setModel(&model);
    view.SetTypeAhead(true);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    QPushButton ok(&dialog);
    ok.setDefault(true);
    const QSignalSpy clicks(&ok, &QPushButton::clicked);
    dialog.show();

    const std::pair<Qt::Key, int> steps[] = {{Qt::Key_B, 1},      {Qt::Key_I, 2},         {Qt::Key_X, 2},
                                             {Qt::Key_Return, 2}, {Qt::Key_Backspace, 2}, {Qt::Key_Backspace, 1},
                                             {Qt::Key_Delete, 0}};
    for (const auto& [key, row] : steps) {
        QTest::keyClick(&view, key);
        EXPECT_EQ(view.currentIndex().row(), row) << key;
    }
    EXPECT_EQ(clicks.size(), 1);
}

TEST(TableView, SizesToUnseenRowsAndTurnsHeaderLabels)
{
    QStringListModel model(QStringList(3000, "x") << QString(60, 'x'));
    CCmnProxyStyleEx style;
    CCmnTableView view;
    auto* header = new CCmnHeaderView(Qt::Horizontal);
    header->setStyle(&style);
    header->SetVerticalLabels(true);
    view.setHorizontalHeader(header);
    view.setModel(&model);
    view.SetColumnHintOverAllRows(true);
    EXPECT_GT(view.sizeHintForColumn(0), view.fontMetrics().horizontalAdvance(QString(60, 'x')));

    QStyleOptionHeader section;
    section.text = "A long heading";
    const QSize turned = style.sizeFromContents(QStyle::CT_HeaderSection, &section, {}, header);
    EXPECT_GT(turned.height(), turned.width());
}

TEST(BitMatrix, KeepsItsBitsAsItGrows)
{
    CCmnBitMatrix bits;
    bits.Set(2, 3, true);
    bits.Set(5000, 3, true);
    bits.Set(2, 40, true);
    bits.Set(2, 40, false);
    EXPECT_TRUE(bits.Test(2, 3) && bits.Test(5000, 3) && bits.Test(-1, 5));
    EXPECT_FALSE(bits.Test(2, 40) || bits.Test(3, 3) || bits.Test(9000, 90));
}

TEST(Labels, ScaleAndElideToFit)
{
    QPixmap picture(400, 100);
    picture.fill(Qt::red);
    CCmnLabel label;
    label.SetScaleToFit(true);
    label.SetPixmap(picture);
    label.resize(100, 50);
    const QImage shown = label.grab().toImage();
    for (const int y : {11, 12, 36, 37})
        EXPECT_EQ(shown.pixelColor(0, y) == Qt::red, y == 12 || y == 36) << y;

    CCmnElidedLabel elided("A text of more words than will fit");
    const QSignalSpy changes(&elided, &CCmnElidedLabel::elisionChanged);
    for (const int width : {60, 70, 600}) {
        elided.resize(width, elided.fontMetrics().lineSpacing());
        elided.grab();
    }
    EXPECT_EQ(changes, (QList<QVariantList>{{true}, {false}}));
}

TEST(ComboBoxes, SizesKeepTheUsersChoiceWherePossible)
{
    QComboBox box;
    CmnFillComboBoxWithSizes(&box, {8, 10, 14}, true, 14);
    CmnFillComboBoxWithSizes(&box, {14, 16, 18}, true, 0);
    EXPECT_EQ(box.currentText(), "14");
    CmnFillComboBoxWithSizes(&box, {6, 7, 8}, false, 12);
    EXPECT_EQ(box.currentText(), "7");
}

TEST(ComboBoxes, ARowMakesOneMask)
{
    const QList<SCmnComboBoxGroup> groups{{{{"a", 0}, {"b", 1}, {"c", 2}}, 0x3}, {{{"d", 0}, {"e", 4}, {"f", 8}}, 0xC}};
    CCmnComboBoxRow row;
    QWidget page;
    CmnComboBoxRowCreate(row, groups, new QHBoxLayout(&page));
    CmnComboBoxRowFill(row, groups);
    for (const auto& [set, read] : {std::pair(0x9u, 0x9u), std::pair(0x7u, 0x4u)}) {
        CmnComboBoxRowSetValue(row, groups, set);
        EXPECT_EQ(CmnComboBoxRowValue(row), read);
    }
}

TEST(Choosers, EnumerationsAreReadByDataAndSetByPosition)
{
    const QList<int> values{2, 0, 99};
    const CBox box(CmnNewPeriodUnitComboBox(&values, true, "In "));
    EXPECT_EQ(box->currentText(), "In Years");
    CmnSetPeriodUnitComboBox(box.get(), 1);
    CmnSetPeriodUnitComboBox(box.get(), 3);
    EXPECT_EQ(CmnPeriodUnitFromComboBox(box.get()), ECmnPeriodUnit::Day);
    CmnSetPeriodUnitComboBox(box.get(), 2);
    EXPECT_EQ(box->currentText(), "In ??");
    EXPECT_EQ(CmnPeriodUnitFromComboBox(box.get()), ECmnPeriodUnit::Year);
}

TEST(Choosers, DatePatternsShowExamples)
{
    const CCmnDate date = CmnDateFromCalendarDate(ECmnCalendar::Gregorian, 14, 5, 2018);
    const CBox box(CmnFillDateFormatComboBox({"[mm/[dd/]]yyyy"}, true, true, date));
    EXPECT_EQ(box->currentText(), "mm/dd/yyyy E.g. '05/14/2018' or '05/2018' or '2018'");
    EXPECT_EQ(box->currentData().toString(), "[mm/[dd/]]yyyy");
}

TEST(Choosers, EveryDeducibleCharsetIsOfferedOnce)
{
    const CBox box(CmnNewCharsetComboBox());
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names << box->itemData(i).toString();
    EXPECT_EQ(names.mid(0, 5), QStringList({"UTF-16", "UTF-16BE", "UTF-16LE", "LOCALE", "UTF-8"}));
    EXPECT_TRUE(names[5].startsWith("ISO-"));
    EXPECT_EQ(names.removeDuplicates(), 0);
}

} // namespace
