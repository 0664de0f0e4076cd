#include "formfixture.h"

namespace {

using CCellLayout = CBioThemedFormWithAncestryPanelsCellLayout;
const SBioPanelKeys kKeys("PEDIGREE-ANCESTORSPANEL0");

/// Each animal is named for its line from the subject "X": "Xsd" is the dam of X's sire.
int AddLine(CBioReg& reg, const QString& name, int generations)
{
    const int sire = generations > 0 ? AddLine(reg, name + 's', generations - 1) : 0;
    const int dam = generations > 0 ? AddLine(reg, name + 'd', generations - 1) : 0;
    return AddAnimal(reg, name, name.endsWith('s') ? EBioSex::Male : EBioSex::Female, sire, dam);
}

QString LineOfCell(int generation, int index)
{
    return 'X' + QString::number(index, 2).rightJustified(generation + 1, '0').replace('0', 's').replace('1', 'd');
}

bool HasText(const CCmnFormBox& box)
{
    return !box.Html().isEmpty();
}

TEST_F(PedigreeChart, DefaultPageHasItsMeasures)
{
    Build();
    EXPECT_EQ(form->BoxCount(), 40);
    const int header[] = {form->OrnamentBoxId(ECmnOrnament::LeftHeader), form->TitleBoxId(), form->PicBoxId()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(Box(header[i]).Rect().x(), i * 1115, 1e-6);
        EXPECT_NEAR(Box(header[i]).Rect().width(), 1070, 1e-6);
    }
    const double widths[] = {523.68, 720.06, 883.71, 1145.55};
    const int pixelSizes[] = {66, 55, 44, 34};
    for (int generation = 0; generation < 4; ++generation) {
        EXPECT_NEAR(Column(generation).Rect().width(), widths[generation], 1e-6);
        EXPECT_NEAR(Cell(generation, 0).FontPixelSize(), pixelSizes[generation], generation == 0 ? 1 : 0);
    }
    EXPECT_EQ(Box(form->TitleBoxId()).FontPixelSize(), 75);
}

TEST_F(PedigreeChart, EveryCellShowsItsAncestor)
{
    sticky->subjectRecNo = AddLine(*reg, "X", 7);
    for (int count = 1; count <= 6; ++count) {
        settings->SetGenerationCount(count);
        Build();
        ASSERT_EQ(Box(form->ContentBoxId()).Children().size(), count);
        for (int generation = 0; generation < count; ++generation) {
            for (int index = 0; index < 2 << generation; ++index)
                EXPECT_EQ(BoxText(Cell(generation, index)), LineOfCell(generation, index));
        }
    }
}

TEST_F(PedigreeChart, CellsKnowWhoseParentTheyAre)
{
    const int subject = sticky->subjectRecNo = AddLine(*reg, "X", 2);
    Build();
    EXPECT_EQ(form->FindAncestorCell(Cell(0, 1).Id())->childRecNo, subject);

    const SBioAncestorCell cell = *form->FindAncestorCell(Cell(2, 4).Id());
    EXPECT_EQ(reg->RecordName(cell.childRecNo), "Xds");
    EXPECT_EQ(cell.sex, EBioSex::Male);
    EXPECT_EQ(cell.pathCode, 0b110);
    EXPECT_TRUE(form->PanelIsRooted(cell.panelId));
    EXPECT_EQ(form->FindPanelForBox(Column(2).Id())->generation, 2);
    EXPECT_FALSE(form->FindAncestorCell(Column(2).Id()) || form->FindPanelForBox(Cell(2, 4).Id()));
}

TEST_F(PedigreeChart, FollowsEditsReparentingAndDeletion)
{
    const int subject = sticky->subjectRecNo = AddLine(*reg, "X", 2);
    const int sire = reg->FindRecord(subject)->sire;
    const int other = AddLine(*reg, "Ys", 1);
    settings->SetGenerationCount(2);
    Edit<CCmnThemedFormBoxGenericData>("PEDIGREE-TITLE-DATA").text.text = "[#Name] by [#Sire]";
    Build();
    settings->SetGenerationCount(6); // reaches the page at its next build

    EditAnimal(*reg, sire, [](CBioRegRecord& record) { record.name = "Rex"; });
    EXPECT_EQ(BoxText(Cell(0, 0)), "Rex");
    EXPECT_EQ(Title(), "X by Rex");

    reg->SetRecordParent(reg->FindRecord(sire)->sire, EBioSex::Male, other); // beyond the last generation
    EXPECT_EQ(BoxText(Cell(1, 0)), "Xss");
    reg->SetRecordParent(subject, EBioSex::Male, other);
    EXPECT_EQ(BoxText(Cell(1, 1)), "Ysd");

    reg->RemoveRecord(other);
    EXPECT_EQ(BoxesWhere(HasText), QStringList({"box", "0/1", "1/2", "1/3"}));
    reg->RemoveRecord(subject);
    EXPECT_EQ(BoxesWhere(HasText), QStringList());
}

TEST_F(PedigreeChart, NamesAndLabelsPrintAsTheyAre)
{
    const QString name = "A<B & {C} [D] %1";
    const int field = AddUserField(*reg, "Hips & Elbows");
    AddUserField(*reg, "# of-Litters");
    sticky->subjectRecNo = AddAnimal(*reg, name, EBioSex::Male, AddAnimal(*reg, name, EBioSex::Male));
    SetAnimalValue(*reg, sticky->subjectRecNo, field, "{0}");
    settings->HasDetails = true;
    Edit<CCmnThemedFormBoxGenericData>("PEDIGREE-DETAILS-DATA").text.text = "[Hips & Elbows][# of-Litters]";
    Build();

    EXPECT_TRUE(Title().contains(name) && Title().contains("Hips & Elbows: {0}")) << qPrintable(Title());
    EXPECT_EQ(BoxText(Cell(0, 0)), name);
    EXPECT_EQ(BoxText(Box(form->DetailsBoxId())), "{0}");
    EXPECT_EQ(BoxesWhere([](const CCmnFormBox& box) { return BoxText(box).contains('!'); }), QStringList());
}

TEST_F(PedigreeChart, PromptsInviteOnlyTheNextStep)
{
    settings->HasOrnament[ECmnOrnament::LeftHeader] = false;
    Build().SetPromptsVisible(true);
    EXPECT_EQ(BoxesWhere(&CCmnFormBox::ShowsPrompt), QStringList("box"));
    EXPECT_TRUE(Box(form->TitleBoxId()).ShowsPrompt());

    sticky->subjectRecNo = AddAnimal(*reg, "Pup", EBioSex::Male, AddAnimal(*reg, "Rex", EBioSex::Male));
    form->ReapplyGrabs(CBioRegPedigree::StickyStateChangeHint_RecNoChange());
    EXPECT_EQ(BoxesWhere(&CCmnFormBox::ShowsPrompt), QStringList({"box", "0/1", "1/0", "1/1"}));
    EXPECT_EQ(Box(form->PicBoxId()).PromptText(), "Click to set dog's photo");
    EXPECT_EQ(Cell(1, 1).PromptText(), "Click to set Granddam");

    form->SetPromptsVisible(false);
    EXPECT_EQ(BoxesWhere(&CCmnFormBox::ShowsPrompt), QStringList());
}

TEST_F(PedigreeChart, DraggedDividersAreKeptPerLayoutOrientationAndGenerationCount)
{
    const auto firstColumnAndTitle = [&] {
        Build();
        return std::pair(qRound(Column(0).Rect().width()), qRound(Box(form->TitleBoxId()).Rect().width()));
    };
    designMode = true;
    Build();
    DragDivider(Column(0), Column(1), 100);
    DragDivider(Box(form->TitleBoxId()), Box(form->PicBoxId()), 200);

    const QByteArray saved = settings->ToByteArray();
    settings = std::make_shared<CBioRegPedigreeSettings>();
    ASSERT_TRUE(settings->FromByteArray(saved));
    EXPECT_EQ(firstColumnAndTitle(), std::pair(624, 1270));

    settings->Orientation = QPageLayout::Portrait;
    EXPECT_EQ(firstColumnAndTitle(), std::pair(524, 1070));

    settings->Orientation = QPageLayout::Landscape;
    settings->SetGenerationCount(2);
    settings->HasPic = false;
    settings->HasDetails = true;
    EXPECT_EQ(firstColumnAndTitle(), std::pair(1314, 1070));
}

TEST_F(PedigreeChart, CellsShowEachAncestorsOwnInbreeding_AndFollowReparenting)
{
    // Xss is the sire of both of X's parents, and Xsss of both of Xs's.
    sticky->subjectRecNo = AddLine(*reg, "X", 4);
    const auto find = [&](const QString& name) { return reg->Index()->RecordIdAt(reg->Index()->LowerBound(name)); };
    ASSERT_TRUE(reg->SetRecordParent(find("Xd"), EBioSex::Male, find("Xss")));
    ASSERT_TRUE(reg->SetRecordParent(find("Xsd"), EBioSex::Male, find("Xsss")));
    settings->SetGenerationCount(3);
    for (int generation = 0; generation < 3; ++generation)
        Edit<CBioThemedFormWithAncestryPanelsCellData>(kKeys.cellDataKey).Gen(3, generation).text.text =
            "[#Name] [#Coefficient of Inbreeding]";
    Build();
    const auto expectOwnFigures = [&] {
        QStringList figures;
        for (int generation = 0; generation < 3; ++generation) {
            for (int index = 0; index < 2 << generation; ++index) {
                const int recNo = form->FindAncestorCell(Cell(generation, index).Id())->recNo;
                figures << reg->RenderRecordField(recNo, kBioInbreedingField).plainText;
                EXPECT_EQ(BoxText(Cell(generation, index)), reg->RecordName(recNo) + ' ' + figures.last());
            }
        }
        return figures;
    };
    const QStringList before = expectOwnFigures();
    EXPECT_EQ(before.first(), "12.50%");
    ASSERT_TRUE(reg->SetRecordParent(find("Xsd"), EBioSex::Female, find("Xssd")));
    EXPECT_NE(expectOwnFigures(), before);
}

TEST_F(PedigreeChart, CellSettingsReachTheCellsThatTheDetailNames)
{
    const auto redCells = [&] {
        return BoxesWhere(
            [](const CCmnFormBox& box) { return box.Property<CCmnFormBoxPropTextcolor>().value == Qt::red; });
    };
    sticky->subjectRecNo = AddLine(*reg, "X", 1);
    Build();
    Edit<CCellLayout>(kKeys.cellLayoutKey).Default().Set(CCmnFormBoxPropTextcolor(Qt::red));
    EXPECT_FALSE(form->ApplyThemeElt(kKeys.cellLayoutKey, source, 0));
    EXPECT_EQ(redCells(), QStringList({"0/0", "0/1"}));
    EXPECT_FALSE(form->ApplyThemeElt(kKeys.cellLayoutKey, source, kBioAllCellsDetail));
    EXPECT_EQ(redCells().size(), 30);
    EXPECT_TRUE(form->ApplyThemeElt(kKeys.cellLayoutKey, source, kBioSpecificGensDetail));
    EXPECT_TRUE(form->ApplyThemeElt("CMN-DEFAULT", source, {}));

    Edit<CBioThemedFormWithAncestryPanelsCellData>(kKeys.cellDataKey).Gen(4, 0).text.text = "[#Name], [#Sex]";
    Edit<CCmnThemedFormBoxGenericData>("PEDIGREE-TITLE-DATA").text.text = "Out of [#Dam]";
    form->ApplyThemeElt(kKeys.cellDataKey, source, 0);
    form->ApplyThemeElt("PEDIGREE-TITLE-DATA", source, {});
    form->ApplyGrabs();
    EXPECT_TRUE(BoxText(Cell(0, 0)).contains(QRegularExpression("^Xs, \\w+$")));
    EXPECT_EQ(Title(), "Out of Xd");
}

TEST_F(PedigreeChart, CellPropertiesComeFromTheNearestLevelThatMaySetThem)
{
    CCellLayout& layout = Edit<CCellLayout>(kKeys.cellLayoutKey);
    layout.Gens(4).Set(CCmnFormBoxPropTextcolor(Qt::blue));
    layout.Gen(4, 1).Set(CCmnFormBoxPropTextcolor(Qt::red));
    layout.Gen(4, 1).Set(CCmnFormBoxPropTextsize(";30;"));
    const auto cell = [&](int count, int generation) {
        return BioCellSpecificGenOfGensBoxReaders(source, kKeys.cellLayoutKey, count, generation);
    };
    EXPECT_EQ(cell(4, 1).ThemeTextcolor().value, QColor(Qt::red));
    EXPECT_EQ(cell(4, 1).ThemeTextcolor(true).value, QColor(Qt::blue));
    EXPECT_EQ(cell(5, 1).ThemeTextcolor().value, QColor(Qt::black));
    EXPECT_EQ(cell(4, 1).ThemeTextsize().value, ";11;");
    EXPECT_NEAR(cell(5, 1).ThemeTextscale().value, 0.0817, 1e-4);
    EXPECT_NEAR(cell(2, 0).ThemeTextscale().value, 0.88, 1e-9);
    EXPECT_NEAR(cell(6, 5).ThemePadding().left.value, 0.01, 1e-9);
}

} // namespace
