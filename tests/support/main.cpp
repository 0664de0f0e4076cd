#include "foundation/application/environment.h"
#include "foundation/application/identity.h"
#include "support/files.h"
#include "support/freshstate.h"
#include "support/modaldriver.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

/// Gives each test the same identity and locale, default settings and an empty settings store, whatever the test
/// before it did.
class CFreshStart : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        CmnSetAppInfo(TarvixAppInfo());
        CmnSetSandboxProbe(nullptr);
        RecreateGlobalSettings();
        QSettings().clear();
    }
};

/// Month-first dates, inches and "Color", unless TARVIX_TEST_LOCALE names another locale. Qt reads the variable once;
/// the C library, which may lack that locale, is then given one that it always has.
void SetSystemLocale()
{
    qputenv("LC_ALL", qEnvironmentVariable("TARVIX_TEST_LOCALE", "en_US.UTF-8").toLatin1());
    CmnSystemLocale();
    qputenv("LC_ALL", "C.UTF-8");
}

} // namespace

int main(int argc, char* argv[])
{
    const QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    // No print server, so that the printers of the machine change nothing: pages go to files, on A4.
    qputenv("CUPS_SERVER", home.filePath("no-print-server").toLocal8Bit());
    // A laptop's screen, which every window must fit.
    const QString screens = home.filePath("screens.json");
    WriteFile(screens, R"({"screens": [{"width": 1366, "height": 768}]})");
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
    SetSystemLocale();
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);

    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    InstallUnexpectedWindowGuard();
    testing::UnitTest::GetInstance()->listeners().Append(new CFreshStart);
    return RUN_ALL_TESTS();
}
