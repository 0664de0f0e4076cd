#include "foundation/application/help.h"
#include "support/program.h"
#include "support/snapshot.h"

#include <QProcess>

#include <unistd.h>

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

/// Set in a copy of the tests that runs beside resources of its own.
constexpr char kCopyRun[] = "TARVIX_TEST_OWN_RESOURCES";

/// A copy of the running tests in `folder`/bin, beside an empty `folder`/Resources/help.
QString CopyOfTheTests(const QTemporaryDir& folder)
{
    const QFileInfo tests(QCoreApplication::applicationFilePath());
    const QString copy = folder.filePath("bin/" + tests.fileName());
    EXPECT_TRUE(QDir().mkpath(folder.filePath("bin")) && QDir().mkpath(folder.filePath("Resources/help")));
    // A link, where the file system allows it, saves copying a large file.
    if (link(QFile::encodeName(tests.filePath()).constData(), QFile::encodeName(copy).constData()) != 0) {
        EXPECT_TRUE(QFile::copy(tests.filePath(), copy));
    }
    return copy;
}

TEST_F(Help, OptionalPagesAreOfferedOnlyIfTheyExist)
{
    const std::pair<const char*, const char*> pages[] = {{"Frequently Asked Questions...", "help/faq.html"},
                                                         {"Product Support...", "help/support.html"},
                                                         {"Release Notes...", "help/releasenotes.html"},
                                                         {"Revision History...", "help/revisionhistory.html"},
                                                         {"Display User Guide (PDF)...", "userguide.pdf"}};
    Start();
    EXPECT_TRUE(MenuEntry("Help", "Help Index..."));
    for (const auto& [caption, file] : pages)
        EXPECT_EQ(MenuEntry("Help", caption) != nullptr, QDir(CmnResourcesFolder()).exists(file)) << file;
    if (qEnvironmentVariableIsSet(kCopyRun))
        return;

    // Once more, in a copy whose resources lack every other optional page.
    const QTemporaryDir folder;
    const QString copy = CopyOfTheTests(folder);
    for (int page = 0; page < std::ssize(pages); page += 2) {
        const QString file = pages[page].second;
        ASSERT_TRUE(QFile::copy(QDir(CmnResourcesFolder()).filePath(file), folder.filePath("Resources/" + file)));
    }
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kCopyRun, "1");
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    run.start(copy, {QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name())});
    ASSERT_TRUE(run.waitForFinished(120'000));
    const QString output = QString::fromUtf8(run.readAll());
    EXPECT_EQ(run.exitCode(), 0) << output;
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.")) << output;
}

} // namespace
