#include "app/frame/messagesdock.h"

#include "app/frame/newaction.h"
#include "widgets/messages/messagesdialog.h"

#include <QClipboard>
#include <QGuiApplication>

CCmnMessagesDock::CCmnMessagesDock(QWidget* parent)
    : CCmnDockWidget("Messages", parent), m_list(new CCmnListWidget),
      m_copyAction(CmnNewAction(this, "Copy Messages", "Copies the text in the messages panel to the clipboard",
                                &CCmnMessagesDock::Action_CopyMessages_Triggered)),
      m_saveAction(CmnNewAction(this, "Save Messages...", "Saves the text in the messages panel to a file",
                                &CCmnMessagesDock::Action_SaveMessages_Triggered))
{
    setObjectName("dw-messages");
    setAllowedAreas(Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    setWidget(m_list);
    UpdateActions();
}

void CCmnMessagesDock::Clear()
{
    m_list->clear();
    UpdateActions();
}

void CCmnMessagesDock::Append(const QStringList& lines)
{
    m_list->addItems(lines);
    UpdateActions();
}

QStringList CCmnMessagesDock::Lines() const
{
    QStringList lines;
    for (int row = 0; row < m_list->count(); ++row)
        lines.append(m_list->item(row)->text());
    return lines;
}

void CCmnMessagesDock::UpdateActions()
{
    m_copyAction->setEnabled(m_list->count() > 0);
    m_saveAction->setEnabled(m_list->count() > 0);
}

void CCmnMessagesDock::Action_CopyMessages_Triggered()
{
    QGuiApplication::clipboard()->setText(Lines().join('\n'));
}

void CCmnMessagesDock::Action_SaveMessages_Triggered()
{
    CmnSaveLinesAs(parentWidget(), {}, Lines());
}
