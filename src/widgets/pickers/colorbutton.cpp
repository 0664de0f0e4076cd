#include "widgets/pickers/colorbutton.h"

#include <QColorDialog>
#include <QPainter>

void CCmnColorPopupItemSelector::paintEvent(QPaintEvent*)
{
    constexpr int kSwatchInset = 3;
    QPainter painter(this);
    if (IsSelected()) {
        painter.setPen(QPen(Qt::gray, 0));
        DrawOutline(painter, 1);
    }
    painter.setPen(QPen(Qt::black, 0));
    if (hasFocus())
        DrawOutline(painter, 0);
    painter.setBrush(Value().isValid() ? Value() : Collection().defaultValue);
    DrawOutline(painter, kSwatchInset);
}

CCmnColorPopup::TSelector* CCmnColorPopup::CreateSelector(const TCollection* collection)
{
    return new CCmnColorPopupItemSelector(collection, this);
}

void CCmnColorPopup::Slot_CustomSelected()
{
    hide();
    const QColor chosen =
        QColorDialog::getColor(QColor::fromRgba(Value().rgba()), parentWidget(), {}, QColorDialog::ShowAlphaChannel);
    // The dialog may answer in another colour model, which would equal none of the collection's colours.
    if (chosen.isValid())
        DoItemSelected(QColor::fromRgba(chosen.rgba()));
}

CCmnColorButton::CCmnColorButton(CCmnColorCollection* collection, ECmnItemButtonFlags flags,
                                 const QString& defaultCaption, QWidget* parent)
    : TCmnItemButton(collection, flags, defaultCaption, "Default", parent)
{
    CreatePopup<CCmnColorPopup>();
}

QIcon CCmnColorButton::CreateValueIcon(const QWidget* widget, const QColor& color) const
{
    QPixmap icon = CmnBlankItemIcon(*widget);
    QPainter painter(&icon);
    painter.setPen(QPen(Qt::gray, 0));
    painter.setBrush(color.isValid() ? QBrush(color) : QBrush());
    painter.drawRect(icon.rect().adjusted(2, 2, -3, -3));
    painter.end();
    return icon;
}
