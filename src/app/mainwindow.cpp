// Building the window, and the commands other than New, Open, Save and Close, which are in mainwindowfiles.cpp.

#include "app/mainwindow.h"

#include "app/documentwidget.h"
#include "app/frame/newaction.h"
#include "app/messageids.h"
#include "app/preferences/preferencesdialog.h"
#include "app/sampledialog.h"
#include "breeding/fieldcontexts.h"
#include "document/document.h"
#include "document/settings/settingsdialog.h"
#include "foundation/application/appinfo.h"
#include "foundation/files/filefilters.h"
#include "foundation/text/fill.h"
#include "foundation/text/lettercase.h"
#include "legacy/filekinds.h"
#include "widgets/controls/accelerators.h"
#include "widgets/controls/buttons.h"
#include "widgets/messages/fileprompts.h"
#include "widgets/messages/messagebox.h"

#include <QMenuBar>

namespace {

const QString kSaveAsWarning =
    "<p><b>Important Note!</b></p><p>In normal usage you should <b>not</b> normally use the 'Save As' option.</p>"
    "<p>If you just want to save any new pedigree data you have just added, use <b>Save</b> rather than <b>Save "
    "As</b>. That will save everything to the same pedigree data file you already have open. It is only by keeping all "
    "the pedigree data together in one file that you can then refer to the ancestors of one pedigree from another.</p>"
    "<p>In normal usage the only reason to use 'Save As' is when you want to make a copy of your entire pedigree data "
    "file.</p>";

} // namespace

CMainWindow::CMainWindow()
{
    setWindowIcon(QIcon(CmnGetAppInfo().iconResource));
    setUnifiedTitleAndToolBarOnMac(true);
    CreateActions();
    CreateDocumentWidget();
    CMainWindow::LoadPersistentSettings();
    RestoreWindowState();
    CreateMessagesDock();
    CreateMenus();

    m_documentWidget->OnPreferenceSettingsChanged(false);
    CloseDocument();
    SetTitleFilename({});
    UpdateActions();
}

CMainWindow::~CMainWindow()
{
    CloseDocument();
}

void CMainWindow::CreateActions()
{
    CreateFileActions();
    CreateOpenAlternatives();
    CreateTableActions();
    CreateSettingsActions();
}

void CMainWindow::CreateFileActions()
{
    const CCmnAppInfo& info = CmnGetAppInfo();
    const QString& noun = info.documentNoun;
    const QString type = info.ShortTitledDocumentType();
    const bool hasNativeFiles = !info.nativeExtension.isEmpty();

    if (info.offerNew || (info.offerNewForNativeExtension && hasNativeFiles))
        AddFileNewAction("&New...", CmnFill("Create a new %1", type));
    AddFileOpenAction("&Open...", CmnFill("Open %1", CmnWithArticle(type)), CmnFill("Open %1", CmnTitleCase(noun)));
    if (hasNativeFiles) {
        AddFileSaveActions("Save", CmnFill("Save %1", noun), "Save As...", CmnFill("Save as a new %1", noun),
                           CmnFill("Save As %1", CmnTitleCase(noun)));
    }
    SetSaveAsWarning(kSaveAsWarning, kSaveAsWarningMessageId);
    AddFileCloseAction("Close", CmnFill("Close %1", noun));
}

void CMainWindow::CreateOpenAlternatives()
{
    const auto add = [this](const QString& text, const QString& statusTip, const QString& description, auto slot) {
        AddFileOpenActionAlternative(CmnNewAction(this, text, statusTip, slot), description);
    };
    add("Open Sample Pedigree Data File...", "Load sample pedigree data file", "Open a sample pedigree data file",
        &CMainWindow::Action_App_FileOpenSample_Triggered);
    add("Import Text/CSV Data...", "Imports data from an external text/CSV file", "Import from a text/CSV file",
        &CMainWindow::Action_App_FileOpenImport_Triggered);
    add("Import From Orvanel...", "Imports data from a Orvanel data file", "Import from Orvanel",
        &CMainWindow::Action_App_FileOpenLegacy_Triggered_OV);
    add("Import From Quenmark...", "Imports data from a Quenmark data file", "Import from Quenmark",
        &CMainWindow::Action_App_FileOpenLegacy_Triggered_QM);
}

void CMainWindow::CreateTableActions()
{
    AddSaveGroupAction(CmnNewAction(this, "Export Data...", "Exports data in various formats",
                                    &CMainWindow::Action_App_FileSaveExport_Triggered));
    AddPrintGroupAction(
        CmnNewAction(this, "Print Data...", "Prints the data as a table", &CMainWindow::Action_App_Print_Triggered));
    AddPrintGroupAction(CmnNewAction(this, "Print Preview Data...", "Previews the data as a table before printing",
                                     &CMainWindow::Action_App_PrintPreview_Triggered));
}

void CMainWindow::CreateSettingsActions()
{
    const auto create = [this](const QString& caption, const QString& name, auto slot) {
        QAction* action = CmnNewAction(this, caption + "...", CmnFill("View/modify %1", name.toLower()), slot);
        action->setToolTip(action->statusTip());
        return action;
    };
    const CCmnAppInfo& info = CmnGetAppInfo();
    m_preferencesAction =
        create(CmnPreferencesWord(info, true), CmnPreferencesWord(), &CMainWindow::Action_App_Preferences_Triggered);
    m_preferencesAction->setShortcuts(QKeySequence::Preferences);
    if (info.documentSettings) {
        m_documentSettingsAction = create(CmnSettingsFileName(info, true), CmnSettingsFileName(info, false),
                                          &CMainWindow::Action_App_DocumentSettings_Triggered);
    }
}

void CMainWindow::CreateDocumentWidget()
{
    QList<CCmnWidgetOrLayout> buttons;
    const auto addButton = [&buttons](QAction* action, const QString& caption) {
        auto* button = new CCmnPushButton;
        button->SetAction(action, caption);
        buttons.append(button);
    };
    addButton(m_preferencesAction, CmnPreferencesWord());
    if (m_documentSettingsAction)
        addButton(m_documentSettingsAction, CmnSettingsFileName(CmnGetAppInfo(), false));

    m_documentWidget = new CDocumentWidget(this, buttons);
    m_documentWidget->setObjectName("documentwidget");
    connect(m_documentWidget, &CDocumentWidget::SignalFileNameDropped, this, &CMainWindow::Slot_FileName_Dropped);
    setCentralWidget(m_documentWidget);
}

void CMainWindow::CreateMenus()
{
    CmnAddMenuItems(FileMenu(), {m_preferencesAction}, true);
    if (m_documentSettingsAction)
        FileMenu()->addAction(m_documentSettingsAction);
    CompleteFileMenu();
    NamedMenu("Record");
    NamedMenu("View");
    CompleteHelpMenu();

    CmnAssignMenuAccelerators(menuBar());
    RebuildNamedMenus();
    m_documentWidget->SetAppMenus(NamedMenus(), NamedMenuItems());
}

void CMainWindow::LoadPersistentSettings()
{
    ExchangePersistentSettings(false);
    BioRegApplyDefaultFieldsSettings(m_defaultSettings.fields);
}

void CMainWindow::ExchangePersistentSettings(bool save)
{
    if (CmnGetAppInfo().documentSettings)
        m_defaultSettings.Exchange(CCmnPersistExchange(save, "defaultdocumentsettings"), CDocumentSettings());
}

void CMainWindow::Action_App_Preferences_Triggered()
{
    CPreferencesDialog dialog(SPreferences::Current(), this);
    if (dialog.Exec() != QDialog::Accepted)
        return;
    dialog.Preferences().MakeCurrent();
    m_documentWidget->OnPreferenceSettingsChanged(true);
}

void CMainWindow::Action_App_DocumentSettings_Triggered()
{
    if (m_document)
        EditSettingsOfDocument();
    else
        EditDefaultSettings();
}

void CMainWindow::EditSettingsOfDocument()
{
    CDocumentSettingsDialog dialog(m_document, this);
    dialog.SetSettings(m_documentWidget->GetDocumentSettings());
    dialog.SetDefaultSettings(m_defaultSettings);
    if (dialog.Exec() != QDialog::Accepted || dialog.Settings() == m_documentWidget->GetDocumentSettings())
        return;
    const CBusyScope busy(this, "Adjusting");
    m_documentWidget->SetDocumentSettings(dialog.Settings());
}

void CMainWindow::EditDefaultSettings()
{
    if (const CCmnAppInfo& info = CmnGetAppInfo(); info.settingsInDocument) {
        CmnShowMessage(QMessageBox::Information, this, {},
                       CmnFill("There is no %1 open. Changing the %1 settings will alter the <b>default</b> settings "
                               "when you create a new %1.",
                               info.documentNoun));
    }
    CDocumentSettingsDialog dialog(nullptr, this);
    dialog.SetSettings(m_defaultSettings);
    if (dialog.Exec() == QDialog::Accepted)
        m_defaultSettings = dialog.Settings();
}

void CMainWindow::Action_App_FileOpenSample_Triggered()
{
    CCmnInbuiltSampleSelectDialog dialog(kSampleFolder, this);
    if (dialog.DoModal() == QDialog::Accepted && !dialog.ChosenPath().isEmpty())
        DoFileOpen(dialog.ChosenPath(), ECmnOpenFlag::InbuiltSample);
}

void CMainWindow::Import(const QString& caption, const QString& filter)
{
    if (!CanCloseFile())
        return;
    if (const QString path = CmnAskOpenFileName(this, caption, {}, filter); !path.isEmpty())
        DoFileOpen(path, ECmnOpenFlag::CloseConfirmed);
}

void CMainWindow::Action_App_FileOpenImport_Triggered()
{
    Import("Import Text/CSV Data", CmnTextFileFilter());
}

void CMainWindow::Action_App_FileOpenLegacy_Triggered_OV()
{
    Import("Import From Orvanel", BioLegacyDataImport_OvFileFilter());
}

void CMainWindow::Action_App_FileOpenLegacy_Triggered_QM()
{
    Import("Import From Quenmark", BioLegacyDataImport_QmFileFilter());
}

void CMainWindow::Action_App_FileSaveExport_Triggered()
{
    m_documentWidget->ExportData();
}

void CMainWindow::Action_App_Print_Triggered()
{
    m_documentWidget->PrintData();
}

void CMainWindow::Action_App_PrintPreview_Triggered()
{
    m_documentWidget->PrintPreviewData();
}
