#pragma once

#include <QString>

/// What the vendor's update information (docs/architecture.md) says about versions after the running one, as HTML;
/// empty when there is nothing to tell. The information is not trusted: its texts are escaped, and only a web address
/// becomes a link.
QString CmnUpdateNewsHtml(const QString& updateInformation);
