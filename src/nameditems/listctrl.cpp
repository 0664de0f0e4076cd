#include "nameditems/listctrl.h"

#include "widgets/controls/accelerators.h"
#include "widgets/controls/buttons.h"
#include "widgets/dialogs/tabdialog.h"
#include "widgets/layouts/boxlayout.h"

namespace {

using EFlag = ECmnNamedItemsFlag;
using CVerbs = CCmnNamedItemsListCtrlVerbs;
using CCtrl = CCmnNamedItemsListCtrl;

constexpr auto kColumn = ECmnLayoutFlag::Vertical | ECmnLayoutFlag::TrailingStretch;

/// The tab or window around the widget, within which accelerators are unique.
QWidget* AcceleratorScope(QWidget* widget)
{
    while (!widget->isWindow() && !qobject_cast<CCmnTab*>(widget))
        widget = widget->parentWidget();
    return widget;
}

} // namespace

struct CCmnNamedItemsListCtrl::SButton
{
    EFlag flag;
    QString CVerbs::*verb;
    const char* helpSuffix;
    void (CCtrl::*command)();
};

const CCtrl::SButton CCmnNamedItemsListCtrl::kButtons[] = {
    {EFlag::Add, &CVerbs::add, "Add", &CCtrl::OnSlotClickedAdd},
    {EFlag::Delete, &CVerbs::remove, "Delete", &CCtrl::OnSlotClickedDelete},
    {EFlag::Edit, &CVerbs::edit, "Edit", &CCtrl::OnSlotClickedUpdate},
    {EFlag::Rename, &CVerbs::rename, "Rename", &CCtrl::OnSlotClickedRename},
    {EFlag::UpDown, &CVerbs::up, "MoveUpDown", &CCtrl::OnSlotClickedMoveUp},
    {EFlag::UpDown, &CVerbs::down, "MoveUpDown", &CCtrl::OnSlotClickedMoveDown},
    {EFlag::Tag, &CVerbs::tag, "ToggleTag", &CCtrl::OnSlotClickedToggleTag},
};

CCmnNamedItemsListCtrl::CCmnNamedItemsListCtrl(QWidget* owner, ECmnNamedItemsFlags flags, int maximumCount,
                                               const CVerbs& verbs, QLayout* extraLayout)
    : CCmnCtrl(owner), m_flags(flags), m_maximumCount(maximumCount), m_verbs(verbs), m_listWidget(new CCmnListWidget)
{
    m_listWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_listWidget, &QListWidget::currentRowChanged, this, &CCtrl::Slot_currentRowChanged);
    connect(m_listWidget, &QListWidget::itemDoubleClicked, this, &CCtrl::Slot_itemDoubleClicked);
    CreateButtons();
    SetLayout(
        CmnBoxLayout(ECmnLayoutFlag::Horizontal, SCmnLayoutHint{1}, m_listWidget, CreateButtonsLayout(extraLayout)));
    UpdateButtons();
}

void CCmnNamedItemsListCtrl::CreateButtons()
{
    for (int index = 0; index < kButtonCount; ++index) {
        const SButton& button = kButtons[index];
        if (!m_flags.testFlag(button.flag))
            continue;
        m_buttons[index] = new CCmnPushButton(m_verbs.*button.verb);
        if (index == kTag)
            KeepWidthForEitherCaption(*m_buttons[index]);
        connect(m_buttons[index], &QPushButton::clicked, this, [this, command = button.command] {
            if (!AreSlotsBlocked())
                (this->*command)();
        });
    }
}

/// So that the buttons do not shift when the caption changes.
void CCmnNamedItemsListCtrl::KeepWidthForEitherCaption(QPushButton& button) const
{
    button.setText(m_verbs.untag);
    const int width = button.sizeHint().width();
    button.setText(m_verbs.tag);
    button.setMinimumWidth(std::max(width, button.sizeHint().width()));
}

QLayout* CCmnNamedItemsListCtrl::CreateButtonsLayout(QLayout* extraLayout) const
{
    if (!m_flags.testFlag(EFlag::TwoColumns))
        return CreateColumn(kAdd, kTag, extraLayout);
    QLayout* columns = CmnBoxLayout(ECmnLayoutFlag::Horizontal, CreateColumn(kAdd, kRename), CreateColumn(kUp, kTag));
    return extraLayout ? CmnBoxLayout(kColumn, columns, extraLayout) : columns;
}

QLayout* CCmnNamedItemsListCtrl::CreateColumn(EButton first, EButton last, QLayout* extraLayout) const
{
    CCmnLayoutEntries entries(m_buttons.begin() + first, m_buttons.begin() + last + 1);
    entries.append(extraLayout);
    return CmnBoxLayoutFromHints(kColumn, entries);
}

bool CCmnNamedItemsListCtrl::CanAdd() const
{
    return m_maximumCount < 0 || m_listWidget->count() < m_maximumCount;
}

void CCmnNamedItemsListCtrl::SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* page, const QString& key) const
{
    page->ApplyWhatsThis(m_listWidget, key + "ListWidget");
    for (int index = 0; index < kButtonCount; ++index)
        if (m_buttons[index])
            page->ApplyWhatsThis(m_buttons[index], key + kButtons[index].helpSuffix);
}

void CCmnNamedItemsListCtrl::ShowNames(const QStringList& names, int currentRow)
{
    const CCmnSlotBlocker blocker(this);
    // The rows are reused, so that the list box keeps its scroll position.
    while (m_listWidget->count() > names.size())
        delete m_listWidget->takeItem(m_listWidget->count() - 1);
    for (int row = 0; row < names.size(); ++row) {
        QListWidgetItem* item =
            row < m_listWidget->count() ? m_listWidget->item(row) : new QListWidgetItem(m_listWidget);
        item->setData(Qt::UserRole, names[row]);
        item->setText(DecoratedName(names[row], IsTagged(row)));
    }
    m_listWidget->setCurrentRow(currentRow);
    UpdateButtons();
}

void CCmnNamedItemsListCtrl::UpdateButtons()
{
    const int row = m_listWidget->currentRow();
    EnableButton(kAdd, CanAdd());
    for (const EButton button : {kDelete, kEdit, kRename})
        EnableButton(button, row >= 0);
    EnableButton(kUp, row > 0);
    EnableButton(kDown, row < m_listWidget->count() - 1);
    if (m_buttons[kTag])
        SetTagCaption(row >= 0 && IsTagged(row) ? m_verbs.untag : m_verbs.tag);
}

/// Where the window has handed out accelerators, a new caption gets one of those that are free.
void CCmnNamedItemsListCtrl::SetTagCaption(const QString& caption)
{
    if (CmnRemoveAccelerator(m_buttons[kTag]->text()) == caption)
        return;
    const bool hasAccelerators = std::ranges::any_of(m_buttons, [](const QPushButton* button) {
        return button && CmnRemoveAccelerator(button->text()) != button->text();
    });
    m_buttons[kTag]->setText(caption);
    if (hasAccelerators)
        CmnAssignDialogAccelerators(AcceleratorScope(Owner()));
}

void CCmnNamedItemsListCtrl::EnableButton(EButton button, bool enabled)
{
    if (m_buttons[button])
        m_buttons[button]->setEnabled(enabled);
}

void CCmnNamedItemsListCtrl::Slot_currentRowChanged(int row)
{
    if (AreSlotsBlocked())
        return;
    OnSlotCurrentRowChanged(row);
    UpdateButtons();
}

/// The first click has made the row current.
void CCmnNamedItemsListCtrl::Slot_itemDoubleClicked()
{
    if (AreSlotsBlocked())
        return;
    if (m_flags.testFlag(EFlag::Edit))
        OnSlotClickedUpdate();
    else if (m_flags.testFlag(EFlag::Rename))
        OnSlotClickedRename();
}
