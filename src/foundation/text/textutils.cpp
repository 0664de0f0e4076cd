#include "foundation/text/textutils.h"

#include "foundation/text/fill.h"

#include <QFontMetrics>
#include <QModelIndex>
#include <QUrl>

#include <algorithm>

namespace {

constexpr QLatin1String kEllipsis("...");
constexpr QLatin1String kBadKey("!!");

} // namespace

QString CmnEllipsisText(const QStringList& texts, int maximumWords, int maximumCharacters)
{
    const QString text = texts.value(0);
    QString result;
    qsizetype charactersLeft = maximumCharacters;
    auto wordStart = text.begin();
    for (int words = 1;; ++words) {
        const auto wordEnd = std::find_if(wordStart, text.end(), [](QChar c) { return c.isSpace(); });
        const qsizetype shown = std::min<qsizetype>(charactersLeft, wordEnd - wordStart);
        if (shown > 0) {
            result += (result.isEmpty() ? "" : " ") + QString(wordStart, shown);
            charactersLeft -= shown;
        }
        if (shown < wordEnd - wordStart)
            return result + kEllipsis;
        if (wordEnd == text.end())
            return texts.size() > 1 ? result + kEllipsis : result;
        if (words >= maximumWords)
            return result + kEllipsis;
        wordStart = wordEnd + 1;
    }
}

QString CmnEllipsisSingleText(const QString& text, int maximumWords, int maximumCharacters)
{
    return CmnEllipsisText({text}, maximumWords, maximumCharacters);
}

QString CmnRemoveTrailingEllipsis(const QString& text)
{
    return text.endsWith(kEllipsis) ? text.chopped(kEllipsis.size()) : text;
}

QString CmnRemoveTrailingSpace(const QString& text)
{
    const auto last = std::find_if_not(text.rbegin(), text.rend(), [](QChar c) { return c.isSpace(); });
    return text.left(text.rend() - last);
}

QString CmnStripTrailingFullStop(const QString& text)
{
    const QString trimmed = CmnRemoveTrailingSpace(text);
    return trimmed.endsWith(u'.') ? trimmed.chopped(1) : trimmed;
}

QString CmnEscapeHtml(const QString& text)
{
    return text.toHtmlEscaped();
}

QString CmnPercentEncodedText(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString CmnSubstituteBracketedNames(const QString& text, const QHash<QString, QString>& values,
                                    const QString& defaultValue)
{
    QString result;
    qsizetype position = 0;
    for (qsizetype open = 0; (open = text.indexOf(u'[', position)) >= 0;) {
        result += text.mid(position, open - position);
        const qsizetype close = text.indexOf(u']', open);
        if (close < 0)
            return result + kBadKey;
        result += values.value(text.mid(open + 1, close - open - 1), defaultValue);
        position = close + 1;
    }
    return result + text.mid(position);
}

QString CmnSubstituteBracketKeys(const QString& text, const QHash<QString, QString>& values)
{
    return CmnSubstituteBracketedNames(text, values, kBadKey);
}

QChar CmnFirstLetter(const QString& text)
{
    const auto letter = std::find_if(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    return letter == text.end() ? QChar() : *letter;
}

bool CmnIsVowel(QChar character)
{
    return QStringView(u"AEIOU").contains(character.toUpper());
}

int CmnFindCharPair(const QString& text, QChar first, QChar second)
{
    return int(text.indexOf(QString(first) + second));
}

int CmnFontCharWidth(const QFontMetrics& metrics, int count)
{
    return metrics.horizontalAdvance(QStringLiteral("x")) * (count + 2);
}

QString CmnModelIndexText(const QModelIndex& index)
{
    return index.isValid() ? CmnFill("(%1,%2)", index.row(), index.column()) : "INVALID";
}
