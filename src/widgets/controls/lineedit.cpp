#include "widgets/controls/lineedit.h"

#include "foundation/streams/datastream.h"
#include "foundation/text/textutils.h"
#include "widgets/controls/disabledlook.h"

#include <QKeyEvent>

bool CCmnKeyEventEater::eventFilter(QObject*, QEvent* event)
{
    return m_enabled && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return;
}

CCmnLineEdit::CCmnLineEdit(QWidget* parent) : TCmnWidget(parent)
{
    setMaxLength(int(kCmnMostTextCharacters));
    connect(this, &QLineEdit::returnPressed, this, &CCmnLineEdit::Slot_this_returnPressed);
}

CCmnLineEdit::~CCmnLineEdit()
{
    if (m_eater)
        m_eater->SetEnabled(false);
}

int CCmnLineEdit::CharsWidth(int characters) const
{
    return CmnFontCharWidth(fontMetrics(), characters);
}

void CCmnLineEdit::AttachKeyEventEater(CCmnKeyEventEater* eater)
{
    m_eater = eater;
    if (eater)
        eater->SetEnabled(true);
}

void CCmnLineEdit::focusInEvent(QFocusEvent* event)
{
    if (m_restoreInvalidInput)
        m_rememberedText = text();
    QLineEdit::focusInEvent(event);
}

void CCmnLineEdit::focusOutEvent(QFocusEvent* event)
{
    if (m_restoreInvalidInput && isModified() && !hasAcceptableInput())
        setText(m_rememberedText);
    QLineEdit::focusOutEvent(event);
}

void CCmnLineEdit::Slot_this_returnPressed()
{
    if (m_restoreInvalidInput)
        m_rememberedText = text();
}

void CmnSetLineEditEnabledLook(QWidget* edit, bool enabled)
{
    CmnSetEnabledLook(edit, "QLineEdit", enabled);
}
