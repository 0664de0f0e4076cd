#pragma once

class CCmnMainWindowEx;

/// Leads the user to a document: through the welcome window or, when that is switched off, to the file used last or a
/// new one. A last file that cannot be opened brings the welcome window back; cancelling it leaves no document.
void CmnRunWelcomeSequence(CCmnMainWindowEx& window);
