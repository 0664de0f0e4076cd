#include "app/mainwindow.h"

#include "app/documentwidget.h"
#include "app/preferences/appsettings.h"
#include "document/file/documentfile.h"
#include "document/newfile/customizedialog.h"
#include "foundation/application/appinfo.h"
#include "foundation/text/fill.h"
#include "foundation/text/lettercase.h"
#include "register/index.h"
#include "widgets/messages/messagebox.h"

#include <QFileInfo>

namespace {

/// To be called before a document is made, whose name indexes then keep the rule.
void ApplyAccentPreference()
{
    CmnRegSetFoldAccentsInIndexes(CSystemSettings::Instance().foldAccentsInIndexes);
}

QString StickyStateKey(const QString& path)
{
    return QFileInfo(path).baseName();
}

} // namespace

void CMainWindow::SetDocument(std::shared_ptr<CDocument> document, const CDocumentSettings& settings,
                              const CDocumentStickyState& stickyState)
{
    m_document = std::move(document);
    m_documentWidget->SetDocument(m_document, settings, stickyState);
}

void CMainWindow::CloseDocument()
{
    SetDocument(nullptr, m_defaultSettings, {});
}

void CMainWindow::Warn(const QString& text)
{
    if (!text.isEmpty())
        CmnShowMessage(QMessageBox::Warning, this, {}, text);
}

bool CMainWindow::DoFileNewUI()
{
    if (!CanCloseFile())
        return false;
    ShowEmptyDocument();
    if (m_document->OnFileNew(CmnGetAppInfo().documentSettings && CustomizeNewDocument()))
        UpdateActions();
    return true;
}

void CMainWindow::ShowEmptyDocument()
{
    const CBusyScope busy(this, "Initializing");
    ApplyAccentPreference();
    const auto document = std::make_shared<CDocument>();
    document->InitializeNew();
    SetTitleNonFilename(CmnFill("New %1", CmnTitleCase(CmnGetAppInfo().documentNoun)));
    SetDocument(document, m_defaultSettings, {});
    ClearMessages();
    UpdateActions();
}

bool CMainWindow::CustomizeNewDocument()
{
    CDocumentSettings settings = m_documentWidget->GetDocumentSettings();
    if (!CDocumentSettingsParamsForNewDocumentDialog::CustomizeNewDataFile(&settings))
        return false;
    m_documentWidget->SetDocumentSettings(settings);
    return true;
}

bool CMainWindow::DoFileOpen(const QString& path, ECmnOpenFlags flags)
{
    if (!flags.testFlag(ECmnOpenFlag::CloseConfirmed) && !CanCloseFile())
        return false;
    const QString absolutePath = QFileInfo(path).absoluteFilePath();
    const int documentFlags = flags.testFlag(ECmnOpenFlag::InbuiltSample) ? kCmnOpenFlagSample : 0;

    std::optional<CBusyScope> busy(std::in_place, this, "Loading");
    ApplyAccentPreference();
    SOpenedDocument opened = OpenDocumentFile(absolutePath, documentFlags, m_defaultSettings, busy->Progress(), this);
    if (!opened.copy.isEmpty()) {
        busy.reset();
        if (CmnAskYesNo(QMessageBox::Warning, QMessageBox::Yes, this, {}, opened.error) != QMessageBox::Yes)
            return false;
        busy.emplace(this, "Loading");
        opened = OpenDocumentCopy(absolutePath, opened.copy, documentFlags, m_defaultSettings, busy->Progress());
    }
    if (opened.document)
        FinishOpen(absolutePath, flags, opened);
    busy.reset();

    if (opened.error != kCmnCancelledError)
        Warn(opened.document ? opened.notice : opened.error);
    return opened.document != nullptr;
}

void CMainWindow::FinishOpen(const QString& path, ECmnOpenFlags flags, const SOpenedDocument& opened)
{
    if (flags.testFlag(ECmnOpenFlag::InbuiltSample)) {
        SetTitleNonFilename("Example");
    } else {
        SetTitleFilename(path);
        AddRecentFile(path);
    }
    SetDocument(opened.document, opened.settings, StickyStateOf(path));
    ClearMessages();
    AddMessages(opened.messages + opened.account, true);
    UpdateActions();
}

bool CMainWindow::IsInbuiltSampleFile(const QString& path) const
{
    return path.startsWith(kSampleFolder + '/');
}

CDocumentStickyState CMainWindow::StickyStateOf(const QString& path) const
{
    CDocumentStickyState state;
    if (IsInbuiltSampleFile(path))
        state.InitForInbuiltSample();
    else if (const QString key = StickyStateKey(path); !key.isEmpty())
        state.Exchange(true, key);
    return state;
}

void CMainWindow::DoSaveFileState(const QString& path)
{
    if (m_document && !path.isEmpty() && !IsInbuiltSampleFile(path))
        m_documentWidget->StickyState().Exchange(false, StickyStateKey(path));
}

bool CMainWindow::DoWriteFile(const QString& path)
{
    if (!m_document)
        return true;
    const SSaveResult result = [&] {
        const CBusyScope busy(this, "Saving");
        return SaveDocumentFile(path, *m_document, m_documentWidget->GetDocumentSettings());
    }();
    if (!result.error.isEmpty()) {
        Warn(result.error);
        return false;
    }
    SetTitleFilename(path);
    AddRecentFile(path);
    m_documentWidget->SetDocumentSettingsModified(false);
    Warn(result.warning);
    return true;
}

void CMainWindow::DoFileClose()
{
    if (!CanCloseFile())
        return;
    CloseDocument();
    SetTitleFilename({});
    UpdateActions();
}

bool CMainWindow::DoAskSave(bool* save)
{
    const CCmnAppInfo& info = CmnGetAppInfo();
    *save = false;
    QString question;
    if (m_document->IsModified())
        question = CmnFill("<p>The %1 has changed.</p>", info.documentType);
    else if (info.documentSettings && m_documentWidget->AreDocumentSettingsModified())
        question = CmnFill("<p>The %1 settings have changed.</p>", info.documentNoun);
    else
        return true;

    question += CmnFill("<p>Do you want to save the %1?</p>", info.documentNoun);
    const auto answer = CmnAskYesNoCancelDontAsk(QMessageBox::Question, QMessageBox::Yes, this, {}, question);
    *save = answer == QMessageBox::Yes;
    return *save || answer == QMessageBox::No;
}
