#include "support/modaldriver.h"
#include "widgets/automatic/automaticorcustompanel.h"
#include "widgets/automatic/autoormanualctrl.h"
#include "widgets/exchange/numberexchange.h"
#include "widgets/layouts/boxlayout.h"

namespace {

class CWidthPanel : public CCmnAutomaticOrCustomPanel
{
public:
    CWidthPanel(ECmnCustomSwitch form, bool* automatic, QBoxLayout* host)
        : CCmnAutomaticOrCustomPanel(form, automatic, host)
    {
        SetExplanation("Choose a <b>width</b>.");
        CreateWidgets(CmnBoxLayout(ECmnLayoutFlag::Vertical, CmnBoxLayout(ECmnLayoutFlag::Horizontal, spinBox)));
    }

    void OnCustomStateChanged(bool custom) override { changes.append(custom); }

    QSpinBox* spinBox = new QSpinBox;
    QList<bool> changes;
};

class CWidthCtrl : public CCmnAutoOrManualCtrl
{
public:
    CWidthCtrl(QWidget* owner, ECmnAutoOrManualFlags flags) : CCmnAutoOrManualCtrl(owner)
    {
        owner->setLayout(
            CmnBoxLayout(ECmnLayoutFlag::Vertical, CreateWidgets("Width", flags, {spinBox}, {{neverEnabled, 0, 1}})));
    }

    bool DoDataExchange(CCmnDataExchange* dx) override
    {
        int automaticWidth = 5;
        CmnExchangeSpinBoxInt(dx, dx->IsLoading() && ShowsAutomaticValue() ? automaticWidth : width, spinBox);
        return CCmnAutoOrManualCtrl::DoDataExchange(dx);
    }

    bool IsCtrlEnabled(QWidget* widget) const override { return widget != neverEnabled; }

    QSpinBox* spinBox = new QSpinBox;
    QWidget* neverEnabled = new QSpinBox;
    int width = 7;
};

template<class Page>
void Exchange(Page& page, ECmnExchangeDirection direction)
{
    CCmnDataExchange dx(direction);
    page.DoDataExchange(&dx);
}

} // namespace

TEST(AutomaticOrCustomPanel, EverySwitch_EnablesTheControlsAndIsSaved)
{
    using enum ECmnCustomSwitch;
    for (const ECmnCustomSwitch form : {CheckBox, RadioButtons, GroupBox}) {
        QWidget window;
        bool automatic = true;
        CWidthPanel panel(form, &automatic, new QVBoxLayout(&window));
        Exchange(panel, ECmnExchangeDirection::Load);
        window.show();
        EXPECT_FALSE(panel.spinBox->isEnabled());

        if (form == GroupBox)
            window.findChild<QGroupBox*>()->setChecked(true);
        else
            ClickButton(window, form == CheckBox ? "Customize" : "Custom");
        EXPECT_TRUE(panel.spinBox->isEnabled());
        Exchange(panel, ECmnExchangeDirection::Save);
        EXPECT_FALSE(automatic);

        automatic = true;
        Exchange(panel, ECmnExchangeDirection::Load);
        EXPECT_FALSE(panel.IsCustom() || panel.spinBox->isEnabled());
        EXPECT_EQ(panel.changes, QList{true});
    }
}

TEST(AutoOrManualCtrl, TypedValue_SurvivesALookAtTheAutomaticOne)
{
    using enum ECmnAutoOrManualFlag;
    const std::tuple<ECmnAutoOrManualFlags, QString, QString> cases[] = {
        {CheckBox | GroupBox, "Automatic", "Automatic"}, {RadioButtons, "Automatic Width", "Custom Width:"}};
    for (const auto& [flags, toAutomatic, toManual] : cases) {
        QWidget window;
        auto& ctrl = *new CWidthCtrl(&window, flags);
        ctrl.SetAutomatic(false);
        EXPECT_EQ(ctrl.spinBox->value(), 0);
        ctrl.OnPreExec();
        Exchange(ctrl, ECmnExchangeDirection::Load);
        window.show();
        EXPECT_EQ(ctrl.spinBox->value(), 7);

        ctrl.spinBox->setValue(9);
        ClickButton(window, toAutomatic);
        EXPECT_TRUE(ctrl.IsAutomatic());
        EXPECT_EQ(ctrl.spinBox->value(), 5);
        EXPECT_FALSE(ctrl.spinBox->isEnabled());

        ClickButton(window, toManual);
        EXPECT_EQ(ctrl.spinBox->value(), 9);
        EXPECT_TRUE(ctrl.spinBox->isEnabled());
        EXPECT_FALSE(ctrl.neverEnabled->isEnabled());
    }
}
