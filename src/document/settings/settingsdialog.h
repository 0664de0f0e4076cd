#pragma once

#include "document/settings/documentsettings.h"
#include "widgets/dialogs/tabdialog.h"

class CDocument;

/// Edits the general settings and the fields of a document or, without one, of the defaults for new documents.
/// Give it both settings, run it with Exec(), and apply Settings() if it was accepted.
///
/// "Use Defaults" accepts the dialog, and at once drops the document's values that would otherwise turn up in an
/// unrelated default field.
class CDocumentSettingsDialog : public CCmnOptionsDialog
{
    Q_OBJECT
public:
    CDocumentSettingsDialog(std::shared_ptr<CDocument> document, QWidget* parent);

    const CDocumentSettings& Settings() const { return m_settings; }
    void SetSettings(const CDocumentSettings& settings) { m_settings = settings; }
    void SetDefaultSettings(const CDocumentSettings& defaults) { m_defaults = defaults; }

protected:
    void OnSwitchingTo(CCmnTab* tab) override;
    void DoResetAll() override;

private:
    void AddFieldsTabs();
    void ExchangeTab(CCmnTab* tab, ECmnExchangeDirection direction);

    CDocumentSettings m_settings;
    CDocumentSettings m_defaults;
    std::shared_ptr<CDocument> m_document;
    QList<CCmnTab*> m_definitionTabs;
    QList<CCmnTab*> m_orderTabs; ///< They list the fields that the definition tabs define.
};
