#include "widgets/controls/factories.h"

#include "foundation/text/fill.h"

#include <QActionGroup>

namespace {

constexpr double kPercent = 100;
constexpr int kIconSizes[] = {24, 32};
constexpr int kAutoRepeatMilliseconds = 200;

CCmnDoubleSpinBox* NewDoubleSpinBox(int decimals, double minimum, double maximum, double step, const QString& suffix,
                                    QWidget* parent)
{
    auto* box = new CCmnDoubleSpinBox(parent);
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setSuffix(suffix);
    return box;
}

} // namespace

CCmnSpinBox* CmnNewSpinBox(int minimum, int maximum)
{
    auto* box = new CCmnSpinBox;
    box->setRange(minimum, maximum);
    return box;
}

CCmnDoubleSpinBox* CmnNewPercentSpinBox(int decimals, QWidget* parent, double step, double minimum, double maximum)
{
    return NewDoubleSpinBox(decimals, minimum * kPercent, maximum * kPercent, step * kPercent, "%", parent);
}

CCmnDoubleSpinBox* CmnNewEmSpinBox(int decimals, double minimum, double maximum, double step)
{
    return NewDoubleSpinBox(decimals, minimum, maximum, step, "em", nullptr);
}

QIcon CmnIconFromBaseName(const QString& base)
{
    QIcon icon;
    for (const int size : kIconSizes)
        icon.addFile(CmnFill("%1-%2.png", base, size), {size, size});
    return icon;
}

CCmnToolButton* CmnNewIconToolButton(const QString& iconBase, const QSize& iconSize, const QString& toolTip,
                                     bool checkable, bool autoRepeat, QWidget* parent)
{
    auto* button = new CCmnToolButton(parent);
    button->setToolTip(toolTip);
    button->setCheckable(checkable);
    button->setIcon(CmnIconFromBaseName(iconBase));
    button->setIconSize(iconSize);
    button->setAutoRepeat(autoRepeat);
    button->setAutoRepeatDelay(kAutoRepeatMilliseconds);
    button->setAutoRepeatInterval(kAutoRepeatMilliseconds);
    return button;
}

void CmnAddActionGroupToWidget(const QActionGroup* group, QWidget* widget)
{
    widget->addActions(group->actions());
}
