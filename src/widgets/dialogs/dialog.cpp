#include "widgets/dialogs/dialog.h"

#include "foundation/application/appinfo.h"
#include "widgets/controls/accelerators.h"
#include "widgets/controls/buttons.h"
#include "widgets/controls/label.h"

CCmnButtonDialog::CCmnButtonDialog(QWidget* parent, Qt::WindowFlags flags) : CCmnDialog(parent, flags)
{
    setWindowTitle(CmnGetAppInfo().applicationTitle);
}

void CCmnButtonDialog::AddButtonBox(QBoxLayout* layout, bool withHelp, Qt::Orientation orientation)
{
    m_buttonBox =
        new CCmnDialogButtonBox(withHelp ? m_standardButtons | QDialogButtonBox::Help : m_standardButtons, orientation);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttonBox, &QDialogButtonBox::helpRequested, this, &CCmnButtonDialog::Slot_HelpRequested);
    layout->addWidget(m_buttonBox);
}

QPushButton* CCmnButtonDialog::AddActionButton(const QString& caption)
{
    auto* button = new CCmnPushButton(caption);
    m_buttonBox->addButton(button, QDialogButtonBox::ActionRole);
    return button;
}

CCmnDialogEx::CCmnDialogEx(QWidget* parent, Qt::WindowFlags flags)
    : CCmnButtonDialog(parent, flags), m_outerLayout(new QHBoxLayout(this)), m_dialogLayout(new QVBoxLayout)
{
    m_outerLayout->addLayout(m_dialogLayout);
}

void CCmnDialogEx::FinalizeLayout()
{
    if (ButtonBox())
        return;
    QBoxLayout* layout = m_buttonOrientation == Qt::Vertical ? m_outerLayout : m_dialogLayout;
    OnPreFinalizeDialogLayout(layout);
    AddButtonBox(layout, m_helpButton || HasHelp(), m_buttonOrientation);
    OnPostFinalizeDialogLayout(layout);
    if (m_automaticAccelerators)
        CmnAssignDialogAccelerators(this);
}

int CCmnDialogEx::DoModal()
{
    FinalizeLayout();
    CCmnDataExchange load(ECmnExchangeDirection::Load, this);
    DoDataExchange(&load);
    if (IsAnyWhatsThisSet())
        setWindowFlag(Qt::WindowContextHelpButtonHint);
    PlaceInitialFocus();
    return exec();
}

void CCmnDialogEx::accept()
{
    CCmnDataExchange save(ECmnExchangeDirection::Save, this);
    if (DoDataExchange(&save))
        QDialog::accept();
}

CCmnDisplayHTMLDialog::CCmnDisplayHTMLDialog(QWidget* parent) : CCmnDialogEx(parent), m_label(new CCmnLabel)
{
    m_label->setTextFormat(Qt::RichText);
    DialogLayout()->addWidget(m_label);
}

void CCmnDisplayHTMLDialog::SetText(const QString& html)
{
    m_label->setText(html);
}
