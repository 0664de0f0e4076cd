#include "app/frame/mainwindowex.h"

#include "document/file/documentfile.h"
#include "foundation/application/appinfo.h"
#include "foundation/files/filenames.h"
#include "foundation/files/resolvedpath.h"
#include "foundation/text/fill.h"
#include "widgets/messages/fileprompts.h"
#include "widgets/messages/messagebox.h"

namespace {

/// The file dialog asks only about the name that it was given, which a folder mapping may lead to another file.
bool ConfirmReplacingMappedFile(QWidget* parent, const QString& path)
{
    const QString target = CCmnResolvedPath(path).mappedPath;
    if (target == path || !QFileInfo::exists(target))
        return true;
    const QString question =
        CmnFill("<p>This folder is mapped to another, in which %1 already exists.</p><p>Do you want to replace it?</p>",
                QDir::toNativeSeparators(target).toHtmlEscaped());
    return CmnAskYesNo(QMessageBox::Warning, QMessageBox::No, parent, {}, question) == QMessageBox::Yes;
}

} // namespace

void CCmnMainWindowEx::DoFileOpenUI()
{
    if (m_openAction)
        Action_App_FileOpen_Triggered();
}

void CCmnMainWindowEx::Action_App_FileOpen_Triggered()
{
    const QString path = CmnAskOpenFileName(this, m_openDialog.caption, {}, m_openDialog.filter);
    if (!path.isEmpty())
        DoFileOpen(path, {});
}

void CCmnMainWindowEx::Slot_FileName_Dropped(const QString& path)
{
    if (!path.isEmpty())
        DoFileOpen(path, {});
}

bool CCmnMainWindowEx::CanSaveInPlace() const
{
    return IsFileOpen() && IsNativeDocumentFile(m_currentPath);
}

void CCmnMainWindowEx::Action_App_SaveFile_Triggered()
{
    if (CanSaveInPlace())
        DoFileSave(m_currentPath, {});
}

void CCmnMainWindowEx::SetSaveAsWarning(const QString& html, int messageId)
{
    m_saveAsWarning = html;
    m_saveAsWarningMessageId = messageId;
}

bool CCmnMainWindowEx::ConfirmSaveAs()
{
    if (!CanSaveInPlace() || m_saveAsWarning.isEmpty())
        return true;
    const QString question = m_saveAsWarning + "<p>Only click OK if you sure you wish to proceed with 'Save As'.</p>";
    return CmnAskOkCancelDontAsk(QMessageBox::Question, QMessageBox::Cancel, this, {}, question,
                                 {.messageId = m_saveAsWarningMessageId}) == QMessageBox::Ok;
}

void CCmnMainWindowEx::Action_App_SaveAsFile_Triggered()
{
    if (ConfirmSaveAs())
        DoFileSaveAsUI();
}

bool CCmnMainWindowEx::DoFileSaveAsUI()
{
    if (!IsFileOpen())
        return true;
    const QString path =
        CmnAskSaveFileName(this, m_saveAsDialog.caption, {}, m_saveAsDialog.filter, CmnGetAppInfo().nativeExtension);
    return !path.isEmpty() && CmnValidateFileNameExtension(CmnFileExtension(path), m_saveAsDialog.filter, this) &&
           ConfirmReplacingMappedFile(this, path) && DoFileSave(path, {});
}

bool CCmnMainWindowEx::DoFileSave(const QString& path, ECmnSaveFlags flags)
{
    if (!IsNativeDocumentFile(path)) {
        if (!flags.testFlag(ECmnSaveFlag::Quiet) && !CmnFileExtension(path).isEmpty()) {
            CmnShowMessage(
                QMessageBox::Information, this, {},
                CmnFill("<p>You must use the file extension '%1' when saving.</p>", CmnGetAppInfo().nativeExtension));
        }
        return DoFileSaveAsUI();
    }
    if (IsReadOnlyFile(path)) {
        CmnShowMessage(QMessageBox::Warning, this, {},
                       CmnFill("<p>'%1' is read-only, so your changes are not saved in it.</p><p>Please choose "
                               "another name for them.</p>",
                               QDir::toNativeSeparators(path).toHtmlEscaped()));
        return DoFileSaveAsUI();
    }
    if (!DoWriteFile(path))
        return false;
    DoSaveFileState(path);
    UpdateActions();
    return true;
}

bool CCmnMainWindowEx::DoAskSave(bool* save)
{
    *save = false;
    return true;
}

bool CCmnMainWindowEx::CanCloseFile()
{
    if (!IsFileOpen())
        return true;
    bool save = false;
    if (!DoAskSave(&save))
        return false;
    if (save)
        return DoFileSave(m_currentPath, ECmnSaveFlag::Quiet);
    DoSaveFileState(m_currentPath);
    return true;
}
