#pragma once

#include "components/hostwidget.h"
#include "document/settings/documentsettings.h"
#include "document/stickystate.h"

class CBioRegThemedFormInterface;
class CDocument;

/// The central widget of the main window. It shows the forms of the attached document, and keeps the working copies
/// of its settings and its sticky state, which the forms edit in place.
class CDocumentWidget : public CCmnInterfaceHostWidget
{
    Q_OBJECT

public:
    /// The leading items stand beside the form selector.
    CDocumentWidget(QWidget* parent, const QList<CCmnWidgetOrLayout>& leadingItems);

    /// A null document leaves the widget empty. The settings then count as unmodified.
    void SetDocument(std::shared_ptr<CDocument> document, const CDocumentSettings& settings,
                     const CDocumentStickyState& stickyState);
    bool IsDocumentOpen() const { return m_document != nullptr; }

    const CDocumentSettings& GetDocumentSettings() const { return m_settings; }
    /// The animals lose their values of fields that the settings no longer have. Ignored without a document.
    void SetDocumentSettings(const CDocumentSettings& settings);
    bool AreDocumentSettingsModified() const { return m_settingsModified; }
    void SetDocumentSettingsModified(bool modified) { m_settingsModified = modified; }
    CDocumentStickyState& StickyState() { return m_stickyState; }

    /// With `checkFieldNames` the user is warned of words of the terminology that clash with the names of fields.
    void OnPreferenceSettingsChanged(bool checkFieldNames);

    // The register as a table. Without a document these do nothing.
    void ExportData();
    void PrintData() { PrintTable(false); }
    void PrintPreviewData() { PrintTable(true); }

signals:
    void SignalFileNameDropped(const QString& path);

protected:
    std::shared_ptr<CCmnInterface> CreateInterface(const QString& key, QWidget* parent) override;
    void HostWidgetCallback_OnComponentActivated(const QString& interfaceKey, const QString& name) override;

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ApplyPreferences();
    void PassSettingsToComponents();
    void PassStickyStatesToComponents();
    void AttachRegister();
    void UpdateActivation();
    void WarnOfClashingFieldNames();
    void PrintTable(bool preview);

    void Slot_RegModified();
    void Slot_RegRecordNotification(CCmnReg* reg, int recNo, ECmnRegNotification notification);

    /// Owned by the host.
    CBioRegThemedFormInterface* m_forms = nullptr;
    std::shared_ptr<CDocument> m_document;
    CDocumentSettings m_settings;
    bool m_settingsModified = false;
    CDocumentStickyState m_stickyState;
};
