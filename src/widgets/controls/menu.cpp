#include "widgets/controls/menu.h"

#include "widgets/layouts/geometry.h"

#include <QCursor>

namespace {

QPointer<CCmnMenu> lastPositionedMenu;

} // namespace

CCmnMenu::CCmnMenu(QWidget* parent, const QPoint& openPoint) : TCmnWidget(parent), m_openPoint(openPoint) {}

QAction* CCmnMenu::AddActionCopy(const QString& caption, QAction* source)
{
    QAction* copy = addAction(caption);
    copy->setCheckable(source->isCheckable());
    copy->setChecked(source->isChecked());
    copy->setEnabled(source->isEnabled());
    m_sources.insert(copy, source);
    return copy;
}

bool CCmnMenu::TriggerSource(const QAction* copy) const
{
    QAction* source = SourceOf(copy);
    if (source)
        source->trigger();
    return source != nullptr;
}

QAction* CCmnMenu::ExecAt()
{
    const bool positioned = CmnIsPointSet(m_openPoint);
    if (positioned)
        lastPositionedMenu = this;
    QAction* chosen = exec(positioned ? m_openPoint : QCursor::pos());
    TriggerSource(chosen);
    return chosen;
}

QPoint CCmnMenu::CurrentExecPoint()
{
    return lastPositionedMenu ? lastPositionedMenu->OpenPoint() : QPoint(-1, -1);
}

CCmnMenu* CmnLastPositionedMenu()
{
    return lastPositionedMenu;
}
