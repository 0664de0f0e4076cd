#pragma once

#include <QFlags>
#include <QString>

enum class ECmnIndexTextFlag {
    ReduceSpaces = 1, ///< a run of white space becomes one blank
    KeepCase = 2,     ///< otherwise the result is upper case
    FoldAccents = 4,  ///< accented Latin letters and ligatures become one or two ASCII characters
};
Q_DECLARE_FLAGS(ECmnIndexTextFlags, ECmnIndexTextFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnIndexTextFlags)

/// The key under which a name is sorted and found. All white space becomes blanks; the ends are not trimmed.
/// Every key of one index must be made with the same flags.
QString CmnNormaliseIndexText(const QString& text, ECmnIndexTextFlags flags);

/// -1, 0 or 1, comparing with accents folded away and combining marks skipped. Unlike the index text, this folds
/// each character to exactly one, and only U+0080 to U+017F.
int CmnCompareFolded(const QString& a, const QString& b, bool caseSensitive = false);

/// The first character as CmnCompareFolded sees it; the null character when there is none.
QChar CmnFirstFoldedChar(const QString& text, bool caseSensitive = false);
