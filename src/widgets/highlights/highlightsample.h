#pragma once

#include "foundation/text/highlight.h"
#include "widgets/controls/widgets.h"

/// Shows a text with a highlight applied.
class CCmnHighlightSampleWidget : public CCmnFrame
{
    Q_OBJECT

public:
    /// Reads "Sample" and takes all the room it is given.
    explicit CCmnHighlightSampleWidget(bool decorationFirst, QWidget* parent = nullptr, Qt::WindowFlags flags = {});
    /// An empty text stands for "Sample".
    CCmnHighlightSampleWidget(bool decorationFirst, const QString& text, QWidget* parent = nullptr,
                              Qt::WindowFlags flags = {});

    void SetText(const QString& text);
    void SetHighlight(const CCmnHighlight& highlight);
    const CCmnHighlight& Highlight() const { return m_highlight; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_decorationFirst;
    QString m_text;
    CCmnHighlight m_highlight;
};
