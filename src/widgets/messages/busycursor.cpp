#include "widgets/messages/busycursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

int busyCount = 0;
int suspensionCount = 0;

bool IsWaiting()
{
    return busyCount != 0 && suspensionCount == 0;
}

void Change(int& count, int delta)
{
    const bool wasWaiting = IsWaiting();
    count += delta;
    if (IsWaiting() && !wasWaiting)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else if (wasWaiting && !IsWaiting())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace

void CmnSetBusyCount(int delta)
{
    Change(busyCount, delta);
}

int CmnBusyCount()
{
    return busyCount;
}

void CmnSuspendBusyCursor()
{
    Change(suspensionCount, +1);
}

void CmnResumeBusyCursor()
{
    Change(suspensionCount, -1);
}
