#include "breeding/dialogs/checkdialog.h"
#include "breeding/dialogs/selectdialog.h"
#include "breeding/dialogs/terminologytab.h"
#include "breeding/fieldsdialog.h"
#include "foundation/streams/datastream.h"
#include "register/fields/precursor.h"
#include "support/animals.h"
#include "support/captions.h"
#include "support/snapshot.h"

#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextEdit>

namespace {

using enum EBioSex;
using EType = ECmnRegFieldType;

class Screens : public testing::Test
{
protected:
    void TearDown() override { BioTerminologyDestroyGlobal(); }

    /// Runs the fields tabs and applies the outcome as the document does.
    void EditFields(const std::function<void(CFieldsDialog&)>& use)
    {
        CFieldsDialog dialog(reg);
        driver.Expect<CFieldsDialog>([&](CFieldsDialog& shown) {
            use(shown);
            shown.accept();
        });
        ASSERT_EQ(dialog.Exec(), QDialog::Accepted);
        reg->SetFieldsSettings(dialog.settings, true);
    }

    void AddField(QWidget& tabs, const QString& name, const QString& type,
                  const std::function<void(QDialog&)>& options = {})
    {
        driver.Expect<QDialog>([&](QDialog& dialog) {
            TypeInto(*dialog.focusWidget(), name);
            Labelled<QComboBox>(dialog, "Type:").setCurrentText(type);
            if (options)
                options(dialog);
            Snapshot(dialog, "field-" + type);
            dialog.accept();
        });
        ClickButton(tabs, "Add");
    }

    bool Edit(int recNo, const std::function<void(QDialog&)>& use)
    {
        driver.Expect<QDialog>(use);
        return reg->EditRecord(nullptr, nullptr, "Edit", recNo);
    }

    /// A step that enters a name and accepts, with the answer to the question that this is to raise.
    void EnterName(const QString& name, const QString& question, const QString& answer)
    {
        driver.Expect<QDialog>([=](QDialog& dialog) {
            TypeInto(*dialog.focusWidget(), name);
            dialog.accept();
        });
        driver.Expect<QMessageBox>([=](QMessageBox& box) {
            EXPECT_TRUE(box.text().contains(question)) << box.text();
            ClickButton(box, answer);
        });
    }

    QString Shown(int recNo, const QString& label) const
    {
        return reg->RenderRecordField(recNo, reg->FieldLabelToID(label)).plainText;
    }

    std::shared_ptr<CBioReg> reg = NewAnimalRegister();
    CModalDriver driver;
};

QListWidget& ListOn(CFieldsDialog& dialog, int tab)
{
    dialog.TabWidget()->setCurrentIndex(tab);
    return *dialog.CurrentTab()->findChild<QListWidget*>();
}

void SelectRow(QListWidget& list, const QString& text)
{
    list.setCurrentItem(list.findItems(text, Qt::MatchExactly).value(0));
}

} // namespace

TEST_F(Screens, AFieldOfEachType_IsDefinedFilledInAndFoundAgain)
{
    EditFields([&](CFieldsDialog& tabs) {
        for (const char* type : {"Text", "Multiline Text", "Boolean", "Date", "Number", "Percentage"})
            AddField(tabs, type, type);
        AddField(tabs, "Integer", "Integer", [](QDialog& dialog) { TypeInto(Labelled(dialog, "Default:"), "7"); });
        AddField(tabs, "Choice", "Choice", [&](QDialog& dialog) {
            for (const char* choice : {"Clear", "Carrier"}) {
                driver.Expect<QDialog>([=](QDialog& prompt) {
                    TypeInto(*prompt.focusWidget(), choice);
                    prompt.accept();
                });
                ClickButton(dialog, "Add");
            }
            ClickButton(dialog, "Set Default");
            ClickButton(dialog, "Up");
            Snapshot(dialog, "choice-field");
        });
        Snapshot(tabs, "user-fields");
    });

    const std::pair<QString, QString> typed[] = {
        {"Name", "Rex"},     {"Text", "Black"},   {"Multiline Text", "Good dog"},
        {"Date", "05/2018"}, {"Number", "2.125"}, {"Percentage", "12.5"}};
    driver.Expect<QDialog>([&](QDialog& dialog) {
        for (const auto& [label, text] : typed)
            TypeInto(Labelled(dialog, label + ':'), text);
        Labelled<QComboBox>(dialog, "Boolean:").setCurrentText("No");
        const auto& choices = Labelled<QComboBox>(dialog, "Choice:");
        EXPECT_EQ((QStringList{choices.itemText(1), choices.itemText(2)}), (QStringList{"Carrier", "Clear"}));
        dialog.accept();
    });
    const int rex = reg->AddNewRecord(nullptr, nullptr, Male);
    for (const auto& [label, text] : typed)
        EXPECT_EQ(Shown(rex, label).remove('%'), text);
    EXPECT_EQ((QStringList{Shown(rex, "Boolean"), Shown(rex, "Integer"), Shown(rex, "Choice"), Shown(rex, "Sex")}),
              (QStringList{"No", "7", "Carrier", "Male"}));

    EXPECT_TRUE(Edit(rex, [](QDialog& dialog) {
        Snapshot(dialog, "details-every-type");
        EXPECT_EQ(Labelled<QComboBox>(dialog, "Text:").currentText(), "Black");
        for (const char* label : {"Date:", "Number:", "Percentage:"}) {
            Labelled(dialog, label).setFocus();
            TypeInto(Labelled(dialog, label), "");
        }
        QTest::keyClick(&Labelled(dialog, "Percentage:"), Qt::Key_Return);
    }));
    for (const char* label : {"Date", "Number", "Percentage"})
        EXPECT_FALSE(reg->FindRecord(rex)->HasValue(reg->FieldLabelToID(label))) << label;
}

TEST_F(Screens, AChoiceFieldSelectedViaRadioButtons_IsFilledInByThem)
{
    const auto selectVia = [](QDialog& dialog) -> QComboBox& { return Labelled<QComboBox>(dialog, "Select via:"); };
    EditFields([&](CFieldsDialog& tabs) {
        AddField(tabs, "Coat", "Choice", [&](QDialog& dialog) {
            for (const char* choice : {"Smooth", "Rough", "Broken & Wire"}) {
                driver.Expect<QDialog>([=](QDialog& prompt) {
                    TypeInto(*prompt.focusWidget(), choice);
                    prompt.accept();
                });
                ClickButton(dialog, "Add");
            }
            EXPECT_EQ(selectVia(dialog).currentText(), "Dropdown list");
            selectVia(dialog).setCurrentText("Radio buttons");
            Snapshot(dialog, "choice-field-radio-buttons");
        });
    });
    EditFields([&](CFieldsDialog& tabs) {
        SelectRow(ListOn(tabs, 0), "Coat");
        driver.Expect<QDialog>([&](QDialog& dialog) {
            EXPECT_EQ(selectVia(dialog).currentText(), "Radio buttons");
            dialog.accept();
        });
        ClickButton(tabs, "Edit");
    });

    const auto buttons = [](QDialog& dialog) { return Labelled(dialog, "Coat:").findChildren<QRadioButton*>(); };
    const auto choose = [&](const QString& text, const QString& shownBefore) {
        return [=](QDialog& dialog) {
            QStringList texts;
            QString checked;
            for (QRadioButton* button : buttons(dialog)) {
                texts << PlainCaption(button->text());
                if (button->isChecked())
                    checked = texts.last();
            }
            EXPECT_EQ(texts.mid(0, 4), (QStringList{"Not set", "Smooth", "Rough", "Broken & Wire"}));
            EXPECT_EQ(checked, shownBefore);
            for (QRadioButton* button : buttons(dialog)) {
                if (PlainCaption(button->text()) == text)
                    button->click();
            }
            Snapshot(dialog, "details-radio-buttons");
            dialog.accept();
        };
    };
    driver.Expect<QDialog>([&](QDialog& dialog) {
        TypeInto(Labelled(dialog, "Name:"), "Rex");
        choose("Broken & Wire", "Not set")(dialog);
    });
    const int rex = reg->AddNewRecord(nullptr, nullptr, Male);
    EXPECT_EQ(Shown(rex, "Coat"), "Broken & Wire");
    EXPECT_TRUE(Edit(rex, choose("Not set", "Broken & Wire")));
    EXPECT_FALSE(reg->FindRecord(rex)->HasValue(reg->FieldLabelToID("Coat")));

    // A value that is no longer among the choices stays on offer.
    SetAnimalValue(*reg, rex, reg->FieldLabelToID("Coat"), "Wire");
    EXPECT_TRUE(Edit(rex, choose("Rough", "Wire")));
    EXPECT_EQ(Shown(rex, "Coat"), "Rough");
}

TEST_F(Screens, UntouchedEditors_KeepTheirValuesExactly_AndCancelChangesNothing)
{
    CCmnRegFieldConf rounded(EType::Number);
    rounded.precision = 1;
    rounded.maximum = 1;
    const int rex = AddAnimal(*reg, " Rex ");
    SetAnimalValue(*reg, rex, AddUserField(*reg, "Rounded", rounded), 3.14159);
    SetAnimalValue(*reg, rex, AddUserField(*reg, "Share", CCmnRegFieldConf(EType::Percentage)), 0.123456F);
    SetAnimalValue(*reg, rex, AddUserField(*reg, "Lines"), " two\nlines ");
    SetAnimalValue(*reg, rex, AddUserField(*reg, "Gone", CCmnRegFieldConf(EType::Choice)), "No longer offered");
    const int retyped = AddUserField(*reg, "Retyped", CCmnRegFieldConf(EType::Date));
    EditAnimal(*reg, rex, [&](CBioRegRecord& record) { record.SetValue(retyped, ECmnDataType::String, "spring"); });
    const CBioRegRecord before = *reg->FindRecord(rex);

    EXPECT_FALSE(Edit(rex, [](QDialog& dialog) {
        for (int step = 0; step < 15; ++step)
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }));
    EXPECT_FALSE(Edit(rex, [](QDialog& dialog) {
        TypeInto(Labelled(dialog, "Name:"), "Other");
        dialog.reject();
    }));
    EXPECT_TRUE(*reg->FindRecord(rex) == before);
}

TEST_F(Screens, TextsAsLongAsADataFileHolds_PassThroughTheDetailsWindowWhole_AndALongerOneIsRefused)
{
    // Longer than the 32,767 characters that a line edit of Qt holds unless told otherwise.
    const int rex = AddAnimal(*reg, QString(40'000, 'r'));
    const int coat = AddUserField(*reg, "Coat");
    const int notes = AddUserField(*reg, "Notes", CCmnRegFieldConf(EType::MultilineText));
    SetAnimalValue(*reg, rex, coat, QString(40'000, 'c'));
    const CBioRegRecord before = *reg->FindRecord(rex);
    EXPECT_FALSE(Edit(rex, [](QDialog& dialog) { dialog.accept(); }));
    EXPECT_TRUE(*reg->FindRecord(rex) == before);

    // The lines of a long note, one character past the bound in all.
    const qsizetype most = kCmnMostTextCharacters;
    QString pastTheBound;
    while (pastTheBound.size() < most)
        pastTheBound += QString(79, 'n') + '\n';
    pastTheBound.resize(most + 1, 'n');
    const QString atTheBound = pastTheBound.chopped(1);
    EXPECT_TRUE(Edit(rex, [&](QDialog& dialog) {
        Labelled<QLineEdit>(dialog, "Name:").setText(QString(most, 'r'));
        Labelled<QComboBox>(dialog, "Coat:").lineEdit()->setText(QString(most, 'c'));
        Labelled<QTextEdit>(dialog, "Notes:").setPlainText(atTheBound);
        dialog.accept();
    }));
    EXPECT_EQ(reg->FindRecord(rex)->name.size(), most);
    EXPECT_EQ(reg->FindRecord(rex)->Value(coat, ECmnDataType::String).toString().size(), most);
    EXPECT_EQ(reg->FindRecord(rex)->Value(notes, ECmnDataType::String).toString(), atTheBound);

    const CBioRegRecord atBound = *reg->FindRecord(rex);
    EXPECT_FALSE(Edit(rex, [&](QDialog& dialog) {
        auto& name = Labelled<QLineEdit>(dialog, "Name:");
        name.setText(QString(most + 1, 's'));
        EXPECT_EQ(name.text().size(), most);
        Labelled<QTextEdit>(dialog, "Notes:").setPlainText(pastTheBound);
        driver.ExpectMessage("The 'Notes' box holds 8,388,609 characters, and a data file holds no more than "
                             "8,388,608 in one text");
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        dialog.reject();
    }));
    EXPECT_TRUE(*reg->FindRecord(rex) == atBound);
}

TEST_F(Screens, ACustomLayout_MovesAFieldToItsOwnTab_WhereARefusalBringsItForward)
{
    CCmnRegFieldConf score(EType::Integer);
    score.maximum = 53;
    AddUserField(*reg, "Hips", score);
    EditFields([&](CFieldsDialog& tabs) {
        QListWidget& list = ListOn(tabs, 3);
        ClickButton(tabs, "Automatic");
        SelectRow(list, "Hips");
        driver.Expect<QDialog>([](QDialog& prompt) {
            TypeInto(*prompt.focusWidget(), "Health");
            prompt.accept();
        });
        ClickButton(tabs, "New Tab...");
        Snapshot(tabs, "details-layout");
    });

    EXPECT_FALSE(Edit(AddAnimal(*reg, "Rex"), [&](QDialog& dialog) {
        QWidget& hips = Labelled(dialog, "Hips:");
        EXPECT_FALSE(hips.isVisible());
        TypeInto(hips, "54");
        driver.ExpectMessage("Maximum value 53 expected in the 'Hips' box");
        dialog.accept();
        EXPECT_TRUE(hips.isVisible());
        EXPECT_EQ(dialog.focusWidget(), &hips);
    }));
}

TEST_F(Screens, FieldsTabs_ChangeNothingUntouched_AndKeepEachOthersChanges)
{
    const int old = AddUserField(*reg, "Old");
    const int rex = AddAnimal(*reg, "Rex");
    SetAnimalValue(*reg, rex, old, "value");
    const CCmnRegFieldsSettings before = reg->FieldsSettings();
    EditFields([](CFieldsDialog&) {});
    EXPECT_EQ(reg->FieldsSettings(), before);

    EditFields([&](CFieldsDialog& tabs) {
        driver.ExpectMessage("delete the field 'Old'", QMessageBox::Yes).ExpectMessage("WARNING!", QMessageBox::Yes);
        ClickButton(tabs, "Delete");
        AddField(tabs, "New", "Text");
        SelectRow(ListOn(tabs, 1), "Sire");
        driver.Expect<QDialog>([](QDialog& dialog) {
            EXPECT_FALSE(dialog.focusWidget()->inherits("QLineEdit")) << "the name cannot be changed";
            EXPECT_FALSE(dialog.findChild<QLineEdit*>()->hasSelectedText());
            ClickButton(dialog, "G1 (Parents)");
            Snapshot(dialog, "field-inbuilt");
            dialog.accept();
        });
        ClickButton(tabs, "Edit");
        SelectRow(ListOn(tabs, 2), "Sex");
        ClickButton(tabs, "Up");
    });
    EXPECT_EQ(Shown(rex, "New"), "");
    EXPECT_FALSE(reg->HasFieldValues(old));
    EXPECT_EQ(reg->FieldsSettings().FormFieldOrderForContext(kBioFirstAncestorsContext), QList<int>{kBioSireField});
    EXPECT_EQ(reg->FieldsSettings().FormFieldOrder()[1], kBioSexField);
    EXPECT_EQ(reg->FieldsSettings().FormFieldOrder().last(), old + 1);
}

TEST_F(Screens, AFieldNameThatDiffersOnlyInCase_IsRefused_ButAFieldMayRecaseItsOwn)
{
    AddUserField(*reg, "Breed");
    AddUserField(*reg, "Owner");
    EditFields([&](CFieldsDialog& tabs) {
        driver.Expect<QDialog>([&](QDialog& dialog) {
            TypeInto(*dialog.focusWidget(), "bREED");
            driver.ExpectMessage("Field 'Breed' already exists - please choose a different name.");
            dialog.accept();
            EXPECT_TRUE(dialog.isVisible());
            dialog.reject();
        });
        ClickButton(tabs, "Add");
        SelectRow(ListOn(tabs, 0), "Owner");
        driver.Expect<QDialog>([](QDialog& dialog) {
            TypeInto(*dialog.focusWidget(), "OWNER");
            dialog.accept();
        });
        ClickButton(tabs, "Rename");
    });
    EXPECT_EQ(reg->FieldsSettings().UserFields().Names(), (QStringList{"Breed", "OWNER"}));
}

TEST_F(Screens, ChangingTheTypeOfAFieldWithData_SaysSoFirst_AndLosesNothing)
{
    const int rex = AddAnimal(*reg, "Rex");
    SetAnimalValue(*reg, rex, AddUserField(*reg, "Weight"), "heavy");
    for (const char* type : {"Number", "Text"}) {
        EditFields([&](CFieldsDialog& tabs) {
            driver.Expect<QDialog>([&](QDialog& dialog) {
                Labelled<QComboBox>(dialog, "Type:").setCurrentText(type);
                dialog.accept();
            });
            driver.ExpectMessage("Some dogs have a value in this field", QMessageBox::Yes);
            ClickButton(tabs, "Edit");
        });
        EXPECT_EQ(Shown(rex, "Weight"), type == QString("Text") ? "heavy" : "");
    }
}

TEST_F(Screens, ADuplicateName_Asks_AndAParentMayBeTheExistingAnimal)
{
    const int rex = AddAnimal(*reg, "Rex", Male);
    EnterName("rex", "Another dog is named 'Rex' (Sex: Male).", "No");
    EXPECT_EQ(reg->AddNewRecord(nullptr, nullptr, Unknown), 0);
    EnterName("Rex", "use it as the sire", "Use Existing");
    EXPECT_EQ(reg->AddNewParentRecord(nullptr, nullptr, Male), rex);
    EXPECT_EQ(reg->RecordCount(), 1);
    EnterName("Rex", "Do you want to keep both?", "Yes");
    EXPECT_EQ(reg->AddNewParentRecord(nullptr, nullptr, Female), 2);
}

TEST_F(Screens, ContradictingTheOffspringAndDeleting_AskFirst)
{
    const int rex = AddAnimal(*reg, "<b>%1", Male), pup = AddAnimal(*reg, "Pup", Male, rex);
    EXPECT_FALSE(Edit(rex, [&](QDialog& dialog) {
        Labelled<QComboBox>(dialog, "Sex:").setCurrentText("Female");
        driver.ExpectMessage("'<b>%1' is the sire of 'Pup'.", QMessageBox::No);
        dialog.accept();
    }));
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        driver.ExpectMessage("Delete the dog '<b>%1'?", answer);
        EXPECT_EQ(reg->DeleteRecord(nullptr, nullptr, rex, "Delete", 0, "Delete the %1 '%2'?"),
                  answer == QMessageBox::Yes);
    }
    EXPECT_EQ(reg->RecordIds(), QList{pup});
}

TEST_F(Screens, SelectWindow_FiltersTypesAheadAndRefusesForbiddenAnimals)
{
    const int bella = AddAnimal(*reg, "Bella", Female), bruno = AddAnimal(*reg, "Bruno", Male);
    const int rex = AddAnimal(*reg, "Rex", Male, bruno, bella);
    SetAnimalValue(*reg, rex, kBioTitleField, "Ch.");
    CBioRegRecordSelectDialog select(nullptr, reg.get(), nullptr);
    select.SetSexFilter(Male);
    select.SetSelectedRecNo(rex);
    select.SetForbiddenRecords({rex}, "it is busy");
    driver.Expect<QDialog>([&](QDialog& dialog) {
        Snapshot(dialog, "select");
        EXPECT_TRUE(dialog.findChild<QTextEdit*>()->toPlainText().startsWith("Ch. Rex"));
        driver.ExpectMessage("Sorry, this record cannot be used because it is busy.");
        dialog.accept();
        QTest::keyClicks(dialog.focusWidget(), "b");
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    });
    ASSERT_EQ(select.DoModal(), QDialog::Accepted);
    EXPECT_EQ(select.SelectedRecNo(), bruno);
}

TEST_F(Screens, SelectWindowLayout_ChoosesTheKeyFieldsAndTheirOrder)
{
    const int rex = AddAnimal(*reg, "Rex", Male), bella = AddAnimal(*reg, "Bella", Female);
    const int pup = AddAnimal(*reg, "Pup", Male, rex, bella);
    EditFields([&](CFieldsDialog& tabs) {
        QListWidget& list = ListOn(tabs, 4);
        ClickButton(tabs, "Automatic");
        list.findItems("Sex", Qt::MatchExactly).value(0)->setCheckState(Qt::Unchecked);
        SelectRow(list, "Dam");
        ClickButton(tabs, "Up");
    });
    CBioRegRecordSelectDialog select(nullptr, reg.get(), nullptr);
    select.SetSelectedRecNo(pup);
    driver.Expect<QDialog>([](QDialog& dialog) {
        const QString summary = dialog.findChild<QTextEdit*>()->toPlainText();
        EXPECT_FALSE(summary.contains("Sex")) << qPrintable(summary);
        EXPECT_LT(summary.indexOf("Dam"), summary.indexOf("Sire")) << qPrintable(summary);
        dialog.reject();
    });
    select.DoModal();
}

TEST_F(Screens, ChoosingHorses_LeavesNoDogInAnyWindow_AndEditingAWordIsCustom)
{
    CBioTerminologySettings words;
    const auto editWords = [&](const std::function<void(QDialog&)>& use) {
        CCmnTabDialog preferences;
        preferences.AddTab(new CBioTerminologySettingsTab(&words), "Terminology");
        driver.Expect<QDialog>([&](QDialog& dialog) {
            use(dialog);
            Snapshot(dialog, "terminology");
            dialog.accept();
        });
        preferences.Exec();
    };
    editWords([](QDialog& dialog) { Labelled<QComboBox>(dialog, "Species:").setCurrentText("Horses"); });
    CBioTerminologySettings::SetGlobal(words);

    const auto expectNoDog = [](QDialog& dialog) {
        Snapshot(dialog, dialog.windowTitle());
        for (const QWidget* widget : dialog.findChildren<QWidget*>() + QWidgetList{&dialog}) {
            for (const char* property : {"text", "windowTitle", "currentText"})
                EXPECT_FALSE(PlainCaption(widget->property(property).toString()).contains("dog", Qt::CaseInsensitive));
        }
    };
    for (int window = 0; window < 4; ++window)
        driver.Expect<QDialog>(expectNoDog);
    reg->AddNewRecord(nullptr, nullptr, Unknown);
    reg->SelectRecord(nullptr, {-1, -1}, 0, Unknown);
    CBioRegCheckDialog(nullptr, "pedigree").DoModal();
    CFieldsDialog(reg).Exec();

    editWords([](QDialog& dialog) {
        auto* table = dialog.findChild<QTableWidget*>();
        table->setCurrentCell(int(EBioTerm::Dam), 0);
        table->editItem(table->currentItem());
        TypeInto(*table->findChild<QLineEdit*>(), "Mare");
    });
    EXPECT_EQ(words.Species(), EBioTerminology::Custom);
    EXPECT_EQ(words.Word(EBioTerm::Dam), "Mare");
    EXPECT_EQ(words.Word(EBioTerm::Animal), "Horse");
}

TEST_F(Screens, DetailsWindow_FitsALaptopScreen_WithFewFieldsOrMany)
{
    const auto addText = [&](const QString& name, int lines = 0) {
        AddUserField(
            *reg, name,
            CmnRegMakeFieldConf(
                {name, lines ? ECmnRegPrecursorFlag::Multiline : ECmnRegPrecursorFlag::PrivateDropdownList, 0, lines}));
    };
    addText("Additional Titles", 3);
    for (const char* name : {"Breeder", "Owner", "Breed", "Color", "Microchip", "Reg. No."})
        addText(name);
    addText("Notes", 10);
    const int pup = AddAnimal(*reg, "Pup", Female, AddAnimal(*reg, "Rex", Male));
    for (const int more : {0, 60}) {
        for (int field = 0; field < more; ++field)
            addText(QString("Field %1").arg(field));
        Edit(pup, [&](QDialog& dialog) {
            Snapshot(dialog, QString("details-%1").arg(more));
            EXPECT_EQ(dialog.findChild<QTabWidget*>()->count() > 2, more > 0);
            EXPECT_TRUE(QRect(0, 0, 1366, 700).contains(dialog.rect()));
        });
    }

    CCmnRegFieldsSettings settings = reg->FieldsSettings();
    CCmnRegDetailsLayout oneTab = settings.DetailsLayout();
    oneTab.removeIf([](const CCmnRegDetailsItem& item) { return item.kind != CCmnRegDetailsItem::EKind::Field; });
    settings.SetDetailsLayout(oneTab);
    reg->SetFieldsSettings(settings, false);
    Edit(pup, [&](QDialog& dialog) {
        Snapshot(dialog, "details-scrolling");
        EXPECT_TRUE(QRect(0, 0, 1366, 700).contains(dialog.rect()));
        auto* area = dialog.findChild<QScrollArea*>();
        ASSERT_TRUE(area->verticalScrollBar()->isVisible());
        const int barLeft = area->verticalScrollBar()->mapTo(area, QPoint()).x();
        for (const QWidget* control : area->widget()->findChildren<QWidget*>()) {
            if (control->isVisible() && !control->inherits("QLabel")) {
                EXPECT_LT(control->mapTo(area, QPoint(control->width(), 0)).x(), barLeft - 2);
            }
        }
    });
}
