#include "widgets/controls/label.h"

#include "widgets/controls/disabledlook.h"

#include <QPainter>
#include <QTextLayout>

void CCmnLabel::SetPixmap(const QPixmap& pixmap)
{
    if (!m_scaleToFit)
        return setPixmap(pixmap);
    m_source = m_shown = pixmap;
    update();
}

void CCmnLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!m_scaleToFit || m_source.isNull())
        return;
    const QSize fitted = m_source.size().scaled(size(), Qt::KeepAspectRatio);
    if (m_shown.size() != fitted)
        m_shown = m_source.scaled(fitted);
    QPainter(this).drawPixmap((width() - m_shown.width()) / 2, (height() - m_shown.height()) / 2, m_shown);
}

CCmnElidedLabel::CCmnElidedLabel(const QString& text, QWidget* parent) : QFrame(parent), m_text(text)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void CCmnElidedLabel::SetText(const QString& text)
{
    m_text = text;
    update();
}

void CCmnElidedLabel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const bool elided = DrawText(painter);
    if (std::exchange(m_elided, elided) != elided)
        emit elisionChanged(elided);
}

bool CCmnElidedLabel::DrawText(QPainter& painter) const
{
    const QFontMetrics metrics = painter.fontMetrics();
    QTextLayout layout(m_text, painter.font());
    layout.beginLayout();
    bool elided = false;
    int y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width());
        if (height() < y + 2 * metrics.lineSpacing()) {
            const QString rest = m_text.mid(line.textStart());
            painter.drawText(0, y + metrics.ascent(), metrics.elidedText(rest, Qt::ElideRight, width()));
            elided = layout.createLine().isValid();
            break;
        }
        line.draw(&painter, QPoint(0, y));
        y += metrics.lineSpacing();
    }
    layout.endLayout();
    return elided;
}

CCmnLabel* CmnNewBuddyLabel(const QString& caption, QWidget* buddy)
{
    auto* label = new CCmnLabel(caption);
    label->setBuddy(buddy);
    return label;
}

void CmnSetLabelEnabledLook(QWidget* label, bool enabled)
{
    CmnSetEnabledLook(label, "QLabel", enabled);
}
