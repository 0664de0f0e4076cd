#include "widgets/dialogs/tabdialog.h"

#include "foundation/application/appinfo.h"
#include "widgets/controls/accelerators.h"
#include "widgets/messages/messagebox.h"

#include <QPushButton>

CCmnTab::CCmnTab(QWidget* parent, Qt::Orientation orientation) : CCmnWidget(parent)
{
    m_tabLayout = orientation == Qt::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(this)) : new QHBoxLayout(this);
}

void CCmnTab::FinalizeLayout()
{
    if (m_automaticAccelerators)
        CmnAssignDialogAccelerators(this);
}

bool CCmnTab::event(QEvent* event)
{
    return CmnHandleWhatsThisClicked(this, event) || QWidget::event(event);
}

CCmnTabDialog::CCmnTabDialog(QWidget* parent, Qt::WindowFlags flags)
    : CCmnButtonDialog(parent, flags), m_tabWidget(new CCmnTabWidget(this))
{
    m_tabWidget->setUsesScrollButtons(false);
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &CCmnTabDialog::Slot_currentChanged_TabWidget);
}

// The tab widget reports a change of tab as its pages go, by which time this object is half destroyed.
CCmnTabDialog::~CCmnTabDialog()
{
    m_tabWidget->disconnect(this);
}

void CCmnTabDialog::AddTab(CCmnTab* tab, const QString& title)
{
    const CCmnSlotBlocker blocker(this);
    m_tabs << tab;
    m_tabWidget->addTab(tab, title);
}

int CCmnTabDialog::Exec()
{
    Prepare();
    return exec();
}

void CCmnTabDialog::accept()
{
    if (ExchangeTabs(ECmnExchangeDirection::Save))
        QDialog::accept();
}

bool CCmnTabDialog::ExchangeTabs(ECmnExchangeDirection direction)
{
    return std::ranges::all_of(m_tabs, [&](CCmnTab* tab) {
        CCmnDataExchange dx(direction, this, tab);
        return tab->DoDataExchange(&dx);
    });
}

void CCmnTabDialog::FinalizeLayout()
{
    if (ButtonBox())
        return;
    for (CCmnTab* tab : std::as_const(m_tabs))
        tab->CreateTabLayout();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabWidget);
    OnPreFinalizeDialogLayout(layout);
    AddButtonBox(layout, std::ranges::any_of(m_tabs, &CCmnTab::HasHelp), Qt::Horizontal);
    OnPostFinalizeDialogLayout(layout);

    // Some desktops give the standard buttons accelerators, which would clash with those of the tabs.
    for (QAbstractButton* button : ButtonBox()->buttons())
        button->setText(CmnRemoveAccelerator(button->text()));
}

void CCmnTabDialog::Prepare()
{
    const CCmnSlotBlocker blocker(this);
    FinalizeLayout();
    ExchangeTabs(ECmnExchangeDirection::Load);
    if (std::ranges::any_of(m_tabs, &CCmnTab::IsAnyWhatsThisSet))
        setWindowFlag(Qt::WindowContextHelpButtonHint);
    if (CCmnTab* tab = InitialTab()) {
        SetCurrentTab(tab);
        tab->PlaceInitialFocus();
    }
    UpdateHelpButton();
}

CCmnTab* CCmnTabDialog::InitialTab() const
{
    if (m_tabs.contains(m_initialTab))
        return m_initialTab;
    if (CCmnTab* tab = m_tabs.value(m_initialIndex))
        return tab;
    for (int i = 0; i < m_tabs.size() && !m_initialTitle.isEmpty(); ++i) {
        if (m_tabWidget->tabText(i) == m_initialTitle)
            return m_tabs[i];
    }
    return nullptr;
}

void CCmnTabDialog::UpdateHelpButton()
{
    if (QPushButton* help = ButtonBox()->button(QDialogButtonBox::Help))
        help->setEnabled(CurrentTab() && CurrentTab()->HasHelp());
}

void CCmnTabDialog::Slot_HelpRequested()
{
    if (CCmnTab* tab = CurrentTab())
        tab->InvokeHelp(this);
}

void CCmnTabDialog::Slot_currentChanged_TabWidget()
{
    CCmnTab* tab = CurrentTab();
    if (AreSlotsBlocked() || !ButtonBox() || !tab)
        return;
    OnSwitchingTo(tab);
    tab->PlaceInitialFocus();
    UpdateHelpButton();
}

CCmnOptionsDialog::CCmnOptionsDialog(QWidget* parent) : CCmnTabDialog(parent)
{
    setWindowTitle(CmnPreferencesWord());
}

void CCmnOptionsDialog::OnPostFinalizeDialogLayout(QBoxLayout*)
{
    if (m_showResetButton)
        connect(AddActionButton(m_resetCaption), &QPushButton::clicked, this,
                &CCmnOptionsDialog::Slot_clicked_ResetButton);
}

void CCmnOptionsDialog::Slot_clicked_ResetButton()
{
    if (CmnAskYesNo(QMessageBox::Question, QMessageBox::No, this, {}, m_resetQuestion) != QMessageBox::Yes)
        return;
    DoResetAll();
    m_resetDone = true;
    QDialog::accept();
}
