#include "app/frame/mainwindowex.h"

#include "app/frame/about.h"
#include "app/frame/newaction.h"
#include "foundation/application/appinfo.h"
#include "foundation/application/help.h"
#include "foundation/text/fill.h"

#include <QMenuBar>
#include <QMessageBox>

namespace {

/// Adds those of the actions that exist, parted by a separator from what the menu holds.
void AddGroup(QMenu* menu, QList<QAction*> actions)
{
    actions.removeAll(nullptr);
    CmnAddMenuItems(menu, {actions.cbegin(), actions.cend()}, true);
}

QString FilterOrNative(const QString& filter)
{
    return filter.isEmpty() ? CmnGetAppInfo().nativeFilter : filter;
}

QAction* NewHelpPageAction(QWidget* window, const QString& page, const QString& text, const QString& statusTip)
{
    return CmnNewAction(window, text, statusTip, [window, page] { CmnShowHelpPage(window, page); });
}

} // namespace

void CCmnMainWindowEx::AddFileNewAction(const QString& text, const QString& statusTip)
{
    m_newAction =
        CmnNewAction(this, text, statusTip, &CCmnMainWindowEx::Action_App_FileNew_Triggered, QKeySequence::New);
}

void CCmnMainWindowEx::AddFileOpenAction(const QString& text, const QString& statusTip, const QString& caption,
                                         const QString& filter)
{
    m_openAction =
        CmnNewAction(this, text, statusTip, &CCmnMainWindowEx::Action_App_FileOpen_Triggered, QKeySequence::Open);
    m_openDialog = {caption, FilterOrNative(filter)};
}

void CCmnMainWindowEx::AddFileOpenActionAlternative(QAction* action, const QString& description)
{
    m_openAlternatives.append({action, description});
}

void CCmnMainWindowEx::AddFileSaveActions(const QString& saveText, const QString& saveTip, const QString& saveAsText,
                                          const QString& saveAsTip, const QString& caption, const QString& filter)
{
    m_saveAction =
        CmnNewAction(this, saveText, saveTip, &CCmnMainWindowEx::Action_App_SaveFile_Triggered, QKeySequence::Save);
    m_saveAsAction = CmnNewAction(this, saveAsText, saveAsTip, &CCmnMainWindowEx::Action_App_SaveAsFile_Triggered,
                                  QKeySequence::SaveAs);
    m_saveAsDialog = {caption, FilterOrNative(filter)};
}

void CCmnMainWindowEx::AddFileCloseAction(const QString& text, const QString& statusTip)
{
    m_closeAction =
        CmnNewAction(this, text, statusTip, &CCmnMainWindowEx::Action_App_CloseFile_Triggered, QKeySequence::Close);
}

void CCmnMainWindowEx::UpdateActions()
{
    for (QAction* action : QList{m_closeAction, m_saveAsAction} + m_saveGroup + m_printGroup) {
        if (action)
            action->setEnabled(IsFileOpen());
    }
    if (m_saveAction)
        m_saveAction->setEnabled(CanSaveInPlace());
}

QMenu* CCmnMainWindowEx::FileMenu()
{
    if (m_fileMenu)
        return m_fileMenu;
    QList<QAction*> openGroup{m_newAction, m_openAction};
    for (const SCmnFileOpenAlternative& alternative : std::as_const(m_openAlternatives))
        openGroup.append(alternative.action);

    m_fileMenu = menuBar()->addMenu("&File");
    AddGroup(m_fileMenu, openGroup);
    AddGroup(m_fileMenu, QList{m_saveAction, m_saveAsAction} + m_saveGroup);
    AddGroup(m_fileMenu, m_printGroup);
    AddGroup(m_fileMenu, {m_closeAction});
    return m_fileMenu;
}

void CCmnMainWindowEx::CompleteFileMenu()
{
    if (m_openAction)
        m_recentFiles.AddToMenu(FileMenu());
    const QString exitTip = CmnFill("Exit %1", CmnGetAppInfo().applicationTitle);
    AddGroup(FileMenu(), {CmnNewAction(this, "Exit", exitTip, &QWidget::close, QKeySequence::Quit)});
}

QMenu* CCmnMainWindowEx::NamedMenu(const QString& title)
{
    QMenu*& menu = m_namedMenus[title];
    if (!menu)
        menu = menuBar()->addMenu(title);
    return menu;
}

void CCmnMainWindowEx::RebuildNamedMenus()
{
    for (const auto& [title, menu] : m_namedMenus.asKeyValueRange()) {
        menu->clear();
        CmnAddMenuItems(menu, m_namedMenuItems.value(title));
    }
}

QMenu* CCmnMainWindowEx::HelpMenu()
{
    if (!m_helpMenu) {
        menuBar()->addSeparator();
        m_helpMenu = menuBar()->addMenu("&Help");
    }
    return m_helpMenu;
}

void CCmnMainWindowEx::CompleteHelpMenu()
{
    const QString& title = CmnGetAppInfo().applicationTitle;
    const auto optionalPage = [this](const QString& page, const QString& text, const QString& statusTip) {
        return CmnHelpPageExists(page) ? NewHelpPageAction(this, page, text, statusTip) : nullptr;
    };
    QAction* index = NewHelpPageAction(this, "index.html", "Help Index...", "Show application help");
    index->setShortcuts(QKeySequence::HelpContents);
    QAction* userGuide = CmnUserGuideExists()
                             ? CmnNewAction(this, "Display User Guide (PDF)...", "Display User Guide", CmnShowUserGuide)
                             : nullptr;

    AddGroup(
        HelpMenu(),
        {index, optionalPage("faq.html", "Frequently Asked Questions...", "Frequently asked questions"), userGuide});
    AddGroup(HelpMenu(), {optionalPage("support.html", "Product Support...", CmnFill("%1 support", title))});
    AddGroup(HelpMenu(), {CmnNewAction(this, CmnFill("About %1...", title), CmnFill("Show information about %1", title),
                                       &CCmnMainWindowEx::Action_App_About_Triggered),
                          optionalPage("releasenotes.html", "Release Notes...", "Displays product release notes"),
                          optionalPage("revisionhistory.html", "Revision History...",
                                       "Displays product revision history (changes)")});
}

void CCmnMainWindowEx::Action_App_About_Triggered()
{
    QMessageBox::about(this, CmnFill("About %1", CmnGetAppInfo().applicationTitle),
                       CmnAboutHtml(AboutSectionHTML(), ExtraAboutHTML()));
}
