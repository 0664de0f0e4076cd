#include "app/startup/whatsthis.h"
#include "breeding/terminology.h"
#include "foundation/settings/rememberedvalues.h"
#include "support/program.h"
#include "support/snapshot.h"
#include "support/storedsections.h"

#include <QRadioButton>

namespace {

/// The radio buttons, the selected one marked with "*".
QStringList Choices(const QDialog& dialog)
{
    QStringList choices;
    for (const QRadioButton* button : dialog.findChildren<QRadioButton*>())
        choices.append((button->isChecked() ? "*" : "") + PlainCaption(button->text()));
    return choices;
}

using StartUp = CProgramTest;

TEST_F(StartUp, OnlyTheFirstRunAsksForTheSpecies)
{
    driver.Expect<QDialog>([](QDialog& dialog) {
        Snapshot(dialog, "terminology");
        EXPECT_EQ(dialog.windowTitle(), "Tarvix - Select Terminology");
        EXPECT_EQ(Choices(dialog).join(' '),
                  "Birds Cats Cattle *Dogs Goats Horses People Pigs Rabbits Rats Sheep Other");
        ClickButton(dialog, "Cats");
        ClickButton(dialog, "OK");
    });
    driver.Expect<QDialog>([](QDialog& dialog) {
        Snapshot(dialog, "welcome");
        EXPECT_EQ(dialog.windowTitle(), "Tarvix - Welcome");
        EXPECT_EQ(Choices(dialog), QStringList({"Start a new pedigree data file", "Open a different pedigree data file",
                                                "*Open a sample pedigree data file", "Import from a text/CSV file",
                                                "Import from Orvanel", "Import from Quenmark"}));
    });
    Launch();
    EXPECT_FALSE(window->IsFileOpen());
    EXPECT_TRUE(window->isMaximized());
    window->showNormal();
    window->resize(640, 400);
    Exit();

    ExpectButton("Cancel");
    Launch({"animals.csv", "second.ped"});
    EXPECT_EQ(BioTerm(EBioTerm::Young), "Kitten");
    EXPECT_EQ(window->size(), QSize(640, 400));
}

TEST_F(StartUp, WithoutTheWelcomeWindowTheLastFileIsReopenedForAsLongAsItExists)
{
    const QString path = folder.filePath("R&D.ped");
    ExpectChoice("Dogs");
    driver.Expect<QDialog>([](QDialog& dialog) {
        ClickButton(dialog, "Start a new pedigree data file");
        ClickButton(dialog, "Don't show this window in future");
        ClickButton(dialog, "OK");
    });
    ExpectButton("OK");
    driver.ExpectMessage("always try to open the pedigree data file you used most recently");
    Launch();
    driver.ExpectMessage("settings have changed", QMessageBox::No);
    Exit();

    ExpectButton("OK");
    Launch();
    EXPECT_EQ(window->windowTitle(), "Tarvix - New File");
    SaveAs(path);
    Exit();

    Launch();
    EXPECT_EQ(window->windowFilePath(), path);
    Exit();

    QFile::remove(path);
    driver.ExpectMessage("Unable to open file");
    driver.Expect<QDialog>([](QDialog& dialog) {
        EXPECT_EQ(Choices(dialog).value(0), "*Open the file you used last [R&D.ped]");
        ClickButton(dialog, "OK");
    });
    driver.ExpectMessage("Unable to open file");
    ExpectButton("Cancel");
    Launch();
    EXPECT_FALSE(window->IsFileOpen());
}

TEST_F(StartUp, ADataFileOnTheCommandLineReplacesTheWelcome)
{
    const QString path = folder.filePath("k.PED");
    ExpectChoice("Dogs");
    driver.ExpectMessage("Unable to open file");
    Launch({path});
    EXPECT_FALSE(window->IsFileOpen());
    NewFile();
    SaveAs(path);
    Exit();

    Launch({QDir::current().relativeFilePath(path)});
    EXPECT_TRUE(window->IsFileOpen());
    EXPECT_EQ(QSettings().value("mainwindow/mru").toStringList(), QStringList(path));
}

TEST_F(StartUp, ARememberedSectionThatCannotBeRead_IsForgotten_AndTheProgramStarts)
{
    StoreSections(CCmnPersistExchange(true, "cmnfilespecifichiddensettings"), "data",
                  {{"/deep.csv", SectionOfNestedLists(300'000)}, {"/a.csv", SectionOfNestedLists(1)}});
    Start();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(CmnRememberedValues()->contains("/deep.csv"));
    EXPECT_EQ(CmnRememberedValue(*CmnRememberedValues(), "/a.csv", "columns"), QVariantList{"Name"});
    Exit();
}

TEST(WhatsThisDefinitions, RecordsSpanLinesAndEndWithTheirTrailer)
{
    const QHash<QString, QString> expected{{"A.html:Name", " one two <p>see, more</p>!"}, {"A.html:Sex", "later"}};
    EXPECT_EQ(CmnParseWhatsThisDefinitions({"ignored {END} {bEgIn", "A.html:Name,<p>see, more</p>} one",
                                            "{ENDING}two {end !} ignored", "{BEGIN A.html:Sex}first{END}",
                                            "{ BEGIN A.html:Sex }later{END}", "{BEGIN A.html:Open} never closed {END"}),
              expected);
}

} // namespace
