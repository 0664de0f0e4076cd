// Does what the user guide tells its reader to do. The snapshots are the guide's pictures.

#include "support/files.h"
#include "support/formdriver.h"
#include "support/program.h"
#include "support/snapshot.h"

#include <QCheckBox>
#include <QWizard>

namespace {

class Guide : public CProgramTest
{
protected:
    /// Of the main window.
    void Picture(const QString& name)
    {
        window->resize(1280, 660);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        Snapshot(*window, name);
    }
};

TEST_F(Guide, AFirstPedigreeInFiveMinutes)
{
    ExpectChoice("Dogs");
    ExpectChoice("Start a new pedigree data file");
    driver.Expect(Press("Customize New Data File", "OK"));
    Launch();

    const CFormDriver form(*window);
    driver.Expect(EnterAnimal("New Dog", "Ashby Juno", "Female"));
    form.Click("Click to start a new pedigree");
    driver.Expect(EnterAnimal("New Sire", "Ashby Rex"));
    form.Click("Click to set Sire");
    driver.Expect(EnterAnimal("New Dam", "Ashby Bella"));
    form.Click("Click to set Dam");
    driver.Expect(EnterAnimal("New Sire", "Fernhill Major"));
    form.Click("Click to set Grandsire");
    driver.Expect(Press("Set Sire", "Select")).Expect(SelectAnimal("Fernhill Major"));
    form.Click("Click to set Grandsire");
    Picture("guide-first");
    EXPECT_EQ(form.Count("12.50%"), 1) << "the young of half brother and sister";

    SaveAs(folder.filePath("kennel.ped"));
    EXPECT_TRUE(MenuEntry("File", "Save")->isEnabled());
    driver.Expect(EnterAnimal("New Dog", "Ashby Jasper"));
    ClickButton(*window, "New Dog");
    driver.Expect(Press("Set Sire", "Select")).Expect(SelectAnimal("Ashby Rex"));
    form.Click("Click to set Sire");
    EXPECT_EQ(form.Count("Fernhill Major"), 1);
}

TEST_F(Guide, TheSpreadsheetImportsAsItStands)
{
    WriteFile(folder.filePath("dogs.csv"), "Name,Sire,Dam,Sex,Date of Birth,Colour\n"
                                           "Ashby Rex,,,M,2015,Black\n"
                                           "Ashby Bella,,,F,2016,Yellow\n"
                                           "Ashby Juno,Ashby Rex,Ashby Bella,F,2019,Black\n");
    Start();
    driver.ExpectFileDialog(folder.filePath("dogs.csv")).Expect<QWizard>([](QWizard& wizard) {
        wizard.next();
        wizard.next();
        // The guide shows the page as it comes: on automatic, with IDs matched whatever their capitals.
        for (const QCheckBox* box : wizard.currentPage()->findChildren<QCheckBox*>()) {
            const QString caption = PlainCaption(box->text());
            if (caption == "Customize" || caption == "Case Sensitive IDs") {
                EXPECT_FALSE(box->isChecked()) << qPrintable(caption);
            }
        }
        wizard.resize(1000, 510);
        QCoreApplication::processEvents();
        Snapshot(wizard, "guide-import");
        ClickButton(wizard, "Finish");
    });
    Choose("File", "Import Text/CSV Data...");

    const CFormDriver form(*window);
    form.Pick("Ashby Juno");
    EXPECT_EQ(Reg().RecordCount(), 3);
    EXPECT_EQ(form.Count("Ashby Rex") + form.Count("Ashby Bella"), 2);
}

TEST_F(Guide, DesigningAndTryingAMatingOnTheSample)
{
    Start();
    OpenSample("Dog Pedigree");
    Picture("guide-sample");

    const CFormDriver form(*window);
    driver.Expect<QDialog>([](QDialog& dialog) { Snapshot(dialog, "guide-details"); });
    form.Pick(form.List().currentIndex().data().toString(), 0, true);

    ClickButton(*window, "Design Mode");
    Picture("guide-design");
    ClickButton(*window, "Design Mode");

    const int animals = Reg().RecordCount();
    form.ShowPage("Trial Mating");
    form.Combo("Ancestor Highlight: ").setCurrentText("Highlight Common Ancestors");
    Picture("guide-trial");
    EXPECT_EQ(form.Count("Coefficient of Inbreeding"), 1);
    EXPECT_EQ(Reg().RecordCount(), animals);
}

} // namespace
