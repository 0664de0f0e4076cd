#include "widgets/highlights/highlightdialog.h"

#include "foundation/text/enumtexts.h"
#include "widgets/choosers/enumcombos.h"
#include "widgets/controls/label.h"
#include "widgets/exchange/exchange.h"
#include "widgets/highlights/highlightsample.h"
#include "widgets/pickers/colorbutton.h"
#include "widgets/pickers/pixmapbutton.h"

#include <QGridLayout>

CCmnHighlightDialog::CCmnHighlightDialog(ECmnHighlightFlags flags, const QString& sampleText, QWidget* parent)
    : CCmnDialogEx(parent), m_grid(new QGridLayout)
{
    using enum ECmnHighlightFlag;
    setWindowTitle("Highlighting");
    if (!flags.testFlag(HideTextStyle))
        AddTextStyleRow();
    if (!flags.testFlag(HideTextColor))
        AddTextColorRow();
    if (!flags.testFlag(HideHatch))
        AddHatchRows();
    if (!flags.testFlag(HideDecoration))
        AddDecorationRow();
    if (!flags.testFlag(HideSample)) {
        m_sample = new CCmnHighlightSampleWidget(flags.testFlag(DecorationFirst), sampleText);
        m_grid->addWidget(m_sample, m_rowCount++, 0, 1, 2);
    }
    DialogLayout()->addLayout(m_grid);
}

void CCmnHighlightDialog::AddTextStyleRow()
{
    m_styleBoxes = {{&CCmnHighlight::bold, new CCmnCheckBox("Bold")},
                    {&CCmnHighlight::italic, new CCmnCheckBox("Italic")},
                    {&CCmnHighlight::underline, new CCmnCheckBox("Underline")}};
    auto* row = new QHBoxLayout;
    for (const auto& [member, box] : std::as_const(m_styleBoxes)) {
        connect(box, &QCheckBox::toggled, this, &CCmnHighlightDialog::Slot_ControlChanged);
        row->addWidget(box);
    }
    row->addStretch();
    m_grid->addWidget(new CCmnLabel("Text style:"), m_rowCount, 0);
    m_grid->addLayout(row, m_rowCount++, 1);
}

void CCmnHighlightDialog::AddTextColorRow()
{
    m_textColorButton = new CCmnColorButton(CmnNamedColorList(), ECmnItemButtonFlag::StartOnDefault);
    connect(m_textColorButton, &CCmnColorButton::valueChanged, this, &CCmnHighlightDialog::Slot_ControlChanged);
    AddRow(CmnFill("Text %1:", CmnColourWord().toLower()), m_textColorButton);
}

void CCmnHighlightDialog::AddHatchRows()
{
    m_hatchStyleBox = CmnNewBrushStyleComboBox();
    connect(m_hatchStyleBox, &QComboBox::currentIndexChanged, this, &CCmnHighlightDialog::Slot_ControlChanged);
    AddRow("Hatch style:", m_hatchStyleBox);

    m_hatchColorButton = new CCmnColorButton(CmnTintColorList(), ECmnItemButtonFlag::StartOnDefault);
    connect(m_hatchColorButton, &CCmnColorButton::valueChanged, this, &CCmnHighlightDialog::Slot_ControlChanged);
    m_hatchColorLabel = AddRow(CmnFill("Hatch %1:", CmnColourWord().toLower()), m_hatchColorButton);
}

void CCmnHighlightDialog::AddDecorationRow()
{
    m_decorationButton = new CCmnPixmapButton(CmnPixmapCollection(), ECmnItemButtonFlag::StartOnDefault);
    connect(m_decorationButton, &CCmnPixmapButton::valueChanged, this, &CCmnHighlightDialog::Slot_ControlChanged);
    AddRow("Decoration:", m_decorationButton);
}

QWidget* CCmnHighlightDialog::AddRow(const QString& caption, QWidget* control)
{
    CCmnLabel* label = CmnNewBuddyLabel(caption, control);
    m_grid->addWidget(label, m_rowCount, 0);
    m_grid->addWidget(control, m_rowCount++, 1);
    return label;
}

bool CCmnHighlightDialog::DoDataExchange(CCmnDataExchange* dx)
{
    const CCmnSlotBlocker blocker(this);
    ExchangeControls(dx, m_highlight);
    if (dx->IsLoading())
        ShowHighlight(m_highlight);
    return MixinDoDataExchange(dx);
}

void CCmnHighlightDialog::ExchangeControls(CCmnDataExchange* dx, CCmnHighlight& highlight)
{
    for (const auto& [member, box] : std::as_const(m_styleBoxes))
        CmnExchangeCheckBox(dx, highlight.*member, box);
    if (m_textColorButton)
        CmnExchangeColorButton(dx, highlight.textColor, m_textColorButton);
    if (m_hatchStyleBox) {
        CmnExchangeEnumComboBox(dx, highlight.hatchStyle, m_hatchStyleBox);
        CmnExchangeColorButton(dx, highlight.hatchColor, m_hatchColorButton);
    }
    if (m_decorationButton)
        CmnExchangePixmapButton(dx, highlight.decoration, m_decorationButton);
}

void CCmnHighlightDialog::Slot_ControlChanged()
{
    if (AreSlotsBlocked())
        return;
    CCmnDataExchange save(ECmnExchangeDirection::Save, this);
    CCmnHighlight edited;
    ExchangeControls(&save, edited);
    ShowHighlight(edited);
}

void CCmnHighlightDialog::ShowHighlight(const CCmnHighlight& highlight)
{
    if (m_sample)
        m_sample->SetHighlight(highlight);
    if (m_hatchStyleBox) {
        m_hatchColorLabel->setEnabled(highlight.hatchStyle != Qt::NoBrush);
        m_hatchColorButton->setEnabled(highlight.hatchStyle != Qt::NoBrush);
    }
}
