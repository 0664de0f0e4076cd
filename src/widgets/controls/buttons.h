#pragma once

#include "widgets/controls/widgets.h"

#include <QAction>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

/// A push button that can be bound to an action: it follows the action's state, text and tool tip, and triggers it.
class CCmnPushButton : public TCmnWidget<QPushButton>
{
    Q_OBJECT

public:
    explicit CCmnPushButton(const QString& text = {}, QWidget* parent = nullptr);
    explicit CCmnPushButton(QAction* action, QWidget* parent = nullptr);

    /// Null unbinds. Without a caption the button shows the action's text less a trailing "...".
    void SetAction(QAction* action, const QString& caption = {});

private:
    void Slot_changed_Action();
    void Slot_clicked();

    QPointer<QAction> m_action;
    QString m_captionOverride;
};

/// A radio button that reports double clicks.
class CCmnRadioButton : public TCmnWidget<QRadioButton>
{
    Q_OBJECT

public:
    using TCmnWidget::TCmnWidget;

signals:
    void SignalDoubleClicked(QMouseEvent* event);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
