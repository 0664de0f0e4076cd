#include "forms/dialogs/propertiesdialog.h"
#include "forms/dialogs/propertyrows.h"
#include "support/captions.h"
#include "support/propertyrows.h"

namespace {

class PropertiesPanel : public testing::Test
{
protected:
    void RunAndAccept(const std::function<void()>& step = [] {})
    {
        CModalDriver driver;
        driver.Expect<QDialog>([&](QDialog&) {
            step();
            ClickButton(dialog, "OK");
        });
        EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    }

    template<class Prop>
    const Prop& Value() const
    {
        return panel.Row<Prop>().value;
    }

    CCmnFormBoxPropertiesDialog dialog;
    CCmnFormBoxPropertiesPanel& panel = dialog.Panel();
};

} // namespace

TEST_F(PropertiesPanel, ATypedValue_SurvivesASwitchToAutomaticAndBack)
{
    using CScale = CCmnFormBoxPropTextscale;
    CmnCreateTextscalePropCtrl(panel, false, CScale(0.2), CScale(0.0));
    RunAndAccept([&] {
        const CPropertyRow row(dialog, "Font Scaling");
        auto& percent = row.Control<QDoubleSpinBox>();
        EXPECT_DOUBLE_EQ(percent.value(), 120);
        TypeInto(percent, "160");
        row.SetAutomatic(true);
        EXPECT_DOUBLE_EQ(percent.value(), 100);
        EXPECT_FALSE(percent.isEnabled());
        row.SetAutomatic(false);
        EXPECT_TRUE(percent.isEnabled());
    });
    EXPECT_NEAR(Value<CScale>().value, 0.6, 1e-9);
}

TEST_F(PropertiesPanel, Opacity_IsOfferedOnlyWithAPatternOfTheRowsOwn)
{
    CmnCreateFillstylePropCtrl(panel, false, {}, CCmnFormBoxPropFillstyle(int(Qt::CrossPattern), 50));
    RunAndAccept([&] {
        const CPropertyRow row(dialog, "Fill Style");
        const QWidget& opacity = Labelled(dialog, "Opacity:");
        EXPECT_FALSE(opacity.isEnabled());
        row.Control<QComboBox>().setCurrentText("Solid");
        EXPECT_TRUE(opacity.isEnabled());
        row.SetAutomatic(true);
        EXPECT_FALSE(opacity.isEnabled());
    });
}

TEST_F(PropertiesPanel, EachWidget_ShowsItsOwnField)
{
    const CCmnFormBoxPropPadding padding(CmnInches(1), CmnInches(2), CmnInches(3), CmnInches(4));
    const CCmnFormBoxPropPicpos position(ECmnBoxPicMode::Normal, ECmnBoxPicAlign::Top, 35, CmnInches(0.5));
    CmnCreatePaddingPropCtrl(panel, false, padding, {});
    CmnCreatePicposPropCtrl(panel, false, position, {});
    CmnCreateTextalignPropCtrl(panel, false, CCmnFormBoxPropTextalign(ECmnBoxVAlign::Bottom, ECmnBoxHAlign::Left), {});
    CmnCreateBorderstylePropCtrl(panel, false, CCmnFormBoxPropBorderstyle(CmnInches(1), ECmnBoxRoundness(7), 2), {});
    RunAndAccept([&] {
        const double inch = Labelled<QDoubleSpinBox>(dialog, "Left:").value();
        for (const auto& [caption, inches] :
             {std::pair{"Top:", 2.0}, {"Right:", 3}, {"Bottom:", 4}, {"Gap:", 0.5}, {"thick", 1}})
            EXPECT_DOUBLE_EQ(Labelled<QDoubleSpinBox>(dialog, caption).value(), inches * inch) << caption;
        EXPECT_EQ(Labelled<QSpinBox>(dialog, "Scaling:").value(), 35);

        QStringList choices;
        for (const QComboBox* box : dialog.findChildren<QComboBox*>())
            choices << box->currentText();
        EXPECT_EQ(choices.join('|'), "Normal Photo|Photo At Top|Left|Bottom|Dashed Line|Square Corners");
    });
    EXPECT_NEAR(Value<CCmnFormBoxPropPadding>().right.ToPixels(100), 300, 1e-6);
    EXPECT_EQ(Value<CCmnFormBoxPropBorderstyle>().roundness, ECmnBoxRoundness::Square);
}

TEST_F(PropertiesPanel, TheDefaultColour_IsTheBuiltInOne)
{
    const QColor red = Qt::red;
    CmnCreateFillcolorPropCtrl(panel, false, CCmnFormBoxPropFillcolor(red), {});
    CmnCreateTextcolorPropCtrl(panel, false, CCmnFormBoxPropTextcolor(red), {});
    RunAndAccept([&] {
        for (const QString caption : {"Fill Color", "Text Color"})
            CPropertyRow(dialog, caption).ChooseColour({});
    });
    EXPECT_EQ(Value<CCmnFormBoxPropFillcolor>().value, QColor(Qt::transparent));
    EXPECT_EQ(Value<CCmnFormBoxPropTextcolor>().value, QColor(Qt::black));
}
