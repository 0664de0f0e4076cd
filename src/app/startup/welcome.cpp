#include "app/startup/welcome.h"

#include "app/frame/mainwindowex.h"
#include "app/messageids.h"
#include "foundation/application/appinfo.h"
#include "foundation/settings/systemsettings.h"
#include "foundation/text/fill.h"
#include "widgets/dialogs/enumselectdialog.h"
#include "widgets/messages/messagebox.h"

#include <QFileInfo>

namespace {

enum class EOutcome { Unhandled, Done, StartAgain };

/// The values of the welcome window's choices. Those of the file-open alternatives are their positions.
enum EChoice : int { kLastFile = -1, kNewFile = -2, kOtherFile = -3 };

void AddChoices(CCmnEnumSelectDialog& dialog, const CCmnMainWindowEx& window)
{
    const QString& type = CmnGetAppInfo().documentType;
    if (const QString name = QFileInfo(window.MostRecentFile()).fileName(); !name.isEmpty())
        dialog.AddChoice(CmnFill("Open the file you used last [%1]", name), kLastFile);
    if (window.HasFileNewAction())
        dialog.AddChoice(CmnFill("Start a new %1", type), kNewFile);

    const QList<SCmnFileOpenAlternative>& alternatives = window.FileOpenAlternatives();
    if (!dialog.Choices().isEmpty() || !alternatives.isEmpty())
        dialog.AddChoice(CmnFill("Open a different %1", type), kOtherFile);
    for (int i = 0; i < alternatives.size(); ++i) {
        if (!alternatives[i].description.isEmpty())
            dialog.AddChoice(alternatives[i].description, i);
    }
}

int PreferredChoice(const CCmnEnumSelectDialog& dialog)
{
    constexpr int kFirstAlternative = 0;
    for (const int choice : {int(kLastFile), kFirstAlternative, int(kNewFile)}) {
        if (dialog.PositionOf(choice) >= 0)
            return choice;
    }
    return kOtherFile;
}

/// False when the last file was chosen and could not be opened.
bool CarryOut(int choice, CCmnMainWindowEx& window)
{
    if (choice == kLastFile)
        return window.DoFileOpen(window.MostRecentFile(), {});
    if (choice == kNewFile)
        window.DoFileNewUI();
    else if (choice == kOtherFile)
        window.DoFileOpenUI();
    else
        window.FileOpenAlternatives().at(choice).action->trigger();
    return true;
}

void ExplainReopening(CCmnMainWindowEx& window, const QString& pattern)
{
    const CCmnAppInfo& info = CmnGetAppInfo();
    if (info.reopenLastFile) {
        CmnShowMessage(QMessageBox::Information, &window, {},
                       CmnFill(pattern, info.applicationTitle, info.documentType, info.documentNoun));
    }
}

EOutcome ShowWelcomeWindow(CCmnMainWindowEx& window)
{
    const QString& title = CmnGetAppInfo().applicationTitle;
    CCmnEnumRadioSelectDialog dialog(&window);
    dialog.setWindowTitle(CmnFill("%1 - Welcome", title));
    dialog.SetPrompt(CmnFill("<p>Welcome to %1.</p><p>How would you like to start?</p>", title));
    dialog.SetCheckBox("Don't show this window in future");
    AddChoices(dialog, window);
    if (dialog.Choices().isEmpty()) {
        ExplainReopening(window, "<p>%1 will now display a file selection window.</p>"
                                 "<p>Use this to select the %2 you wish to open.</p>");
        return EOutcome::Unhandled;
    }

    dialog.SetSelectedValue(PreferredChoice(dialog));
    if (dialog.DoModal() != QDialog::Accepted)
        return EOutcome::Done;
    if (!CarryOut(dialog.SelectedValue(), window))
        return EOutcome::StartAgain;
    if (dialog.IsCheckBoxChecked()) {
        CmnSystemSettings()->rememberedAnswers[kWelcomeMessageId] = QMessageBox::Ok;
        ExplainReopening(window, "<p>From now on, whenever you run %1 it will always try to open the %2 you used most "
                                 "recently.</p><p>Use the <b>File</b> menu to open a different %3.</p>");
    }
    return EOutcome::Done;
}

EOutcome ReopenLastFile(CCmnMainWindowEx& window)
{
    const QString path = window.MostRecentFile();
    if (path.isEmpty())
        return EOutcome::Unhandled;
    if (window.DoFileOpen(path, {}))
        return EOutcome::Done;
    if (!CmnGetAppInfo().showWelcome)
        return EOutcome::Unhandled;
    CmnSystemSettings()->rememberedAnswers.remove(kWelcomeMessageId);
    return EOutcome::StartAgain;
}

EOutcome TryToStart(CCmnMainWindowEx& window)
{
    const CCmnAppInfo& info = CmnGetAppInfo();
    const bool welcome = info.showWelcome && CmnSystemSettings()->rememberedAnswers.value(kWelcomeMessageId) == 0;
    const EOutcome outcome = welcome ? ShowWelcomeWindow(window) : EOutcome::Unhandled;
    return outcome == EOutcome::Unhandled && info.reopenLastFile ? ReopenLastFile(window) : outcome;
}

} // namespace

void CmnRunWelcomeSequence(CCmnMainWindowEx& window)
{
    EOutcome outcome = EOutcome::StartAgain;
    while (outcome == EOutcome::StartAgain)
        outcome = TryToStart(window);
    if (outcome == EOutcome::Done)
        return;
    if (window.HasFileNewAction())
        window.DoFileNewUI();
    else if (CmnGetAppInfo().openDialogAtStart)
        window.DoFileOpenUI();
}
