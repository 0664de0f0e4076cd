#pragma once

#include <QGraphicsItem>
#include <QPicture>

/// One recorded page, as a sheet with a shadow. Its origin is the paper's corner, and its unit the printer's dot.
class CCmnPrintPreviewWidgetPageItem : public QGraphicsItem
{
public:
    CCmnPrintPreviewWidgetPageItem(const QPicture& picture, const QSize& paperSize, const QRect& pageRect);

    /// The paper with a border all round.
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void PaintShadow(QPainter* painter) const;
    void WashOutMargins(QPainter* painter) const;

    QPicture m_picture;
    QRectF m_paper;
    QRect m_pageRect;
};
