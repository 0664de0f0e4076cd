#pragma once

#include "app/frame/recentfiles.h"
#include "app/update/updatedownload.h"
#include "components/hostwidget.h"
#include "widgets/messages/progressdialog.h"

#include <QMainWindow>

class CCmnMessagesDock;

enum class ECmnOpenFlag {
    InbuiltSample = 1,
    /// The caller has already asked whether the current file may be closed.
    CloseConfirmed = 2,
};
using ECmnOpenFlags = QFlags<ECmnOpenFlag>;

enum class ECmnSaveFlag {
    /// A wrong extension leads to Save As without an explanation.
    Quiet = 1,
};
using ECmnSaveFlags = QFlags<ECmnSaveFlag>;

/// A further way to get a document, offered in the File menu and, under its description, in the welcome window.
struct SCmnFileOpenAlternative
{
    QAction* action = nullptr;
    QString description;
};

using CCmnMainWindow = TCmnWidget<QMainWindow>;

/// A main window for one file at a time, which it knows only as a path: the menus, the flows of the file commands, the
/// title, the recent files, the messages panel and the help. The derived class has the document, and overrides the
/// Do operations. Its constructor adds the actions first, and then completes the menus from left to right.
class CCmnMainWindowEx : public CCmnMainWindow
{
    Q_OBJECT

public:
    /// Starts the download of the update information, if that is due.
    CCmnMainWindowEx();

    virtual void LoadPersistentSettings() {}
    virtual void SavePersistentSettings() {}

    // An operation that gives false was cancelled by the user, or has told the user why it failed.
    virtual bool IsFileOpen() const { return false; }
    virtual bool DoFileNewUI() { return true; }
    virtual void DoFileOpenUI();
    virtual bool DoFileOpen(const QString& /*path*/, ECmnOpenFlags /*flags*/) { return false; }
    /// A path without the native extension leads to Save As.
    virtual bool DoFileSave(const QString& path, ECmnSaveFlags flags);
    virtual bool DoFileSaveAsUI();
    virtual void DoFileClose() {}
    /// Offers to save changes, and saves them.
    virtual bool CanCloseFile();

    bool HasFileNewAction() const { return m_newAction != nullptr; }
    const QList<SCmnFileOpenAlternative>& FileOpenAlternatives() const { return m_openAlternatives; }
    /// Empty when there is none.
    QString MostRecentFile() const { return CCmnRecentFiles::Paths().value(0); }
    /// Empty unless a newer version has been announced.
    QString UpdateNewsHTML() const;

    // These do nothing without CreateMessagesDock. `show` opens the panel, provided that there is something to add.
    void ClearMessages();
    void AddMessages(const QStringList& lines, bool show);
    void AddMessage(const QString& line, bool show) { AddMessages({line}, show); }

protected:
    /// For a scope of long work: the wait cursor, the busy text in the status bar, and a phased progress window that
    /// appears if the work reports progress.
    class CBusyScope
    {
    public:
        CBusyScope(CCmnMainWindowEx* window, const QString& title);
        ~CBusyScope();
        Q_DISABLE_COPY(CBusyScope)

        CCmnProgressDialog* Progress() { return &m_progress; }

    private:
        QStatusBar* m_statusBar;
        CCmnProgressDialog m_progress;
    };

    virtual bool IsInbuiltSampleFile(const QString& /*path*/) const { return false; }
    virtual bool DoWriteFile(const QString& /*path*/) { return true; }
    /// Stores what is remembered about a file outside it; called after a save, and on closing without one.
    virtual void DoSaveFileState(const QString& /*path*/) {}
    /// False when the user cancels.
    virtual bool DoAskSave(bool* save);
    /// Called whenever the title has been set.
    virtual void DoResetFileModified() {}
    virtual void UpdateActions();
    // Further paragraphs of the About box.
    virtual QString AboutSectionHTML() const { return {}; }
    virtual QString ExtraAboutHTML() const { return {}; }

    // An empty filter stands for that of the native files.
    void AddFileNewAction(const QString& text, const QString& statusTip);
    void AddFileOpenAction(const QString& text, const QString& statusTip, const QString& caption,
                           const QString& filter = {});
    void AddFileOpenActionAlternative(QAction* action, const QString& description);
    void AddFileSaveActions(const QString& saveText, const QString& saveTip, const QString& saveAsText,
                            const QString& saveAsTip, const QString& caption, const QString& filter = {});
    void AddFileCloseAction(const QString& text, const QString& statusTip);
    // The actions of these two groups are enabled only while a file is open.
    void AddSaveGroupAction(QAction* action) { m_saveGroup.append(action); }
    void AddPrintGroupAction(QAction* action) { m_printGroup.append(action); }
    /// What the user has to confirm before saving a native file under another name.
    void SetSaveAsWarning(const QString& html, int messageId);

    // Each menu is added to the menu bar when it is first asked for.
    QMenu* FileMenu();
    QMenu* NamedMenu(const QString& title);
    QMenu* HelpMenu();
    /// Adds the recent files and Exit.
    void CompleteFileMenu();
    /// Offers those of the optional help pages that exist now.
    void CompleteHelpMenu();
    /// Takes effect with RebuildNamedMenus.
    void AddNamedMenuItem(const QString& title, const CCmnMenuItem& item) { m_namedMenuItems[title].append(item); }
    void RebuildNamedMenus();
    const CCmnAppMenus& NamedMenus() const { return m_namedMenus; }
    const CCmnAppMenuItems& NamedMenuItems() const { return m_namedMenuItems; }

    void RestoreWindowState();
    /// Call it after RestoreWindowState. Its commands become items of the menu "View".
    void CreateMessagesDock();

    /// These two set the path that Save writes to; the second leaves none.
    void SetTitleFilename(const QString& path) { SetTitle(path, {}); }
    void SetTitleNonFilename(const QString& text) { SetTitle({}, text); }
    void AddRecentFile(const QString& path) { m_recentFiles.Add(path); }
    static void UpdateStatusBarText(QStatusBar* statusBar);

    void Slot_FileName_Dropped(const QString& path);
    void closeEvent(QCloseEvent* event) override;

private:
    struct SFileDialogTexts
    {
        QString caption;
        QString filter;
    };

    void SetTitle(const QString& path, const QString& text);
    bool CanSaveInPlace() const;
    bool ConfirmSaveAs();

    void Action_App_FileNew_Triggered() { DoFileNewUI(); }
    void Action_App_FileOpen_Triggered();
    void Action_App_CloseFile_Triggered() { DoFileClose(); }
    void Action_App_SaveFile_Triggered();
    void Action_App_SaveAsFile_Triggered();
    void Action_OpenMRU(const QString& path) { DoFileOpen(path, {}); }
    void Action_App_About_Triggered();

    QMenu* m_fileMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    CCmnAppMenus m_namedMenus;
    CCmnAppMenuItems m_namedMenuItems;

    QAction* m_newAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QAction* m_closeAction = nullptr;
    QList<SCmnFileOpenAlternative> m_openAlternatives;
    QList<QAction*> m_saveGroup;
    QList<QAction*> m_printGroup;

    SFileDialogTexts m_openDialog;
    SFileDialogTexts m_saveAsDialog;
    QString m_saveAsWarning;
    int m_saveAsWarningMessageId = 0;

    QString m_currentPath;
    CCmnRecentFiles m_recentFiles;
    CCmnMessagesDock* m_messagesDock = nullptr;
    CCmnUpdateDownload m_updateDownload;
};
