#pragma once

#include <QProxyStyle>

/// The application's style: the platform's, but for the section labels of a CCmnHeaderView.
class CCmnProxyStyleEx : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};
