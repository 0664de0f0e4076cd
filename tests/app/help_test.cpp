#include "foundation/application/help.h"
#include "support/program.h"
#include "support/snapshot.h"

namespace {

using Help = CProgramTest;

TEST_F(Help, AboutNamesTheVersionsAndTheYears)
{
    Start();
    driver.Expect<QMessageBox>([](QMessageBox& box) {
        Snapshot(box, "about");
        for (const char* text : {"Tarvix, v3.1.01", "2014-2018 Kelvor Technologies Ltd", "14 May 2018", qVersion()})
            EXPECT_TRUE(box.text().contains(text)) << text << " in " << box.text();
    });
    Choose("Help", "About Tarvix...");
}

TEST_F(Help, OptionalPagesAreOfferedOnlyIfTheyExist)
{
    Start();
    EXPECT_TRUE(MenuEntry("Help", "Help Index..."));
    const std::pair<const char*, const char*> pages[] = {{"Frequently Asked Questions...", "help/faq.html"},
                                                         {"Product Support...", "help/support.html"},
                                                         {"Release Notes...", "help/releasenotes.html"},
                                                         {"Revision History...", "help/revisionhistory.html"},
                                                         {"Display User Guide (PDF)...", "userguide.pdf"}};
    for (const auto& [caption, file] : pages)
        EXPECT_EQ(MenuEntry("Help", caption) != nullptr, QDir(CmnResourcesFolder()).exists(file)) << file;
}

} // namespace
