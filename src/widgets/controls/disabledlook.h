#pragma once

#include "foundation/text/fill.h"

#include <QApplication>
#include <QWidget>

/// Gives an enabled widget of the named Qt class the text colour of a disabled one, or its own again.
inline void CmnSetEnabledLook(QWidget* widget, const char* className, bool enabled)
{
    const QColor colour = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    widget->setStyleSheet(enabled ? QString() : CmnFill("%1 { color: %2; }", className, colour.name()));
}
