#pragma once

#include <QString>

/// The text of the About box, with room for two pieces of the application's own HTML.
QString CmnAboutHtml(const QString& section, const QString& extra);
