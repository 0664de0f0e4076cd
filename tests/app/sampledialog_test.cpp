#include "app/sampledialog.h"
#include "support/files.h"
#include "support/modaldriver.h"
#include "widgets/layouts/geometry.h"

#include <QTemporaryDir>

namespace {

TEST(SampleDialog, ListsTheCompleteRecordsInOrderAndGivesTheChosenFile)
{
    const QTemporaryDir folder;
    WriteFile(folder.filePath("a.info"), "NAME Cattle\r\nDATA a.ped\r\n\r\n<p>Moo</p>\r\nNAME again\r\n");
    WriteFile(folder.filePath("b.INFO"), "name Cat Pedigree\ndata b.ped\n");
    WriteFile(folder.filePath("c.info"), "NAME Zebra\nSORT 0\nDATA c.ped\n<p>Stripes</p>");
    WriteFile(folder.filePath("d.info"), "NAME No data\n");
    WriteFile(folder.filePath("config.txt"), "TITLE=first\n title = A = B \nWIDTHPERCENT=250\nHEIGHTPERCENT=abc\n");

    CCmnInbuiltSampleSelectDialog dialog(folder.path(), nullptr);
    EXPECT_EQ(dialog.windowTitle(), "A = B");
    EXPECT_EQ(dialog.size(), QSize(CmnAvailableScreenSize().width(), CmnAvailableScreenSize().height() / 10));
    CModalDriver driver;
    driver.Expect<QDialog>([](QDialog& shown) {
        auto* list = shown.findChild<QListWidget*>();
        const auto* description = shown.findChild<QTextEdit*>();
        ASSERT_EQ(list->count(), 3);
        EXPECT_EQ(description->toPlainText(), "Stripes");
        list->setCurrentRow(-1);
        EXPECT_EQ(description->toPlainText(), "");
        list->setCurrentRow(2);
        EXPECT_EQ(description->toPlainText().simplified(), "Moo NAME again");
        emit list->itemDoubleClicked(list->currentItem());
    });
    EXPECT_EQ(dialog.DoModal(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenPath(), folder.filePath("a.ped"));
}

TEST(SampleDialog, AFolderWithoutSamplesGivesNoFile)
{
    CModalDriver driver;
    driver.Expect<QDialog>([](QDialog& dialog) { ClickButton(dialog, "OK"); });
    CCmnInbuiltSampleSelectDialog dialog(":/nowhere", nullptr);
    dialog.DoModal();
    EXPECT_EQ(dialog.windowTitle(), "Examples");
    EXPECT_EQ(dialog.ChosenPath(), "");
}

} // namespace
