#pragma once

#include "widgets/controls/widgets.h"

#include <QLabel>

/// A label that can also show a picture scaled to fit.
class CCmnLabel : public TCmnWidget<QLabel>
{
    Q_OBJECT

public:
    using TCmnWidget::TCmnWidget;

    /// Takes effect at the next SetPixmap.
    void SetScaleToFit(bool scaleToFit) { m_scaleToFit = scaleToFit; }
    void SetPixmap(const QPixmap& pixmap);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_scaleToFit = false;
    QPixmap m_source;
    QPixmap m_shown;
};

/// Wraps its text over the lines that fit and cuts the last with an ellipsis.
class CCmnElidedLabel : public QFrame
{
    Q_OBJECT

public:
    explicit CCmnElidedLabel(QWidget* parent = nullptr) : CCmnElidedLabel({}, parent) {}
    explicit CCmnElidedLabel(const QString& text, QWidget* parent = nullptr);

    void SetText(const QString& text);
    const QString& Text() const { return m_text; }
    /// As of the last painting.
    bool IsElided() const { return m_elided; }

signals:
    void elisionChanged(bool elided);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    /// Returns whether the text had to be cut.
    bool DrawText(QPainter& painter) const;

    bool m_elided = false;
    QString m_text;
};

/// A new label that is the buddy's caption, and so receives an automatic accelerator.
CCmnLabel* CmnNewBuddyLabel(const QString& caption, QWidget* buddy);

/// Makes a label look disabled, or normal again, while it stays enabled.
void CmnSetLabelEnabledLook(QWidget* label, bool enabled);
