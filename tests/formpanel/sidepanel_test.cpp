#include "panelfixture.h"

#include <QElapsedTimer>
#include <QScrollBar>

TEST_F(FormPanel, EachPage_ShowsItsOwnControlsInOrder)
{
    EXPECT_EQ(Captions<QCheckBox>(), "Logo|Title|Details|Photo|Right Logo|Signature|Design Mode");
    EXPECT_EQ(Captions<QPushButton>(), "");
    Snapshot(host, "panel-pedigree");

    ClickButton(host, "Design Mode");
    form.Combo("Ancestor Generations: ").setCurrentText("2");
    const QString cells = "Ancestors Box Settings|Ancestor Cell Settings - Defaults|"
                          "Ancestor Cell Settings - 2G Specific|Ancestor Cell Settings - G1/2 Specific|"
                          "Ancestor Cell Settings - G2/2 Specific";
    EXPECT_EQ(Captions<QPushButton>(),
              "Pedigree Defaults|Background Settings|Header Settings|Logo Settings|Title Settings|Photo Settings|" +
                  cells);
    Snapshot(host, "panel-design");

    form.ShowPage("Cover Sheet");
    EXPECT_EQ(Captions<QCheckBox>(), "Dog's Photo|Design Mode");
    EXPECT_EQ(Captions<QPushButton>(),
              "Cover Sheet Defaults|Title Settings|Reverse (Back Page) Settings|Inside Flap Settings|Photo Settings");
    Snapshot(host, "panel-cover");

    form.ShowPage("Trial Mating");
    EXPECT_EQ(Captions<QCheckBox>(),
              "Logo|Title|Sire's Photo|Sire Details|Dam's Photo|Dam Details|Right Logo|Design Mode");
    Snapshot(host, "panel-trial");
    EXPECT_EQ(modified.count(), 1);
}

TEST_F(FormPanel, WithoutAForm_NothingCanBeOperated)
{
    EXPECT_FALSE(host.component->Interface_SetActiveComponent("pedigree", {}));
    host.ClearActiveComponent();
    host.component->SetReg(nullptr);
    host.SetActiveComponent("PEDIGREE", false, true);

    EXPECT_EQ(host.component->Form(), nullptr);
    EXPECT_EQ(Captions<QCheckBox>(), "");
    EXPECT_FALSE(form.Tool("Pan").isEnabled());
    for (const QPushButton* button : form.Visible<QPushButton>())
        EXPECT_EQ(button->isEnabled(), button->text() == "Hide Side Panel") << button->text();
}

TEST_F(FormPanel, ARegisterThatIsReplaced_IsNoLongerListed)
{
    auto other = NewAnimalRegister();
    AddAnimal(*other, "Solo", EBioSex::Male);
    host.component->SetReg(other);
    EXPECT_EQ(form.Listed(), "Solo: 1 dog");

    other.reset(); // the component holds it alone now
    host.component->SetReg(reg);
    QCoreApplication::processEvents();
    EXPECT_EQ(form.Listed().remove('[').remove(']'), "Bella Pup Rex: 3 dogs");
}

TEST_F(FormPanel, Switches_ChangeTheSharedSettings)
{
    ClickButton(host, "Title");
    ClickButton(host, "Signature");
    EXPECT_FALSE(pedigreeSettings->HasTitle);
    EXPECT_TRUE(pedigreeSettings->HasOrnament[ECmnOrnament::LeftFooter]);
    EXPECT_EQ(form.Count("Pup"), 0);
    EXPECT_EQ(modified.count(), 2);
}

TEST_F(FormPanel, TurningThePage_BuildsForTheNewOrientationAndKeepsPanning)
{
    pedigreeSettings->Orientation = QPageLayout::Portrait;
    pedigreeSettings->SetPanelSplit(0, CCmnThemedFormSettings::ResizableSplit(true, {0.7, 0.1, 0.1, 0.1}));
    pedigreeSettings->Orientation = QPageLayout::Landscape;
    form.Tool("Pan").click();
    form.Tool("Portrait").click();

    const CCmnThemedForm& shown = *host.component->Form();
    const CCmnFormBox& panel = *shown.Box(shown.ContentBoxId());
    EXPECT_GT(panel.Children().front()->Rect().width(), panel.Rect().width() * 0.6);
    EXPECT_EQ(pedigreeSettings->Orientation, QPageLayout::Portrait);
    form.Click("Rex"); // Opens no question.

    driver.Expect<QDialog>([](QDialog& dialog) {
        dialog.findChild<QDoubleSpinBox*>()->stepUp();
        ClickButton(dialog, "OK");
    });
    form.Tool("Margins").click();
    EXPECT_NE(printParams->margins, CCmnPrintMargins());
    EXPECT_EQ(modified.count(), 2);
    EXPECT_TRUE(host.component->Form()->PanMode());
    form.Tool("Point").click();
    driver.Expect(Press("Set Sire", "Cancel"));
    form.Click("Rex");
}

TEST_F(FormPanel, DraggingADivider_IsStoredInDesignMode)
{
    ClickButton(host, "Design Mode");
    QCoreApplication::processEvents();
    const CCmnThemedForm& shown = *host.component->Form();
    const auto& columns = shown.Box(shown.ContentBoxId())->Children();
    const QPoint from = form.View().mapFromScene((columns[0]->Rect().bottomRight() + columns[1]->Rect().topLeft()) / 2);
    const double before = pedigreeSettings->PanelSplit(0).Shares(4).first();

    QWidget* viewport = form.View().viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, from + QPoint(40, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, from + QPoint(40, 0));
    EXPECT_GT(pedigreeSettings->PanelSplit(0).Shares(4).first(), before + 0.02);
    EXPECT_FALSE(modified.isEmpty());
}

TEST_F(FormPanel, HiddenSidePanel_StaysHiddenInTheNextRun)
{
    {
        CPanelHost first;
        first.EnableComponents(true);
        first.SetActiveComponent("PEDIGREE", false, true);
        ClickButton(first, "Hide Side Panel");
    }
    CPanelHost second;
    second.EnableComponents(true);
    second.SetActiveComponent("PEDIGREE", false, true);
    const auto* panel = second.findChild<CCmnSidePanel*>();
    EXPECT_TRUE(panel->isHidden());
    ClickButton(second, "Show Side Panel");
    EXPECT_FALSE(panel->isHidden());
}

TEST_F(FormPanel, Find_ChoosesTheFirstNameAtOrAfterTheText)
{
    const std::pair<QString, int> cases[] = {{"  ", pup}, {" be", bella}, {"q", rex}, {"c", pup}, {"zz", pup}};
    for (const auto& [text, expected] : cases) {
        form.FindBox().setText(text);
        EXPECT_EQ(pedigreeState->subjectRecNo, expected) << text;
    }
    EXPECT_EQ(form.Listed(), "Bella [Pup] Rex: 3 dogs");
}

TEST_F(FormPanel, ChosenSire_SurvivesASexChangeButNotHisDeletion)
{
    form.ShowPage("Trial Mating");
    form.Pick("Rex");
    EditAnimal(*reg, rex, [](CBioRegRecord& record) { record.sex = EBioSex::Female; });
    EXPECT_EQ(trialState->sireRecNo, rex);
    EXPECT_EQ(form.Listed(1), "[Bella] Rex: 2 dams");
    form.Pick("Pup");
    EXPECT_EQ(trialState->sireRecNo, pup);

    ASSERT_TRUE(reg->RemoveRecord(pup));
    EXPECT_EQ(trialState->sireRecNo, 0);
    EXPECT_EQ(trialState->damRecNo, bella);
    EXPECT_EQ(pedigreeState->subjectRecNo, rex);
    EXPECT_EQ(form.Listed(0), ": 0 sires");
    EXPECT_EQ(form.Count("Pup"), 0);
}

TEST_F(FormPanel, HundredThousandAnimals_StayFluent)
{
    for (int i = 0; i < 100'000; ++i) {
        auto record = std::make_shared<CBioRegRecord>();
        record->name = QString("Dog %1").arg(i);
        record->sex = i % 2 ? EBioSex::Male : EBioSex::Female;
        reg->AddRecord(record, false);
    }
    reg->RebuildPopulation();
    reg->RebuildIndexes();
    QCoreApplication::processEvents();

    // A list that lays itself out adjusts its scroll bar to the new number of rows.
    int listsLaidOut = 0;
    QObject counter;
    for (const QListView* list : host.findChildren<QListView*>())
        QObject::connect(list->verticalScrollBar(), &QScrollBar::rangeChanged, &counter, [&] { ++listsLaidOut; });
    QElapsedTimer timer;
    timer.start();
    host.component->SetPedigreeRecNo(AddAnimal(*reg, "Zorro", EBioSex::Male));
    EditAnimal(*reg, pup, [](CBioRegRecord& record) { record.name = "Ace"; });
    QCoreApplication::processEvents();
    RecordProperty("milliseconds", int(timer.elapsed()));
    EXPECT_EQ(listsLaidOut, 1);
    EXPECT_TRUE(form.List().viewport()->rect().intersects(form.List().visualRect(form.List().currentIndex())));
}
