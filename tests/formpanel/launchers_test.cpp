#include "breeding/dialogs/foldscombo.h"
#include "panelfixture.h"
#include "pedigreeforms/defaulttheme.h"
#include "support/propertyrows.h"

#include <QAbstractSpinBox>
#include <QTextEdit>

namespace {

/// Turns every automatic switch off, as the user does, and every spin box, choice, colour and text of a
/// box-properties dialog to something else.
void ChangeEverything(QDialog& dialog)
{
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        if (box->isChecked())
            box->click();
    }
    for (QAbstractSpinBox* box : dialog.findChildren<QAbstractSpinBox*>())
        box->stepUp();
    for (QComboBox* box : dialog.findChildren<QComboBox*>())
        box->setCurrentIndex((box->currentIndex() + 1) % box->count());
    for (CCmnColorButton* button : dialog.findChildren<CCmnColorButton*>())
        button->SetColor(QColor(200, 30, 160));
    for (QTextEdit* edit : dialog.findChildren<QTextEdit*>())
        edit->setPlainText("[#Dam] " + edit->toPlainText());
}

/// Shows the page with every box that it can have: every switch on, and a cover sheet with both folds.
void ShowWholePage(const CFormDriver& form, const QString& page)
{
    form.ShowPage(page);
    if (page == "Cover Sheet")
        BioFoldsComboSet(&form.Combo("Style: "), int(EBioCoverSheetStyle::TwoFolds));
    for (QCheckBox* box : form.Visible<QCheckBox>())
        box->setChecked(true);
}

} // namespace

TEST_F(FormPanel, EveryButton_OpensItsOwnDialogOnItsOwnElement)
{
    struct SCase
    {
        const char* page;
        const char* button;
        const char* dialogClass;
        const char* key;
    };
    const SCase cases[] = {
        {"Pedigree", "Pedigree Defaults", "FormDefault", "CMN-DEFAULT"},
        {"Pedigree", "Background Settings", "FormRoot", "PEDIGREE-ROOT-LAYOUT"},
        {"Pedigree", "Header Settings", "FormHeader", "CMN-HEADER"},
        {"Pedigree", "Logo Settings", "HeaderOrnament", "CMN-LEFTHEADERORNAMENT-LAYOUT"},
        {"Pedigree", "Right Logo Settings", "HeaderOrnament", "CMN-RIGHTHEADERORNAMENT-LAYOUT"},
        {"Pedigree", "Signature Settings", "FooterOrnament", "PEDIGREE-LEFTFOOTERORNAMENT-LAYOUT"},
        {"Pedigree", "Title Settings", "PedigreeTitle", "PEDIGREE-TITLE-LAYOUT"},
        {"Pedigree", "Details Settings", "PedigreeDetails", "PEDIGREE-DETAILS-LAYOUT"},
        {"Pedigree", "Photo Settings", "IndividualPic", "PEDIGREE-PIC-LAYOUT"},
        {"Pedigree", "Ancestors Box Settings", "AncestryPanels", "PEDIGREE-ANCESTORSPANEL0-LAYOUT"},
        {"Pedigree", "Ancestor Cell Settings - Defaults", "CellDefault", "PEDIGREE-ANCESTORSPANEL0-CELLLAYOUT"},
        {"Pedigree", "Ancestor Cell Settings - 4G Specific", "SpecificGens", "PEDIGREE-ANCESTORSPANEL0-CELLLAYOUT"},
        {"Cover Sheet", "Title Settings", "CoverSheetTitle", "COVERSHEET-TITLE-LAYOUT"},
        {"Cover Sheet", "Reverse (Back Page) Settings", "CoverSheetReverse", "COVERSHEET-REVERSE-LAYOUT"},
        {"Cover Sheet", "Inside Flap Settings", "CoverSheetFlap", "COVERSHEET-FLAP-LAYOUT"},
        {"Cover Sheet", "Photo Settings", "IndividualPic", "COVERSHEET-PIC-LAYOUT"},
        {"Trial Mating", "Title Settings", "TrialMatingTitle", "TRIALMATING-TITLE-LAYOUT"},
        {"Trial Mating", "Sire Photo Settings", "IndividualPic", "TRIALMATING-SIREPIC-LAYOUT"},
        {"Trial Mating", "Dam Photo Settings", "IndividualPic", "TRIALMATING-DAMPIC-LAYOUT"},
        {"Trial Mating", "Sire Details Settings", "SireDetails", "TRIALMATING-SIREDETAILS-LAYOUT"},
        {"Trial Mating", "Dam Details Settings", "DamDetails", "TRIALMATING-DAMDETAILS-LAYOUT"},
        {"Trial Mating", "Ancestor Cell Settings - G3/4 Specific", "GenOfGens",
         "TRIALMATING-ANCESTORSPANEL0-CELLLAYOUT"},
    };
    for (const SCase& each : cases) {
        SCOPED_TRACE(each.button);
        ShowWholePage(form, each.page);
        StartFromACleanTheme();

        const QImage before = form.Picture();
        // Cancel after changing everything, then OK after changing everything again.
        for (const QString answer : {"Cancel", "OK"}) {
            EXPECT_TRUE(themes->Current().Keys().isEmpty());
            driver.Expect<QDialog>([&](QDialog& dialog) {
                EXPECT_TRUE(QString(dialog.metaObject()->className())
                                .endsWith(each.dialogClass + QString("BoxPropertiesDialog")));
                ChangeEverything(dialog);
                Press(QString(each.button).replace("- Defaults", "- Default"), answer)(dialog);
            });
            ClickButton(host, each.button);
            EXPECT_EQ(form.Picture() == before, answer == "Cancel") << qPrintable(answer);
        }
        EXPECT_TRUE(themes->Current().Keys().contains(each.key));
        EXPECT_EQ(modified.count(), 1);
    }
}

TEST_F(FormPanel, CellSettingsFromACellsMenu_RestyleTheRightCells)
{
    reg->SetRecordParent(rex, EBioSex::Male, AddAnimal(*reg, "Max", EBioSex::Male));
    const auto restyle = [this](const QString& cell, const QString& level, const QColor& colour) {
        driver.ExpectMenu("Ancestor Cell Settings - " + level + "...").Expect<QDialog>([&](QDialog& dialog) {
            CPropertyRow(dialog, "Text Color").ChooseColour(colour);
            ClickButton(dialog, "OK");
        });
        form.RightClick(cell);
    };
    restyle("Max", "G2/4 Specific", Qt::red);
    // This one replaces the form whose cell was clicked.
    restyle("Rex", "4G Specific", Qt::green);
    restyle("Rex", "Defaults", Qt::blue);
    EXPECT_EQ(form.Item("Max").defaultTextColor(), Qt::red);
    EXPECT_EQ(form.Item("Rex").defaultTextColor(), Qt::green);
    form.Combo("Ancestor Generations: ").setCurrentText("3");
    EXPECT_EQ(form.Item("Max").defaultTextColor(), Qt::blue);
}

TEST_F(FormPanel, BaseFont_ChangesOnlyTheCurrentTheme)
{
    ClickButton(host, "Design Mode");
    QComboBox& chooser = form.Combo("Theme: ");
    const auto command = [&](const QString& start) {
        chooser.setCurrentIndex(chooser.findText(start, Qt::MatchStartsWith));
    };
    const auto enterName = [](const QString& name) {
        return [=](QDialog& dialog) {
            TypeInto(*dialog.findChild<QLineEdit*>(), name);
            ClickButton(dialog, "OK");
        };
    };
    const auto fontSize = [this] { return form.Item("Rex").font().pixelSize(); };
    const int plain = fontSize();

    driver.Expect<QDialog>(enterName("Large"));
    command("Add");
    for (QComboBox* box : form.Visible<QComboBox>()) {
        if (box->toolTip().contains("base form font") && box->findText("22") >= 0)
            box->setCurrentIndex(box->findText("22"));
    }
    EXPECT_NEAR(fontSize(), plain * 2, plain * 0.15);
    command("Default");
    EXPECT_EQ(fontSize(), plain);

    command("Large");
    driver.Expect<QDialog>(enterName("Show"));
    command("Rename");
    EXPECT_EQ(themes->Names(), QStringList{"Show"});
    EXPECT_GT(fontSize(), plain);
    driver.ExpectMessage("Show", QMessageBox::Yes);
    command("Delete");
    EXPECT_EQ(fontSize(), plain);
    EXPECT_EQ(modified.count(), 6);
}

// What is printed is a form built afresh, while the one on screen is only brought up to date.
TEST_F(FormPanel, AfterAnyRestyling_TheScreenEqualsAFormBuiltAfresh)
{
    const auto changeEverything = [](QDialog& dialog) {
        ChangeEverything(dialog);
        ClickButton(dialog, "OK");
    };
    int restyled = 0;
    for (const QString page : {"Pedigree", "Cover Sheet", "Trial Mating"}) {
        ShowWholePage(form, page);
        form.Combo("Ancestor Generations: ").setCurrentText("2");
        for (QPushButton* button : form.Visible<QPushButton>()) {
            const QString caption = PlainCaption(button->text());
            if (!caption.contains("Settings") && !caption.contains("Defaults"))
                continue;
            SCOPED_TRACE(qPrintable(page + ": " + caption));
            StartFromACleanTheme();
            const QImage before = form.Picture();
            driver.Expect<QDialog>(changeEverything);
            button->click();
            const QImage updated = form.Picture();
            EXPECT_FALSE(updated == before);
            host.component->Interface_SetVisible(true);
            EXPECT_TRUE(form.Picture() == updated);
            EXPECT_EQ(modified.count(), 1);
            ++restyled;
        }
    }
    EXPECT_GT(restyled, 30);
}

TEST_F(FormPanel, ClickBetweenTheGenerations_OpensTheDefaultCellSettings)
{
    const CCmnThemedForm& page = *host.component->Form();
    const auto& columns = page.Box(page.ContentBoxId())->Children();
    const QPointF gap = (columns[0]->Rect().bottomRight() + columns[1]->Rect().topLeft()) / 2;
    driver.Expect<QDialog>(Press("Ancestor Cell Settings - Default", "Cancel"));
    form.ClickAt(form.View().mapFromScene(gap));
}
