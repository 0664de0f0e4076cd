#include "foundation/application/environment.h"
#include "foundation/settings/mappedfolders.h"
#include "nameditems/folders/accessiblefolderstab.h"
#include "nameditems/folders/mappedfolderstab.h"
#include "nameditems/namescombobox.h"
#include "support/modaldriver.h"
#include "support/snapshot.h"
#include "widgets/controls/accelerators.h"

#include <QLabel>
#include <QTemporaryDir>

namespace {

using enum ECmnNamedItemsFlag;
using TStep = std::function<void(QDialog&)>;

/// Types into the dialog's edit fields in turn and presses OK.
TStep Enter(const QStringList& texts)
{
    return [texts](QDialog& dialog) {
        const auto edits = dialog.findChildren<QLineEdit*>();
        for (int index = 0; index < texts.size(); ++index)
            edits[index]->setText(texts[index]);
        ClickButton(dialog, "OK");
    };
}

/// The same, after checking "title|label|proposed name".
TStep CheckAndEnter(const QString& wording, const QString& name)
{
    return [=](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle() + '|' + dialog.findChild<QLabel*>()->text() + '|' +
                      dialog.findChild<QLineEdit*>()->text(),
                  wording);
        Enter({name})(dialog);
    };
}

/// The rows, with ">" before the current one.
QString Rows(const QWidget& window)
{
    const auto* list = window.findChild<QListWidget*>();
    QStringList rows;
    for (int row = 0; row < list->count(); ++row)
        rows.append((row == list->currentRow() ? ">" : "") + list->item(row)->text());
    return rows.join(' ');
}

QString EnabledButtons(const QWidget& window)
{
    QStringList captions;
    for (const auto* button : window.findChildren<QPushButton*>())
        if (button->isEnabled())
            captions.append(button->text());
    return captions.join(',');
}

/// Shows the control with these names; the items are 1, 2, 3 and so on.
template<class Ctrl>
void Show(Ctrl& ctrl, const QStringList& names, int tagged = -1)
{
    typename Ctrl::TList list;
    for (const QString& name : names)
        list.Add(name, list.Count() + 1);
    list.SetTaggedIndex(tagged);
    ctrl.Load(list);
    ctrl.Owner()->setLayout(ctrl.Layout());
    ctrl.Owner()->show();
}

class ListCtrl : public testing::Test
{
protected:
    TCmnNamedItemsSortedListCtrl<int>& Fields(ECmnNamedItemsFlags flags, int maximum = -1)
    {
        return *new TCmnNamedItemsSortedListCtrl<int>(&window, "Field", "Fields", "Name", flags, maximum);
    }

    QWidget window;
    CModalDriver driver;
};

void RunTab(CCmnTab* tab, CModalDriver& driver, const TStep& step, const std::function<void()>& expectMore)
{
    CCmnTabDialog dialog;
    dialog.AddTab(tab, "Folders");
    driver.Expect<QDialog>([&](QDialog& shown) {
        step(shown);
        ClickButton(shown, "OK");
    });
    expectMore();
    EXPECT_EQ(dialog.Exec(), QDialog::Accepted);
}

} // namespace

TEST_F(ListCtrl, Add_AsksUntilThereIsAName_AndStopsAtTheMaximum)
{
    auto& ctrl = Fields(Add | Delete | UpDown | OfferBaseOnCurrent, 3);
    Show(ctrl, {"Colour", "Weight"});
    driver.ExpectMessage("Do you want to base the new field on the current field ('Colour')?", QMessageBox::Yes)
        .Expect(CheckAndEnter("Add Field|Please choose a name for the new field:|Add Field", "  "))
        .Expect(CheckAndEnter("Add Field|Please choose a name for the new field:|", " Height "));
    ClickButton(window, "Add");
    EXPECT_EQ(Rows(window), "Colour >Height Weight");
    EXPECT_EQ(ctrl.List().Values(), QList<int>({1, 1, 2}));
    EXPECT_EQ(EnabledButtons(window), "Delete");
}

TEST_F(ListCtrl, UsedAndReservedNames_AreRefusedByEveryCommand)
{
    auto& ctrl = Fields(Add | Edit | Rename);
    ctrl.SetNamesToAvoid({{"SEX", "is inbuilt"}, {"?SEX", "A note"}, {"ID", ""}});
    Show(ctrl, {"<b>%2", "Weight"});
    window.findChild<QListWidget*>()->setCurrentRow(1);
    const std::pair<QString, QString> refusals[] = {
        {"<b>%2", "Field '&lt;b&gt;%2' already exists - please choose a different name."},
        {"Sex", "<p>'Sex' is inbuilt. Please choose a different name.</p><p>A note</p>"},
        {"id", "'id' is used internally within Tarvix."}};
    for (const char* command : {"Add", "Edit", "Rename"}) {
        for (const auto& [name, message] : refusals) {
            driver.Expect(Enter({name})).ExpectMessage(message);
            ClickButton(window, command);
        }
    }
    EXPECT_EQ(Rows(window), "<b>%2 >Weight");
}

TEST_F(ListCtrl, RenameAndEdit_KeepTheItemCurrentAndTagged)
{
    auto& ctrl = Fields(Edit | Rename);
    Show(ctrl, {"Colour", "Weight"}, 0);
    driver.Expect(CheckAndEnter("Rename Field|Please enter the new name for the field 'Colour':|Colour", "colour"));
    ClickButton(window, "Rename");
    EXPECT_EQ(Rows(window), "Weight >colour*");

    driver.Expect(CheckAndEnter("Edit Field|Field name:|colour", "Coat"));
    emit ctrl.ListWidget()->itemDoubleClicked(ctrl.ListWidget()->currentItem());
    EXPECT_EQ(Rows(window), ">Coat* Weight");
    EXPECT_EQ(ctrl.List().Values(), QList<int>({1, 2}));
}

TEST_F(ListCtrl, DeleteWithAWarning_NeedsTwoYeses)
{
    auto& ctrl = Fields(Add | Delete | Edit);
    ctrl.SetDeleteWarning("Data goes.");
    Show(ctrl, {"A&B"});
    for (const auto& [answer, rows] : {std::pair{QMessageBox::No, ">A&B"}, {QMessageBox::Yes, ""}}) {
        driver.ExpectMessage("Are you sure you want to delete the field 'A&B'?", QMessageBox::Yes)
            .ExpectMessage(
                "<p>WARNING!</p><p>Data goes.</p><p>Are you sure you want to delete the field 'A&amp;B'?</p>", answer);
        ClickButton(window, "Delete");
        EXPECT_EQ(Rows(window), rows);
    }
    EXPECT_EQ(EnabledButtons(window), "Add");
}

TEST_F(ListCtrl, Unsorted_InsertsMovesAndTags)
{
    auto& ctrl = *new TCmnNamedItemsUnsortedListCtrl<int>(&window, {}, {}, "Choice", Add | Rename | Tag | TwoColumns,
                                                          -1, {.tag = "Set Default", .untag = "Clear Default"});
    Show(ctrl, {"Red", "Blue"}, 1);
    EXPECT_EQ(EnabledButtons(window), "Add,Rename,Down,Set Default");
    driver.Expect(CheckAndEnter("Add Choice|Please enter a new choice:|Add Choice", "Tan"))
        .Expect(CheckAndEnter("Rename Choice|Rename 'Tan':|Tan", "Fawn"));
    const std::pair<const char*, const char*> steps[] = {
        {"Add", "Red >Tan Blue*"},     {"Down", "Red Blue* >Tan"}, {"Set Default", "Red Blue >Tan*"},
        {"Rename", "Red Blue >Fawn*"}, {"Up", "Red >Fawn* Blue"},  {"Clear Default", "Red >Fawn Blue"}};
    for (const auto& [button, rows] : steps) {
        ClickButton(window, button);
        EXPECT_EQ(Rows(window), rows);
    }
    Snapshot(window, "choices");

    TCmnNamedItemsUnsortedList<int> saved;
    CCmnDataExchange dx(ECmnExchangeDirection::Save);
    ctrl.DoDataExchange(&dx, &saved);
    EXPECT_EQ(saved.Values(), QList<int>({1, 0, 2}));
}

TEST_F(ListCtrl, TagButton_HasAnAcceleratorOfItsOwnAndTheSameWidthUnderEitherCaption)
{
    auto& ctrl = *new TCmnNamedItemsUnsortedListCtrl<int>(&window, {}, {}, "Choice", Add | Tag, -1,
                                                          {.tag = "Set", .untag = "Undo the default"});
    Show(ctrl, {"Red", "Tan", "Blue"}, 2);
    CmnAssignDialogAccelerators(&window);
    ctrl.ListWidget()->setCurrentRow(1);
    EXPECT_EQ(EnabledButtons(window), "&Add,&Up,&Down,&Set");
    QCoreApplication::processEvents();
    const QList<int> widths = {window.findChild<QPushButton*>()->width(), ctrl.ListWidget()->width()};
    ctrl.ListWidget()->setCurrentRow(2);
    EXPECT_EQ(EnabledButtons(window), "&Add,&Up,Undo &the default");
    QCoreApplication::processEvents();
    EXPECT_EQ(QList<int>({window.findChild<QPushButton*>()->width(), ctrl.ListWidget()->width()}), widths);
}

TEST_F(ListCtrl, NameThatLooksLikeHtml_IsShownAsItIsBeforeDeleting)
{
    Show(Fields(Delete), {"<b>A</b>"});
    driver.Expect<QMessageBox>([](QMessageBox& box) { EXPECT_EQ(box.textFormat(), Qt::PlainText); });
    ClickButton(window, "Delete");
}

TEST(NamesComboBox, RunsTheCommands_AndReturnsToTheCurrentItem)
{
    TCmnNamedItemsNamesComboBox<int> chooser;
    chooser.SetTerms("Theme", "Theme", "Name");
    TCmnNamedItemsSet<int> set;
    set.SetDefaultItem(7);
    set.Add("beta", 1);
    set.Add("Alpha", 2);
    QComboBox* box = chooser.Create(set);
    QObject::connect(box, &QComboBox::currentIndexChanged,
                     [&](int index) { chooser.InvokeIndex(index, &set, nullptr); });
    const auto choose = [&](const QString& text) {
        ASSERT_GE(box->findText(text), 0) << text;
        box->setCurrentIndex(box->findText(text));
    };
    CModalDriver driver;
    EXPECT_EQ(box->currentIndex(), 1);
    EXPECT_EQ(box->count(), 5);

    choose("beta");
    driver.Expect<QDialog>([](QDialog& dialog) { dialog.reject(); });
    choose("Add Theme...");
    EXPECT_EQ(box->currentText(), "beta");

    driver.Expect(Enter({"%1"})).Expect(Enter({"Default"}));
    choose("Add Theme...");
    EXPECT_EQ(set.Current(), 7);
    choose("Rename Theme '%1'...");
    EXPECT_EQ(set.CurrentName(), "Default");
    box->setCurrentIndex(box->findData("!"));
    EXPECT_EQ(set.CurrentName(), "");
    EXPECT_EQ(box->currentData(), "!");

    choose("Alpha");
    driver.ExpectMessage("Are you sure you want to delete the theme 'Alpha'?", QMessageBox::Yes);
    choose("Delete Theme 'Alpha'...");
    EXPECT_EQ(set.Names(), QStringList({"Default", "beta"}));
    EXPECT_EQ(box->currentData(), "!");
}

TEST(NamesComboBox, BoxWithAParent_IsDeletedOnce)
{
    auto parent = std::make_unique<QWidget>();
    TCmnNamedItemsNamesComboBox<int> outlivesParent(parent.get());
    QPointer<QComboBox> box = TCmnNamedItemsNamesComboBox<int>(parent.get()).Create({});
    EXPECT_TRUE(box);
    parent.reset();
}

TEST(MappedFoldersTab, AddsAndUpdatesMappings_AndSavesThemInOrder)
{
    QTemporaryDir folder;
    CCmnMappedFolderSettings settings;
    settings.AddMapping("/old", "/first");
    settings.AddMapping("/old", "/second");
    CModalDriver driver;
    const auto step = [](QDialog& dialog) {
        for (const char* button : {"Add", "Add", "Add", "Update"})
            ClickButton(dialog, button);
        Snapshot(dialog, "mapped-folders");
    };
    RunTab(new CCmnMappedFolderSettingsTab(&settings), driver, step, [&] {
        driver.Expect(Enter({" ", folder.path()})).ExpectMessage("The source folder must be given");
        driver.Expect(Enter({"/old", folder.path()})).ExpectMessage("Folder Mapping '/old' already exists");
        driver.Expect(Enter({" /a ", "/missing"})).ExpectMessage("continue anyway", QMessageBox::Yes);
        driver.Expect<QDialog>([](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Update Folder Mapping");
            ClickButton(dialog, "Select...");
            Snapshot(dialog, "mapped-folder");
            ClickButton(dialog, "OK");
        });
        driver.ExpectFileDialog(folder.path());
    });
    EXPECT_EQ(settings.Sources(), QStringList({"/a", "/old"}));
    EXPECT_EQ(settings.Destinations(), QStringList({folder.path(), "/first"}));
}

TEST(MappedFolderDialog, InASandbox_TheDestinationCannotBeTyped)
{
    CmnSetSandboxProbe([] { return true; });
    QString destination;
    const CCmnMappedFolderDialog dialog(&destination, nullptr);
    EXPECT_FALSE(dialog.findChildren<QLineEdit*>().last()->isEnabled());
}

TEST(AccessibleFoldersTab, AddsEachChosenFolderOnce)
{
    QTemporaryDir folder;
    QStringList folders{"~z", "~z"};
    CModalDriver driver;
    const auto step = [](QDialog& dialog) {
        for (int pass = 0; pass < 3; ++pass)
            ClickButton(dialog, "Add");
    };
    RunTab(new CCmnSecurityScopedBookmarkedFolderSettingsTab(&folders), driver, step,
           [&] { driver.ExpectFileDialog({}).ExpectFileDialog(folder.path()).ExpectFileDialog(folder.path()); });
    EXPECT_EQ(folders, QStringList({folder.path(), "~z"}));
}
