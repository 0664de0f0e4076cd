#pragma once

#include "widgets/controls/widgets.h"

#include <QLineEdit>
#include <QPointer>

/// An event filter that swallows presses of the Return key while it is switched on; it starts switched off.
class CCmnKeyEventEater : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_enabled = false;
};

/// A line edit that is sized in characters and can undo input which its validator refuses. It holds as long a text as a
/// data file does.
class CCmnLineEdit : public TCmnWidget<QLineEdit>
{
    Q_OBJECT

public:
    explicit CCmnLineEdit(QWidget* parent = nullptr);
    ~CCmnLineEdit() override;

    int CharsWidth(int characters) const;
    void SetMinimumChars(int characters) { setMinimumWidth(CharsWidth(characters)); }
    void SetMaximumChars(int characters) { setMaximumWidth(CharsWidth(characters)); }

    /// When on, leaving the edit with an unacceptable text brings back that of the last focus-in or Return.
    void SetRestoreInvalidInput(bool restore) { m_restoreInvalidInput = restore; }
    /// Switches the eater on for as long as this edit lives.
    void AttachKeyEventEater(CCmnKeyEventEater* eater);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Slot_this_returnPressed();

    bool m_restoreInvalidInput = false;
    QString m_rememberedText;
    QPointer<CCmnKeyEventEater> m_eater;
};

/// Makes a line edit look disabled, or normal again, while it stays enabled.
void CmnSetLineEditEnabledLook(QWidget* edit, bool enabled);
