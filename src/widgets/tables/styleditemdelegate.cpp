#include "widgets/tables/styleditemdelegate.h"

#include "foundation/text/fractions.h"
#include "foundation/text/highlight.h"
#include "foundation/text/numbertext.h"
#include "widgets/highlights/hatch.h"
#include "widgets/tables/tablemodel.h"

#include <QApplication>
#include <QTextLayout>

namespace {

constexpr double kFractionTolerance = 5e-9;
constexpr int kPixmapGap = 2;

/// The first line of a text, laid out as the option asks.
class CFirstLine
{
public:
    CFirstLine(const QString& text, const QStyleOptionViewItem& option, int width) : m_layout(text, option.font)
    {
        QTextOption textOption(QStyle::visualAlignment(option.direction, option.displayAlignment));
        textOption.setWrapMode(option.features.testFlag(QStyleOptionViewItem::WrapText) ? QTextOption::WordWrap
                                                                                        : QTextOption::ManualWrap);
        textOption.setTextDirection(option.direction);
        m_layout.setTextOption(textOption);
        m_layout.beginLayout();
        m_line = m_layout.createLine();
        m_line.setLineWidth(width);
        m_layout.endLayout();
    }

    int Width() const { return int(m_line.naturalTextWidth()); }
    int Height() const { return int(m_line.height()); }
    /// The text itself starts at the point, wherever its alignment has put it in the line.
    void Draw(QPainter* painter, const QPoint& topLeft) const
    {
        m_line.draw(painter, topLeft - m_line.naturalTextRect().topLeft());
    }

private:
    QTextLayout m_layout;
    QTextLine m_line;
};

/// A default T unless the map holds exactly that type.
template<class T>
T Entry(const QVariantMap& map, const char* key)
{
    const QVariant value = map.value(key);
    return value.metaType() == QMetaType::fromType<T>() ? value.value<T>() : T();
}

QColor StandardTextColor(const QStyleOptionViewItem& option)
{
    const QPalette::ColorGroup group = !option.state.testFlag(QStyle::State_Enabled) ? QPalette::Disabled
                                       : option.state.testFlag(QStyle::State_Active) ? QPalette::Active
                                                                                     : QPalette::Inactive;
    return option.palette.color(group, option.state.testFlag(QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                     : QPalette::Text);
}

void DrawFocusFrame(QPainter* painter, const QStyleOptionViewItem& option)
{
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = QApplication::style()->subElementRect(QStyle::SE_ItemViewItemFocusRect, &option, option.widget);
    focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    focus.backgroundColor =
        option.palette.color(option.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled,
                             option.state.testFlag(QStyle::State_Selected) ? QPalette::Highlight : QPalette::Window);
    QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
}

} // namespace

QString CCmnStyledItemDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    if (m_flags.testFlag(ECmnDisplayFlag::Percent))
        return CmnPercentText(value.toDouble(), m_percentDecimals);
    if (m_flags.testFlag(ECmnDisplayFlag::Fraction))
        return CmnFractionText(true, true, value.toDouble(), kFractionTolerance);
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return CmnDoubleToText(value.toDouble(), m_numberDecimals);
    if (m_flags.testFlag(ECmnDisplayFlag::Thousands))
        return CmnThousandsText64(value.toLongLong());
    return QStyledItemDelegate::displayText(value, locale);
}

QString CCmnStyledItemDelegate::DisplayedText(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem prepared = option;
    initStyleOption(&prepared, index);
    return prepared.text;
}

void CCmnStyledItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    QStyleOptionViewItem prepared = option;
    initStyleOption(&prepared, index);
    const QVariantMap look = index.data(kCmnHighlightRole).toMap();
    const QStyle* style = QApplication::style();

    painter->save();
    painter->setClipRect(prepared.rect);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &prepared, painter, prepared.widget);
    CmnPaintHatch(*painter, prepared.rect, look.value(kCmnHighlightHatchStyle).toInt(),
                  Entry<QColor>(look, kCmnHighlightHatchColor));

    if (!prepared.text.isEmpty()) {
        const auto textColor = Entry<QColor>(look, kCmnHighlightTextColor);
        painter->setPen(textColor.isValid() ? textColor : StandardTextColor(prepared));
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &prepared, prepared.widget);
        const bool fits = DrawItemText(painter, prepared, textRect, Entry<QPixmap>(look, kCmnHighlightDecoration));
        if (const auto* model = qobject_cast<const CCmnTableModel*>(index.model()))
            model->m_textFits.Set(index.row(), index.column(), fits);
    }
    if (prepared.state.testFlag(QStyle::State_HasFocus))
        DrawFocusFrame(painter, prepared);
    painter->restore();
}

bool CCmnStyledItemDelegate::DrawItemText(QPainter* painter, const QStyleOptionViewItem& option, const QRect& textRect,
                                          const QPixmap& pixmap) const
{
    const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
    const QRect area = textRect.adjusted(margin, 0, -margin, 0);
    const int reserved =
        m_flags.testFlag(ECmnDisplayFlag::ReserveWidth) ? CFirstLine(m_widthTemplate, option, area.width()).Width() : 0;

    std::optional<CFirstLine> line(std::in_place, option.text, option, area.width());
    const bool fits = std::max(reserved, line->Width()) <= area.width();
    if (!fits) {
        const QString firstPart = option.text.section(QChar::LineSeparator, 0, 0);
        line.emplace(option.fontMetrics.elidedText(firstPart, option.textElideMode, area.width()), option,
                     area.width());
    }

    const QSize boxSize(std::max(line->Width(), fits ? reserved : 0), line->Height());
    const QRect box = QStyle::alignedRect(option.direction, option.displayAlignment, boxSize, area);
    const int textEnd = box.left() + box.width();
    line->Draw(painter, {textEnd - line->Width(), box.top()});
    painter->drawPixmap(textEnd + kPixmapGap, box.top(), pixmap);
    return fits;
}
