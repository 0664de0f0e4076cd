#include "widgets/pictures/pixmapwidget.h"

#include "widgets/pictures/pic.h"

#include <QFileInfo>
#include <QPainter>
#include <QStyle>
#include <QtMath>

namespace {

QTextOption CenteredText()
{
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

int TextHeight(QPainter& painter, const QRect& area, const QString& text)
{
    return text.isEmpty() ? 0 : qCeil(painter.boundingRect(area, text, CenteredText()).height());
}

void DrawTextAt(QPainter& painter, QRect area, int top, const QString& text)
{
    area.setTop(top);
    painter.drawText(area, text, CenteredText());
}

} // namespace

CCmnPixmapWidget::CCmnPixmapWidget(int widthInCharacters, int heightInLines, QWidget* parent, Qt::WindowFlags flags)
    : CCmnFrame(parent, flags), m_sizeInCharacters(widthInCharacters, heightInLines)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void CCmnPixmapWidget::SetPic(const CCmnPic& pic)
{
    pic.Load();
    m_pixmap = pic.Pixmap();
    m_scaled = QPixmap();
    m_message = pic.LoadMessage();
    m_fileName = pic.m_fileName.startsWith(':') ? QString() : QFileInfo(pic.m_fileName).fileName();
    update();
}

void CCmnPixmapWidget::SetCaption(const QString& caption)
{
    m_caption = caption;
    update();
}

QSize CCmnPixmapWidget::sizeHint() const
{
    return {fontMetrics().averageCharWidth() * m_sizeInCharacters.width(),
            fontMetrics().height() * m_sizeInCharacters.height()};
}

void CCmnPixmapWidget::paintEvent(QPaintEvent* event)
{
    CCmnFrame::paintEvent(event);
    if (contentsRect().isEmpty())
        return;
    QPainter painter(this);
    if (m_pixmap.isNull())
        PaintLines(painter);
    else
        PaintPixmap(painter);
}

void CCmnPixmapWidget::PaintPixmap(QPainter& painter)
{
    const QRect area = contentsRect().adjusted(0, 0, 0, -TextHeight(painter, contentsRect(), m_fileName));
    const QSize size = m_pixmap.size().scaled(area.size(), Qt::KeepAspectRatio);
    if (!size.isEmpty()) {
        if (const QSize pixels = size * devicePixelRatioF(); m_scaled.size() != pixels)
            m_scaled = m_pixmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, area), m_scaled);
    }
    DrawTextAt(painter, contentsRect(), area.bottom() + 1, m_fileName);
}

void CCmnPixmapWidget::PaintLines(QPainter& painter) const
{
    const QRect area = contentsRect();
    const int messageHeight = TextHeight(painter, area, m_message);
    const int captionHeight = TextHeight(painter, area, m_caption);
    const int gap = messageHeight > 0 && captionHeight > 0 ? TextHeight(painter, area, "x") : 0;
    const int top = area.top() + std::max(0, (area.height() - messageHeight - gap - captionHeight) / 2);

    DrawTextAt(painter, area, top + messageHeight + gap, m_caption);
    painter.setPen(Qt::red);
    DrawTextAt(painter, area, top, m_message);
}
