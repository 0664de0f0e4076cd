#include "document/document.h"
#include "document/documents.h"
#include "document/newfile/customizedialog.h"
#include "document/settings/settingsdialog.h"
#include "support/animals.h"
#include "support/modaldriver.h"
#include "support/printers.h"
#include "support/snapshot.h"

namespace {

using CChoice = CDocumentSettingsParamsForNewDocument;
using CCustomizeDialog = CDocumentSettingsParamsForNewDocumentDialog;

QString FieldsInFormOrder(const CDocumentSettings& settings)
{
    QStringList fields;
    for (const int id : settings.fields.FormFieldOrder()) {
        if (id > 0)
            fields << settings.fields.UserFields().IndexToName(settings.fields.UserFieldIndexFromId(id)) + "=" +
                          QString::number(id);
    }
    return fields.join(',');
}

QListWidget& TurnToList(CCmnTabDialog& dialog, int tab)
{
    dialog.TabWidget()->setCurrentIndex(tab);
    return *dialog.CurrentTab()->findChild<QListWidget*>();
}

} // namespace

TEST(NewFileFields, StoredChoiceOverridesTheDefaultsAndIgnoresNonsense)
{
    QSettings().setValue("newbioregparams/enabledfields", "22,999,x,,25,12");
    QSettings().setValue("newbioregparams/disabledfields", "56,11,12,55,14,18,30");
    CChoice choice;
    choice.Exchange(false);
    CDocumentSettings settings = SettingsWithFields({"Dropped"});
    choice.ApplyToDocumentSettings(&settings);
    EXPECT_EQ(FieldsInFormOrder(settings), "Owner=1,Color=4,Reg. Date #2=3,Reg. No. #2=2");
    EXPECT_EQ(settings.fields.FindField(3)->conf.type, ECmnRegFieldType::Date);
    EXPECT_EQ(settings.fields.FindField(4)->usage, (CCmnRegUsageMask{1, 2, 33, 35, 50, 51, 52}));
    // Nothing of the fields that were there before survives, not even the default field.
    EXPECT_TRUE(settings.fields.UserFields().DefaultItem() == CCmnRegUserField());
    EXPECT_EQ(settings.fields.UserFields().DefaultName(), "Default");

    choice.SelectSpeciesDefaults();
    choice.Exchange(true);
    EXPECT_EQ(QSettings().value("newbioregparams/enabledfields").toString(), "12,22,25,31,57,58");
    EXPECT_EQ(QSettings().value("newbioregparams/disabledfields").toString().split(',').size(), 62 - 6);
}

TEST(NewFileFields, AcceptedChoiceIsAppliedAndOfferedNextTime)
{
    CModalDriver driver;
    driver.Expect<CCustomizeDialog>([](CCustomizeDialog& dialog) {
        Snapshot(dialog, "customize-new-data-file");
        ClickButton(dialog, "Notes");
        ClickButton(dialog, "Tattoo");
        dialog.accept();
    });
    driver.Expect<CCustomizeDialog>([](CCustomizeDialog& dialog) { dialog.accept(); });
    for (int run = 0; run < 2; ++run) {
        CDocumentSettings settings;
        EXPECT_TRUE(CCustomizeDialog::CustomizeNewDataFile(&settings));
        EXPECT_EQ(FieldsInFormOrder(settings),
                  "Additional Titles=1,Breeder=2,Owner=3,Breed=7,Color=8,Microchip=4,Tattoo=5,Reg. No.=6");
    }
}

TEST(NewFileFields, DecliningAsksOnceMore)
{
    CBioTerminologySettings words;
    words.SetWord(EBioTerm::Animal, false, "Alpaca<i>");
    CBioTerminologySettings::SetGlobal(words);
    const auto tickAndCancel = [](CCustomizeDialog& dialog) {
        ClickButton(dialog, "Tattoo");
        dialog.reject();
    };
    CDocumentSettings settings;
    CModalDriver driver;

    driver.Expect<CCustomizeDialog>(tickAndCancel)
        .ExpectMessage("such as Color, Reg. No., Breeder, Owner, Notes and many others", QMessageBox::No)
        .ExpectMessage("If you decide to add fields later on, please choose <b>Settings</b>");
    EXPECT_FALSE(CCustomizeDialog::CustomizeNewDataFile(&settings));
    EXPECT_TRUE(settings == CDocumentSettings());

    driver.Expect<CCustomizeDialog>(tickAndCancel)
        .ExpectMessage("only have the basic fields", QMessageBox::Yes)
        .Expect<CCustomizeDialog>([](CCustomizeDialog& dialog) { dialog.accept(); })
        .ExpectMessage("add or update an alpaca&lt;i&gt;.");
    EXPECT_TRUE(CCustomizeDialog::CustomizeNewDataFile(&settings));
    EXPECT_EQ(settings.fields.UserFields().Count(), 8);
    CBioTerminologySettings::SetGlobal({});
}

TEST(DocumentSettingsDialog, EditsSurviveTurningFromTabToTab)
{
    CDocumentSettingsDialog dialog(nullptr, nullptr);
    dialog.SetSettings(SettingsWithFields({"Breeder", "Coat", "Notes"}));
    CModalDriver driver;
    driver.Expect<QDialog>([&](QDialog&) {
        Snapshot(dialog, "document-settings");
        EXPECT_EQ(dialog.windowTitle(), "File Settings");
        EXPECT_EQ(dialog.ButtonBox()->buttons().size(), 3) << "OK, Cancel and Help";
        ClickButton(dialog, "Embed photos in data file");

        QListWidget& order = TurnToList(dialog, 3);
        order.setCurrentItem(order.findItems("Notes", Qt::MatchExactly).value(0));
        ClickButton(dialog, "Up");
        TurnToList(dialog, 1).setCurrentRow(0);
        driver.ExpectMessage("Breeder", QMessageBox::Yes).ExpectMessage("WARNING!", QMessageBox::Yes);
        ClickButton(dialog, "Delete");
        EXPECT_TRUE(TurnToList(dialog, 4).findItems("Breeder", Qt::MatchContains).isEmpty());
        dialog.accept();
    });
    ASSERT_EQ(dialog.Exec(), QDialog::Accepted);
    EXPECT_TRUE(dialog.Settings().general.embedPhotos);
    EXPECT_EQ(FieldsInFormOrder(dialog.Settings()), "Notes=3,Coat=2");
}

TEST(DocumentSettingsDialog, UseDefaultsKeepsValuesOnlyWhereIdNameAndTypeAgree)
{
    const auto document = std::make_shared<CDocument>();
    const CDocumentSettings own = SettingsWithFields({"Breeder", "Coat", "Height", "Notes"});
    document->ApplyDocumentSettings(own, true);
    CBioReg& reg = *document->Reg();
    const int rex = AddAnimal(reg, "Rex");
    for (const int id : {1, 2, 3, 4})
        SetAnimalValue(reg, rex, id, "value");

    CDocumentSettings defaults = SettingsWithFields({"Breeder", "Eyes", "Height"});
    CCmnRegUserFields fields = defaults.fields.UserFields();
    fields.Item(fields.NameToIndex("Height")).conf.type = ECmnRegFieldType::Integer;
    defaults.fields.SetUserFields(fields);

    CDocumentSettingsDialog dialog(document, nullptr);
    dialog.SetSettings(own);
    dialog.SetDefaultSettings(defaults);
    CModalDriver driver;
    driver.Expect<QDialog>([&](QDialog&) {
        ClickButton(dialog, "Embed photos in data file");
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            EXPECT_TRUE(reg.HasFieldValues(2));
            driver.ExpectMessage("delete ALL user defined fields", answer);
            ClickButton(dialog, "Use Defaults");
        }
    });
    ASSERT_EQ(dialog.Exec(), QDialog::Accepted);
    EXPECT_TRUE(dialog.Settings() == defaults);

    document->ApplyDocumentSettings(dialog.Settings(), false);
    for (const int id : {1, 2, 3, 4})
        EXPECT_EQ(reg.HasFieldValues(id), id == 1) << id;
}
