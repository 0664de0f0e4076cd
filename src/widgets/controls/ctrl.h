#pragma once

#include "widgets/controls/slotblocking.h"

#include <QWidget>

class CCmnTabOrDialogOrPanelOrPageMixin;

/// The base of a control made of several widgets in one layout. It belongs to its owner widget; the page that shows
/// it adds Layout() to a layout of its own.
class CCmnCtrl : public QObject, public CCmnSlotBlockingMixin
{
    Q_OBJECT

public:
    explicit CCmnCtrl(QWidget* owner) : QObject(owner), m_owner(owner) {}

    /// Gives each widget its WhatsThis text, under the key followed by a suffix of the control's choosing.
    virtual void SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* /*page*/, const QString& /*key*/) const {}

    /// Call once the layout is filled: the widgets in it now are those of the control.
    void SetLayout(QLayout* layout);
    void SetEnabled(bool enabled);

    QWidget* Owner() const { return m_owner; }
    QLayout* Layout() const { return m_layout; }
    const QList<QWidget*>& Widgets() const { return m_widgets; }
    QWidget* FirstWidget() const { return m_widgets.value(0); }

private:
    QWidget* m_owner;
    QLayout* m_layout = nullptr;
    QList<QWidget*> m_widgets;
};
