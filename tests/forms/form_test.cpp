#include "forms/boxes/form.h"
#include "forms/boxes/items.h"
#include "support/formscene.h"

#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <gtest/gtest.h>

#include <cmath>

namespace {

/// The smallest rectangle around the pixels of that colour.
QRect Extent(const QImage& image, const QColor& colour)
{
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour.rgb())
                extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

/// A portrait page, padded by 30 dots, of two stacked boxes 15 dots apart with a divider at y = 843.75.
class SplitForm : public testing::Test
{
protected:
    SplitForm()
    {
        split.gap = CmnInches(0.05);
        split.equalShares = false;
        split.resizable = true;
        split.proportions = {0.25, 0.75};
        root.SetExplicitPadding(CCmnFormBoxPropPadding::Preset_StdAllRound());
        QObject::connect(form.get(), &CCmnForm::SignalBoxEvent, [this](CCmnFormBoxEvent* event) { events << *event; });
    }

    void Show()
    {
        root.SetExplicitSplit(split);
        form->SetDividersEnabled(true);
        form->Relayout();
    }

    void Click(const QPointF& at, Qt::MouseButton button = Qt::LeftButton)
    {
        scene->Mouse(QEvent::GraphicsSceneMousePress, at, at, button);
        QCoreApplication::processEvents();
    }

    std::unique_ptr<CFormScene> scene = std::make_unique<CFormScene>(kTestPage.transposed());
    std::unique_ptr<CCmnForm> form = std::make_unique<CCmnForm>(QPointF(), kTestPage.transposed(), kTestResolution);
    CCmnFormBox& root = form->AddRootBox(1, scene->paper);
    CCmnFormBox& lower = form->AddBox(2, root, kCmnContentBox, 1);
    CCmnFormBox& upper = form->AddBox(3, root, kCmnContentBox, -1);
    CCmnFormBoxPropSplit split;
    QList<CCmnFormBoxEvent> events;
};

TEST_F(SplitForm, ChildrenShareTheContentAreaInKeyOrder)
{
    Show();
    EXPECT_EQ(upper.Rect(), QRectF(30, 30, 2490, 806.25));
    EXPECT_EQ(lower.Rect(), QRectF(30, 851.25, 2490, 2418.75));
}

TEST_F(SplitForm, ReplacedBoxKeepsItsPlaceButNotItsId)
{
    const CCmnFormBox& successor = form->AddBox(2, root, kCmnContentBox, 2);
    Show();
    EXPECT_EQ(form->Box(2), &successor);
    EXPECT_EQ(root.Children().at(1), &lower);
    Click(lower.Rect().center());
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(SplitForm, UnusableProportionsGiveEqualShares)
{
    for (const QList<double>& proportions : {QList<double>{}, {0.2}, {0.2, -1}, {NAN, 0.5}, {INFINITY, 0.5}}) {
        split.proportions = proportions;
        Show();
        EXPECT_EQ(upper.Rect().height(), 1612.5);
    }
}

TEST_F(SplitForm, StoredSharesThatDoNotAddUpToOne_AreScaledToFillTheBox)
{
    // The room to share is 3225 dots, from y = 30 to 3270 less the gap.
    for (const auto& [proportions, upperHeight] :
         {std::pair(QList<double>{0.9, 0.9}, 1612.5), {{0.1, 0.15}, 1290.0}, {{1, 1}, 1612.5}}) {
        CCmnFormBoxPropSplit stored = split;
        stored.proportions = proportions;
        ASSERT_TRUE(split.FromByteArray(stored.ToByteArray()));
        Show();
        EXPECT_NEAR(upper.Rect().height(), upperHeight, 1e-6) << proportions.first();
        EXPECT_NEAR(lower.Rect().bottom(), 3270, 1e-6) << proportions.first();
    }
}

TEST_F(SplitForm, DragChangesTheSharesAndIsReportedOnce)
{
    for (const bool live : {false, true}) {
        split.liveResize = live;
        CCmnForm dragged({}, kTestPage.transposed(), kTestResolution);
        CFormScene page(kTestPage.transposed());
        CCmnFormBox& parent = dragged.AddRootBox(7, page.paper);
        dragged.AddBox(8, parent, {});
        const CCmnFormBox& second = dragged.AddBox(9, parent, {});
        parent.SetExplicitPadding(CCmnFormBoxPropPadding::Preset_StdAllRound());
        parent.SetExplicitSplit(split);
        const QSignalSpy moved(&dragged, &CCmnForm::SignalDividerMoved);
        dragged.SetDividersEnabled(true);
        dragged.Relayout();

        page.Drag({500, 843.75}, {900, 1000});
        EXPECT_NEAR(parent.Split().proportions[0], 962.5 / 3225, 1e-9);
        EXPECT_NEAR(second.Rect().top(), 1007.5, 1e-6);
        ASSERT_EQ(moved.size(), 1);
        EXPECT_EQ(moved[0], QVariantList({7, 0}));
    }
}

TEST_F(SplitForm, DragStopsAtTheSmallestShare)
{
    Show();
    scene->Drag({500, 843.75}, {500, -2000});
    EXPECT_NEAR(upper.Rect().height(), 33, 1e-6);
}

TEST_F(SplitForm, GapLargerThanThePageLeavesNothingToDrag)
{
    split.gap = CmnInches(12);
    Show();
    scene->Drag({500, 30 + 1800}, {500, 100});
    EXPECT_EQ(upper.Rect().height(), 0);
    EXPECT_EQ(root.Split().proportions, split.proportions);
}

TEST_F(SplitForm, LeftPressesAndMenusAreReportedButPanningTakesThePresses)
{
    Show();
    Click({100, 100});
    Click({100, 2000});
    Click({100, 2000}, Qt::RightButton);
    form->SetPanMode(true);
    Click({100, 100});
    scene->RequestMenu({100, 100});
    QCoreApplication::processEvents();

    ASSERT_EQ(events.size(), 3);
    EXPECT_EQ(events[0].boxId, upper.Id());
    EXPECT_EQ(events[1].boxId, lower.Id());
    EXPECT_EQ(events[1].screenPos, QPoint(100, 2000));
    EXPECT_EQ(events[2].type, CCmnFormBoxEvent::EType::ContextMenu);
}

TEST_F(SplitForm, ReceiverMayDestroyFormAndScene)
{
    Show();
    QObject::connect(form.get(), &CCmnForm::SignalBoxEvent, [this] {
        form.reset();
        scene.reset();
    });
    scene->Mouse(QEvent::GraphicsSceneMousePress, {100, 100}, {100, 100});
    EXPECT_TRUE(scene);
    QCoreApplication::processEvents();
    EXPECT_FALSE(scene);
}

TEST_F(SplitForm, SceneOutlivesItsForm)
{
    upper.SetHtml("Still here");
    Show();
    const QImage before = scene->Picture(0.2);
    form.reset();
    EXPECT_EQ(scene->Picture(0.2), before);
    Click({100, 100});
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(SplitForm, HoverOutlineGoesEvenIfTheBoxWasEmptiedMeanwhile)
{
    Show();
    const QImage plain = scene->Picture(0.2);
    upper.SetHtml(" ");
    form->Relayout();
    scene->Hover({100, 100});
    EXPECT_NE(scene->Picture(0.2), plain);

    upper.SetHtml({});
    form->Relayout();
    scene->Hover({100, 2000});
    EXPECT_EQ(scene->Picture(0.2), plain);
}

/// One box that fills a page of 600 by 300 dots.
class BoxDrawing : public testing::Test
{
protected:
    QImage Draw()
    {
        form.Relayout();
        return scene.Picture();
    }

    CFormScene scene{{600, 300}};
    CCmnForm form{{}, {600, 300}, kTestResolution};
    CCmnFormBox& box = form.AddRootBox(1, scene.paper);
};

TEST_F(BoxDrawing, PictureIsFittedOrCroppedAsItsPositionSays)
{
    using enum ECmnBoxPicMode;
    using enum ECmnBoxPicAlign;
    const struct
    {
        ECmnBoxPicMode mode;
        ECmnBoxPicAlign alignment;
        int scaling;
        QRect shown;
    } cases[] = {
        {None, Center, 100, {}},
        {Normal, Center, 100, {180, 30, 240, 240}},
        {Normal, Left, 100, {30, 30, 240, 240}},
        {Normal, Right, 20, {462, 96, 108, 108}},
        {Normal, Top, 50, {240, 30, 120, 120}},
        {Normal, Bottom, 50, {240, 150, 120, 120}},
        {Stretch, Left, 100, {30, 30, 540, 240}},
        {Bleed, Left, 10, {0, 0, 600, 300}},
    };
    box.SetExplicitPadding(CCmnFormBoxPropPadding::Preset_StdAllRound());
    box.SetPic(PlainPic({50, 50}, Qt::green));
    for (const auto& test : cases) {
        box.SetExplicitPicpos(CCmnFormBoxPropPicpos(test.mode, test.alignment, test.scaling));
        EXPECT_EQ(Extent(Draw(), Qt::green), test.shown) << int(test.mode) << int(test.alignment);
    }
}

TEST_F(BoxDrawing, TextStandsBesideThePictureAsAligned)
{
    box.SetPic(PlainPic({50, 50}, Qt::green));
    box.SetExplicitPicpos(CCmnFormBoxPropPicpos(ECmnBoxPicMode::Normal, ECmnBoxPicAlign::Left, 50, CmnInches(0.1)));
    box.SetExplicitTextalign(CCmnFormBoxPropTextalign(ECmnBoxVAlign::Bottom, ECmnBoxHAlign::Left));
    box.SetExplicitTextsize(CCmnFormBoxPropTextsize(";12;"));
    box.SetHtml("H");
    const QRect ink = Extent(Draw(), Qt::black);
    EXPECT_NEAR(ink.left(), 335, 6);
    EXPECT_NEAR(ink.bottom(), 285, 10);
    EXPECT_EQ(box.FontPixelSize(), 50);
}

TEST_F(BoxDrawing, TextTooLongForTheBoxIsReducedNotCut)
{
    box.SetExplicitTextsize(CCmnFormBoxPropTextsize(";30;"));
    box.SetHtml("<font color='red'>First</font><br>two<br>three<br><font color='blue'>Last</font>");
    const QImage image = Draw();
    EXPECT_GT(Extent(image, Qt::red).top(), 0);
    EXPECT_GT(Extent(image, Qt::blue).top(), 200);
    EXPECT_LT(Extent(image, Qt::blue).bottom(), 299);
}

TEST(TextItem, ALongNameIsReducedNotBroken)
{
    CCmnGraphicsTextItem item(nullptr);
    item.setPlainText("Wattlebrook");
    const QSizeF oneLine = item.document()->size();
    EXPECT_LT(item.FitInto({oneLine.width() * 0.8, oneLine.height() * 10}), oneLine.height());
    EXPECT_NEAR(item.scale(), 0.8, 0.05);

    item.setHtml("LR1/2<br/>4/3<br/>5.6%<br/>Rex");
    item.FitInto(oneLine * 10);
    EXPECT_EQ(item.scale(), 1) << "a line break breaks no word";
}

TEST(TextItem, AVeryLongNameIsReducedFarBeforeItIsBroken)
{
    CCmnGraphicsTextItem item(nullptr);
    item.setPlainText("Supercalifragilisticexpialidocious");
    const QSizeF oneLine = item.document()->size();
    item.FitInto({oneLine.width() * 0.45, oneLine.height() * 10});
    EXPECT_NEAR(item.scale(), 0.45, 0.03);
    EXPECT_EQ(item.document()->firstBlock().layout()->lineCount(), 1);

    // Too long for the box even at the smallest size: broken, but still readable.
    item.FitInto({oneLine.width() * 0.1, oneLine.height() * 10});
    EXPECT_GT(item.document()->firstBlock().layout()->lineCount(), 1);
    EXPECT_NEAR(item.scale(), 0.6, 0.01);
}

TEST_F(BoxDrawing, PromptShowsOnlyInAnEmptyBoxAndWhenSwitchedOn)
{
    const auto showsPrompt = [&] { return !Extent(Draw(), Qt::blue).isEmpty(); };
    box.SetExplicitTextsize(CCmnFormBoxPropTextsize(";24;"));
    box.SetPromptText("Click");
    EXPECT_FALSE(showsPrompt());
    form.SetPromptsVisible(true);
    EXPECT_TRUE(showsPrompt());
    box.SetPic(PlainPic({5, 5}, Qt::green));
    EXPECT_FALSE(showsPrompt());
}

TEST_F(BoxDrawing, OverrideReplacesTheFillWhileItIsOn)
{
    box.SetExplicitFillstyle(CCmnFormBoxPropFillstyle(int(Qt::SolidPattern), 40));
    box.SetExplicitFillcolor(CCmnFormBoxPropFillcolor(Qt::black));
    box.SetFillOverride(SCmnBoxFill{Qt::SolidPattern, Qt::red, 1});
    EXPECT_EQ(Draw().pixelColor(300, 150), QColor(Qt::red));
    box.SetFillOverride({});
    EXPECT_NEAR(Draw().pixelColor(300, 150).red(), 255 * 0.6, 1.5);
}

TEST_F(BoxDrawing, AbsurdStoredValuesDrawSafely)
{
    const CCmnMetric endless = CmnInches(INFINITY);
    box.SetExplicitPadding(CCmnFormBoxPropPadding(endless, CmnInches(NAN), CmnInches(-5), endless));
    box.SetExplicitBorderstyle(CCmnFormBoxPropBorderstyle(CmnInches(1), ECmnBoxRoundness(9), 77));
    box.SetExplicitFillstyle(CCmnFormBoxPropFillstyle(int(Qt::TexturePattern), 255));
    box.SetExplicitFillcolor(CCmnFormBoxPropFillcolor(Qt::black));
    EXPECT_TRUE(Extent(Draw(), Qt::black).isEmpty());
    EXPECT_EQ(box.NonClientExtents(), QMarginsF());

    box.SetHtml("x");
    for (const double scale : {-7.0, double(NAN), 1e300}) {
        box.SetExplicitTextscale(CCmnFormBoxPropTextscale(scale));
        Draw();
        EXPECT_TRUE(box.FontPixelSize() >= 1 && box.FontPixelSize() < 32768);
    }
}

} // namespace
