#include "widgets/controls/ctrl.h"

#include "widgets/layouts/boxlayout.h"

void CCmnCtrl::SetLayout(QLayout* layout)
{
    m_layout = layout;
    m_widgets = CmnLayoutWidgets(layout);
}

void CCmnCtrl::SetEnabled(bool enabled)
{
    for (QWidget* widget : std::as_const(m_widgets))
        widget->setEnabled(enabled);
}
