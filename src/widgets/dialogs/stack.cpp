#include "widgets/dialogs/stack.h"

#include "foundation/settings/persistexchange.h"
#include "widgets/controls/accelerators.h"
#include "widgets/controls/itemviews.h"
#include "widgets/layouts/boxlayout.h"

namespace {

/// The number of a list item's page, which stays with the item when it is dragged.
constexpr int kPageRole = Qt::UserRole;

} // namespace

CCmnStack& CCmnStack::operator=(const CCmnStack& other)
{
    std::vector<std::unique_ptr<CCmnStackElt>> clones;
    for (const auto& element : other.m_elements)
        clones.push_back(element->Clone());
    m_elements = std::move(clones);
    m_reorderable = other.m_reorderable;
    m_current = other.m_current;
    return *this;
}

void CCmnStack::Add(std::unique_ptr<CCmnStackElt> element)
{
    if (element->Index() == -1)
        element->SetIndex(Count());
    m_elements.push_back(std::move(element));
}

void CCmnStack::SortByIndex()
{
    std::ranges::stable_sort(m_elements, {}, &CCmnStackElt::Index);
}

void CCmnStack::Persist(const CCmnPersistExchange& exchange, const CCmnStack& defaults)
{
    for (const auto& element : m_elements) {
        const int position = defaults.PositionOf(element->Key());
        if (position < 0)
            continue;
        const CCmnStackElt& fallback = defaults.At(position);
        const CCmnPersistExchange group(exchange, element->Key());
        int index = element->Index();
        group.Int("_eltindex", index, fallback.Index() < 0 ? position : fallback.Index());
        element->SetIndex(index);
        element->Persist(group, fallback);
    }
    if (exchange.IsLoading())
        SortByIndex();
}

int CCmnStack::PositionOf(const QString& key) const
{
    const auto found = std::ranges::find(m_elements, key, &CCmnStackElt::Key);
    return found == m_elements.end() ? -1 : int(found - m_elements.begin());
}

CCmnStackPanel::CCmnStackPanel(CCmnStack* stack, QBoxLayout* hostLayout, QObject* parent)
    : CCmnPanel(hostLayout, parent), m_stack(stack), m_list(new CCmnListWidget), m_stackedWidget(new CCmnStackedWidget)
{
    if (stack->IsReorderable())
        m_list->setDragDropMode(QAbstractItemView::InternalMove);
    for (int position = 0; position < stack->Count(); ++position)
        AddPage(stack->At(position));
    m_list->setCurrentRow(0);
    CmnFitItemViewWidth(m_list);
    hostLayout->addLayout(CmnBoxLayout(ECmnLayoutFlag::Horizontal, m_list, m_stackedWidget));
    connect(m_list, &QListWidget::currentItemChanged, this, &CCmnStackPanel::Slot_currentItemChanged_ListWidget);
}

bool CCmnStackPanel::DoDataExchange(CCmnDataExchange* dx)
{
    if (IsInitialLoad(dx))
        ApplyWhatsThis(m_list, "ListWidget");
    for (int row = 0; row < m_list->count(); ++row) {
        const SPage& page = m_pages[PageOfRow(row)];
        dx->SetListRow(m_list, row);
        if (!page.element->DoDataExchange(dx, page.panel))
            return false;
    }
    dx->SetListRow(nullptr, 0);

    for (int row = 0; row < m_list->count(); ++row) {
        CCmnStackElt* element = m_pages[PageOfRow(row)].element;
        m_list->item(row)->setText(element->DisplayName());
        if (dx->IsSaving())
            element->SetIndex(row);
    }
    m_stack->SortByIndex();
    m_stack->SetCurrent(m_list->currentRow());
    return MixinDoDataExchange(dx);
}

bool CCmnStackPanel::HasHelp() const
{
    return CurrentPanel() && CurrentPanel()->HasHelp();
}

void CCmnStackPanel::InvokeHelp(QWidget* widget)
{
    if (CCmnPanel* panel = CurrentPanel())
        panel->InvokeHelp(widget);
}

void CCmnStackPanel::PlaceInitialFocus()
{
    if (CCmnPanel* panel = CurrentPanel())
        panel->PlaceInitialFocus();
}

bool CCmnStackPanel::IsAnyWhatsThisSet() const
{
    return CCmnPanel::IsAnyWhatsThisSet() || std::ranges::any_of(m_pages, &CCmnPanel::IsAnyWhatsThisSet, &SPage::panel);
}

void CCmnStackPanel::AddPage(CCmnStackElt& element)
{
    const int number = int(m_pages.size());
    element.SetIndex(number);

    auto* page = new CCmnWidget;
    CCmnPanel* panel = element.CreatePanel(new QVBoxLayout(page), page);
    panel->setParent(page);
    m_pages.append({&element, panel});
    m_stackedWidget->addWidget(page);
    CmnAssignDialogAccelerators(page);

    auto* item = new QListWidgetItem(element.DisplayName(), m_list);
    item->setData(kPageRole, number);
    item->setFlags((Qt::ItemIsSelectable | Qt::ItemIsEnabled).setFlag(Qt::ItemIsDragEnabled, m_stack->IsReorderable()));
}

int CCmnStackPanel::PageOfRow(int row) const
{
    return m_list->item(row)->data(kPageRole).toInt();
}

CCmnPanel* CCmnStackPanel::CurrentPanel() const
{
    return m_pages.value(m_stackedWidget->currentIndex()).panel;
}

void CCmnStackPanel::Slot_currentItemChanged_ListWidget(const QListWidgetItem* current)
{
    if (!current)
        return;
    m_stackedWidget->setCurrentIndex(current->data(kPageRole).toInt());
    PlaceInitialFocus();
}

CCmnStackDialog::CCmnStackDialog(const QString& helpPage, QWidget* parent) : CCmnPanelDialog(parent)
{
    SetHelpPage(helpPage);
    SetAutomaticAccelerators(false);
}

int CCmnStackDialog::DoModal()
{
    SetPanel(new CCmnStackPanel(&m_stack, DialogLayout()));
    Panel()->SetHelpPage(HelpPage());
    return CCmnPanelDialog::DoModal();
}

CCmnStackTab::CCmnStackTab(CCmnStack* stack, QWidget* parent) : CCmnPanelTab(parent, Qt::Horizontal), m_stack(stack)
{
    SetAutomaticAccelerators(false);
}

void CCmnStackTab::CreateTabLayout()
{
    SetPanel(new CCmnStackPanel(m_stack, TabLayout()));
    FinalizeLayout();
}
