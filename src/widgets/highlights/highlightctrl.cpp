#include "widgets/highlights/highlightctrl.h"

#include "widgets/controls/comboboxes.h"
#include "widgets/controls/label.h"
#include "widgets/highlights/highlightsample.h"
#include "widgets/layouts/boxlayout.h"

CCmnHighlightCtrl::CCmnHighlightCtrl(QWidget* owner, ECmnHighlightFlags flags, const QString& sampleText,
                                     ECmnHighlightLayout layout, const QString& caption)
    : CCmnCtrl(owner), m_flags(flags), m_sampleText(sampleText)
{
    CreateComboBox();
    SetLayout(CreateLayout(layout, caption));
}

void CCmnHighlightCtrl::CreateComboBox()
{
    m_comboBox = new CCmnComboBox;
    m_comboBox->setMaxVisibleItems(30);
    m_comboBox->setMinimumContentsLength(15);
    CmnComboBoxSetReadOnlyLineEdit(m_comboBox);
    // Return on the text "Custom" must neither add it as an item nor complete it.
    m_comboBox->setInsertPolicy(QComboBox::NoInsert);
    m_comboBox->setCompleter(nullptr);
    for (const SCmnHighlightPreset& preset : CCmnHighlight::Presets())
        m_comboBox->addItem(preset.name);
    m_comboBox->addItem("Custom...");
    connect(m_comboBox, &QComboBox::activated, this, &CCmnHighlightCtrl::Slot_activated_ComboBox);
}

QLayout* CCmnHighlightCtrl::CreateLayout(ECmnHighlightLayout layout, const QString& caption)
{
    using enum ECmnHighlightLayout;
    using enum ECmnLayoutFlag;
    if (layout == NoSample)
        return CmnBoxLayout(Horizontal, m_comboBox);

    CCmnLabel* label = caption.isEmpty() ? nullptr : new CCmnLabel((layout == SampleRight ? " " : "") + caption + ':');
    m_sample = new CCmnHighlightSampleWidget(m_flags.testFlag(ECmnHighlightFlag::DecorationFirst), m_sampleText);
    m_sample->setEnabled(false);
    QLayout* sampleRow = CmnBoxLayout(Horizontal, label, m_sample);

    const ECmnLayoutFlag direction = layout == SampleAbove || layout == SampleBelow ? Vertical : Horizontal;
    return layout == SampleBelow || layout == SampleRight ? CmnBoxLayout(direction, m_comboBox, sampleRow)
                                                          : CmnBoxLayout(direction, sampleRow, m_comboBox);
}

bool CCmnHighlightCtrl::DoDataExchange(CCmnDataExchange* dx, CCmnHighlight* highlight)
{
    if (dx->IsLoading())
        SetHighlight(*highlight);
    else if (highlight)
        *highlight = m_highlight;
    return true;
}

void CCmnHighlightCtrl::SetHighlight(const CCmnHighlight& highlight)
{
    m_highlight = highlight;
    const int preset = m_comboBox->findText(highlight.PresetName());
    m_comboBox->setCurrentIndex(preset >= 0 ? preset : m_comboBox->count() - 1);
    m_comboBox->setEditText(highlight.PresetName());
    if (m_sample)
        m_sample->SetHighlight(highlight);
}

void CCmnHighlightCtrl::SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key) const
{
    page->ApplyWhatsThis(m_comboBox, key);
    if (m_sample)
        page->ApplyWhatsThis(m_sample, key);
}

void CCmnHighlightCtrl::Slot_activated_ComboBox(int index)
{
    const auto& presets = CCmnHighlight::Presets();
    SetHighlight(index >= 0 && index < presets.size() ? presets[index].highlight : AskForHighlight());
}

CCmnHighlight CCmnHighlightCtrl::AskForHighlight() const
{
    CCmnHighlightDialog dialog(m_flags, m_sampleText, m_comboBox);
    dialog.SetHighlight(m_highlight);
    return dialog.DoModal() == QDialog::Accepted ? dialog.Highlight() : m_highlight;
}
