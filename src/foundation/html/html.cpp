#include "foundation/html/html.h"

#include "foundation/text/lines.h"
#include "foundation/text/textutils.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

enum class ELineFeeds { Keep, Break };

CCmnHtml Escape(const QString& text, ELineFeeds lineFeeds)
{
    QString html = CmnEscapeHtml(text);
    if (lineFeeds == ELineFeeds::Break)
        html.replace(u'\n', CCmnHtml::LineBreak().ToString());
    return CCmnHtml::FromHtml(html);
}

/// Most texts need no escaping and keep their storage. Between tags a double quote is no reason to escape.
CCmnHtml EscapeIfNeeded(const QString& text, ELineFeeds lineFeeds)
{
    const bool needed = std::any_of(text.begin(), text.end(), [&](QChar c) {
        return c == u'<' || c == u'>' || c == u'&' || (c == u'\n' && lineFeeds == ELineFeeds::Break);
    });
    return needed ? Escape(text, lineFeeds) : CCmnHtml::FromHtml(text);
}

template<class Convert>
CCmnHtmlList ConvertAroundEntities(const CCmnHtmlList& items, Convert convert)
{
    static const QRegularExpression entity("&#?[A-Za-z0-9]+;");
    CCmnHtmlList result;
    for (const CCmnHtml& item : items) {
        const QString& html = item.ToString();
        QString converted;
        qsizetype position = 0;
        for (const QRegularExpressionMatch& match : entity.globalMatch(html)) {
            converted += convert(html.mid(position, match.capturedStart() - position)) + match.captured();
            position = match.capturedEnd();
        }
        result += CCmnHtml::FromHtml(converted + convert(html.mid(position)));
    }
    return result;
}

} // namespace

CCmnHtmlTagAttrs& CCmnHtmlTagAttrs::Add(const QString& name, const QString& value)
{
    m_pairs.append({name, value});
    return *this;
}

QString CCmnHtmlTagAttrs::ToString() const
{
    QString text;
    for (const auto& [name, value] : m_pairs) {
        text += u' ';
        text += name == u"!" ? value : name + "='" + QString(value).replace(u'\'', "&#39;") + u'\'';
    }
    return text;
}

CCmnHtml& CCmnHtml::operator+=(const CCmnHtml& other)
{
    m_text += other.m_text;
    return *this;
}

CCmnHtml CCmnHtml::FromHtml(const QString& html)
{
    CCmnHtml fragment;
    fragment.m_text = html;
    return fragment;
}

CCmnHtml CCmnHtml::FromAsciiHtml(const char* html)
{
    return FromHtml(QString::fromLatin1(html));
}

CCmnHtml CCmnHtml::FromText(const QString& text)
{
    return EscapeIfNeeded(text, ELineFeeds::Keep);
}

CCmnHtml CCmnHtml::FromMultilineText(const QString& text)
{
    return EscapeIfNeeded(text, ELineFeeds::Break);
}

CCmnHtml CCmnHtml::FromAscii(const char* text)
{
    return FromText(QString::fromLatin1(text));
}

CCmnHtml CCmnHtml::FromMultilineAscii(const char* text)
{
    return FromMultilineText(QString::fromLatin1(text));
}

CCmnHtml CCmnHtml::FromChar(QChar character)
{
    return Escape(character, ELineFeeds::Keep);
}

CCmnHtml CCmnHtml::FromMultilineChar(QChar character)
{
    return Escape(character, ELineFeeds::Break);
}

CCmnHtml CCmnHtml::FromAsciiChar(char character)
{
    return FromChar(QLatin1Char(character));
}

CCmnHtml CCmnHtml::FromMultilineAsciiChar(char character)
{
    return FromMultilineChar(QLatin1Char(character));
}

CCmnHtml CCmnHtml::FromTextPair(const QString& first, const CCmnHtml& separator, const QString& second)
{
    return FromMultilineText(first) + separator + FromMultilineText(second);
}

CCmnHtml CCmnHtml::FromAsciiPair(const char* first, const CCmnHtml& separator, const char* second)
{
    return FromMultilineAscii(first) + separator + FromMultilineAscii(second);
}

CCmnHtml CCmnHtml::FromLines(const QStringList& lines)
{
    return FromMultilineText(CmnTrimStringList(lines).join(u'\n'));
}

CCmnHtml CCmnHtml::FromItems(const QStringList& items, QChar separator)
{
    return FromMultilineText(CmnJoinWithSeparator(CmnTrimStringList(items), separator, true));
}

CCmnHtml CCmnHtml::FromCommaSeparatedItems(const QStringList& items)
{
    return FromItems(items, u',');
}

CCmnHtml CCmnHtml::FromSpaceSeparatedItems(const QStringList& items)
{
    return FromItems(items, u' ');
}

CCmnHtml CCmnHtml::NonBreakingSpaces(int count)
{
    return FromHtml(QStringLiteral("&nbsp;").repeated(count));
}

CCmnHtml CCmnHtml::JoinWithDots(const CCmnHtmlList& items)
{
    return CmnJoinNonEmpty(items, FromHtml(" &middot;&nbsp;"));
}

CCmnHtml CCmnHtml::StartTag(const QString& tag)
{
    return StartTagWithAttrs({}, tag);
}

CCmnHtml CCmnHtml::StartTagWithAttrs(const CCmnHtmlTagAttrs& attrs, const QString& tag)
{
    return FromHtml(u'<' + tag + attrs.ToString() + u'>');
}

CCmnHtml CCmnHtml::EndTag(const QString& tag)
{
    return FromHtml("</" + tag + u'>');
}

CCmnHtml CCmnHtml::EmptyElementWithAttrs(const CCmnHtmlTagAttrs& attrs, const QString& tag)
{
    return FromHtml(u'<' + tag + attrs.ToString() + "/>");
}

CCmnHtml CCmnHtml::Element(const QString& tag, const CCmnHtml& content)
{
    return ElementWithAttrs({}, tag, content);
}

CCmnHtml CCmnHtml::ElementWithAttrs(const CCmnHtmlTagAttrs& attrs, const QString& tag, const CCmnHtml& content)
{
    return StartTagWithAttrs(attrs, tag) + content + EndTag(tag);
}

CCmnHtml CCmnHtml::Hyperlink(const QString& address, const CCmnHtml& content)
{
    return HyperlinkWithAttrs({}, address, content);
}

CCmnHtml CCmnHtml::HyperlinkWithAttrs(const CCmnHtmlTagAttrs& attrs, const QString& address, const CCmnHtml& content)
{
    return ElementWithAttrs(CCmnHtmlTagAttrs(attrs).Add("href", address), "a", content);
}

CCmnHtml CmnJoinNonEmpty(const CCmnHtmlList& items, const CCmnHtml& separator)
{
    CCmnHtml result;
    for (const CCmnHtml& item : items) {
        if (!item.IsEmpty() && !result.IsEmpty())
            result += separator;
        result += item;
    }
    return result;
}

CCmnHtmlList CmnHtmlListToUpper(const CCmnHtmlList& items)
{
    return ConvertAroundEntities(items, [](const QString& text) { return text.toUpper(); });
}

CCmnHtmlList CmnHtmlListToLower(const CCmnHtmlList& items)
{
    return ConvertAroundEntities(items, [](const QString& text) { return text.toLower(); });
}
