#include "app/documentwidget.h"

#include "app/preferences/appsettings.h"
#include "breeding/animalreg.h"
#include "document/document.h"
#include "formpanel/breeding/breedinginterface.h"
#include "foundation/files/filedrop.h"
#include "output/tables/regexport.h"
#include "widgets/messages/messagebox.h"
#include "widgets/pictures/picctrl.h"

#include <QDropEvent>

namespace {

const QString kFormInterfaceKey = "BIOREGTHEMEDFORMINTERFACE";

} // namespace

CDocumentWidget::CDocumentWidget(QWidget* parent, const QList<CCmnWidgetOrLayout>& leadingItems)
    : CCmnInterfaceHostWidget(parent)
{
    setAcceptDrops(true);
    AddComponent("Pedigree", kFormInterfaceKey, "PEDIGREE");
    AddComponent("Cover Sheet", kFormInterfaceKey, "COVERSHEET");
    AddComponent("Trial Mating", kFormInterfaceKey, "TRIALMATING");
    CreateWidgets(leadingItems);
}

std::shared_ptr<CCmnInterface> CDocumentWidget::CreateInterface(const QString& key, QWidget* parent)
{
    if (key != kFormInterfaceKey)
        return nullptr;
    auto forms = std::make_shared<CBioRegThemedFormInterface>("biothemedforminterface", parent);
    forms->SetCroppingHelpPage("design_croppingpics.html");
    connect(forms.get(), &CCmnThemedFormInterface::SettingsModified, this,
            [this] { SetDocumentSettingsModified(true); });
    m_forms = forms.get();
    return forms;
}

void CDocumentWidget::HostWidgetCallback_OnComponentActivated(const QString&, const QString& name)
{
    m_stickyState.currentForm = name;
}

void CDocumentWidget::SetDocument(std::shared_ptr<CDocument> document, const CDocumentSettings& settings,
                                  const CDocumentStickyState& stickyState)
{
    ClearActiveComponent();
    EnableComponents(false);

    // The previous document lives until the components have let go of its register.
    const std::shared_ptr<CDocument> previous = std::exchange(m_document, std::move(document));
    if (previous)
        previous->Reg()->disconnect(this);
    m_settings = settings;
    m_stickyState = stickyState;
    if (m_document)
        m_document->ApplyDocumentSettings(m_settings, true);

    ApplyPreferences();
    PassSettingsToComponents();
    PassStickyStatesToComponents();
    AttachRegister();
    SetDocumentSettingsModified(false);
    UpdateActivation();
}

void CDocumentWidget::SetDocumentSettings(const CDocumentSettings& settings)
{
    if (!m_document)
        return;
    ClearActiveComponent();
    if (settings != m_settings) {
        m_settings = settings;
        SetDocumentSettingsModified(true);
        m_document->ApplyDocumentSettings(m_settings, false);
    }
    PassSettingsToComponents();
    UpdateActivation();
}

void CDocumentWidget::OnPreferenceSettingsChanged(bool checkFieldNames)
{
    ClearActiveComponent();
    ApplyPreferences();
    UpdateActivation();
    if (checkFieldNames)
        WarnOfClashingFieldNames();
}

void CDocumentWidget::ApplyPreferences()
{
    if (m_document)
        m_document->ApplyPreferenceSettings(CPreferenceSettings::Instance().inbreeding);
    TakeNoteOfPreferenceSettings();
}

void CDocumentWidget::PassSettingsToComponents()
{
    CCmnPicCtrl::s_embedPictures = m_settings.general.embedPhotos;
    SetPrintParams(m_settings.printParams);
    SetThemes(m_settings.themes);
    DiscardComponentSettings();
    AddComponentSettings(m_settings.coverSheet);
    AddComponentSettings(m_settings.pedigree);
    AddComponentSettings(m_settings.trialMating);
}

void CDocumentWidget::PassStickyStatesToComponents()
{
    DiscardComponentStickyStates();
    AddComponentStickyState(m_stickyState.coverSheet);
    AddComponentStickyState(m_stickyState.pedigree);
    AddComponentStickyState(m_stickyState.trialMating);
}

void CDocumentWidget::AttachRegister()
{
    const std::shared_ptr<CBioReg> reg = m_document ? m_document->Reg() : nullptr;
    m_forms->SetReg(reg);
    if (!reg)
        return;
    connect(reg.get(), &CCmnReg::RegModified, this, &CDocumentWidget::Slot_RegModified);
    connect(reg.get(), &CCmnReg::RegRecordNotification, this, &CDocumentWidget::Slot_RegRecordNotification);
}

void CDocumentWidget::UpdateActivation()
{
    const CCmnSlotBlocker blocker(this);
    const bool changed = EnableComponents(IsDocumentOpen());
    if (!m_document) {
        ClearActiveComponent();
        return;
    }
    const QString form = m_stickyState.currentForm;
    SetActiveComponent(form, true, changed);
    UpdateWidgets();
}

void CDocumentWidget::WarnOfClashingFieldNames()
{
    const std::shared_ptr<CDocument> document = m_document ? m_document : std::make_shared<CDocument>();
    if (const QString warning = CBioReg::CheckFieldNames(*document->Reg(), m_settings.fields); !warning.isEmpty())
        CmnShowMessage(QMessageBox::Warning, this, {}, warning);
}

void CDocumentWidget::ExportData()
{
    if (m_document)
        CmnRegExportData(*m_document->Reg(), ECmnRegExportFormat::All, this);
}

void CDocumentWidget::PrintTable(bool preview)
{
    if (m_document)
        CmnRegPrintData(*m_document->Reg(), m_document->Path(), this, preview);
}

void CDocumentWidget::Slot_RegModified()
{
    m_document->SetModified(true);
}

void CDocumentWidget::Slot_RegRecordNotification(CCmnReg* reg, int recNo, ECmnRegNotification notification)
{
    RecordNotification(reg, notification, recNo);
}

void CDocumentWidget::dragEnterEvent(QDragEnterEvent* event)
{
    CmnAcceptFileDragEnter(event);
}

void CDocumentWidget::dragMoveEvent(QDragMoveEvent* event)
{
    CmnAcceptDragMove(event);
}

void CDocumentWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    CmnAcceptDragLeave(event);
}

void CDocumentWidget::dropEvent(QDropEvent* event)
{
    if (const QString path = CmnDroppedFileName(event); !path.isEmpty())
        emit SignalFileNameDropped(path);
}
