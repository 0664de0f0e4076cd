#include "foundation/settings/persistexchange.h"
#include "foundation/settings/systemsettings.h"
#include "support/files.h"
#include "support/modaldriver.h"
#include "support/snapshot.h"
#include "widgets/controls/accelerators.h"
#include "widgets/controls/buttons.h"
#include "widgets/controls/label.h"
#include "widgets/controls/lineedit.h"
#include "widgets/dialogs/enumselectdialog.h"
#include "widgets/dialogs/stack.h"
#include "widgets/dialogs/stringdialog.h"
#include "widgets/dialogs/systemsettingstab.h"
#include "widgets/dialogs/wizard.h"
#include "widgets/exchange/exchange.h"
#include "widgets/layouts/boxlayout.h"
#include "widgets/layouts/geometry.h"
#include "widgets/messages/messagebox.h"

#include <QScopedValueRollback>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

/// Edits a number from 1 to 10 in a box whose object name is its caption, below a box that takes the first focus.
class CNumberPanel : public CCmnPanel
{
public:
    CNumberPanel(QBoxLayout* layout, const QString& caption, int& value, const QString& helpPage = {})
        : CCmnPanel(layout), m_value(value)
    {
        auto* first = new CCmnLineEdit;
        m_edit->setObjectName(caption);
        CmnAddHintsToBoxLayout(layout, first, CmnNewBuddyLabel(caption, m_edit), m_edit);
        SetHelpPage(helpPage);
        SetInitialFocus(first);
        ApplyWhatsThis(m_edit, caption);
    }

    bool DoDataExchange(CCmnDataExchange* dx) override
    {
        return CmnExchangeLineEditInt(dx, m_value, m_edit, {}, 0, 1, 10, m_edit->objectName()) &&
               MixinDoDataExchange(dx);
    }

private:
    int& m_value;
    CCmnLineEdit* m_edit = new CCmnLineEdit;
};

class CNumberTab : public CCmnPanelTab
{
public:
    CNumberTab(const QString& caption, int& value, const QString& helpPage = {})
    {
        SetPanel(new CNumberPanel(TabLayout(), caption, value, helpPage));
    }
    void CreateTabLayout() override { FinalizeLayout(); }
};

class CNumberPage : public CCmnWizardPanelPage
{
public:
    CNumberPage(const QString& caption, int& value, const QString& helpPage = {}) : m_value(value)
    {
        setTitle(caption);
        SetPanel(new CNumberPanel(PageLayout(), caption, value, helpPage));
        FinalizeLayout();
    }
    void SaveData() override { m_snapshot = m_value; }
    void RestoreData() override { m_value = m_snapshot; }

private:
    int& m_value;
    int m_snapshot = 0;
};

class CNumberElement : public CCmnStackElt
{
public:
    CNumberElement(const QString& name, int value) : CCmnStackElt(name, name.toLower()), value(value) {}

    std::unique_ptr<CCmnStackElt> Clone() const override { return std::make_unique<CNumberElement>(*this); }
    CCmnPanel* CreatePanel(QVBoxLayout* layout, QWidget*) override
    {
        return new CNumberPanel(layout, DisplayName(), value);
    }
    bool DoDataExchange(CCmnDataExchange* dx, CCmnPanel* panel) override { return panel->DoDataExchange(dx); }
    void Persist(const CCmnPersistExchange& exchange, const CCmnStackElt&) override { exchange.Int("value", value, 0); }

    int value;
};

class CPreferences : public CCmnOptionsDialog
{
public:
    CPreferences() { AddTab(new CCmnSystemSettingsTab(&settings), "System"); }
    void DoResetAll() override { settings = {}; }

    CCmnSystemSettings settings = *CmnSystemSettings();
};

class CRefuseText : public CCmnValidator
{
public:
    explicit CRefuseText(const QString& objection) : m_objection(objection) {}
    QString IsValid(const QVariant& value, QString* note) const override
    {
        *note = "Choose another.";
        return value == "Rex" ? m_objection : QString();
    }

private:
    QString m_objection;
};

QLineEdit* Edit(const QWidget& window, const QString& caption = {})
{
    return window.findChild<QLineEdit*>(caption);
}

TEST(TabDialog, RefusalOnAHiddenTab_ShowsThatTabAndFocusesTheBox)
{
    int height = 1, width = 2;
    CCmnTabDialog dialog;
    dialog.AddTab(new CNumberTab("Height", height), "First");
    dialog.AddTab(new CNumberTab("Width", width), "Second");
    dialog.SetInitialIndex(7);

    CModalDriver driver;
    driver.Expect<QDialog>([&](QDialog&) {
        Edit(dialog, "Width")->setText("11");
        ClickButton(dialog, "OK");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.TabWidget()->currentIndex(), 1);
        EXPECT_EQ(dialog.focusWidget(), Edit(dialog, "Width"));
        EXPECT_EQ(Edit(dialog, "Width")->selectedText(), "11");
        Edit(dialog, "Width")->setText("10");
        ClickButton(dialog, "OK");
    });
    driver.ExpectMessage("<p>Maximum value 10 expected in the 'Width' box</p>");
    EXPECT_EQ(dialog.Exec(), QDialog::Accepted);
    EXPECT_EQ(width, 10);
}

TEST(TabDialog, HelpAndWhatsThis_FollowTheTabs)
{
    const QScopedValueRollback definitions(CmnWhatsThisDefinitions(),
                                           {{"Page.html:Width", "100%1 <img src='images/a.png'>"}});
    int value = 1;
    CCmnTabDialog dialog;
    dialog.AddTab(new CNumberTab("Height", value), "First");
    dialog.AddTab(new CNumberTab("Width", value, "Page.html"), "Second");
    dialog.SetInitialTitle("Second");

    CModalDriver driver;
    driver.Expect<QDialog>([&](QDialog&) {
        const QPushButton* help = dialog.ButtonBox()->button(QDialogButtonBox::Help);
        EXPECT_TRUE(help->isEnabled());
        dialog.TabWidget()->setCurrentIndex(0);
        EXPECT_FALSE(help->isEnabled());
        EXPECT_TRUE(dialog.windowFlags().testFlags(Qt::WindowContextHelpButtonHint | Qt::WindowCloseButtonHint));
        EXPECT_TRUE(Edit(dialog, "Width")->whatsThis().contains("<body>100%1 <img src=':/cmn/pixmaps/a.png'></body>"));
    });
    EXPECT_EQ(dialog.Exec(), QDialog::Rejected);
}

TEST(PanelDialog, OwnsItsPanelOnce_WhateverParentItCameWith)
{
    int value = 1;
    QPointer<CCmnPanel> first, second;
    {
        QObject other;
        CCmnPanelDialog dialog;
        dialog.SetPanel(first = new CNumberPanel(dialog.DialogLayout(), "A", value));
        dialog.SetPanel(second = new CCmnPanel(dialog.DialogLayout(), &other));
        EXPECT_TRUE(!first && second);
    }
    EXPECT_FALSE(second);
}

TEST(Preferences, TickedMessage_StaysSilentUntilTheResetIsAccepted)
{
    const auto show = [] { CmnShowMessage(QMessageBox::Information, nullptr, {}, "Hello", {.messageId = 7}); };
    CModalDriver driver;
    driver.Expect<QMessageBox>([](QMessageBox& box) {
        Snapshot(box, "message");
        ClickButton(box, "Don't display this message again");
        ClickButton(box, "OK");
    });
    show();
    EXPECT_EQ(CmnSystemSettings()->rememberedAnswers.value(7), 1024);

    CPreferences dialog;
    driver.Expect<QDialog>([](QDialog& window) {
        Snapshot(window, "system-settings");
        ClickButton(window, "Reset \"Don't Ask Again\" Prompts");
        window.findChildren<QComboBox*>().last()->setCurrentText("Millimeters");
        ClickButton(window, "OK");
    });
    driver.ExpectMessage("will now be reset to their defaults");
    ASSERT_EQ(dialog.Exec(), QDialog::Accepted);
    EXPECT_EQ(dialog.settings.measurementUnit, ECmnMeasurementUnit::Millimeters);
    show();

    CmnSetSystemSettings(dialog.settings);
    driver.ExpectMessage("Hello");
    show();
}

TEST(Preferences, ResetAll_AsksAndThenSkipsTheTabs)
{
    int width = 11;
    CPreferences dialog;
    dialog.settings.measurementUnit = ECmnMeasurementUnit::Millimeters;
    dialog.AddTab(new CNumberTab("Width", width), "Sizes");

    CModalDriver driver;
    driver.Expect<QDialog>([&](QDialog&) {
        ClickButton(dialog, "Reset All");
        EXPECT_FALSE(dialog.WasReset());
        ClickButton(dialog, "Reset All");
    });
    driver.ExpectMessage("reset all preferences", QMessageBox::No).ExpectMessage("Are you sure", QMessageBox::Yes);
    EXPECT_EQ(dialog.Exec(), QDialog::Accepted);
    EXPECT_TRUE(dialog.WasReset());
    EXPECT_EQ(dialog.settings, CCmnSystemSettings());
}

TEST(Wizard, Back_ShowsTheEarlierValuesAndUndoesAbandonedPages)
{
    int first = 1, second = 2, third = 3;
    CCmnWizardEx wizard;
    auto* start = new CNumberPage("Name", first, "Name.html");
    start->setFinalPage(true);
    wizard.AddPageEx(start);
    wizard.AddPageEx(new CNumberPage("Second", second));
    wizard.AddPageEx(new CNumberPage("Third", third));

    CModalDriver driver;
    driver.Expect<QDialog>([&](QDialog&) {
        Snapshot(wizard, "wizard");
        Edit(wizard, "Name")->setText("0");
        wizard.next();
        EXPECT_EQ(wizard.currentPage(), start);
        Edit(wizard, "Name")->setText("5");
        wizard.next();
        EXPECT_FALSE(wizard.button(QWizard::HelpButton)->isEnabled());
        Edit(wizard, "Second")->setText("6");
        wizard.next();
        EXPECT_EQ(second, 6);
        wizard.back();
        wizard.back();
        EXPECT_EQ(Edit(wizard, "Name")->text(), "5");
        EXPECT_TRUE(wizard.button(QWizard::HelpButton)->isEnabled());
        EXPECT_TRUE(CmnHasUniqueAccelerators(
            {start->findChild<QLabel*>()->text(), wizard.button(QWizard::NextButton)->text()}));
        ClickButton(wizard, "Finish");
    });
    driver.ExpectMessage("Minimum value 1");
    EXPECT_EQ(wizard.Exec(), QDialog::Accepted);
    EXPECT_EQ(QList({first, second, third}), QList({5, 2, 3}));
}

TEST(Wizard, PageState_ComesFromTheCompanionFile)
{
    const QTemporaryDir folder;
    WriteFile(folder.filePath("herd-ped.txt"), "Columns:no\ncolumns:a,b\n# remark\n+,c\ncolumns:later\n");
    CCmnWizardEx wizard;
    wizard.LoadPageStateLines(folder.filePath("herd.csv"));
    EXPECT_EQ(wizard.PageStateValue("columns"), "a,b,c");
    wizard.LoadPageStateLines(folder.filePath("flock.csv"));
    EXPECT_EQ(wizard.PageStateValue("columns"), "");
}

TEST(StringDialog, TrimsAndShowsTheFirstObjection)
{
    const CRefuseText taken("Taken"), reserved("Reserved");
    CCmnGetStringDialog dialog;
    dialog.SetLabelText("Name:");
    dialog.SetValue("Bella");
    dialog.Validators() << &taken << &reserved;

    CModalDriver driver;
    driver.Expect<QDialog>([&](QDialog&) {
        Snapshot(dialog, "string");
        EXPECT_EQ(Edit(dialog)->selectedText(), "Bella");
        for (const char* text : {" Rex ", " Max "}) {
            Edit(dialog)->setText(text);
            ClickButton(dialog, "OK");
        }
    });
    driver.ExpectMessage("<p>Taken</p><p>Choose another.</p>");
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_EQ(dialog.Value(), "Max");

    dialog.SetValue("Rex");
    dialog.SetReadOnly(true);
    driver.Expect<QDialog>([&](QDialog&) { ClickButton(dialog, "OK"); });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
}

TEST(ChoiceDialog, RadioButtons_FillColumnsAndAcceptOnADoubleClick)
{
    CCmnEnumRadioSelectDialog dialog;
    dialog.SetPrompt("<p>Which animals do you breed?</p>");
    dialog.SetNote("<p>You can change this later, in the preferences, whenever you need to.</p>");
    dialog.SetCheckBox("Don't show this window in future");
    dialog.SetColumnCount(2);
    for (const char* text : {"Birds", "Cats", "Dogs", "Rats & Mice", "Sheep"})
        dialog.AddChoice(text, 10 * int(dialog.Choices().size()));
    dialog.SetSelectedValue(20);

    CModalDriver driver;
    driver.Expect<QDialog>([&](QDialog&) {
        Snapshot(dialog, "choices");
        const QList<QRadioButton*> buttons = dialog.findChildren<QRadioButton*>();
        EXPECT_TRUE(buttons[2]->isChecked());
        EXPECT_EQ(buttons[3]->y(), buttons[0]->y());
        EXPECT_EQ(PlainCaption(buttons[3]->text()), "Rats & Mice");
        ClickButton(dialog, "Don't show this window in future");
        QTest::mouseDClick(buttons[4], Qt::LeftButton);
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_EQ(dialog.SelectedValue(), 40);
    EXPECT_TRUE(dialog.IsCheckBoxChecked());
}

TEST(ChoiceDialog, List_KeepsAValueThatNoChoiceHolds)
{
    for (const auto& [row, expected] : {std::pair(-1, 99), std::pair(0, 5)}) {
        CCmnEnumListSelectDialog dialog;
        dialog.AddChoice("Five", 5);
        dialog.SetSelectedValue(99);
        CModalDriver driver;
        driver.Expect<QDialog>([&, row = row](QDialog&) {
            if (row >= 0)
                dialog.findChild<QListWidget*>()->setCurrentRow(row);
            ClickButton(dialog, "OK");
        });
        dialog.DoModal();
        EXPECT_EQ(dialog.SelectedValue(), expected);
    }
}

TEST(Stack, Reordering_KeepsEachElementWithItsPageAndPersists)
{
    CCmnStackDialog dialog({});
    CCmnStack& stack = dialog.Stack();
    stack.SetReorderable(true);
    stack.Add(std::make_unique<CNumberElement>("Width", 1));
    stack.Add(std::make_unique<CNumberElement>("Height", 2));
    const CCmnStack defaults = stack;

    CModalDriver driver;
    driver.Expect<QDialog>([&](QDialog&) {
        Snapshot(dialog, "stack");
        auto* list = dialog.findChild<QListWidget*>();
        list->model()->moveRow({}, 1, {}, 0);
        CCmnDataExchange save(ECmnExchangeDirection::Save);
        dialog.DoDataExchange(&save);
        Edit(dialog, "Height")->setText("11");
        ClickButton(dialog, "OK");
        EXPECT_TRUE(Edit(dialog, "Height")->isVisible());
        Edit(dialog, "Height")->setText("9");
        ClickButton(dialog, "OK");
    });
    driver.ExpectMessage("'Height'");
    ASSERT_EQ(dialog.DoModal(), QDialog::Accepted);

    stack.Persist(CCmnPersistExchange(true, "stack"), defaults);
    CCmnStack loaded = defaults;
    loaded.Persist(CCmnPersistExchange(false, "stack"), defaults);
    EXPECT_EQ(loaded.At(0).Key(), "height");
    EXPECT_EQ(static_cast<CNumberElement&>(loaded.At(0)).value, 9);
}

TEST(Placement, ExplicitBeatsRememberedBeatsFallback)
{
    CCmnWindowPlacement placement;
    placement.PersistSize("window");
    placement.SetFallbackSizeFraction(0.5);
    const auto sizeOnOpening = [&](const QSize& leftAt) {
        CCmnDialog dialog;
        dialog.SetPlacement(placement);
        const QSize size = dialog.size();
        dialog.resize(leftAt);
        return size;
    };
    const QSize screen = CmnAvailableScreenSize();
    EXPECT_EQ(sizeOnOpening({300, 200}), screen / 2);
    EXPECT_EQ(QSettings().value("window/size").toByteArray(), QByteArray::fromHex("0000012c000000c8"));
    EXPECT_EQ(sizeOnOpening(screen), QSize(300, 200));
    EXPECT_EQ(sizeOnOpening({300, 200}), screen / 2);
    placement.SetSize({250, 150});
    EXPECT_EQ(sizeOnOpening({300, 200}), QSize(250, 150));
}

TEST(Placement, Anchor_UsesTheFinalSizeAndStaysOnTheScreen)
{
    CCmnWindowPlacement placement;
    placement.SetPosition(ECmnAlignmentPosition::BottomRight, {500, 400});
    CCmnDisplayHTMLDialog dialog;
    dialog.SetPlacement(placement);
    dialog.SetText("<p>A first paragraph that is wider than the buttons</p><p>Second</p>");
    CModalDriver driver;
    driver.Expect<QDialog>(
        [&](QDialog&) { EXPECT_EQ(dialog.pos() + QPoint(dialog.width(), dialog.height()), QPoint(500, 400)); });
    dialog.DoModal();

    QWidget window;
    placement.SetSize({600, 100});
    placement.Restore(&window);
    EXPECT_EQ(window.pos(), QPoint(0, 300));
}

} // namespace
