#pragma once

#include "app/frame/mainwindowex.h"
#include "document/settings/documentsettings.h"

class CDocument;
class CDocumentStickyState;
class CDocumentWidget;
struct SOpenedDocument;

/// The window of the program. It holds the open pedigree data file, if there is one, and the settings that new files
/// start with. The global settings must outlive it.
class CMainWindow : public CCmnMainWindowEx
{
    Q_OBJECT

public:
    CMainWindow();
    ~CMainWindow() override;

    /// Null while no file is open.
    const std::shared_ptr<CDocument>& Document() const { return m_document; }
    CDocumentWidget* DocumentWidget() const { return m_documentWidget; }

    void LoadPersistentSettings() override;
    void SavePersistentSettings() override { ExchangePersistentSettings(true); }

    bool IsFileOpen() const override { return m_document != nullptr; }
    bool DoFileNewUI() override;
    /// A file of another kind is imported. After a failure the previous document is still open.
    bool DoFileOpen(const QString& path, ECmnOpenFlags flags) override;
    void DoFileClose() override;

protected:
    bool IsInbuiltSampleFile(const QString& path) const override;
    bool DoWriteFile(const QString& path) override;
    void DoSaveFileState(const QString& path) override;
    bool DoAskSave(bool* save) override;

private:
    static inline const QString kSampleFolder = ":/inbuiltsample";

    void CreateDocumentWidget();
    void CreateActions();
    void CreateFileActions();
    void CreateOpenAlternatives();
    void CreateTableActions();
    void CreateSettingsActions();
    void CreateMenus();
    void ExchangePersistentSettings(bool save);

    void SetDocument(std::shared_ptr<CDocument> document, const CDocumentSettings& settings,
                     const CDocumentStickyState& stickyState);
    void CloseDocument();
    void ShowEmptyDocument();
    /// True when the user changed the settings.
    bool CustomizeNewDocument();
    void FinishOpen(const QString& path, ECmnOpenFlags flags, const SOpenedDocument& opened);
    CDocumentStickyState StickyStateOf(const QString& path) const;
    /// Says nothing for an empty text.
    void Warn(const QString& text);

    void EditSettingsOfDocument();
    void EditDefaultSettings();
    void Import(const QString& caption, const QString& filter);

    void Action_App_Preferences_Triggered();
    void Action_App_DocumentSettings_Triggered();
    void Action_App_FileOpenSample_Triggered();
    void Action_App_FileOpenImport_Triggered();
    void Action_App_FileOpenLegacy_Triggered_OV();
    void Action_App_FileOpenLegacy_Triggered_QM();
    void Action_App_FileSaveExport_Triggered();
    void Action_App_Print_Triggered();
    void Action_App_PrintPreview_Triggered();

    CDocumentWidget* m_documentWidget = nullptr;
    QAction* m_preferencesAction = nullptr;
    QAction* m_documentSettingsAction = nullptr; ///< Null for an identity without document settings.
    std::shared_ptr<CDocument> m_document;
    CDocumentSettings m_defaultSettings;
};
