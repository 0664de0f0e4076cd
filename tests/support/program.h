#pragma once

#include "app/documentwidget.h"
#include "app/mainwindow.h"
#include "app/startup/globalsettings.h"
#include "app/startup/startup.h"
#include "breeding/animalreg.h"
#include "document/document.h"
#include "foundation/application/identity.h"
#include "support/modaldriver.h"

#include <QListWidget>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>

/// Runs the program in the test's process, by the steps of `main`, with the test in place of the event loop.
/// Tell `driver` which windows will appear before doing what brings them up.
class CProgramTest : public testing::Test
{
protected:
    CProgramTest() { SetVendorDomain("127.0.0.1:1"); }
    ~CProgramTest() override
    {
        window.reset();
        DestroyGlobalSettings();
    }

    /// Where the update information is fetched from; at first a port on which nobody listens.
    static void SetVendorDomain(const QString& domain)
    {
        CCmnAppInfo info = TarvixAppInfo();
        info.organisationDomain = domain;
        CmnSetAppInfo(info);
    }

    /// Starts with whatever the settings store holds. That is nothing at first, so the species is asked for.
    void Launch(const QStringList& arguments = {})
    {
        DestroyGlobalSettings();
        CreateGlobalSettings();
        PrepareApplication();
        window = std::make_unique<CMainWindow>();
        CmnBeginRun(*window, QStringList("tarvix") + arguments);
    }

    /// A first start, for dogs, that cancels the welcome window and so has no file open.
    void Start()
    {
        ExpectChoice("Dogs");
        ExpectButton("Cancel");
        Launch();
    }

    /// Chooses Exit, and saves the settings. The program can then be launched again.
    void Exit()
    {
        Choose("File", "Exit");
        ASSERT_FALSE(window->isVisible());
        CmnEndRun(*window, 0);
        window.reset();
        SaveGlobalSettings();
    }

    /// The next window is answered with this button.
    void ExpectButton(const QString& caption)
    {
        driver.Expect<QDialog>([caption](QDialog& dialog) { ClickButton(dialog, caption); });
    }

    /// In the next window this button is chosen, and then OK.
    void ExpectChoice(const QString& caption)
    {
        driver.Expect<QDialog>([caption](QDialog& dialog) {
            ClickButton(dialog, caption);
            ClickButton(dialog, "OK");
        });
    }

    /// The next window is the list of samples, in which this one is chosen.
    void ExpectSample(const QString& name)
    {
        driver.Expect<QDialog>([name](QDialog& dialog) {
            auto* list = dialog.findChild<QListWidget*>();
            list->setCurrentItem(list->findItems(name, Qt::MatchExactly).value(0));
            ClickButton(dialog, "OK");
        });
    }

    /// The visible entries of a menu of the menu bar, separators included.
    QList<QAction*> MenuEntries(const QString& title) const
    {
        QList<QAction*> entries = Captioned(window->menuBar()->actions(), title)->menu()->actions();
        entries.removeIf([](const QAction* action) { return !action->isVisible(); });
        return entries;
    }

    /// Null when the menu has no such entry.
    QAction* MenuEntry(const QString& title, const QString& caption) const
    {
        return Captioned(MenuEntries(title), caption);
    }

    void Choose(const QString& title, const QString& caption)
    {
        QAction* entry = MenuEntry(title, caption);
        ASSERT_TRUE(entry && entry->isEnabled()) << "no enabled entry '" << caption << "' in " << title;
        entry->trigger();
    }

    /// With the optional fields that are ticked at first.
    void NewFile()
    {
        ExpectButton("OK");
        Choose("File", "New...");
    }

    void OpenSample(const QString& name)
    {
        ExpectSample(name);
        Choose("File", "Open Sample Pedigree Data File...");
    }

    void OpenFile(const QString& path)
    {
        driver.ExpectFileDialog(path);
        Choose("File", "Open...");
    }

    /// For a document that is not a data file yet; that of a data file asks a question first.
    void SaveAs(const QString& path)
    {
        driver.ExpectFileDialog(path);
        Choose("File", "Save As...");
    }

    CBioReg& Reg() const { return *window->Document()->Reg(); }

    CModalDriver driver;
    QTemporaryDir folder;
    std::unique_ptr<CMainWindow> window;

private:
    static QAction* Captioned(const QList<QAction*>& actions, const QString& caption)
    {
        const auto found = std::ranges::find(actions, caption, [](QAction* a) { return PlainCaption(a->text()); });
        return found == actions.end() ? nullptr : *found;
    }
};
