#pragma once

#include "widgets/controls/factories.h"

#include <QAction>

/// The base name, for CmnIconFromBaseName, of one of the icons that tools/toolbuttons draws.
inline QString CmnToolButtonIconBase(const QString& name)
{
    return ":/cmn/toolbuttons/" + name;
}

inline void CmnSetToolButtonIcon(QAction* action, const QString& name)
{
    action->setIcon(CmnIconFromBaseName(CmnToolButtonIconBase(name)));
}
