#include "widgets/exchange/dataexchange.h"

#include "foundation/text/fill.h"
#include "widgets/dialogs/tabdialog.h"
#include "widgets/messages/messagebox.h"

#include <QLineEdit>

CCmnDataExchange::CCmnDataExchange(ECmnExchangeDirection direction, QWidget* window)
    : m_direction(direction), m_messageParent(window)
{}

CCmnDataExchange::CCmnDataExchange(ECmnExchangeDirection direction, CCmnTabDialog* tabDialog, CCmnTab* tab)
    : m_direction(direction), m_messageParent(tabDialog), m_tabDialog(tabDialog), m_tab(tab)
{}

void CCmnDataExchange::SetListRow(QListWidget* list, int row)
{
    m_list = list;
    m_row = row;
}

bool CCmnDataExchange::FailNoSelect(const QString& message, const QString& messageWithCaption, const QString& caption,
                                    const QString& note, QWidget* control) const
{
    BringForward(control);
    CmnShowMessage(QMessageBox::Warning, m_messageParent, {},
                   FormatMessage(message, messageWithCaption, caption, note));
    return false;
}

bool CCmnDataExchange::FailSelectAll(const QString& message, const QString& messageWithCaption, const QString& caption,
                                     const QString& note, QLineEdit* edit) const
{
    if (edit)
        edit->selectAll();
    return FailNoSelect(message, messageWithCaption, caption, note, edit);
}

bool CCmnDataExchange::Warn(const QString& message, const QString& messageWithCaption, const QString& caption,
                            const QString& note, QWidget* control) const
{
    BringForward(control);
    const QString text = CmnFill("<p>%1</p><p>Do you wish to continue anyway?</p>",
                                 FormatMessage(message, messageWithCaption, caption, note));
    const QString title = m_messageParent ? m_messageParent->windowTitle() : QString();
    return CmnAskYesNo(QMessageBox::Question, QMessageBox::No, m_messageParent, title, text) == QMessageBox::Yes;
}

QString CCmnDataExchange::FormatMessage(const QString& message, const QString& messageWithCaption,
                                        const QString& caption, const QString& note)
{
    const auto paragraph = [](const QString& text) { return "<p>" + text + "</p>"; };
    const bool named = !caption.isEmpty() && !messageWithCaption.isEmpty();
    const QString first = paragraph(named ? CmnFill(messageWithCaption, caption.toHtmlEscaped()) : message);
    return first + (note.isEmpty() || note.startsWith("<p>") ? note : paragraph(note));
}

// The page comes first: on being shown it may place a focus of its own.
void CCmnDataExchange::BringForward(QWidget* control) const
{
    if (m_tabDialog)
        m_tabDialog->SetCurrentTab(m_tab);
    if (m_list)
        m_list->setCurrentRow(m_row);
    if (control)
        control->setFocus(Qt::OtherFocusReason);
}
