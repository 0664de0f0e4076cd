#include "formpanel/themed/sidepanel.h"

#include <QEvent>
#include <QGridLayout>
#include <QScrollBar>

#include <algorithm>
#include <span>

namespace {

constexpr int kSideMargin = 5;
constexpr int kRowSpacing = 3;
constexpr int kGroupSpacing = 10;

auto GroupOf(const SCmnSidePanelItem& item)
{
    return std::pair(item.secondSection, item.group);
}

QLayout* GroupLayout(std::span<const SCmnSidePanelItem> items)
{
    const bool labelled = std::ranges::any_of(items, &SCmnSidePanelItem::label);
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(kRowSpacing);
    grid->setHorizontalSpacing(0);
    grid->setColumnStretch(labelled, 1);
    for (int row = 0; const SCmnSidePanelItem& item : items) {
        if (item.label)
            grid->addWidget(item.label, row, 0, Qt::AlignLeft);
        item.content.AddToGridLayout(grid, row++, labelled);
    }
    return grid;
}

} // namespace

CCmnSidePanel::CCmnSidePanel(QList<SCmnSidePanelItem> items)
{
    std::ranges::stable_sort(items, {}, [](const auto& item) { return std::pair(GroupOf(item), item.order); });

    auto* content = new CCmnWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(kSideMargin, 0, kSideMargin, 0);
    column->setSpacing(kGroupSpacing);
    for (auto first = items.cbegin(); first != items.cend();) {
        const auto end =
            std::find_if(first, items.cend(), [&](const auto& item) { return GroupOf(item) != GroupOf(*first); });
        column->addLayout(GroupLayout({&*first, size_t(end - first)}));
        first = end;
    }
    column->addStretch(1);

    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
    setWidgetResizable(true);
    setWidget(content);
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &QWidget::updateGeometry);
}

QSize CCmnSidePanel::sizeHint() const
{
    const QScrollBar* bar = verticalScrollBar();
    return widget()->sizeHint() + QSize(bar->maximum() > 0 ? bar->sizeHint().width() : 0, 0);
}

bool CCmnSidePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}
