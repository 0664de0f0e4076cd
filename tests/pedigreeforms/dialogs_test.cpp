#include "formfixture.h"
#include "forms/dialogs/formdialogs.h"
#include "pedigreeforms/ancestry/celltheme.h"
#include "pedigreeforms/dialogs/boxdialogs.h"
#include "pedigreeforms/dialogs/celldialogs.h"
#include "support/captions.h"
#include "support/propertyrows.h"
#include "support/snapshot.h"

#include <QTemporaryDir>

namespace {

using CLayout = CCmnThemedFormBoxGenericLayout;
using CContent = CCmnThemedFormBoxGenericData;
using CCellDefaultDialog = CBioRegThemedFormWithAncestryPanelsCellDefaultBoxPropertiesDialog;
using CCellGensDialog = CBioRegThemedFormWithAncestryPanelsCellSpecificGensBoxPropertiesDialog;
using CCellGenerationDialog = CBioRegThemedFormWithAncestryPanelsCellSpecificGenOfGensBoxPropertiesDialog;
using TStep = std::function<void(QDialog&)>;

const SBioPanelKeys kPanel(kBioPedigreePanelKey);
const SCmnThemedBox kPanelBox{{}, kPanel.layoutKey, kPanel.dataKey};
const SCmnThemedBox kCells{{}, kPanel.cellLayoutKey, kPanel.cellDataKey};

class BoxDialogs : public PedigreeChart
{
protected:
    BoxDialogs() { Build(); }

    /// The cell dialogs are opened for the grandparents of four generations.
    template<class Dialog>
    std::unique_ptr<Dialog> New(const SCmnThemedBox& box)
    {
        std::unique_ptr<Dialog> dialog;
        if constexpr (requires { Dialog(&theme, theme, nullptr, nullptr, nullptr); })
            dialog = std::make_unique<Dialog>(&theme, BioRegDefaultTheme(), &config, nullptr, nullptr);
        else
            dialog = std::make_unique<Dialog>(&theme, BioRegDefaultTheme(), box.layoutKey, box.dataKey, &config,
                                              nullptr, nullptr);
        if constexpr (requires { dialog->SetGenerationCount(4); })
            dialog->SetGenerationCount(4);
        if constexpr (requires { dialog->SetGeneration(1); })
            dialog->SetGeneration(1);
        return dialog;
    }

    template<class Dialog>
    std::unique_ptr<Dialog> Run(const SCmnThemedBox& box, const TStep& step, const QString& button = "OK")
    {
        auto dialog = New<Dialog>(box);
        driver.Expect<QDialog>([&](QDialog& shown) {
            step(shown);
            ClickButton(shown, button);
        });
        EXPECT_EQ(dialog->DoModal(), button == "OK" ? QDialog::Accepted : QDialog::Rejected);
        return dialog;
    }

    /// Compares a dialog with the rows and the font size expected of it, and accepts it untouched.
    template<class Dialog>
    void Check(const SCmnThemedBox& box, const QString& rows, const QString& fontSize = {})
    {
        const QString name = Dialog::staticMetaObject.className();
        SCOPED_TRACE(qPrintable(name));
        Run<Dialog>(box, [&](QDialog& dialog) {
            EXPECT_EQ(Rows(dialog, name), rows);
            EXPECT_TRUE(QRect(0, 0, 1366, 700).contains(dialog.rect()));
            if (!fontSize.isEmpty()) {
                EXPECT_EQ(CPropertyRow(dialog, "Font Size").Control<QComboBox>().currentText(), fontSize);
            }
        });
    }

    /// The captions in the order of creation, with " / " between tabs.
    static QString Rows(QDialog& dialog, const QString& name)
    {
        const auto* tabDialog = qobject_cast<CCmnTabDialog*>(&dialog);
        QList<QWidget*> pages{&dialog};
        if (tabDialog)
            pages = {tabDialog->Tabs().begin(), tabDialog->Tabs().end()};

        QStringList texts;
        for (QWidget* page : pages) {
            if (tabDialog)
                tabDialog->TabWidget()->setCurrentWidget(page);
            const QString helpPage = dynamic_cast<CCmnTabOrDialogOrPanelOrPageMixin&>(*page).HelpPage();
            EXPECT_TRUE(helpPage.startsWith(name));
            Snapshot(dialog, helpPage);
            QStringList captions;
            for (const QGroupBox* box : page->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly))
                captions << CPropertyRow::Caption(*box);
            texts << captions.join(',');
        }
        return texts.join(" / ");
    }

    QImage Page()
    {
        Build();
        return scene->Picture(0.25);
    }

    const CCmnThemedFormConfig config{.root = {}, .ornaments = {}, .headerInherits = true};
    CModalDriver driver;
};

TStep FillWith(const QColor& colour)
{
    return [=](QDialog& dialog) { CPropertyRow(dialog, "Fill Color").ChooseColour(colour); };
}

} // namespace

TEST_F(BoxDialogs, EachDialog_HasItsRowsFitsTheScreenAndChangesNothingUntouched)
{
    Edit<CLayout>(kCmnDefaultKey).Set(CCmnFormBoxPropTextsize(";12;"));
    const QImage before = Page();

    const QString layout = "Border Style,Fill Style,Border Color,Fill Color,Padding";
    const QString text = "Font Size,Text Color,Font Face,Text Alignment / " + layout;
    const QString photo = "Photo,Photo Position / " + text;
    const QString region =
        "Border Style,Fill Style,Padding,Border Color,Fill Color,Text Color,Font Face,Font Size,Text Alignment";
    Check<CCmnThemedFormDefaultBoxPropertiesDialog>({},
                                                    "Padding,Fill Style,Box Gap,Border Color,Fill Color,Text Color");
    Check<CCmnThemedFormHeaderBoxPropertiesDialog>({}, region, "12");
    Check<CCmnThemedFormFooterBoxPropertiesDialog>({}, region, "12");
    Check<CCmnThemedFormRootBoxPropertiesDialog>(kBioPedigreeRootBox, photo, "12");
    Check<CCmnThemedFormHeaderOrnamentBoxPropertiesDialog>(kBioLeftLogoBox, photo, "24");
    Check<CCmnThemedFormFooterOrnamentBoxPropertiesDialog>(kBioPedigreeSignatureBox, photo, "17");
    Check<CBioRegCoverSheetTitleBoxPropertiesDialog>(kBioCoverSheetTitleBox, text, "19");
    Check<CBioRegCoverSheetReverseBoxPropertiesDialog>(kBioCoverSheetReverseBox, text, "12");
    Check<CBioRegCoverSheetFlapBoxPropertiesDialog>(kBioCoverSheetFlapBox, text, "12");
    Check<CBioRegPedigreeTitleBoxPropertiesDialog>(kBioPedigreeTitleBox, text, "19");
    Check<CBioRegPedigreeDetailsBoxPropertiesDialog>(kBioPedigreeDetailsBox, text, "10");
    Check<CBioRegThemedFormIndividualPicBoxPropertiesDialog>(kBioPedigreePicBox, text + ",Photo Position", "17");
    Check<CBioRegTrialMatingTitleBoxPropertiesDialog>(kBioTrialMatingTitleBox, text, "19");
    Check<CBioRegTrialMatingSireDetailsBoxPropertiesDialog>(kBioTrialMatingSireDetailsBox, text, "10");
    Check<CBioRegTrialMatingDamDetailsBoxPropertiesDialog>(kBioTrialMatingDamDetailsBox, text, "10");
    Check<CBioRegThemedFormWithAncestryPanelsBoxPropertiesDialog>(kPanelBox, photo, "12");
    Check<CCellDefaultDialog>(kCells, "Border Style,Fill Style,Text Alignment,Border Color,Fill Color,Text Color,"
                                      "Font Face,Base Font Size (Pre-Scaled)");
    Check<CCellGensDialog>(kCells, "Border Style,Border Color,Font Face,Fill Style,Fill Color,"
                                   "Base Font Size (Pre-Scaled),Photo Position,Box Gap,Text Color,Text Alignment");
    Check<CCellGenerationDialog>(kCells, "Font Scaling,Text Color,Text Alignment / " + layout + ",Photo Position");

    EXPECT_TRUE(Page() == before);
}

TEST_F(BoxDialogs, OnlyOk_StoresTheRowsAndTheText)
{
    using CDialog = CBioRegPedigreeTitleBoxPropertiesDialog;
    auto& layout = Edit<CLayout>(kBioPedigreeTitleBox.layoutKey);
    layout.Set(CCmnFormBoxPropTextsize(";13;"));
    layout.Set(CCmnFormBoxPropTextface("Not Installed;0;Bold"));
    layout.Set(CCmnFormBoxPropTextcolor(QColor(Qt::blue)));
    auto& content = Edit<CContent>(kBioPedigreeTitleBox.dataKey);
    content.picture.pic.m_fileName = "kept.png";
    const TStep edit = [](QDialog& dialog) {
        dialog.findChild<QTextEdit*>()->setPlainText("\n <b>Kennel</b> \n");
        ClickButton(dialog, "HTML");
        CPropertyRow(dialog, "Text Color").SetAutomatic(true);
        CPropertyRow(dialog, "Border Color").ChooseColour(Qt::red);
    };

    const CCmnTheme before = theme;
    Run<CDialog>(kBioPedigreeTitleBox, edit, "Cancel");
    EXPECT_TRUE(theme == before);

    CLayout expected = layout.Without<CCmnFormBoxPropTextcolor>();
    expected.Set(CCmnFormBoxPropBordercolor(QColor(Qt::red)));
    const auto dialog = Run<CDialog>(kBioPedigreeTitleBox, edit);
    EXPECT_TRUE(layout == expected);
    EXPECT_EQ(content.text.text, "<b>Kennel</b>");
    EXPECT_TRUE(content.text.isHtml);
    EXPECT_EQ(content.picture.pic.m_fileName, "kept.png");
    EXPECT_EQ(dialog->EltKeys(), QStringList({"PEDIGREE-TITLE-LAYOUT", "PEDIGREE-TITLE-DATA"}));
    EXPECT_FALSE(CmnIsBoxPicAdded(dialog->PhotoTab()));
}

TEST_F(BoxDialogs, TheSharedDialogs_EachEditTheirOwnElement)
{
    Run<CCmnThemedFormDefaultBoxPropertiesDialog>({}, FillWith(Qt::red));
    Run<CCmnThemedFormHeaderBoxPropertiesDialog>({}, FillWith(Qt::green));
    Run<CCmnThemedFormFooterBoxPropertiesDialog>({}, FillWith(Qt::blue));
    Run<CCmnThemedFormFooterBoxPropertiesDialog>({}, FillWith(Qt::yellow), "Cancel");
    for (const auto& [key, colour] :
         {std::pair{"CMN-DEFAULT", Qt::red}, {"CMN-HEADER", Qt::green}, {"CMN-FOOTER", Qt::blue}}) {
        CLayout expected;
        expected.Set(CCmnFormBoxPropFillcolor(QColor(colour)));
        EXPECT_TRUE(source.Find<CLayout>(key) == expected) << key;
    }
}

TEST_F(BoxDialogs, ABackgroundPhoto_ReachesThePageAndCountsAsAddedOnlyOnce)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath("paper.png");
    ASSERT_TRUE(Page().save(path));

    using CDialog = CCmnThemedFormRootBoxPropertiesDialog;
    const auto first = Run<CDialog>(kBioPedigreeRootBox, [&](QDialog& dialog) {
        driver.ExpectFileDialog(path);
        ClickButton(dialog, "Add Photo");
    });
    EXPECT_TRUE(CmnIsBoxPicAdded(first->PhotoTab()));
    const auto second = Run<CDialog>(kBioPedigreeRootBox, [](QDialog&) {});
    EXPECT_FALSE(CmnIsBoxPicAdded(second->PhotoTab()));

    Build();
    EXPECT_EQ(Box(form->RootBoxId()).Pic().m_fileName, path);
}

TEST_F(BoxDialogs, TheCellLevels_OverrideEachOtherFromTheMostGeneral)
{
    const auto generation = Run<CCellGenerationDialog>(kCells, [](QDialog& dialog) {
        FillWith(Qt::blue)(dialog);
        dialog.findChild<QTextEdit*>()->setPlainText("Grandparent");
    });
    const auto gens = Run<CCellGensDialog>(kCells, FillWith(Qt::green));
    Run<CCellDefaultDialog>(kCells, FillWith(Qt::red));
    EXPECT_EQ(generation->windowTitle(), "Ancestor Cell Settings - G2/4 Specific");
    EXPECT_EQ(gens->windowTitle(), "Ancestor Cell Settings - 4G Specific");
    EXPECT_EQ(gens->EltKeys(), QStringList({kPanel.cellLayoutKey, kPanel.cellDataKey}));

    const auto fill = [&](int count, int index) {
        return BioCellSpecificGenOfGensBoxReaders(source, kPanel.cellLayoutKey, count, index).ThemeFillcolor().value;
    };
    EXPECT_EQ(fill(4, 1), QColor(Qt::blue));
    EXPECT_EQ(fill(4, 0), QColor(Qt::green));
    EXPECT_EQ(fill(5, 1), QColor(Qt::red));
    const auto& texts = source.Find<CBioThemedFormWithAncestryPanelsCellData>(kPanel.cellDataKey);
    EXPECT_EQ(texts.Gen(4, 1).text.text, "Grandparent");
    EXPECT_NE(texts.Gen(5, 1).text.text, "Grandparent");
}
