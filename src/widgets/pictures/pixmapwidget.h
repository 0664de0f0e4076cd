#pragma once

#include "widgets/controls/widgets.h"

class CCmnPic;

/// Shows a pixmap scaled to fit above its file name or, without one, a message in red above a caption.
class CCmnPixmapWidget : public CCmnFrame
{
    Q_OBJECT

public:
    CCmnPixmapWidget(int widthInCharacters, int heightInLines, QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    /// Loads the picture and shows its pixmap and file name, or its load message.
    void SetPic(const CCmnPic& pic);
    void SetCaption(const QString& caption);

    const QPixmap& Pixmap() const { return m_pixmap; }
    const QString& Message() const { return m_message; }
    const QString& Caption() const { return m_caption; }
    const QString& FileName() const { return m_fileName; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent*) override { emit clicked(); }
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintPixmap(QPainter& painter);
    void PaintLines(QPainter& painter) const;

    QSize m_sizeInCharacters;
    QString m_message;
    QString m_caption;
    QPixmap m_pixmap;
    QString m_fileName;
    QPixmap m_scaled; ///< The pixmap as last painted; scaling a large photo is slow.
};
