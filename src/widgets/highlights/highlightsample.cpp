#include "widgets/highlights/highlightsample.h"

#include "widgets/highlights/hatch.h"

#include <QStyle>

namespace {

constexpr int kDecorationGap = 5;
constexpr int kHorizontalPadding = 14;
constexpr int kVerticalPadding = 4;

/// Where something of this length starts when centred; never before the room does.
int Centered(int start, int room, double length)
{
    return start + std::max(0, int((room - length) / 2));
}

} // namespace

CCmnHighlightSampleWidget::CCmnHighlightSampleWidget(bool decorationFirst, QWidget* parent, Qt::WindowFlags flags)
    : CCmnHighlightSampleWidget(decorationFirst, QString(), parent, flags)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

CCmnHighlightSampleWidget::CCmnHighlightSampleWidget(bool decorationFirst, const QString& text, QWidget* parent,
                                                     Qt::WindowFlags flags)
    : CCmnFrame(parent, flags), m_decorationFirst(decorationFirst), m_text(text.isEmpty() ? "Sample" : text)
{
    setFrameStyle(StyledPanel);
}

void CCmnHighlightSampleWidget::SetText(const QString& text)
{
    m_text = text;
    updateGeometry();
    update();
}

void CCmnHighlightSampleWidget::SetHighlight(const CCmnHighlight& highlight)
{
    m_highlight = highlight;
    update();
}

QSize CCmnHighlightSampleWidget::sizeHint() const
{
    const int iconSize = style()->pixelMetric(QStyle::PM_SmallIconSize);
    return {iconSize + 3 * fontMetrics().horizontalAdvance(m_text) / 2 + kHorizontalPadding,
            std::max(fontMetrics().height(), iconSize) + kVerticalPadding};
}

void CCmnHighlightSampleWidget::paintEvent(QPaintEvent* event)
{
    CCmnFrame::paintEvent(event);
    const QRect area = contentsRect();
    QPainter painter(this);
    CmnPaintHatch(painter, area, m_highlight.hatchStyle, m_highlight.hatchColor);
    painter.setFont(m_highlight.Font(font()));
    if (m_highlight.textColor.isValid())
        painter.setPen(m_highlight.textColor);

    const QPixmap decoration = m_highlight.DecorationPicture();
    const int decorationRoom = decoration.isNull() ? 0 : decoration.width() + kDecorationGap;
    QRectF text = painter.boundingRect(area, m_text, QTextOption());
    const int left = Centered(area.left(), area.width(), text.width() + decorationRoom);
    text.moveTo(left + (m_decorationFirst ? decorationRoom : 0), Centered(area.top(), area.height(), text.height()));

    painter.drawText(text, m_text, QTextOption(Qt::AlignCenter));
    painter.drawPixmap(m_decorationFirst ? left : int(text.right()) + kDecorationGap,
                       Centered(area.top(), area.height(), decoration.height()), decoration);
}
