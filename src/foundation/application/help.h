#pragma once

#include <QString>

class QWidget;

// The help pages and the user guide are shipped beside the program and shown in the desktop's default applications.
// A page is named by its file name in the help folder, optionally followed by a "#" fragment.

/// "../Resources" from the folder of the executable.
QString CmnResourcesFolder();
/// Ends with "/".
QString CmnHelpFolder();
QString CmnHelpFolderUrl();

/// Does nothing for an empty page name.
void CmnShowHelpPage(const QWidget* context, const QString& page);
/// Empty for an empty page name.
QString CmnHelpPageUrl(const QWidget* context, const QString& page);
bool CmnHelpPageExists(const QString& page);

void CmnShowUserGuide();
bool CmnUserGuideExists();

/// HTML that tells the user where the preferences command is.
QString CmnPreferencesMenuPathText();
