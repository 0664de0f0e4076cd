#pragma once

#include <QtGlobal>

// The wait cursor shows while the busy count is not 0 and nothing suspends it. Prefer the scope guards below.

void CmnSetBusyCount(int delta);
int CmnBusyCount();
void CmnSuspendBusyCursor();
void CmnResumeBusyCursor();

/// Shows the wait cursor for a scope. `const CCmnBusyCursor busy;`
class CCmnBusyCursor
{
public:
    CCmnBusyCursor() { CmnSetBusyCount(+1); }
    ~CCmnBusyCursor() { CmnSetBusyCount(-1); }
    Q_DISABLE_COPY(CCmnBusyCursor)
};

/// Shows the normal cursor for a scope. Message boxes, dialogs and wizards do this themselves.
class CCmnBusyCursorSuspender
{
public:
    CCmnBusyCursorSuspender() { CmnSuspendBusyCursor(); }
    ~CCmnBusyCursorSuspender() { CmnResumeBusyCursor(); }
    Q_DISABLE_COPY(CCmnBusyCursorSuspender)
};
