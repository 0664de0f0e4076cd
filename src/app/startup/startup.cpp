#include "app/startup/startup.h"

#include "app/frame/mainwindowex.h"
#include "app/messageids.h"
#include "app/startup/globalsettings.h"
#include "app/startup/welcome.h"
#include "app/startup/whatsthis.h"
#include "breeding/terminology.h"
#include "foundation/application/appinfo.h"
#include "foundation/application/help.h"
#include "foundation/settings/systemsettings.h"
#include "foundation/text/fill.h"
#include "foundation/textfiles/textfile.h"
#include "widgets/controls/proxystyle.h"
#include "widgets/dialogs/enumselectdialog.h"
#include "widgets/messages/messagebox.h"

#include <QApplication>
#include <csignal>

namespace {

void AskForTerminology()
{
    using enum EBioTerminology;
    const QString& title = CmnGetAppInfo().applicationTitle;
    CCmnEnumRadioSelectDialog dialog;
    dialog.setWindowTitle(CmnFill("%1 - Select Terminology", title));
    dialog.SetColumnCount(2);
    dialog.SetPrompt(
        CmnFill("<p>Welcome to %1.</p><p>What type of animals do you want to produce<br/>pedigrees for?</p>", title));
    dialog.SetNote(CmnFill("<p><b>NOTE</b>: Your choice here selects the <br/>terminology used by the program "
                           "initially.<br/>You can change this setting later by choosing<br/>%1, then<br/>selecting "
                           "the <b>Terminology</b> tab.</p>",
                           CmnPreferencesMenuPathText()));
    for (const auto species : {Birds, Cats, Cattle, Dogs, Goats, Horses, People, Pigs, Rabbits, Rats, Sheep, Other})
        dialog.AddChoice(BioSpeciesName(species), int(species));
    dialog.SetSelectedValue(int(Dogs));
    if (dialog.DoModal() != QDialog::Accepted)
        return;

    CBioTerminologySettings terminology = CBioTerminologySettings::Instance();
    terminology.SetSpecies(EBioTerminology(dialog.SelectedValue()));
    CBioTerminologySettings::SetGlobal(terminology);
}

bool IsOpenable(const QString& argument)
{
    return std::ranges::any_of(CmnGetAppInfo().openableExtensions, [&](const QString& extension) {
        return argument.endsWith('.' + extension, Qt::CaseInsensitive);
    });
}

} // namespace

void PrepareApplication()
{
#ifdef SIGXFSZ
    // A file-size limit would otherwise end the program in the middle of a save; now the write fails, as on a full
    // disk, and the save says so.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication::setStyle(new CCmnProxyStyleEx);
    QApplication::setWindowIcon(QIcon(CmnGetAppInfo().iconResource));
    LoadGlobalSettings();
    for (const EBioTerm term : {EBioTerm::Name, EBioTerm::Title, EBioTerm::NameSuffix, EBioTerm::Inbreeding})
        BioTerminologySetPresetApplies(term, true, false);
    if (std::exchange(CmnSystemSettings()->firstRun, false))
        AskForTerminology();
}

int CmnRunStartUp(QApplication& application, CCmnMainWindowEx& window)
{
    CmnBeginRun(window, application.arguments());
    const int result = application.exec();
    CmnEndRun(window, result);
    return result;
}

void CmnBeginRun(CCmnMainWindowEx& window, const QStringList& arguments)
{
    window.show();
    CmnWhatsThisDefinitions() = CmnParseWhatsThisDefinitions(CmnReadTextFileLines(":/WhatsThisDefs.txt"));
    if (const QString argument = arguments.value(1); IsOpenable(argument))
        window.DoFileOpen(argument, {});
    else
        CmnRunWelcomeSequence(window);
}

void CmnEndRun(CCmnMainWindowEx& window, int exitCode)
{
    if (const QString news = window.UpdateNewsHTML(); !news.isEmpty()) {
        CmnShowMessage(QMessageBox::Information, nullptr, CmnGetAppInfo().applicationTitle + " Update", news,
                       {.applicationModal = true,
                        .messageId = kUpdateNewsMessageId,
                        .checkBoxCaption = "Don't show me messages about updates in future"});
    }
    if (exitCode == 0)
        window.SavePersistentSettings();
}
