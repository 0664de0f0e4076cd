#include "foundation/text/lines.h"

#include "foundation/text/textutils.h"

#include <algorithm>

namespace {

QString WithoutLeadingSpace(const QString& text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
    return text.mid(first - text.begin());
}

QString WithFullStop(const QString& text)
{
    return text.isEmpty() || text.endsWith(u'.') ? text : text + u'.';
}

QString CleanLine(const QString& line, ECmnLineCleaning cleaning)
{
    switch (cleaning) {
    case ECmnLineCleaning::None: break;
    case ECmnLineCleaning::TrimStart: return WithoutLeadingSpace(line);
    case ECmnLineCleaning::TrimEnd: return CmnRemoveTrailingSpace(line);
    case ECmnLineCleaning::TrimEndFullStop: return WithFullStop(CmnRemoveTrailingSpace(line));
    case ECmnLineCleaning::Trim: return line.trimmed();
    case ECmnLineCleaning::TrimFullStop: return WithFullStop(line.trimmed());
    }
    return line;
}

qsizetype FirstPieceLength(QStringView text, qsizetype maximumLength, const QString& breaks)
{
    if (text.size() <= maximumLength)
        return text.size();
    for (qsizetype length = maximumLength; length > 0; --length) {
        if (breaks.contains(text[length]))
            return length;
    }
    qsizetype length = maximumLength + 1;
    while (length < text.size() && !breaks.contains(text[length]))
        ++length;
    return length;
}

} // namespace

QStringList CmnCleanLines(const QStringList& lines, ECmnLineCleaning cleaning, ECmnBlankLines blankLines)
{
    QStringList result;
    for (const QString& line : lines) {
        const QString cleaned = CleanLine(line, cleaning);
        const bool keepIfBlank =
            blankLines == ECmnBlankLines::Keep || (blankLines == ECmnBlankLines::RemoveOuter && !result.isEmpty());
        if (keepIfBlank || !cleaned.isEmpty())
            result += cleaned;
    }
    while (blankLines != ECmnBlankLines::Keep && !result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}

QStringList CmnTrimStringList(const QStringList& texts, bool keepEmpty)
{
    return CmnCleanLines(texts, ECmnLineCleaning::Trim, keepEmpty ? ECmnBlankLines::Keep : ECmnBlankLines::RemoveAll);
}

QStringList CmnRemovePrefixed(const QStringList& texts, const QString& prefix)
{
    QStringList result = texts;
    result.removeIf([&](const QString& text) { return text.startsWith(prefix); });
    return result;
}

QStringList CmnRemoveCommentLines(const QStringList& lines)
{
    return CmnRemovePrefixed(lines, "#");
}

QStringList CmnJoinContinuationLines(const QStringList& lines)
{
    QStringList result;
    for (const QString& line : lines) {
        if (!line.startsWith(u'+'))
            result += line;
        else if (result.isEmpty())
            result += line.mid(1);
        else
            result.last() += line.mid(1);
    }
    return result;
}

QStringList CmnSplitQuotedWords(const QString& text, QChar separator)
{
    QStringList words(1);
    QChar openQuote;
    for (const QChar character : text) {
        if (character == openQuote)
            openQuote = QChar();
        else if (openQuote.isNull() && (character == u'\'' || character == u'"'))
            openQuote = character;

        if (character == separator && openQuote.isNull())
            words += QString();
        else
            words.last() += character;
    }
    words.removeAll(QString());
    return words;
}

QStringList CmnWrapText(const QString& text, int maximumLength, const QString& breakCharacters)
{
    const QString breaks = breakCharacters.isEmpty() ? ",.; \t" : breakCharacters;
    QStringList pieces;
    for (QStringView rest = text; !rest.isEmpty();) {
        const qsizetype length = FirstPieceLength(rest, std::max(maximumLength, 0), breaks);
        pieces += (pieces.isEmpty() ? "" : "  ") + rest.left(length).trimmed().toString();
        rest = rest.mid(length);
    }
    return pieces;
}

QString CmnJoinWithSeparator(const QStringList& items, const QString& separator, bool blankAfterSeparator)
{
    QStringList parts;
    for (QString item : items) {
        if (item.isEmpty())
            continue;
        while (separator.size() == 1 && item.endsWith(separator))
            item.chop(1);
        parts += item;
    }
    return parts.join(blankAfterSeparator ? separator + u' ' : separator);
}

QString CmnJoinNonEmptyTail(const QStringList& items, const QString& separator)
{
    QString result = items.value(0);
    for (const QString& item : items.mid(1)) {
        if (!item.isEmpty())
            result += separator + item;
    }
    return result;
}

QString CmnJoinGroups(const QStringList& items, const QString& itemSeparator, const QString& groupSeparator)
{
    QString result = items.value(0);
    for (qsizetype i = 1; i < items.size(); ++i) {
        if (!items[i].isEmpty())
            result += itemSeparator + items[i];
        else if (++i < items.size())
            result += groupSeparator + items[i];
    }
    return result;
}

QString CmnJoinWithCommaThenBlank(const QString& start, const QString& text, const QString& suffix)
{
    const auto join = [](const QString& a, const char* separator, const QString& b) {
        return a.isEmpty() || b.isEmpty() ? a + b : a + separator + b;
    };
    return join(join(start, ", ", text), " ", suffix);
}
