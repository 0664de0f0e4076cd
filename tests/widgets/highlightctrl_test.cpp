#include "widgets/highlights/highlightctrl.h"

#include "support/modaldriver.h"
#include "support/snapshot.h"
#include "widgets/highlights/highlightsample.h"
#include "widgets/pickers/colorbutton.h"

namespace {

CCmnHighlight Decorated()
{
    return {.hatchColor = Qt::cyan, .hatchStyle = Qt::BDiagPattern, .decoration = ":/cmn/pixmaps/red-block-16x16.png"};
}

QImage Painted(bool decorationFirst, const CCmnHighlight& highlight)
{
    CCmnHighlightSampleWidget sample(decorationFirst);
    sample.SetHighlight(highlight);
    sample.resize(200, 30);
    return sample.grab().toImage();
}

int FirstRedColumn(const QImage& image)
{
    for (int x = 0; x < image.width(); ++x)
        if (const QColor color = image.pixelColor(x, 15); color.red() > 200 && color.green() < 60)
            return x;
    return -1;
}

} // namespace

TEST(HighlightCtrl, PresetsReplace_AndCustomEditsOnlyWhatIsShown)
{
    QWidget window;
    auto* ctrl = new CCmnHighlightCtrl(&window, ECmnHighlightFlag::HideDecoration | ECmnHighlightFlag::HideHatch,
                                       "CH. Bonzo", ECmnHighlightLayout::SampleRight, "E.g.");
    window.setLayout(ctrl->Layout());
    auto* box = window.findChild<QComboBox*>();
    const auto choose = [&](const QString& text) {
        box->setCurrentIndex(box->findText(text));
        emit box->activated(box->currentIndex());
    };
    CModalDriver driver;

    ctrl->SetHighlight(Decorated());
    driver.Expect<QDialog>([](QDialog& dialog) {
        ClickButton(dialog, "Bold");
        EXPECT_EQ(dialog.findChild<CCmnHighlightSampleWidget*>()->Highlight(), CCmnHighlight{.bold = true});
        ClickButton(dialog, "OK");
    });
    choose("Custom...");
    CCmnHighlight expected = Decorated();
    expected.bold = true;
    EXPECT_EQ(ctrl->GetHighlight(), expected);
    EXPECT_EQ(box->currentText(), "Custom");

    choose("Red");
    driver.Expect<QDialog>([](QDialog& dialog) { ClickButton(dialog, "Italic"); });
    choose("Custom...");
    EXPECT_EQ(ctrl->GetHighlight(), CCmnHighlight{.textColor = Qt::red});
    EXPECT_EQ(box->currentText(), "Red");
    Snapshot(window, "highlight-ctrl");
}

TEST(HighlightDialog, HatchColor_IsEnabledOnlyWithAHatch)
{
    CCmnHighlightDialog dialog({}, {});
    dialog.SetHighlight(Decorated());
    CModalDriver driver;
    driver.Expect<QDialog>([](QDialog& shown) {
        Snapshot(shown, "highlight-dialog");
        EXPECT_EQ(shown.findChild<CCmnColorButton*>()->text(), "Default");
        const auto* hatchColor = shown.findChildren<CCmnColorButton*>().last();
        EXPECT_TRUE(hatchColor->isEnabled());
        shown.findChild<QComboBox*>()->setCurrentIndex(0);
        EXPECT_FALSE(hatchColor->isEnabled());
        ClickButton(shown, "OK");
    });
    ASSERT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_EQ(dialog.Highlight(), CCmnHighlight{.decoration = Decorated().decoration});
}

TEST(HighlightSample, PlacesTheDecoration_AndIgnoresAnImpossibleHatch)
{
    EXPECT_GT(FirstRedColumn(Painted(false, Decorated())), 100);
    const int before = FirstRedColumn(Painted(true, Decorated()));
    EXPECT_TRUE(before > 40 && before < 84) << before;

    EXPECT_NE(Painted(false, {.hatchStyle = Qt::DiagCrossPattern}), Painted(false, {}));
    for (const int style : {-1, 15, 24, 127})
        EXPECT_EQ(Painted(false, {.hatchStyle = style}), Painted(false, {})) << style;
}
