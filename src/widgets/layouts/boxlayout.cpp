#include "widgets/layouts/boxlayout.h"

#include <QGridLayout>

namespace {

constexpr int kSplitterGap = 5;

} // namespace

QList<QWidget*> CCmnWidgetOrLayout::Widgets() const
{
    return widget ? QList{widget} : CmnLayoutWidgets(layout);
}

void CCmnWidgetOrLayout::AddToBoxLayout(QBoxLayout* box, int stretch, Qt::Alignment alignment) const
{
    if (widget)
        box->addWidget(widget, stretch, alignment);
    else if (layout)
        box->addLayout(layout, stretch);
}

void CCmnWidgetOrLayout::AddToGridLayout(QGridLayout* grid, int row, int column, Qt::Alignment alignment) const
{
    AddToGridLayout(grid, row, column, 1, 1, alignment);
}

void CCmnWidgetOrLayout::AddToGridLayout(QGridLayout* grid, int row, int column, int rowSpan, int columnSpan,
                                         Qt::Alignment alignment) const
{
    if (widget)
        grid->addWidget(widget, row, column, rowSpan, columnSpan, alignment);
    else if (layout)
        grid->addLayout(layout, row, column, rowSpan, columnSpan, alignment);
}

QBoxLayout* CmnNewBoxLayout(ECmnLayoutFlags flags)
{
    if (flags & ECmnLayoutFlag::Vertical)
        return new QVBoxLayout;
    return new QHBoxLayout;
}

void CmnAddEntriesToBoxLayout(QBoxLayout* box, const CCmnLayoutEntries& entries)
{
    SCmnLayoutHint pending;
    for (const CCmnWidgetOrLayoutOrLayoutHint& entry : entries) {
        entry.AddToBoxLayout(box, pending.stretch, pending.alignment);
        pending = entry.hint.value_or(SCmnLayoutHint());
    }
}

void CmnAddWidgetsToBoxLayout(QBoxLayout* box, const QList<QWidget*>& widgets)
{
    CmnAddEntriesToBoxLayout(box, {widgets.begin(), widgets.end()});
}

void CmnAddWidgetsOrLayoutsToBoxLayout(QBoxLayout* box, const QList<CCmnWidgetOrLayout>& items)
{
    CmnAddEntriesToBoxLayout(box, {items.begin(), items.end()});
}

QBoxLayout* CmnFinishBoxLayout(ECmnLayoutFlags flags, QBoxLayout* box)
{
    if (flags & ECmnLayoutFlag::TrailingStretch)
        box->addStretch(1);
    if (flags & ECmnLayoutFlag::ZeroMargins)
        box->setContentsMargins(0, 0, 0, 0);
    if (flags & ECmnLayoutFlag::TrailingFiller) {
        auto* filler = new CCmnWidget;
        filler->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        box->addWidget(filler);
    }
    return box;
}

QBoxLayout* CmnBoxLayoutFromHints(ECmnLayoutFlags flags, const CCmnLayoutEntries& entries)
{
    QBoxLayout* box = CmnNewBoxLayout(flags);
    CmnAddEntriesToBoxLayout(box, entries);
    return CmnFinishBoxLayout(flags, box);
}

QBoxLayout* CmnBoxLayoutFromWidgets(ECmnLayoutFlags flags, const QList<QWidget*>& widgets)
{
    return CmnBoxLayoutFromHints(flags, {widgets.begin(), widgets.end()});
}

QBoxLayout* CmnBoxLayoutFromWidgetsOrLayouts(ECmnLayoutFlags flags, const QList<CCmnWidgetOrLayout>& items)
{
    return CmnBoxLayoutFromHints(flags, {items.begin(), items.end()});
}

CCmnGroupBox* CmnGroupBox(const CCmnWidgetOrLayout& content, const QString& title, QWidget* parent)
{
    if (content.IsEmpty())
        return nullptr;
    auto* group = new CCmnGroupBox(title, parent);
    group->setLayout(content.widget ? CmnBoxLayout(ECmnLayoutFlag::Vertical | ECmnLayoutFlag::ZeroMargins, content)
                                    : content.layout);
    return group;
}

QList<QWidget*> CmnLayoutWidgets(const QLayout* layout)
{
    QList<QWidget*> widgets;
    CmnCollectLayoutWidgets(layout, widgets);
    return widgets;
}

void CmnCollectLayoutWidgets(const QLayout* layout, QList<QWidget*>& widgets)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget())
            widgets << item->widget();
        CmnCollectLayoutWidgets(item->layout(), widgets);
    }
}

CCmnWidget* CmnWidgetForLayoutWithMargin(QLayout* layout, Qt::Alignment side)
{
    const auto gap = [side](Qt::AlignmentFlag facing) { return side == facing ? kSplitterGap : 0; };
    const QMargins margins(gap(Qt::AlignRight), gap(Qt::AlignBottom), gap(Qt::AlignLeft), gap(Qt::AlignTop));
    if (!margins.isNull())
        layout->setContentsMargins(margins);
    auto* pane = new CCmnWidget;
    pane->setLayout(layout);
    return pane;
}

CCmnWidget* CmnWidgetWithMargin(QWidget* widget, Qt::Alignment side)
{
    return CmnWidgetForLayoutWithMargin(CmnBoxLayout(ECmnLayoutFlag::Vertical, widget), side);
}
