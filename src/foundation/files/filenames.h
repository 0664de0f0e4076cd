#pragma once

#include <QString>

/// The position of the last dot, when a letter or digit follows it and no "/" or "\" does; else -1.
int CmnFileExtensionIndex(const QString& name);
/// Without the dot and in the case it has; empty when there is none.
QString CmnFileExtension(const QString& name);
QString CmnRemoveFileExtension(const QString& name);

/// "a/b.ped" with the extension "txt" and the suffix "-x" gives "a/b-x.txt".
QString CmnCompanionFileName(const QString& path, const QString& extension, const QString& suffix);

bool CmnIsHtmlExtension(const QString& extension);

/// The user's Pictures folder, failing that Documents, failing that the home folder.
QString CmnDefaultPicturesFolder();
