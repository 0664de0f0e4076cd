#pragma once

#include "widgets/exchange/dataexchange.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

/// The WhatsThis texts (HTML) by "help page:control id"; filled once at start-up.
QHash<QString, QString>& CmnWhatsThisDefinitions();

/// Opens the help page behind a link clicked in a WhatsThis text; false for any other event.
bool CmnHandleWhatsThisClicked(QWidget* widget, QEvent* event);

/// What every dialog, tab, panel and wizard page has: a data exchange, a help page, WhatsThis texts and a control that
/// receives the first focus.
class CCmnTabOrDialogOrPanelOrPageMixin
{
public:
    virtual ~CCmnTabOrDialogOrPanelOrPageMixin() = default;

    /// Loads or saves, and is false at the first refused value. An override ends with MixinDoDataExchange.
    virtual bool DoDataExchange(CCmnDataExchange* dx) { return MixinDoDataExchange(dx); }
    virtual bool HasHelp() const { return !m_helpPage.isEmpty(); }
    virtual void InvokeHelp(QWidget* widget) { InvokeHelpPage(widget); }
    virtual void PlaceInitialFocus() { MixinPlaceInitialFocus(); }
    virtual bool IsAnyWhatsThisSet() const { return m_anyWhatsThisSet; }

    /// By convention the class name followed by ".html". Set it before any ApplyWhatsThis.
    void SetHelpPage(const QString& page) { m_helpPage = page; }
    const QString& HelpPage() const { return m_helpPage; }
    void InvokeHelpPage(QWidget* widget) const;

    /// Sets the text defined for this page and the id, if there is one. An id holding "!" has none.
    void ApplyWhatsThis(QWidget* widget, const QString& controlId);
    void SetWhatsThisHtml(QWidget* widget, const QString& html);

    /// The widget receives the focus at the next placement, and at none after that.
    void SetInitialFocus(QWidget* widget);
    void MixinPlaceInitialFocus();

    /// True during the first load only.
    bool IsInitialLoad(const CCmnDataExchange* dx) const { return !m_loaded && dx->IsLoading(); }
    /// Records a load. Always true.
    bool MixinDoDataExchange(const CCmnDataExchange* dx);

private:
    QString m_helpPage;
    QPointer<QWidget> m_pendingFocus;
    bool m_loaded = false;
    bool m_anyWhatsThisSet = false;
};
