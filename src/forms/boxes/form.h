#pragma once

#include "forms/boxes/formbox.h"

#include <QObject>

#include <map>
#include <memory>

class QGraphicsSceneContextMenuEvent;
class QGraphicsSceneMouseEvent;

/// A press of the left mouse button or a context-menu request on a box.
struct CCmnFormBoxEvent
{
    enum class EType { MousePress, ContextMenu };

    EType type = EType::MousePress;
    int boxId = 0;
    QPoint screenPos;
};

/// A page of boxes in a graphics scene. All geometry is in dots of the target device.
/// The graphics items belong to the scene and stay there when the form goes, so a scene can be printed without its
/// form. A form may be destroyed after its scene, but not laid out.
class CCmnForm : public QObject
{
    Q_OBJECT

public:
    /// `resolution` is in dots per inch, across and down.
    CCmnForm(const QPointF& origin, const QSizeF& pageSize, const QSizeF& resolution);

    QSizeF Resolution() const { return m_resolution; }

    /// A box centred on the page, with that share of its width and height.
    /// Ids start at 1. A box whose id is given to another keeps its place, but is no longer found and reports nothing.
    CCmnFormBox& AddRootBox(int id, QGraphicsItem* parentItem, const QSizeF& relativeSize = {1, 1});
    /// Children stand in the order of their keys, and those with one key in the order of adding.
    CCmnFormBox& AddBox(int id, CCmnFormBox& parent, const SCmnBoxInteraction& interaction, int orderKey = 0);
    /// Null if there is none, as for the id 0.
    CCmnFormBox* Box(int id) const;
    int BoxCount() const { return int(m_boxes.size()); }

    bool PromptsVisible() const { return m_promptsVisible; }
    void SetPromptsVisible(bool visible);
    /// In pan mode, presses pass the boxes by and reach the view.
    bool PanMode() const { return m_panMode; }
    void SetPanMode(bool pan);
    /// Puts handles between the children of the resizable splits that exist by now.
    void SetDividersEnabled(bool enabled);

    /// Lays out and draws the boxes that changed, and those inside them.
    void Relayout();

signals:
    /// Emitted once the page is laid out with the new proportions. Divider 0 lies between the first two children.
    void SignalDividerMoved(int boxId, int dividerIndex);
    /// Emitted from the event loop, after the scene has finished with the mouse event, so that a receiver is free to
    /// destroy the form and its scene. The pointer is valid during the emission.
    void SignalBoxEvent(CCmnFormBoxEvent* event);

private:
    CCmnFormBox& NewBox(int id, QGraphicsItem* parentItem, double z);
    void LayOut(CCmnFormBox& box);
    void PlaceChildren(CCmnFormBox& box);
    void CreateDividers(CCmnFormBox& box);
    void PlaceDividers(CCmnFormBox& box);
    void MoveDivider(CCmnFormBox& box, int index, const QPointF& position);
    void PostBoxEvent(const QGraphicsItem* hitItem, CCmnFormBoxEvent event);

    void Slot_divider_moved(QGraphicsItem* item, QPointF position);
    void Slot_box_mousePressEvent(QGraphicsItem* item, QGraphicsSceneMouseEvent* event);
    void Slot_box_contextMenuEvent(QGraphicsItem* item, QGraphicsSceneContextMenuEvent* event);

    QRectF m_page;
    QSizeF m_resolution;
    bool m_dividersEnabled = false;
    bool m_panMode = false;
    bool m_promptsVisible = false;
    std::map<int, std::unique_ptr<CCmnFormBox>> m_boxes;
    std::vector<std::unique_ptr<CCmnFormBox>> m_replacedBoxes;
    std::vector<CCmnFormBox*> m_roots;
};
