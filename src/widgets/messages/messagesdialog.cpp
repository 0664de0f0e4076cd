#include "widgets/messages/messagesdialog.h"

#include "foundation/text/fill.h"
#include "foundation/textfiles/textfile.h"
#include "widgets/controls/label.h"
#include "widgets/layouts/boxlayout.h"
#include "widgets/messages/fileprompts.h"
#include "widgets/messages/messagebox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

namespace {

constexpr double kScreenWidthFraction = 0.6;
constexpr double kScreenHeightFraction = 0.4;

} // namespace

CCmnMessagesDialog::CCmnMessagesDialog(QWidget* parent)
    : CCmnDialogEx(parent), m_label(new CCmnLabel), m_list(new CCmnListWidget)
{
    m_label->setTextFormat(Qt::PlainText);
    CmnAddHintsToBoxLayout(DialogLayout(), m_label, m_list);

    CCmnWindowPlacement placement;
    placement.SetFallbackSizeFraction(kScreenWidthFraction, kScreenHeightFraction);
    placement.SetFallbackPositionCentre();
    SetPlacement(placement);
}

void CCmnMessagesDialog::SetHeaderText(const QString& text)
{
    m_label->setText(text);
}

int CCmnMessagesDialog::DoModal()
{
    if (m_messages.isEmpty())
        return Accepted;
    // A single message is never replaced by the line that would stand for it.
    const qsizetype hidden = m_messages.size() - m_maximumShown;
    m_list->clear();
    m_list->addItems(hidden > 1 ? m_messages.mid(0, m_maximumShown) << CmnFill("+%1 more", hidden) : m_messages);
    return CCmnDialogEx::DoModal();
}

void CCmnMessagesDialog::OnPostFinalizeDialogLayout(QBoxLayout*)
{
    connect(AddActionButton("Save"), &QPushButton::clicked, this, &CCmnMessagesDialog::Slot_clicked_Save);
    connect(AddActionButton("Copy"), &QPushButton::clicked, this, &CCmnMessagesDialog::Slot_clicked_Copy);
}

void CCmnMessagesDialog::Slot_clicked_Save()
{
    CmnSaveLinesAs(this, windowTitle(), m_messages);
}

void CCmnMessagesDialog::Slot_clicked_Copy()
{
    QGuiApplication::clipboard()->setText(m_messages.join('\n'));
}

void CmnSaveLinesAs(QWidget* parent, const QString& caption, const QStringList& lines)
{
    const QString path = CmnAskSaveFileName(parent, caption, {}, "Text files (*.txt)");
    if (path.isEmpty())
        return;
    if (const QString error = CmnWriteTextFileReplace(path, lines); !error.isEmpty())
        CmnShowMessage(QMessageBox::Warning, parent, caption, CmnFill("Failed to write '%1', %2)", path, error));
}
