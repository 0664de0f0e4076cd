#include "support/modaldriver.h"
#include "support/snapshot.h"
#include "widgets/pickers/colorbutton.h"
#include "widgets/pickers/colorschemes.h"
#include "widgets/pickers/pixmapbutton.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr auto kOnDefault = ECmnItemButtonFlag::StartOnDefault;

CCmnItemPopup& Open(QPushButton& button)
{
    button.show();
    button.click();
    return *button.findChild<CCmnItemPopup*>();
}

QString FocusedName(const QWidget& popup)
{
    return popup.focusWidget()->toolTip();
}

QString PressAndGetFocused(QWidget& popup, Qt::Key key)
{
    QTest::keyClick(popup.focusWidget(), key);
    return FocusedName(popup);
}

QStringList VisibleNames(const QWidget& popup)
{
    QStringList names;
    for (const auto* cell : popup.findChildren<CCmnItemPopupCell*>())
        if (cell->isVisible())
            names.append(cell->toolTip());
    return names;
}

int ItemColumns(const QWidget& popup)
{
    return static_cast<QGridLayout*>(popup.layout())->columnCount() / 2;
}

} // namespace

TEST(ColorButton, Keyboard_WalksTheGridAndPicks)
{
    CCmnColorCollection colors = *CmnNamedColorList();
    colors.customItems.clear();
    CCmnColorButton button(&colors, kOnDefault);
    QSignalSpy changed(&button, &CCmnColorButton::valueChanged);
    CCmnItemPopup& popup = Open(button);
    EXPECT_EQ(FocusedName(popup), "Default");

    // Two columns: Default Aqua / Black Blue / Fuchsia Gray / ...
    const std::pair<Qt::Key, const char*> steps[] = {
        {Qt::Key_Left, "Default"}, {Qt::Key_Right, "Aqua"}, {Qt::Key_Up, "Default"},   {Qt::Key_Down, "Black"},
        {Qt::Key_Left, "Aqua"},    {Qt::Key_Down, "Blue"},  {Qt::Key_Right, "Fuchsia"}};
    for (const auto& [key, name] : steps)
        EXPECT_EQ(PressAndGetFocused(popup, key), name);
    QTest::keyClick(popup.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(button.Value(), QColor(255, 0, 255));
    EXPECT_EQ(button.text(), "Fuchsia");
    EXPECT_FALSE(popup.isVisible() || button.isChecked());

    button.SetValue(Qt::yellow);
    EXPECT_EQ(FocusedName(Open(button)), "Yellow");
    EXPECT_EQ(PressAndGetFocused(popup, Qt::Key_Down), "More");
    EXPECT_EQ(PressAndGetFocused(popup, Qt::Key_Down), "More");
    QTest::keyClick(popup.focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(popup.isVisible() || button.isChecked());

    QTest::mouseClick(Open(button).focusWidget(), Qt::LeftButton);
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(changed.count(), 2);
}

TEST(ColorButton, CustomColors_AreSharedThroughTheCollection)
{
    CCmnColorCollection colors;
    colors.defaultValue = Qt::red;
    colors.AddNamedItem(Qt::red, "Red");
    CCmnColorButton first(&colors), second(&colors);
    first.SetValue(QColor());
    EXPECT_EQ(first.text(), "Red");

    CModalDriver driver;
    driver.Expect<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(255, 0, 0, 128));
        dialog.accept();
    });
    driver.Expect<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
    for (int pass = 0; pass < 2; ++pass) {
        QTest::mouseClick(Open(first).findChild<CCmnItemPopupCustomSelector*>(), Qt::LeftButton);
        EXPECT_EQ(first.text(), "Custom 1");
    }

    second.SetValue(Qt::cyan);
    EXPECT_EQ(second.text(), "Custom 2");
    second.SetValue(QColor(255, 0, 0, 128));
    EXPECT_EQ(second.text(), "Custom 1");
    EXPECT_EQ(VisibleNames(Open(second)), QStringList({"Red", "Custom 1", "Custom 2", "More"}));
}

TEST(ColorButton, TintPopup_StaysOnTheScreen)
{
    EXPECT_EQ(CmnTintColorList()->namedItems.size(), 115);
    EXPECT_EQ(CmnTintColorListWithTransparent()->ItemName(QColor(0, 0, 0, 0)), "Transparent");

    CCmnColorButton button(CmnTintColorList(), kOnDefault);
    const QRect screen = button.screen()->availableGeometry();
    button.move(screen.bottomRight() - QPoint(40, 40));
    CCmnItemPopup& popup = Open(button);
    EXPECT_EQ(ItemColumns(popup), 5);
    EXPECT_TRUE(screen.contains(popup.geometry()));
    Snapshot(popup, "tint-popup");

    QTest::mouseRelease(&popup, Qt::LeftButton, {}, {-5, -5});
    EXPECT_FALSE(button.isChecked());
}

TEST(PixmapButton, EveryMarker_IsBuiltInAtItsSize)
{
    const auto& items = CmnPixmapCollection()->namedItems;
    ASSERT_EQ(items.size(), 87);
    for (const auto& [path, name] : items) {
        const QPixmap pixmap(path);
        EXPECT_TRUE(path.endsWith(CmnFill("-%1x%2.png", pixmap.width(), pixmap.height()))) << path;
    }
    EXPECT_EQ(items[2], std::pair(QString(":/cmn/pixmaps/grey-block-16x16.png"), QString("Grey Square")));
    EXPECT_EQ(items[65], std::pair(QString(":/cmn/pixmaps/grey-rightarrow-6x11.png"), QString("Gray Arrow Right")));
}

TEST(PixmapButton, PictureNotOffered_ShowsAsOtherOnlyWhileChosen)
{
    CCmnPixmapButton button(CmnPixmapCollection(), kOnDefault);
    button.SetValue(":/cmn/pixmaps/taggedrecord-14x14.png");
    EXPECT_EQ(button.text(), "");
    CCmnItemPopup& popup = Open(button);
    EXPECT_EQ(FocusedName(popup), "Other");
    Snapshot(popup, "marker-popup");

    button.SetValue({});
    EXPECT_EQ(button.text(), "None");
    EXPECT_EQ(VisibleNames(Open(button)).size(), 88);
    EXPECT_EQ(ItemColumns(popup), 5);
}

TEST(ColorSchemes, UnknownKey_GivesGrey)
{
    QStringList keys, names;
    CmnColorSchemeNames(&keys, &names);
    EXPECT_EQ(names.value(keys.indexOf("GREY")), "Black & White");
    EXPECT_EQ(CmnColorSchemeColors(CmnDefaultColorScheme()).value(1), "#4C2626");
    EXPECT_EQ(CmnColorSchemeColors("sepia"), CmnColorSchemeColors("GREY"));
    EXPECT_TRUE(CmnIsColorScheme("GREY"));
    EXPECT_FALSE(CmnIsColorScheme("sepia"));
}
