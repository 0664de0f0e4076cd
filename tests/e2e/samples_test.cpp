#include "support/program.h"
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

} // namespace
