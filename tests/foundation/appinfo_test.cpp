#include "foundation/application/appinfo.h"
#include "foundation/application/environment.h"
#include "foundation/application/help.h"
#include "support/printers.h"

#include <QCoreApplication>
#include <QSettings>
#include <gtest/gtest.h>

TEST(AppInfo, Installing_NamesTheSettingsStoreAndDerivesTheSite)
{
    CCmnAppInfo info;
    info.organisationDomain = "maker.example";
    info.SetApplicationName("Other");
    info.SetApplicationTitle(" Stud Book ");
    info.SetNativeExtension("STB", "Stud books");
    info.documentNoun = "book";
    CmnSetAppInfo(info);

    EXPECT_EQ(QSettings().organizationName(), "Kelvor Technologies Ltd");
    EXPECT_EQ(QSettings().applicationName(), "Stud Book");
    EXPECT_EQ(CmnGetAppInfo().iconResource, ":/StudBook-96x96.png");
    EXPECT_EQ(CmnGetAppInfo().nativeFilter, "Stud books (*.stb)");
    EXPECT_EQ(CmnGetAppInfo().DownloadPageUrl(), "http://www.maker.example/studbook/download.html");
    EXPECT_EQ(CmnGetAppInfo().ShortTitledDocumentType(), "Stud Book book");
    EXPECT_EQ(CmnPreferencesMenuPathText(), "<b>Preferences</b> (on the <b>File</b> menu)");

    info.siteAddress = "https://elsewhere.example";
    CmnSetAppInfo(info);
    EXPECT_EQ(CmnGetAppInfo().siteAddress, "https://elsewhere.example");
}

TEST(AppInfo, DatePattern_FollowsTheOrderOfTheLocale)
{
    EXPECT_EQ(CmnDefaultDateInputPattern(), "[mm/[dd/]]yyyy");
    EXPECT_EQ(CmnDateInputPatternFor("yyyy-MM-dd"), "[mm/[dd/]]yyyy");
    EXPECT_EQ(CmnDateInputPatternFor("dd.MM.yy"), "[[dd/]mm/]yyyy");
    EXPECT_EQ(CmnDateInputPatternFor("yy"), "[[dd/]mm/]yyyy");
}

TEST(AppInfo, SettingsCommand_IsNamedAfterTheDocumentNoun)
{
    CCmnAppInfo info;
    info.documentNoun = "File";
    EXPECT_EQ(CmnSettingsFileName(info, true), "Settings");
    EXPECT_EQ(CmnSettingsFileName(info, false), "File Settings");
    info.documentNoun = "pedigree file";
    EXPECT_EQ(CmnSettingsFileName(info, true), "Pedigree File Settings");
}

TEST(Help, Pages_AreFilesInTheHelpFolder)
{
    const QUrl url(CmnHelpPageUrl(nullptr, "faq.html#dates"));
    EXPECT_EQ(url.toLocalFile(), QCoreApplication::applicationDirPath() + "/../Resources/help/faq.html");
    EXPECT_EQ(url.fragment(), "dates");
    EXPECT_EQ(CmnHelpPageUrl(nullptr, ""), "");
    EXPECT_FALSE(CmnHelpPageExists(""));
    EXPECT_FALSE(CmnHelpPageExists("no such page.html"));
}
