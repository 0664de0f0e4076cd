#include "forms/dialogs/formdialogs.h"
#include "foundation/application/environment.h"
#include "foundation/application/help.h"
#include "foundation/settings/systemsettings.h"
#include "pedigreeforms/defaulttheme.h"
#include "support/files.h"
#include "support/formdriver.h"
#include "support/program.h"
#include "support/programs.h"
#include "widgets/dialogs/systemsettingstab.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTabBar>

namespace {

QStringList Captures(const QString& pattern, const QString& text)
{
    QStringList captures;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
        captures << match.captured(1);
    return captures;
}

bool TakesInput(const QWidget* widget)
{
    const auto* edit = qobject_cast<const QTextEdit*>(widget);
    const auto kinds = {"QAbstractButton", "QAbstractItemView", "QAbstractSpinBox",
                        "QComboBox",       "QLineEdit",         "QSlider"};
    return edit ? !edit->isReadOnly() : std::ranges::any_of(kinds, [&](auto kind) { return widget->inherits(kind); });
}

/// Opens windows, and sees that each of their controls has a text and that their pages exist.
class WindowHelp : public CProgramTest
{
protected:
    void SetUp() override
    {
        Start();
        for (auto [key, text] : CmnWhatsThisDefinitions().asKeyValueRange())
            text += "<!--" + key + "-->";
        unusedKeys = CmnWhatsThisDefinitions().keys();
        OpenSample("Dog Pedigree");
    }

    void Inspect(const QWidget* widget, QString page = {})
    {
        if (const auto* mixin = dynamic_cast<const CCmnTabOrDialogOrPanelOrPageMixin*>(widget)) {
            page = mixin->HelpPage();
            EXPECT_TRUE(CmnHelpPageExists(page)) << "'" << page << "' of " << widget->window()->windowTitle();
        }
        for (const QString& key : Captures("<!--(.*)-->", widget->whatsThis()))
            unusedKeys.removeOne(key);
        if (TakesInput(widget)) {
            EXPECT_TRUE(page.isEmpty() || !widget->whatsThis().isEmpty())
                << page << " has no text for a " << widget->metaObject()->className() << ' '
                << widget->property("text").toString();
        } else if (!qobject_cast<const QDialogButtonBox*>(widget)) {
            for (const QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                Inspect(child, page);
        }
    }

    void ExpectInspection()
    {
        driver.Expect<QDialog>([this](QDialog& dialog) { Inspect(&dialog); });
    }

    /// Inspects the next window, and the one behind "Add" on its tab with that number.
    void ExpectInspectionWithAdd(int tab)
    {
        driver.Expect<QDialog>([this, tab](QDialog& dialog) {
            Inspect(&dialog);
            dialog.findChild<QTabBar*>()->setCurrentIndex(tab);
            ClickButton(dialog, "Add");
        });
        ExpectInspection();
    }

    void OpenAnimalWindows()
    {
        ExpectInspection();
        Choose("Record", "New Dog...");
        ExpectInspection();
        Choose("Record", "Check For Errors...");
        ExpectInspection();
        Reg().SelectRecord(window.get(), {}, 0, EBioSex::Unknown);
    }

    void OpenSettingsWindows()
    {
        constexpr int kUserFieldsTab = 1;
        constexpr int kMappedFoldersTab = 3;
        ExpectInspectionWithAdd(kUserFieldsTab);
        ClickButton(*window, "File Settings");

        CmnSetSandboxProbe([] { return true; });
        ExpectInspectionWithAdd(kMappedFoldersTab);
        ClickButton(*window, "Preferences");
        CmnSetSandboxProbe(nullptr);
    }

    /// No command of this program leads to these.
    void OpenFrameworkWindows()
    {
        CCmnTabDialog plainSystemSettings;
        plainSystemSettings.AddTab(new CCmnSystemSettingsTab(CmnSystemSettings()), "System");
        ExpectInspection();
        plainSystemSettings.Exec();

        CCmnTheme theme;
        const CCmnThemedFormConfig config;
        const CCmnThemedFormAutoParams autoParams;
        ExpectInspection();
        CCmnThemedFormFooterBoxPropertiesDialog(&theme, BioRegDefaultTheme(), &config, &autoParams, nullptr).DoModal();
    }

    void OpenBoxWindows(const QString& formName)
    {
        const CFormDriver form(*window);
        form.ShowPage(formName);
        for (QCheckBox* box : form.Visible<QCheckBox>())
            box->setChecked(true);
        for (QPushButton* button : form.Visible<QPushButton>()) {
            if (PlainCaption(button->text()).contains(QRegularExpression("(?<!File) Settings|Defaults"))) {
                ExpectInspection();
                button->click();
            }
        }
    }

    void OpenOutputWindows()
    {
        ExpectInspection();
        CFormDriver(*window).Tool("Margins").click();
        ExpectInspection();
        Choose("File", "Print Data...");
        for (const char* name : {"dogs.csv", "dogs.html"}) {
            driver.ExpectFileDialog(folder.filePath(name));
            ExpectInspection();
            Choose("File", "Export Data...");
        }
    }

    void OpenImportWizard()
    {
        WriteFile(folder.filePath("litter.csv"), "Name,Sire,Dam\nPup,Rex,Bella\n");
        ExpectButton("No");
        driver.ExpectFileDialog(folder.filePath("litter.csv"));
        ExpectInspection();
        Choose("File", "Import Text/CSV Data...");
    }

    QStringList unusedKeys;
};

TEST_F(WindowHelp, EveryControlHasATextAndEveryTextAControl)
{
    ASSERT_FALSE(unusedKeys.isEmpty());
    OpenAnimalWindows();
    OpenSettingsWindows();
    for (const char* form : {"Cover Sheet", "Trial Mating", "Pedigree"})
        OpenBoxWindows(form);
    OpenFrameworkWindows();
    OpenOutputWindows();
    OpenImportWizard();
    EXPECT_EQ(unusedKeys, QStringList());
}

TEST_F(WindowHelp, BracesOfTheMarkupSurviveInAText)
{
    QTextDocument text;
    text.setHtml(CmnWhatsThisDefinitions()["CBioRegPedigreeTitleBoxPropertiesDialog_Text.html:TextCtrlText"]);
    EXPECT_TRUE(text.toPlainText().contains("{B}bold{/B}")) << text.toPlainText();
}

TEST_F(WindowHelp, NoLinkIsBroken)
{
    const QDir help(CmnHelpFolder());
    QMap<QString, QString> texts;
    for (const auto& [key, text] : CmnWhatsThisDefinitions().asKeyValueRange())
        texts[key] = text;
    for (const QString& page : help.entryList({"*.html"}))
        texts[page] = ReadFile(help.filePath(page));
    ASSERT_TRUE(texts.value("index.html").contains("href='faq.html'"));

    for (const auto& [name, text] : texts.asKeyValueRange()) {
        for (const QString& link : Captures("(?:href|src)='([^']*)'", text)) {
            const QUrl url(link);
            EXPECT_TRUE(help.exists(url.path())) << link << " in " << name;
            EXPECT_TRUE(!url.hasFragment() || texts.value(url.path()).contains("id='" + url.fragment() + "'"))
                << link << " in " << name;
        }
    }
}

/// This also notices a new window that the tests above do not open yet.
TEST(HelpPages, EveryPageNamedInTheCodeExists)
{
    QStringList pages;
    for (QDirIterator sources(SourcePath("src"), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
         sources.hasNext();)
        pages << Captures(R"#("([A-Za-z]\w+\.html)")#", ReadFile(sources.next()));
    ASSERT_TRUE(pages.contains("design_croppingpics.html"));
    for (const QString& page : std::as_const(pages))
        EXPECT_TRUE(CmnHelpPageExists(page)) << page;
}

TEST(UserGuide, TheContentsGiveThePageOfEachChapter)
{
    const QStringList pages =
        RunProgram("pdftotext", {"-layout", CmnResourcesFolder() + "/userguide.pdf", "-"}).split('\f');
    const QStringList entries = Captures(R"((\d\. .+ \d+)\n)", pages.first());
    ASSERT_GE(entries.size(), 7);
    for (const QString& entry : entries) {
        const QString page = pages.value(entry.section(' ', -1).toInt() - 1).simplified();
        EXPECT_TRUE(page.startsWith(entry.section(' ', 0, -2).simplified())) << entry;
    }
}

TEST_F(WindowHelp, TheMainWindowHasItsIcon)
{
    EXPECT_EQ(window->windowIcon().pixmap(96).size(), QSize(96, 96));
}

} // namespace
