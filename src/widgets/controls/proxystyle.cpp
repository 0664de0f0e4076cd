#include "widgets/controls/proxystyle.h"

#include "widgets/controls/itemviews.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace {

/// Turns the painter so that the text reads downwards, and returns where it lies centred across the section.
QRect TurnForVerticalLabel(QPainter* painter, const QStyleOptionHeader& section)
{
    const int textHeight = painter->boundingRect(section.rect, 0, section.text).height();
    const int width = section.rect.width();
    painter->translate(section.rect.topLeft());
    painter->rotate(90);
    return {0, (textHeight - width) / 2 - textHeight, section.rect.height(), width};
}

} // namespace

QSize CCmnProxyStyleEx::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                         const QWidget* widget) const
{
    const QSize base = QProxyStyle::sizeFromContents(type, option, size, widget);
    const auto* header = qobject_cast<const CCmnHeaderView*>(widget);
    return type == CT_HeaderSection && header && header->HasVerticalLabels() ? base.transposed() : base;
}

void CCmnProxyStyleEx::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const auto* header = qobject_cast<const CCmnHeaderView*>(widget);
    const auto* section = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (element != CE_HeaderLabel || !header || !section)
        return QProxyStyle::drawControl(element, option, painter, widget);

    painter->save();
    if (section->state & State_On) {
        QFont font = painter->font();
        font.setBold(true);
        painter->setFont(font);
    }
    const QRect rect = header->HasVerticalLabels() ? TurnForVerticalLabel(painter, *section) : section->rect;
    painter->drawText(rect, header->HasRightAlignedLabels() ? Qt::AlignRight : Qt::AlignLeft, section->text);
    painter->restore();
}
