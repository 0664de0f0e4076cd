#pragma once

#include <QSet>
#include <QStringList>

/// The trimmed, non-empty lines that #IFDEF, #IFNDEF, #ELSIF, #ELSE and #ENDIF let through for the defined symbols.
/// Reading stops at the first fault: `error` gets its message (else an empty text) and the lines so far are returned.
QStringList CmnPreprocessLines(const QStringList& lines, const QSet<QString>& symbols, QString* error = nullptr);
