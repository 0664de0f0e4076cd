#include "widgets/dialogs/enumselectdialog.h"

#include "widgets/controls/accelerators.h"
#include "widgets/controls/buttons.h"
#include "widgets/controls/label.h"
#include "widgets/exchange/buttonexchange.h"
#include "widgets/layouts/geometry.h"

#include <QButtonGroup>
#include <QGridLayout>

namespace {

constexpr int kMarginsPerInch = 10;
constexpr int kTextChars = 52;

void AddTextLabel(QBoxLayout* layout, const QString& html)
{
    if (html.isEmpty())
        return;
    auto* label = new CCmnLabel(html);
    label->setOpenExternalLinks(html.contains("<a href="));
    label->setWordWrap(true);
    CmnSetMinimumWidthInChars(label, kTextChars);
    layout->addWidget(label);
}

} // namespace

int CCmnEnumSelectDialog::PositionOf(int value) const
{
    const auto found = std::ranges::find(m_choices, value, &SChoice::value);
    return found == m_choices.end() ? -1 : int(found - m_choices.begin());
}

void CCmnEnumSelectDialog::SetCheckBox(const QString& caption, bool checked)
{
    m_checkBoxCaption = caption;
    m_checkBoxState = checked;
}

bool CCmnEnumSelectDialog::DoDataExchange(CCmnDataExchange* dx)
{
    if (dx->IsSaving()) {
        if (CurrentPosition() >= 0)
            m_selectedValue = m_choices[CurrentPosition()].value;
    } else if (const int position = PositionOf(m_selectedValue); position >= 0) {
        const CCmnSlotBlocker blocker(this);
        SetCurrentPosition(position);
        SelectedItemChanged(position, m_selectedValue);
    }
    if (m_checkBox)
        CmnExchangeCheckBox(dx, m_checkBoxState, m_checkBox);
    return MixinDoDataExchange(dx);
}

void CCmnEnumSelectDialog::OnPreFinalizeDialogLayout(QBoxLayout* layout)
{
    auto* column = new QVBoxLayout;
    CreateChoiceWidgets();
    AddTextLabel(column, m_prompt);
    AddChoiceWidgets(column);
    AddTextLabel(column, m_note);
    layout->addLayout(column);
}

void CCmnEnumSelectDialog::OnPostFinalizeDialogLayout(QBoxLayout* layout)
{
    if (m_checkBoxCaption.isEmpty())
        return;
    m_checkBox = new CCmnCheckBox(m_checkBoxCaption);
    layout->addWidget(m_checkBox);
}

void CCmnEnumSelectDialog::Slot_PositionChanged(int position)
{
    if (!AreSlotsBlocked() && position >= 0)
        SelectedItemChanged(position, m_choices[position].value);
}

void CCmnEnumSelectDialog::Slot_DoubleClicked()
{
    if (!AreSlotsBlocked())
        accept();
}

CCmnEnumListSelectDialog::CCmnEnumListSelectDialog(QWidget* parent)
    : CCmnEnumSelectDialog(parent), m_list(new CCmnListWidget(this))
{
    connect(m_list, &QListWidget::currentRowChanged, this, &CCmnEnumListSelectDialog::Slot_PositionChanged);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CCmnEnumListSelectDialog::Slot_DoubleClicked);
}

void CCmnEnumListSelectDialog::CreateChoiceWidgets()
{
    for (const SChoice& choice : Choices())
        m_list->addItem(choice.text);
}

// A list makes its first row current as soon as it has the focus; only a selected row is a choice.
int CCmnEnumListSelectDialog::CurrentPosition() const
{
    return m_list->selectedItems().isEmpty() ? -1 : m_list->currentRow();
}

CCmnEnumRadioSelectDialog::CCmnEnumRadioSelectDialog(QWidget* parent)
    : CCmnEnumSelectDialog(parent), m_buttons(new QButtonGroup(this))
{
    connect(m_buttons, &QButtonGroup::idClicked, this, &CCmnEnumRadioSelectDialog::Slot_PositionChanged);
}

void CCmnEnumRadioSelectDialog::CreateChoiceWidgets()
{
    for (int position = 0; position < Choices().size(); ++position) {
        auto* button = new CCmnRadioButton(CmnLiteralCaption(Choices()[position].text));
        connect(button, &CCmnRadioButton::SignalDoubleClicked, this, [this, button] {
            button->setChecked(true);
            Slot_DoubleClicked();
        });
        m_buttons->addButton(button, position);
    }
}

void CCmnEnumRadioSelectDialog::AddChoiceWidgets(QBoxLayout* layout)
{
    const int count = int(Choices().size());
    const int rows = (count + m_columnCount - 1) / m_columnCount;
    const int margin = logicalDpiY() / kMarginsPerInch;
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, margin, 0, margin);
    for (int position = 0; position < count; ++position)
        grid->addWidget(m_buttons->button(position), position % rows, position / rows, Qt::AlignLeft);
    layout->addLayout(grid);
}

int CCmnEnumRadioSelectDialog::CurrentPosition() const
{
    return m_buttons->checkedId();
}

void CCmnEnumRadioSelectDialog::SetCurrentPosition(int position)
{
    m_buttons->button(position)->setChecked(true);
    SetInitialFocus(m_buttons->button(position));
}
