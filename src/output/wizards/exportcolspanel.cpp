#include "output/wizards/exportcolspanel.h"

#include "register/reg.h"
#include "widgets/choosers/datecontrols.h"
#include "widgets/controls/buttons.h"
#include "widgets/controls/label.h"
#include "widgets/layouts/boxlayout.h"

CCmnRegExportColsPanel::CCmnRegExportColsPanel(const CCmnReg& reg, const QString& helpPage, CCmnRegExportCols* cols,
                                               QBoxLayout* hostLayout)
    : CCmnPanel(hostLayout), m_reg(reg), m_cols(cols), m_candidates(CCmnRegExportCols::Candidates(reg)),
      m_list(new CCmnListWidget), m_dateBox(CmnFillDateFormatComboBox(CCmnDate::InputFormats()))
{
    SetHelpPage(helpPage);
    ApplyWhatsThis(m_list, "ExportCols");
    ApplyWhatsThis(m_dateBox, "DateFormat");
    for (const int fieldId : std::as_const(m_candidates))
        m_list->addItem(reg.FieldLabel(fieldId));

    hostLayout->addWidget(CmnNewBuddyLabel("Select the columns to be included:", m_list));
    hostLayout->addWidget(m_list, 1);
    hostLayout->addLayout(CmnBoxLayout(ECmnLayoutFlag::Horizontal | ECmnLayoutFlag::TrailingStretch,
                                       NewTickAllButton("Set All", "SetAll", Qt::Checked),
                                       NewTickAllButton("Clear All", "ClearAll", Qt::Unchecked)));
    hostLayout->addLayout(CmnBoxLayout(ECmnLayoutFlag::Horizontal, CmnNewBuddyLabel("Date format:", m_dateBox),
                                       SCmnLayoutHint{1}, m_dateBox));
}

QWidget* CCmnRegExportColsPanel::NewTickAllButton(const QString& caption, const QString& helpId, Qt::CheckState state)
{
    auto* button = new CCmnPushButton(caption);
    button->setAutoDefault(false);
    ApplyWhatsThis(button, helpId);
    connect(button, &QAbstractButton::clicked, this, [this, state] {
        for (int row = 0; row < m_list->count(); ++row)
            m_list->item(row)->setCheckState(state);
    });
    return button;
}

bool CCmnRegExportColsPanel::DoDataExchange(CCmnDataExchange* dx)
{
    if (dx->IsLoading())
        LoadControls();
    else
        SaveControls();
    return MixinDoDataExchange(dx);
}

void CCmnRegExportColsPanel::LoadControls()
{
    for (int row = 0; row < m_list->count(); ++row)
        m_list->item(row)->setCheckState(m_cols->fields.contains(m_candidates[row]) ? Qt::Checked : Qt::Unchecked);
    m_dateBox->setCurrentIndex(m_dateBox->findData(m_cols->EffectiveDatePattern()));
}

void CCmnRegExportColsPanel::SaveControls()
{
    QList<int> ticked;
    for (int row = 0; row < m_list->count(); ++row) {
        if (m_list->item(row)->checkState() == Qt::Checked)
            ticked << m_candidates[row];
    }
    *m_cols = CCmnRegExportCols::Of(m_reg, ticked, m_dateBox->currentData().toString());
}

CCmnRegExportColsPage::CCmnRegExportColsPage(const CCmnReg& reg, CCmnRegExportCols* cols, QWidget* parent)
    : TCmnValuePage("Columns", "CCmnRegExportColsPage.html", cols, parent)
{
    SetPanel(new CCmnRegExportColsPanel(reg, HelpPage(), cols, PageLayout()));
    FinalizeLayout();
}

CCmnRegExportColsDialog::CCmnRegExportColsDialog(const CCmnReg& reg, const QString& helpPage, CCmnRegExportCols* cols,
                                                 QWidget* parent)
    : CCmnPanelDialog(parent)
{
    SetHelpPage(helpPage);
    SetPanel(new CCmnRegExportColsPanel(reg, helpPage, cols, DialogLayout()));
}
