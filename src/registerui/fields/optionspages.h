#pragma once

#include "register/fields/fieldconf.h"
#include "widgets/controls/widgets.h"

class CCmnDataExchange;
class CCmnTabOrDialogOrPanelOrPageMixin;
class QFormLayout;

/// The options of one field type, as the field definition dialog shows them.
class CCmnRegFieldOptionsPage : public CCmnWidget
{
public:
    /// `sharedLists` are the names of the shared dropdown lists that exist.
    static CCmnRegFieldOptionsPage* Create(ECmnRegFieldType type, const QStringList& sharedLists,
                                           CCmnTabOrDialogOrPanelOrPageMixin* dialog);

    virtual bool DoDataExchange(CCmnDataExchange* dx, CCmnRegFieldConf& conf) = 0;

protected:
    explicit CCmnRegFieldOptionsPage(CCmnTabOrDialogOrPanelOrPageMixin* dialog);

    /// Adds a row that holds the widget, after the caption if there is one, and returns the widget.
    template<class Widget>
    Widget* Add(const QString& caption, Widget* widget, const QString& whatsThisId)
    {
        AddRow(caption, widget, whatsThisId);
        return widget;
    }
    QFormLayout* Form() const { return m_form; }

private:
    void AddRow(const QString& caption, QWidget* widget, const QString& whatsThisId);

    CCmnTabOrDialogOrPanelOrPageMixin* m_dialog;
    QFormLayout* m_form;
};
