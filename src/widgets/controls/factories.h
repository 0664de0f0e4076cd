#pragma once

#include "widgets/controls/widgets.h"

class QActionGroup;

CCmnSpinBox* CmnNewSpinBox(int minimum, int maximum);
/// Step and limits are fractions (0.25 for 25%); the box itself works in percent.
CCmnDoubleSpinBox* CmnNewPercentSpinBox(int decimals, QWidget* parent, double step, double minimum, double maximum);
CCmnDoubleSpinBox* CmnNewEmSpinBox(int decimals, double minimum, double maximum, double step);

/// The icon made of the pictures <base>-24.png and <base>-32.png.
QIcon CmnIconFromBaseName(const QString& base);
CCmnToolButton* CmnNewIconToolButton(const QString& iconBase, const QSize& iconSize, const QString& toolTip,
                                     bool checkable = false, bool autoRepeat = false, QWidget* parent = nullptr);

void CmnAddActionGroupToWidget(const QActionGroup* group, QWidget* widget);
