#pragma once

#include <QString>

/// The settings group "group/n" that belongs to an arbitrary name, such as a path. A new name gets the next number,
/// recorded at once in the application's settings. Names that differ only in signs other than "." share a group.
QString CmnSettingsGroupForName(const QString& group, const QString& name);
