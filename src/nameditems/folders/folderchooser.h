#pragma once

#include <QString>

class QWidget;

/// Asks for an existing folder, and shows as a warning whatever a sandbox has to say about it.
/// Returns it with native separators, or an empty text when the user cancels.
QString CmnChooseFolder(QWidget* parent, const QString& title, const QString& startingFolder = {});
