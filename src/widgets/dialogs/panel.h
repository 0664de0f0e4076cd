#pragma once

#include "widgets/dialogs/tabdialog.h"

/// A group of controls with its own exchange and help, which can serve as a dialog, a tab or a wizard page. The derived
/// constructor adds its controls to the host's layout.
class CCmnPanel : public QObject, public CCmnSlotBlockingMixin, public CCmnTabOrDialogOrPanelOrPageMixin
{
    Q_OBJECT

public:
    explicit CCmnPanel(QBoxLayout* hostLayout, QObject* parent = nullptr) : QObject(parent), m_hostLayout(hostLayout) {}

    QBoxLayout* HostLayout() const { return m_hostLayout; }

private:
    QBoxLayout* m_hostLayout;
};

/// A dialog, tab or wizard page that leaves exchange, help and focus to one panel.
template<class Host>
class TCmnPanelHost : public Host
{
public:
    using Host::Host;
    ~TCmnPanelHost() override { delete m_panel; }

    /// The host becomes the panel's parent, and deletes the panel it had before.
    void SetPanel(CCmnPanel* panel)
    {
        if (panel != m_panel)
            delete m_panel;
        m_panel = panel;
        if (panel)
            panel->setParent(this);
    }
    CCmnPanel* Panel() const { return m_panel; }

    bool DoDataExchange(CCmnDataExchange* dx) override
    {
        return (!m_panel || m_panel->DoDataExchange(dx)) && this->MixinDoDataExchange(dx);
    }
    bool HasHelp() const override { return m_panel && m_panel->HasHelp(); }
    bool IsAnyWhatsThisSet() const override
    {
        return Host::IsAnyWhatsThisSet() || (m_panel && m_panel->IsAnyWhatsThisSet());
    }
    void InvokeHelp(QWidget* widget) override
    {
        if (m_panel)
            m_panel->InvokeHelp(widget);
    }
    void PlaceInitialFocus() override
    {
        if (m_panel)
            m_panel->PlaceInitialFocus();
    }

private:
    QPointer<CCmnPanel> m_panel;
};

using CCmnPanelDialog = TCmnPanelHost<CCmnDialogEx>;
using CCmnPanelTab = TCmnPanelHost<CCmnTab>;
