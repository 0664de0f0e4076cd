#include "forms/boxes/form.h"

#include "forms/boxes/boxgeometry.h"
#include "forms/boxes/items.h"

#include <QGraphicsSceneEvent>

#include <algorithm>

namespace {

constexpr double kDividerZ = 20;
constexpr double kDividerOpacity = 0.5;
constexpr double kDividerInches = 0.05;

/// A box's split in dots, measured along its direction, so that stacked and side-by-side splits share their sums.
struct SSplitAxis
{
    SSplitAxis(const CCmnFormBox& box, const QSizeF& resolution)
        : horizontal(box.Split().horizontal), dpi(Length(resolution)), gap(CmnSafeDots(box.Split().gap, dpi)),
          content(box.Rect() - box.NonClientExtents())
    {
        content.setSize(content.size().expandedTo({0, 0}));
        room = std::max(0.0, Length(content.size()) - gap * (double(box.Children().size()) - 1));
    }

    double Along(const QPointF& point) const { return horizontal ? point.x() : point.y(); }
    double Length(const QSizeF& size) const { return horizontal ? size.width() : size.height(); }

    /// The band across the content area that starts there.
    QRectF Band(double start, double length) const
    {
        return horizontal ? QRectF(start, content.y(), length, content.height())
                          : QRectF(content.x(), start, content.width(), length);
    }

    bool horizontal;
    double dpi;
    double gap;
    QRectF content;
    /// What the children share: the content without the gaps.
    double room = 0;
};

} // namespace

CCmnForm::CCmnForm(const QPointF& origin, const QSizeF& pageSize, const QSizeF& resolution)
    : m_page(origin, pageSize), m_resolution(resolution)
{}

CCmnFormBox& CCmnForm::AddRootBox(int id, QGraphicsItem* parentItem, const QSizeF& relativeSize)
{
    CCmnFormBox& box = NewBox(id, parentItem, 0);
    box.m_rect.setSize({m_page.width() * relativeSize.width(), m_page.height() * relativeSize.height()});
    box.m_rect.moveCenter(m_page.center());
    m_roots.push_back(&box);
    return box;
}

CCmnFormBox& CCmnForm::AddBox(int id, CCmnFormBox& parent, const SCmnBoxInteraction& interaction, int orderKey)
{
    CCmnFormBox& box = NewBox(id, parent.m_parentItem, parent.m_z + 1);
    box.SetInteraction(interaction);
    parent.AddChild(box, orderKey);
    return box;
}

CCmnFormBox& CCmnForm::NewBox(int id, QGraphicsItem* parentItem, double z)
{
    Q_ASSERT(id > 0);
    if (auto replaced = std::exchange(m_boxes[id], std::make_unique<CCmnFormBox>(*this, id, parentItem, z)))
        m_replacedBoxes.push_back(std::move(replaced));
    CCmnFormBox& box = *Box(id);
    box.m_hitItem->SetPressReceiver({this, &CCmnForm::Slot_box_mousePressEvent});
    box.m_hitItem->SetContextMenuReceiver({this, &CCmnForm::Slot_box_contextMenuEvent});
    return box;
}

CCmnFormBox* CCmnForm::Box(int id) const
{
    const auto found = m_boxes.find(id);
    return found == m_boxes.end() ? nullptr : found->second.get();
}

void CCmnForm::SetPromptsVisible(bool visible)
{
    m_promptsVisible = visible;
    for (CCmnFormBox* root : m_roots)
        root->m_changed = true;
}

void CCmnForm::SetPanMode(bool pan)
{
    m_panMode = pan;
    for (const auto& [id, box] : m_boxes)
        box->UpdateInteraction();
}

void CCmnForm::SetDividersEnabled(bool enabled)
{
    m_dividersEnabled = enabled;
    for (const auto& [id, box] : m_boxes) {
        if (enabled && box->Split().resizable)
            CreateDividers(*box);
        box->m_changed |= !box->m_dividers.empty();
    }
}

void CCmnForm::Relayout()
{
    for (CCmnFormBox* root : m_roots)
        LayOut(*root);
}

void CCmnForm::LayOut(CCmnFormBox& box)
{
    if (std::exchange(box.m_changed, false)) {
        PlaceChildren(box);
        PlaceDividers(box);
        box.Render();
        box.UpdateInteraction();
    }
    for (CCmnFormBox* child : box.Children())
        LayOut(*child);
}

void CCmnForm::PlaceChildren(CCmnFormBox& box)
{
    const SSplitAxis axis(box, m_resolution);
    const QList<double> shares = box.Split().Shares(int(box.Children().size()));
    double start = axis.Along(axis.content.topLeft());
    for (int i = 0; i < shares.size(); ++i) {
        const double length = shares[i] * axis.room;
        box.m_children[i]->m_rect = axis.Band(start, length);
        box.m_children[i]->m_changed = true;
        start += length + axis.gap;
    }
}

void CCmnForm::CreateDividers(CCmnFormBox& box)
{
    while (box.m_dividers.size() + 1 < box.Children().size()) {
        auto* divider = new CCmnGraphicsRectItemEx(box.m_parentItem);
        divider->setZValue(box.m_z + kDividerZ);
        divider->setOpacity(kDividerOpacity);
        divider->setBrush(box.Split().dividerColour);
        divider->SetLiveMoves(box.Split().liveResize);
        divider->SetMovedReceiver({this, &CCmnForm::Slot_divider_moved});
        box.m_dividers.push_back(divider);
    }
}

void CCmnForm::PlaceDividers(CCmnFormBox& box)
{
    const SSplitAxis axis(box, m_resolution);
    const double thickness = axis.dpi * kDividerInches;
    const double minShare = box.Split().minProportion;
    const double smallestChild = (minShare >= 0 && minShare <= 1 ? minShare : 0) * axis.Length(box.Rect().size());

    for (size_t i = 0; i < box.m_dividers.size(); ++i) {
        const QRectF& before = box.m_children[i]->Rect();
        const QRectF& after = box.m_children[i + 1]->Rect();
        const double at = axis.Along(after.topLeft()) - axis.gap / 2;
        const double from = std::min(at, axis.Along(before.topLeft()) + smallestChild + axis.gap / 2);
        const double to = std::max(at, axis.Along(after.bottomRight()) - smallestChild - axis.gap / 2);
        const QPointF position = axis.Band(at, 0).topLeft();

        CCmnGraphicsRectItemEx& divider = *box.m_dividers[i];
        if (axis.horizontal)
            divider.SetHorizontalMoveRange(from, to, position.y());
        else
            divider.SetVerticalMoveRange(from, to, position.x());
        divider.setRect(axis.Band(at - thickness / 2, thickness).translated(-position));
        divider.Place(position);
        divider.setVisible(m_dividersEnabled && box.Split().resizable);
    }
}

void CCmnForm::Slot_divider_moved(QGraphicsItem* item, QPointF position)
{
    if (!m_dividersEnabled)
        return;
    for (const auto& [id, box] : m_boxes) {
        if (const auto found = std::ranges::find(box->m_dividers, item); found != box->m_dividers.end()) {
            MoveDivider(*box, int(found - box->m_dividers.begin()), position);
            return;
        }
    }
}

void CCmnForm::MoveDivider(CCmnFormBox& box, int index, const QPointF& position)
{
    const SSplitAxis axis(box, m_resolution);
    if (axis.room <= 0)
        return;

    CCmnFormBoxPropSplit split = box.Split();
    split.proportions = split.Shares(int(box.Children().size()));
    const double both = std::min(split.proportions[index] + split.proportions[index + 1], 1.0);
    const double length = axis.Along(position - box.m_children[index]->Rect().topLeft()) - axis.gap / 2;
    const double first = std::clamp(length / axis.room, 0.0, both);
    split.SetChildProportion(index, first);
    split.SetChildProportion(index + 1, both - first);
    box.SetExplicitSplit(split);

    Relayout();
    emit SignalDividerMoved(box.Id(), index);
}

void CCmnForm::Slot_box_mousePressEvent(QGraphicsItem* item, QGraphicsSceneMouseEvent* event)
{
    PostBoxEvent(item, {CCmnFormBoxEvent::EType::MousePress, 0, event->screenPos()});
}

void CCmnForm::Slot_box_contextMenuEvent(QGraphicsItem* item, QGraphicsSceneContextMenuEvent* event)
{
    PostBoxEvent(item, {CCmnFormBoxEvent::EType::ContextMenu, 0, event->screenPos()});
}

void CCmnForm::PostBoxEvent(const QGraphicsItem* hitItem, CCmnFormBoxEvent event)
{
    const auto hit = std::ranges::find(
        m_boxes, hitItem, [](const auto& entry) -> const QGraphicsItem* { return entry.second->m_hitItem; });
    if (hit == m_boxes.end())
        return;
    event.boxId = hit->first;
    QMetaObject::invokeMethod(
        this, [this, event]() mutable { emit SignalBoxEvent(&event); }, Qt::QueuedConnection);
}
