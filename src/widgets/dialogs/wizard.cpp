#include "widgets/dialogs/wizard.h"

#include "foundation/application/appinfo.h"
#include "foundation/text/lines.h"
#include "foundation/textfiles/textfile.h"
#include "widgets/controls/accelerators.h"

CCmnWizardPageEx::CCmnWizardPageEx(QWidget* parent) : CCmnWizardPage(parent), m_pageLayout(new QVBoxLayout) {}

bool CCmnWizardPageEx::validatePage()
{
    CCmnDataExchange save(ECmnExchangeDirection::Save, wizard());
    return DoDataExchange(&save);
}

CCmnWizardEx::CCmnWizardEx(QWidget* parent, Qt::WindowFlags flags) : TCmnWindow(parent, flags)
{
    setOption(HaveHelpButton);
    connect(this, &QWizard::helpRequested, this, &CCmnWizardEx::Slot_helpRequested_this);
    connect(this, &QWizard::currentIdChanged, this, &CCmnWizardEx::UpdateHelpButton);
}

int CCmnWizardEx::AddPageEx(CCmnWizardPageEx* page)
{
    m_managedPageIds << addPage(page);
    return m_managedPageIds.last();
}

int CCmnWizardEx::Exec()
{
    const auto hasWhatsThis = [this](int id) { return ManagedPage(id) && ManagedPage(id)->IsAnyWhatsThisSet(); };
    if (std::ranges::any_of(m_managedPageIds, hasWhatsThis))
        setWindowFlag(Qt::WindowContextHelpButtonHint);

    const int result = exec();
    if (result != Accepted)
        return result;
    for (const int id : std::as_const(m_initializedPageIds)) {
        if (CCmnWizardPageEx* page = ManagedPage(id); page && !hasVisitedPage(id))
            page->RestoreData();
    }
    return result;
}

void CCmnWizardEx::LoadPageStateLines(const QString& path)
{
    const QStringList lines = CmnReadCompanionTextFile(path, "txt", '-' + CmnGetAppInfo().projectKey);
    m_pageStateLines = CmnJoinContinuationLines(CmnRemoveCommentLines(lines));
    InitializeWizard();
}

QString CCmnWizardEx::PageStateValue(const QString& name) const
{
    const QString prefix = name + ':';
    for (const QString& line : m_pageStateLines) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return {};
}

void CCmnWizardEx::initializePage(int id)
{
    CCmnWizardPageEx* page = ManagedPage(id);
    if (!page)
        return QWizard::initializePage(id);
    if (!m_initializedPageIds.contains(id)) {
        page->SaveData();
        m_initializedPageIds << id;
        AssignAccelerators(page);
    }
    CCmnDataExchange load(ECmnExchangeDirection::Load, this);
    page->DoDataExchange(&load);
    page->OnPageInitialized();
}

CCmnWizardPageEx* CCmnWizardEx::ManagedPage(int id) const
{
    return m_managedPageIds.contains(id) ? qobject_cast<CCmnWizardPageEx*>(page(id)) : nullptr;
}

void CCmnWizardEx::AssignAccelerators(QWidget* page) const
{
    QStringList buttonCaptions;
    for (const WizardButton which : {BackButton, NextButton, FinishButton, CancelButton, HelpButton})
        buttonCaptions << buttonText(which);
    CmnAssignDialogAccelerators(page, buttonCaptions);
}

void CCmnWizardEx::UpdateHelpButton(int id)
{
    const CCmnWizardPageEx* page = ManagedPage(id);
    button(HelpButton)->setEnabled(page && page->HasHelp());
}

void CCmnWizardEx::Slot_helpRequested_this()
{
    if (CCmnWizardPageEx* page = ManagedPage(currentId()))
        page->InvokeHelp(this);
}
