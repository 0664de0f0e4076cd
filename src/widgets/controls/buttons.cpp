#include "widgets/controls/buttons.h"

#include "foundation/text/textutils.h"
#include "widgets/controls/accelerators.h"

CCmnPushButton::CCmnPushButton(const QString& text, QWidget* parent) : TCmnWidget(text, parent)
{
    connect(this, &QPushButton::clicked, this, &CCmnPushButton::Slot_clicked);
}

CCmnPushButton::CCmnPushButton(QAction* action, QWidget* parent) : CCmnPushButton(QString(), parent)
{
    SetAction(action);
}

void CCmnPushButton::SetAction(QAction* action, const QString& caption)
{
    if (action == m_action)
        return;
    if (m_action)
        disconnect(m_action, &QAction::changed, this, &CCmnPushButton::Slot_changed_Action);
    m_action = action;
    m_captionOverride = caption;
    if (action) {
        connect(action, &QAction::changed, this, &CCmnPushButton::Slot_changed_Action);
        Slot_changed_Action();
    }
}

void CCmnPushButton::Slot_changed_Action()
{
    setEnabled(m_action->isEnabled());
    setToolTip(m_action->toolTip());
    const QString caption =
        m_captionOverride.isEmpty() ? CmnRemoveTrailingEllipsis(m_action->text()) : m_captionOverride;
    // While the words stay the same, the button keeps the accelerator that its dialog gave it.
    if (CmnRemoveAccelerator(text()) != CmnRemoveAccelerator(caption))
        setText(caption);
}

void CCmnPushButton::Slot_clicked()
{
    if (m_action && isEnabled() && m_action->isEnabled())
        m_action->trigger();
}

void CCmnRadioButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit SignalDoubleClicked(event);
    QRadioButton::mouseDoubleClickEvent(event);
}
