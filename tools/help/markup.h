#pragma once

#include "source.h"

/// Paragraphs, lists, tables, examples and pictures, as HTML that both a browser and Qt's rich text understand.
QString LinesToHtml(const QStringList& lines);

/// The title and every section. A control's heading has the first of its ids as its anchor.
QString PageToHtml(const SHelpPage& page);
