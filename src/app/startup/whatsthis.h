#pragma once

#include <QHash>
#include <QStringList>

/// The help texts by key, from records of the form `{BEGIN page:control,trailer} HTML {END closing}`. Trailer and
/// closing text are optional and follow the HTML. Line breaks become blanks, and text outside records is ignored.
QHash<QString, QString> CmnParseWhatsThisDefinitions(const QStringList& lines);
