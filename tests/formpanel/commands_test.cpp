#include "panelfixture.h"

namespace {

const QString kTail = "-|Background Settings...|Pedigree Defaults";
const QString kCellSettings =
    "Ancestor Cell Settings - 4G Specific...|Ancestor Cell Settings - Defaults...|Ancestors Box Settings...|";

} // namespace

TEST_F(FormPanel, PedigreeMenus_FitTheirBoxes)
{
    EXPECT_EQ(MenuOf("Pup"), "Edit Pup...|New Dog...|-|Delete This Dog...|-|Check This Dog...|-|Title Settings...|"
                             "Header Settings...|" +
                                 kTail);
    EXPECT_EQ(MenuOf("photo"), "Set Photo For Pup...|New Dog...|Delete Dog...|-|Check For Errors...|-|"
                               "Photo Settings...|Header Settings...|" +
                                   kTail);
    EXPECT_EQ(MenuOf("Bella"), "Edit Dam - Bella...|Display Pedigree Of Dam - Bella|-|"
                               "Select Different (Existing) Dam...|New Dam...|Remove Dam - Bella...|-|"
                               "Ancestor Cell Settings - G1/4 Specific...|" +
                                   kCellSettings + kTail);
    EXPECT_EQ(MenuOf("Click to set Grandsire"),
              "Select Sire...|New Sire...|-|Ancestor Cell Settings - G2/4 Specific...|" + kCellSettings + kTail);

    driver.ExpectMenu("Display Pedigree Of Dam - Bella");
    form.RightClick("Bella");
    EXPECT_EQ(form.Listed(), "[Bella] Pup Rex: 3 dogs");
    EXPECT_EQ(form.Count("Rex"), 0);
}

TEST_F(FormPanel, TrialMating_ChoosesParentsWithoutTouchingTheRegister)
{
    const int fly = AddAnimal(*reg, "Fly", EBioSex::Female);
    const QSignalSpy regModified(reg.get(), &CCmnReg::RegModified);
    form.ShowPage("Trial Mating");
    ClickButton(host, "Title");
    EXPECT_TRUE(MenuOf("Pup").startsWith("Edit Sire - Pup...|-|Select Different (Existing) Sire...|New Sire...|-|"));

    driver.Expect<QMessageBox>([](QMessageBox& box) {
        EXPECT_FALSE(box.text().contains("Remove"));
        ClickButton(box, "Select");
    });
    driver.Expect(SelectAnimal("Fly"));
    form.Click("Bella");
    EXPECT_EQ(trialState->damRecNo, fly);
    EXPECT_EQ(form.Count("Fly"), 1);
    EXPECT_EQ(form.Listed(1), "Bella [Fly]: 2 dams");
    EXPECT_TRUE(regModified.isEmpty());
}

TEST_F(FormPanel, NewAncestor_RefusesAnExistingDescendant)
{
    driver.ExpectMenu("New Sire...").Expect(EnterAnimal("New Sire", "Pup")).Expect(Press("New Sire", "Use Existing"));
    driver.ExpectMessage("cannot be used because it would cause an ancestor to be descended from itself.");
    form.RightClick("Click to set Grandsire");
    EXPECT_EQ(Animal(rex).sire, 0);
}

TEST_F(FormPanel, EmptyCell_OffersNoSelectionWithoutACandidate)
{
    // Bella is the only dog that is not male.
    host.component->SetPedigreeRecNo(bella);
    driver.Expect(Press("New Dam", "Cancel"));
    form.Click("Click to set Dam");

    // Every other dog descends from Rex.
    reg->SetRecordParent(bella, EBioSex::Male, rex);
    host.component->SetPedigreeRecNo(rex);
    driver.Expect(Press("New Sire", "Cancel"));
    form.Click("Click to set Sire");
    EXPECT_TRUE(MenuOf("Click to set Sire").startsWith("New Sire...|-|"));
}

TEST_F(FormPanel, DeletingARemovedAncestor_EmptiesHisOtherCells)
{
    reg->SetRecordParent(bella, EBioSex::Male, rex);
    ASSERT_EQ(form.Count("Rex"), 2);
    driver.Expect(Press("Set Sire", "Remove")).ExpectMessage("remove the sire 'Rex' of 'Pup'?", QMessageBox::Cancel);
    form.Click("Rex");
    EXPECT_EQ(Animal(pup).sire, rex);

    driver.Expect(Press("Set Sire", "Remove")).ExpectMessage("remove the sire 'Rex' of 'Pup'?");
    driver.ExpectMessage("Sire removed.\n\nDo you also want to permanently delete the dog named 'Rex'",
                         QMessageBox::Yes);
    form.Click("Rex");
    EXPECT_EQ(form.Count("Rex"), 0);
    EXPECT_TRUE(MenuOf("Click to set Grandsire").startsWith("New Sire..."));
}

TEST_F(FormPanel, Names_AreNeverTakenForMarkup)
{
    const QString name = "<b>R&D</b> %3";
    EditAnimal(*reg, rex, [&](CBioRegRecord& record) { record.name = name; });
    EXPECT_TRUE(MenuOf(name).startsWith("Edit Sire - " + name + "...|"));

    driver.Expect<QMessageBox>([&](QMessageBox& box) {
        EXPECT_TRUE(box.text().startsWith("<p>Sire: <b>&lt;b&gt;R&amp;D&lt;/b&gt; %3</b></p>")) << box.text();
        ClickButton(box, "Remove");
    });
    for (const auto answer : {QMessageBox::Ok, QMessageBox::No}) {
        driver.Expect<QMessageBox>([&, answer](QMessageBox& box) {
            EXPECT_TRUE(box.text().contains("'" + name + "'")) << box.text();
            EXPECT_EQ(box.textFormat(), Qt::PlainText);
            box.button(answer)->click();
        });
    }
    form.Click(name);
}

TEST_F(FormPanel, RememberedStartAnswer_ChangesBothPrompts)
{
    // Without a subject, as after the animal of a remembered choice has gone.
    const auto forgetSubject = [this] {
        pedigreeState->subjectRecNo = 0;
        form.Tool(pedigreeSettings->Orientation == QPageLayout::Portrait ? "Landscape" : "Portrait").click();
    };
    forgetSubject();
    driver.Expect<QMessageBox>([](QMessageBox& box) {
        EXPECT_TRUE(box.text().startsWith("Do you want to select the pedigree for an existing dog in your file"));
        ClickButton(box, "Don't ask next time");
        ClickButton(box, "Select Existing Dog");
    });
    driver.Expect(SelectAnimal("Bella"));
    form.Click("Click to start a new pedigree");
    EXPECT_EQ(pedigreeState->subjectRecNo, bella);

    forgetSubject();
    EXPECT_EQ(CBioRegThemedFormInterface::CoverSheetTitlePrompt(), "Click to select a dog");
    driver.Expect(SelectAnimal("Rex"));
    form.Click("Click to select a dog");
    EXPECT_EQ(pedigreeState->subjectRecNo, rex);
}

TEST_F(FormPanel, PhotoBox_OpensThePhotoTabOfItsAnimal)
{
    form.ShowPage("Trial Mating");
    ClickButton(host, "Dam's Photo");
    EXPECT_TRUE(MenuOf("dam's photo").startsWith("Set Photo For Dam - Bella...|New Dam...|-|Dam Photo Settings...|"));
    driver.Expect<QDialog>([](QDialog& dialog) {
        const auto* tabs = dialog.findChild<QTabWidget*>();
        EXPECT_EQ(dialog.windowTitle(), "Dam Details");
        EXPECT_EQ(PlainCaption(tabs->tabText(tabs->currentIndex())), "Photo");
    });
    form.Click("dam's photo");
}
