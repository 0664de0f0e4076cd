#include "widgets/dialogs/stringdialog.h"

#include "widgets/controls/label.h"
#include "widgets/controls/lineedit.h"
#include "widgets/exchange/textexchange.h"

namespace {

constexpr int kEditChars = 36;

} // namespace

QString CCmnValidators::IsValid(const QVariant& value, QString* note) const
{
    if (note)
        note->clear();
    for (const CCmnValidator* validator : *this) {
        if (const QString objection = validator->IsValid(value, note); !objection.isEmpty())
            return objection;
    }
    return {};
}

void CCmnGetStringDialog::SetReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    if (m_label)
        CmnSetLabelEnabledLook(m_label, !readOnly);
    if (m_textEdit)
        m_textEdit->setReadOnly(readOnly);
    if (m_lineEdit) {
        m_lineEdit->setReadOnly(readOnly);
        CmnSetLineEditEnabledLook(m_lineEdit, !readOnly);
    }
}

int CCmnGetStringDialog::DoModal()
{
    CreateControls();
    m_label->setText(m_labelText);
    return CCmnDialogEx::DoModal();
}

bool CCmnGetStringDialog::DoDataExchange(CCmnDataExchange* dx)
{
    if (m_readOnly && dx->IsSaving())
        return true;
    CreateControls();
    ECmnExchangeFlags flags = ECmnExchangeFlag::Trim;
    flags.setFlag(ECmnExchangeFlag::SelectAllOnLoad, IsInitialLoad(dx) && !m_readOnly);
    const bool exchanged = m_lineEdit ? CmnExchangeLineEdit(dx, m_value, m_lineEdit, flags)
                                      : CmnExchangeTextEdit(dx, m_value, m_textEdit, flags);
    return exchanged && (dx->IsLoading() || Validate(dx)) && MixinDoDataExchange(dx);
}

void CCmnGetStringDialog::CreateControls()
{
    if (m_label)
        return;
    QWidget* edit = nullptr;
    if (m_multiLine) {
        edit = m_textEdit = new CCmnTextEdit;
        m_textEdit->setAcceptRichText(false);
    } else {
        edit = m_lineEdit = new CCmnLineEdit;
        m_lineEdit->SetMinimumChars(kEditChars);
    }
    m_label = new CCmnLabel;
    m_label->setTextFormat(Qt::PlainText);
    DialogLayout()->addWidget(m_label);
    DialogLayout()->addWidget(edit);
    if (!m_readOnly)
        SetInitialFocus(edit);
    SetReadOnly(m_readOnly);
}

bool CCmnGetStringDialog::Validate(const CCmnDataExchange* dx) const
{
    QString note;
    const QString objection = m_validators.IsValid(m_value, &note);
    return objection.isEmpty() || dx->FailSelectAll(objection, {}, {}, note, m_lineEdit);
}
