#include "app/mainwindow.h"
#include "app/startup/globalsettings.h"
#include "app/startup/startup.h"
#include "foundation/application/environment.h"
#include "foundation/application/identity.h"

#include <QApplication>

namespace {

int RunMainWindow(QApplication& application)
{
    CMainWindow window;
    return CmnRunStartUp(application, window);
}

} // namespace

int main(int argc, char* argv[])
{
    CmnSetAppInfo(TarvixAppInfo());
    CreateGlobalSettings();
    QApplication application(argc, argv);
    PrepareApplication();

    const int result = RunMainWindow(application);

    SaveGlobalSettings();
    DestroyGlobalSettings();
    CmnShutDownHook();
    return result;
}
