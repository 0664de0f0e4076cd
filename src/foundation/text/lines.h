#pragma once

#include <QStringList>

// Cleaning, splitting and joining lists of texts.

/// The "FullStop" modes also close each line that is not empty with ".".
enum class ECmnLineCleaning { None = 0, TrimStart = 1, TrimEnd = 2, TrimEndFullStop = 3, Trim = 4, TrimFullStop = 5 };
enum class ECmnBlankLines { Keep = 0, RemoveOuter = 1, RemoveAll = 2 };

/// Cleans each line, then drops lines that are empty.
QStringList CmnCleanLines(const QStringList& lines, ECmnLineCleaning cleaning, ECmnBlankLines blankLines);

QStringList CmnTrimStringList(const QStringList& texts, bool keepEmpty = false);

/// The items that do not begin with the prefix.
QStringList CmnRemovePrefixed(const QStringList& texts, const QString& prefix);
/// The lines that do not begin with "#".
QStringList CmnRemoveCommentLines(const QStringList& lines);
/// Appends each line that begins with "+", less that sign, to the line before it.
QStringList CmnJoinContinuationLines(const QStringList& lines);

/// The non-empty words between separators. A run in single or double quotes is not split and keeps its quotes.
QStringList CmnSplitQuotedWords(const QString& text, QChar separator);

/// Cuts the text into trimmed pieces, before a break character (by default one of ",.;", blank and tab), keeping to
/// the length where a break allows it. Pieces after the first are indented by two blanks.
QStringList CmnWrapText(const QString& text, int maximumLength, const QString& breakCharacters = {});

/// Joins the non-empty items. A one-character separator is first stripped from the end of each.
QString CmnJoinWithSeparator(const QStringList& items, const QString& separator, bool blankAfterSeparator);
/// The first item, even when empty, then the separator and each later item that is not empty.
QString CmnJoinNonEmptyTail(const QStringList& items, const QString& separator);
/// Joins the items; an empty item ends a group.
QString CmnJoinGroups(const QStringList& items, const QString& itemSeparator, const QString& groupSeparator);
/// "start, text suffix", leaving out what is empty together with its separator.
QString CmnJoinWithCommaThenBlank(const QString& start, const QString& text, const QString& suffix);
