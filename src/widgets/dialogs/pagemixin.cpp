#include "widgets/dialogs/pagemixin.h"

#include "foundation/application/help.h"
#include "foundation/text/fill.h"

#include <QWhatsThisClickedEvent>

namespace {

constexpr char kWhatsThisStyle[] =
    "body { color: #4C2626; }"
    "div.example { background-color: #E5F3E5; }"
    "span.example { background-color: #E5F3E5; }"
    "table.flushbullet { border-top:0px; border-right:0px; border-bottom:0px; border-left:0px; }"
    "span.e1, span.e7, span.e9, span.e11 { font-weight: bold; font-style: italic; }"
    "span.e2 { color: red; font-weight: bold; }"
    "span.e3, span.e4, span.e5, span.e6, span.e8, span.e10 { font-weight: bold; }";

} // namespace

QHash<QString, QString>& CmnWhatsThisDefinitions()
{
    static QHash<QString, QString> definitions;
    return definitions;
}

bool CmnHandleWhatsThisClicked(QWidget* widget, QEvent* event)
{
    if (event->type() != QEvent::WhatsThisClicked)
        return false;
    CmnShowHelpPage(widget, static_cast<QWhatsThisClickedEvent*>(event)->href());
    return true;
}

void CCmnTabOrDialogOrPanelOrPageMixin::InvokeHelpPage(QWidget* widget) const
{
    CmnShowHelpPage(widget, m_helpPage);
}

void CCmnTabOrDialogOrPanelOrPageMixin::ApplyWhatsThis(QWidget* widget, const QString& controlId)
{
    if (!widget || controlId.isEmpty() || controlId.contains('!') || m_helpPage.isEmpty())
        return;
    if (const QString html = CmnWhatsThisDefinitions().value(m_helpPage + ':' + controlId); !html.isEmpty())
        SetWhatsThisHtml(widget, html);
}

void CCmnTabOrDialogOrPanelOrPageMixin::SetWhatsThisHtml(QWidget* widget, const QString& html)
{
    const QString body = QString(html).replace("src='images/", "src=':/cmn/pixmaps/");
    widget->setWhatsThis(
        CmnFill("<html><style type=\"text/css\">%1</style><body>%2</body></html>", kWhatsThisStyle, body));
    m_anyWhatsThisSet = true;
}

void CCmnTabOrDialogOrPanelOrPageMixin::SetInitialFocus(QWidget* widget)
{
    m_pendingFocus = widget;
}

void CCmnTabOrDialogOrPanelOrPageMixin::MixinPlaceInitialFocus()
{
    if (QWidget* widget = std::exchange(m_pendingFocus, nullptr))
        widget->setFocus(Qt::OtherFocusReason);
}

bool CCmnTabOrDialogOrPanelOrPageMixin::MixinDoDataExchange(const CCmnDataExchange* dx)
{
    m_loaded = m_loaded || dx->IsLoading();
    return true;
}
