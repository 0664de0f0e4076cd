#include "formfixture.h"

#include <QSignalSpy>

namespace {

bool IsHighlighted(const CCmnFormBox& box)
{
    return box.FillOverride().has_value();
}

TEST_F(TrialMating, HalfSibsShowTheirCommonSireAndLeaveTheRegisterAlone)
{
    const int common = AddAnimal(*reg, "G", EBioSex::Male);
    sticky->sireRecNo = AddAnimal(*reg, "Rex", EBioSex::Male, common, AddAnimal(*reg, "Ada", EBioSex::Female));
    sticky->damRecNo = AddAnimal(*reg, "Fly", EBioSex::Female, common, AddAnimal(*reg, "Bea", EBioSex::Female));
    sticky->highlightMode = EBioAncestorHighlight::Common;
    const auto stored = [&] {
        QByteArray bytes;
        CCmnDataStream stream(&bytes);
        reg->Write(stream);
        return bytes;
    };
    const QByteArray before = stored();
    const QSignalSpy modified(reg.get(), &CCmnReg::RegModified);
    Build();

    EXPECT_EQ(BoxesWhere(IsHighlighted), QStringList({"1/0", "1/2"}));
    EXPECT_EQ(Cell(1, 2).FillOverride()->colour, QColor("#FF7575"));
    const QPointF inside = Cell(1, 0).Rect().topLeft() + QPointF(50, 50);
    EXPECT_NEAR(scene->Picture().pixelColor(inside.toPoint()).green(), 0x75 * 0.7 + 255 * 0.3, 1.5);
    EXPECT_TRUE(Title().contains(QRegularExpression("Rex\nx\nFly\n.*12\\.50*%"))) << qPrintable(Title());
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(modified.isEmpty());

    reg->RemoveRecord(common);
    EXPECT_EQ(BoxesWhere(IsHighlighted), QStringList());
    EXPECT_FALSE(Title().contains("12.5"));
}

TEST_F(TrialMating, AncestorRepeatedOnOneSideIsNotCommon)
{
    const int old = AddAnimal(*reg, "Old", EBioSex::Male);
    sticky->sireRecNo = AddAnimal(*reg, "Rex", EBioSex::Male, old, AddAnimal(*reg, "Ada", EBioSex::Female, old));
    sticky->damRecNo = 0;
    sticky->highlightMode = EBioAncestorHighlight::Repeat;
    Build();
    EXPECT_EQ(BoxesWhere(IsHighlighted), QStringList({"1/0", "2/2"}));

    sticky->highlightMode = EBioAncestorHighlight::Common;
    form->ReapplyGrabs(form->StickyStateChangeHint_AncestorHighlightChange());
    EXPECT_EQ(BoxesWhere(IsHighlighted), QStringList());
}

TEST_F(TrialMating, ChosenParentsFillTheirOwnBoxes)
{
    const int rex = AddAnimal(*reg, "Rex", EBioSex::Male);
    settings->HasSireDetails = settings->HasDamDetails = settings->HasDamPic = true;
    Build().SetPromptsVisible(true);
    const int panel = form->ContentBoxId();
    EXPECT_EQ(form->Gen0Ancestor(panel, EBioSex::Male), rex);
    EXPECT_FALSE(Title().contains('!'));
    EXPECT_TRUE(Cell(0, 1).ShowsPrompt());
    EXPECT_FALSE(Box(form->DamPicBoxId()).ShowsPrompt());

    const int fly = AddAnimal(*reg, "Fly", EBioSex::Female);
    EXPECT_FALSE(form->ChangeUnrootedGen0Ancestor(form->TitleBoxId(), EBioSex::Female, fly));
    EXPECT_TRUE(form->ChangeUnrootedGen0Ancestor(panel, EBioSex::Female, fly));
    EXPECT_FALSE(form->ChangeUnrootedGen0Ancestor(panel, EBioSex::Female, fly));
    EXPECT_EQ(sticky->damRecNo, fly);
    EXPECT_EQ(BoxText(Cell(0, 1)), "Fly");
    EXPECT_EQ(BoxText(Box(form->SireDetailsBoxId())), "Rex:");
    EXPECT_EQ(BoxText(Box(form->DamDetailsBoxId())), "Fly:");
    EXPECT_TRUE(Box(form->DamPicBoxId()).ShowsPrompt());
}

TEST_F(CoverSheet, StyleDecidesThePanels)
{
    Build();
    EXPECT_EQ(form->FlapBoxId(), 0);
    EXPECT_EQ(Box(form->PicBoxId()).Rect(), QRectF(1672.5, 0, 1627.5, 1503));

    settings->Style = EBioCoverSheetStyle::TwoFolds;
    Build();
    EXPECT_EQ(Box(form->FlapBoxId()).Rect().x(), 0);
    EXPECT_NEAR(Box(form->ReverseBoxId()).Rect().x(), 0.3333 * 3210 + 45, 1e-6);

    settings->Style = EBioCoverSheetStyle::Unfolded;
    settings->HasPic = false;
    Build();
    EXPECT_EQ(Box(form->TitleBoxId()).Rect(), QRectF({}, kTestPage));
    EXPECT_TRUE(form->ApplyThemeElt("CMN-DEFAULT", source, {}));
}

TEST_F(CoverSheet, DraggedDividersAreKeptPerStyle)
{
    designMode = true;
    Build();
    DragDivider(Box(form->ReverseBoxId()), Box(form->FrontBoxId()), -325.5);
    DragDivider(Box(form->PicBoxId()), Box(form->TitleBoxId()), 250.5);
    EXPECT_NEAR(settings->oneFoldSplit.proportions[0], 0.4, 1e-9);
    EXPECT_NEAR(settings->frontSplit.proportions[0], 0.7, 1e-9);
    EXPECT_EQ(settings->twoFoldsSplit.proportions[0], 0.3333);
}

TEST_F(CoverSheet, PhotoFollowsTheSubject)
{
    const int rex = AddAnimal(*reg, "Rex");
    Build();
    const auto photoColour = [&] { return scene->Picture(0.1).pixelColor(250, 70); };
    EditAnimal(*reg, rex, [](CBioRegRecord& record) { record.photo = PlainPic({40, 30}, Qt::green); });
    EXPECT_EQ(photoColour(), QColor(Qt::green));
    reg->RemoveRecord(rex);
    EXPECT_EQ(photoColour(), QColor(Qt::white));
    EXPECT_EQ(Title(), "");
}

} // namespace
