#include "support/formdriver.h"
#include "support/program.h"
#include "support/programs.h"
#include "support/snapshot.h"

namespace {

using NewUser = CProgramTest;

TEST_F(NewUser, OpensASampleFromTheWelcomeWindowAndKeepsACopy)
{
    ExpectChoice("Dogs");
    ExpectButton("OK");
    driver.Expect<QDialog>([](QDialog& dialog) {
        Snapshot(dialog, "samples");
        EXPECT_EQ(dialog.windowTitle(), "Sample Pedigrees");
        EXPECT_EQ(dialog.findChild<QListWidget*>()->count(), 11);
        ClickButton(dialog, "OK");
    });
    Launch();
    Snapshot(*window, "sample");
    EXPECT_EQ(window->windowTitle(), "Tarvix - Example");
    EXPECT_TRUE(window->MostRecentFile().isEmpty());
    EXPECT_FALSE(MenuEntry("File", "Save")->isEnabled());

    const QString bird = Reg().RecordName(1);
    OpenSample("Dog Pedigree");
    const QString dog = Reg().RecordName(1);
    EXPECT_NE(dog, bird);
    SaveAs(folder.filePath("mine"));
    Exit();

    ExpectChoice("Open the file you used last [mine.ped]");
    Launch();
    EXPECT_EQ(Reg().RecordName(1), dog);
}

/// The names of the animal and of its ancestors, as far back as that.
QStringList Ancestors(const CBioReg& reg, int recNo, int generations)
{
    const CBioRegRecord* animal = reg.FindRecord(recNo);
    if (!animal || generations < 0)
        return {};
    return QStringList(animal->name) + Ancestors(reg, animal->sire, generations - 1) +
           Ancestors(reg, animal->dam, generations - 1);
}

TEST_F(NewUser, PrintsEveryAncestorOfASampleAtSixGenerations)
{
    Start();
    OpenSample("Dog Pedigree");
    CFormDriver(*window).Combo("Ancestor Generations: ").setCurrentText("6");
    const QString path = folder.filePath("chart.pdf");
    driver.ExpectMessage("does NOT save your data").ExpectFileDialog(path);
    driver.ExpectMessage("view the file you just created", QMessageBox::No);
    ClickButton(*window, "PDF");

    const QString text = RunProgram("pdftotext", {path, "-"}).simplified();
    const QStringList names = Ancestors(Reg(), 1, 6);
    EXPECT_EQ(names.size(), 63) << "five full generations";
    for (const QString& name : names)
        EXPECT_TRUE(text.contains(name)) << qPrintable(name);
    EXPECT_FALSE(text.contains("Click"));
}

} // namespace
