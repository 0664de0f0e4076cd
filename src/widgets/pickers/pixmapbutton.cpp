#include "widgets/pickers/pixmapbutton.h"

#include "widgets/pickers/markers.h"

#include <QPainter>

namespace {

CCmnPixmapCollection MakeMarkerCollection()
{
    const QString folder = ":/cmn/pixmaps/";
    CCmnPixmapCollection collection;
    collection.defaultValue = folder + "blue-bullet-9x9.png";
    collection.customItemsDisabled = true;
    for (const SCmnMarker& marker : CmnMarkers())
        collection.AddNamedItem(folder + marker.FileName(), marker.name);
    return collection;
}

void DrawCentered(QPainter& painter, const QSize& area, const QString& path)
{
    const QPixmap pixmap(path);
    painter.drawPixmap((area.width() - pixmap.width()) / 2, (area.height() - pixmap.height()) / 2, pixmap);
}

} // namespace

CCmnPixmapCollection* CmnPixmapCollection()
{
    static CCmnPixmapCollection collection = MakeMarkerCollection();
    return &collection;
}

void CCmnPixmapPopupItemSelector::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (IsSelected()) {
        painter.setPen(QPen(Qt::gray, 0));
        DrawOutline(painter, 1);
    }
    DrawCentered(painter, size(), Value());
    if (hasFocus())
        DrawOutline(painter, 0);
}

CCmnPixmapPopup::TSelector* CCmnPixmapPopup::CreateSelector(const TCollection* collection)
{
    return new CCmnPixmapPopupItemSelector(collection, this);
}

CCmnPixmapButton::CCmnPixmapButton(CCmnPixmapCollection* collection, ECmnItemButtonFlags flags,
                                   const QString& defaultCaption, QWidget* parent)
    : TCmnItemButton(collection, flags, defaultCaption, "None", parent)
{
    CreatePopup<CCmnPixmapPopup>();
}

QIcon CCmnPixmapButton::CreateValueIcon(const QWidget* widget, const QString& path) const
{
    QPixmap icon = CmnBlankItemIcon(*widget);
    QPainter painter(&icon);
    painter.setPen(Qt::black);
    painter.drawRect(icon.rect().adjusted(0, 0, -1, -1));
    DrawCentered(painter, icon.size(), path);
    painter.end();
    return icon;
}
