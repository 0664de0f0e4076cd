#include "widgets/automatic/automaticorcustompanel.h"

#include "widgets/controls/buttons.h"
#include "widgets/controls/label.h"
#include "widgets/layouts/boxlayout.h"

#include <QButtonGroup>

CCmnAutomaticOrCustomPanel::CCmnAutomaticOrCustomPanel(ECmnCustomSwitch form, bool* automatic, QBoxLayout* hostLayout,
                                                       QObject* parent)
    : CCmnPanel(hostLayout, parent), m_form(form), m_automatic(automatic),
      m_customCaption(form == ECmnCustomSwitch::RadioButtons ? "Custom" : "Customize")
{}

void CCmnAutomaticOrCustomPanel::CreateWidgets(QLayout* customLayout)
{
    m_groupBox = new CCmnGroupBox;
    AddExplanation();
    AddSwitch();
    m_groupBox->setLayout(customLayout);
    HostLayout()->addWidget(m_groupBox, 1);
}

void CCmnAutomaticOrCustomPanel::AddExplanation()
{
    if (m_explanation.isEmpty())
        return;
    auto* label = new CCmnLabel(m_explanation.startsWith("<p>", Qt::CaseInsensitive) ? m_explanation
                                                                                     : "<p>" + m_explanation + "</p>");
    label->setWordWrap(true);
    HostLayout()->addWidget(label);
}

void CCmnAutomaticOrCustomPanel::AddSwitch()
{
    constexpr char kHelpId[] = "Custom";
    constexpr auto kSlot = &CCmnAutomaticOrCustomPanel::Slot_toggled_CustomOrAutomatic;
    if (m_form == ECmnCustomSwitch::GroupBox) {
        m_groupBox->setTitle(m_customCaption);
        m_groupBox->setCheckable(true);
        m_groupBox->setChecked(false);
        ApplyWhatsThis(m_groupBox, kHelpId);
        connect(m_groupBox, &QGroupBox::toggled, this, kSlot);
        return;
    }

    if (m_form == ECmnCustomSwitch::RadioButtons) {
        m_automaticButton = new CCmnRadioButton(m_automaticCaption);
        m_customButton = new CCmnRadioButton(m_customCaption);
        auto* group = new QButtonGroup(this);
        group->addButton(m_automaticButton);
        group->addButton(m_customButton);
        ApplyWhatsThis(m_automaticButton, kHelpId);
        HostLayout()->addLayout(CmnBoxLayout(ECmnLayoutFlag::Horizontal | ECmnLayoutFlag::TrailingStretch,
                                             m_automaticButton, m_customButton));
    } else {
        m_customButton = new CCmnCheckBox(m_customCaption);
        HostLayout()->addWidget(m_customButton);
    }
    ApplyWhatsThis(m_customButton, kHelpId);
    connect(m_customButton, &QAbstractButton::toggled, this, kSlot);
}

bool CCmnAutomaticOrCustomPanel::IsCustom() const
{
    return m_customButton ? m_customButton->isChecked() : m_groupBox->isChecked();
}

void CCmnAutomaticOrCustomPanel::SetCustom(bool custom)
{
    if (!m_customButton)
        m_groupBox->setChecked(custom);
    else if (m_automaticButton && !custom)
        m_automaticButton->setChecked(true);
    else
        m_customButton->setChecked(custom);
    EnableCustomCtrls(custom);
}

bool CCmnAutomaticOrCustomPanel::DoDataExchange(CCmnDataExchange* dx)
{
    if (dx->IsSaving()) {
        *m_automatic = !m_custom;
    } else {
        const CCmnSlotBlocker blocker(this);
        m_custom = !*m_automatic;
        SetCustom(m_custom);
    }
    return MixinDoDataExchange(dx);
}

void CCmnAutomaticOrCustomPanel::EnableCustomCtrls(bool enable)
{
    for (QWidget* widget : CmnLayoutWidgets(m_groupBox->layout()))
        widget->setEnabled(enable);
}

void CCmnAutomaticOrCustomPanel::Slot_toggled_CustomOrAutomatic()
{
    if (AreSlotsBlocked() || IsCustom() == m_custom)
        return;
    m_custom = !m_custom;
    EnableCustomCtrls(m_custom);
    OnCustomStateChanged(m_custom);
}
