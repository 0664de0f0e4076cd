#pragma once

#include <QHash>
#include <QStringList>

class QFontMetrics;
class QModelIndex;

/// The first item, cut to so many words and characters (blanks not counted). "..." marks whatever is left out,
/// further items included.
QString CmnEllipsisText(const QStringList& texts, int maximumWords, int maximumCharacters);
QString CmnEllipsisSingleText(const QString& text, int maximumWords, int maximumCharacters);

/// Turns a command's text into a title: "Print..." becomes "Print".
QString CmnRemoveTrailingEllipsis(const QString& text);
QString CmnRemoveTrailingSpace(const QString& text);
/// Removes trailing white space, then one full stop.
QString CmnStripTrailingFullStop(const QString& text);

/// Replaces <, >, & and the double quote by their entities.
QString CmnEscapeHtml(const QString& text);
QString CmnPercentEncodedText(const QString& text);

/// Replaces each "[name]" by its value, or by the default. An unclosed "[" ends the text with "!!".
QString CmnSubstituteBracketedNames(const QString& text, const QHash<QString, QString>& values,
                                    const QString& defaultValue);
/// The same with "!!" for an unknown key.
QString CmnSubstituteBracketKeys(const QString& text, const QHash<QString, QString>& values);

/// The null character when the text has no letter.
QChar CmnFirstLetter(const QString& text);
bool CmnIsVowel(QChar character);
/// Where `first` is directly followed by `second`, or -1.
int CmnFindCharPair(const QString& text, QChar first, QChar second);

/// The width for a control that shows so many characters, with two to spare.
int CmnFontCharWidth(const QFontMetrics& metrics, int count);

/// "(row,column)" or "INVALID".
QString CmnModelIndexText(const QModelIndex& index);
