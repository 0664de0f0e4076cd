#pragma once

#include <QList>
#include <QPair>
#include <QStringList>

class CCmnHtml;
class QPointF;
class QRectF;
class QSizeF;

using CCmnHtmlList = QList<CCmnHtml>;
using CCmnHtmlPair = QPair<CCmnHtml, CCmnHtml>;

/// The attributes of one element, in the order added. A pair named "!" is ready attribute text, written as it is.
class CCmnHtmlTagAttrs
{
public:
    CCmnHtmlTagAttrs() = default;
    CCmnHtmlTagAttrs(const QString& name, const QString& value) { Add(name, value); }

    CCmnHtmlTagAttrs& Add(const QString& name, const QString& value);

    /// " name='value'" for each pair, an apostrophe in a value written as an entity.
    QString ToString() const;

    bool operator==(const CCmnHtmlTagAttrs&) const = default;

private:
    QList<QPair<QString, QString>> m_pairs;
};

// Each element has two builders, without and with attributes: Bold(content) and BoldWithAttrs(attrs, content).
#define CMN_HTML_ELEMENT(Plain, WithAttrs, tag, trailer)                                                               \
    static CCmnHtml Plain(const CCmnHtml& content)                                                                     \
    {                                                                                                                  \
        return WithAttrs({}, content);                                                                                 \
    }                                                                                                                  \
    static CCmnHtml WithAttrs(const CCmnHtmlTagAttrs& attrs, const CCmnHtml& content)                                  \
    {                                                                                                                  \
        return ElementWithAttrs(attrs, QStringLiteral(tag), content) + FromAsciiHtml(trailer);                         \
    }

#define CMN_HTML_EMPTY_ELEMENT(Plain, WithAttrs, tag)                                                                  \
    static CCmnHtml Plain()                                                                                            \
    {                                                                                                                  \
        return FromHtml(QStringLiteral("<" tag "/>"));                                                                 \
    }                                                                                                                  \
    static CCmnHtml WithAttrs(const CCmnHtmlTagAttrs& attrs)                                                           \
    {                                                                                                                  \
        return EmptyElementWithAttrs(attrs, QStringLiteral(tag));                                                      \
    }

/// A piece of HTML. Plain text gets in only through the escaping builders; nothing else is checked or repaired.
class CCmnHtml
{
public:
    CCmnHtml() = default;

    const QString& ToString() const { return m_text; }
    bool IsEmpty() const { return m_text.isEmpty(); }

    CCmnHtml operator+(const CCmnHtml& other) const { return FromHtml(m_text + other.m_text); }
    CCmnHtml& operator+=(const CCmnHtml& other);
    bool operator==(const CCmnHtml&) const = default;

    /// Ready HTML, unchanged. Here and below "Ascii" means bytes read as Latin-1.
    static CCmnHtml FromHtml(const QString& html);
    static CCmnHtml FromAsciiHtml(const char* html);

    /// Escaped text, for use between tags. The "Multiline" forms turn each LF into a line break.
    static CCmnHtml FromText(const QString& text);
    static CCmnHtml FromMultilineText(const QString& text);
    static CCmnHtml FromAscii(const char* text);
    static CCmnHtml FromMultilineAscii(const char* text);
    static CCmnHtml FromChar(QChar character);
    static CCmnHtml FromMultilineChar(QChar character);
    static CCmnHtml FromAsciiChar(char character);
    static CCmnHtml FromMultilineAsciiChar(char character);

    /// Two multiline texts around a separator.
    static CCmnHtml FromTextPair(const QString& first, const CCmnHtml& separator, const QString& second);
    static CCmnHtml FromAsciiPair(const char* first, const CCmnHtml& separator, const char* second);

    /// The trimmed, non-empty texts, between them a line break, or the separator and a blank.
    static CCmnHtml FromLines(const QStringList& lines);
    static CCmnHtml FromItems(const QStringList& items, QChar separator);
    static CCmnHtml FromCommaSeparatedItems(const QStringList& items);
    static CCmnHtml FromSpaceSeparatedItems(const QStringList& items);

    static CCmnHtml NonBreakingSpaces(int count);
    /// The non-empty fragments with a centred dot between them.
    static CCmnHtml JoinWithDots(const CCmnHtmlList& items);

    static CCmnHtml StartTag(const QString& tag);
    static CCmnHtml StartTagWithAttrs(const CCmnHtmlTagAttrs& attrs, const QString& tag);
    static CCmnHtml EndTag(const QString& tag);
    static CCmnHtml EmptyElementWithAttrs(const CCmnHtmlTagAttrs& attrs, const QString& tag);
    static CCmnHtml Element(const QString& tag, const CCmnHtml& content);
    static CCmnHtml ElementWithAttrs(const CCmnHtmlTagAttrs& attrs, const QString& tag, const CCmnHtml& content);
    static CCmnHtml Hyperlink(const QString& address, const CCmnHtml& content);
    static CCmnHtml HyperlinkWithAttrs(const CCmnHtmlTagAttrs& attrs, const QString& address, const CCmnHtml& content);

    CMN_HTML_ELEMENT(Bold, BoldWithAttrs, "b", "")
    CMN_HTML_ELEMENT(Big, BigWithAttrs, "big", "")
    CMN_HTML_ELEMENT(Center, CenterWithAttrs, "center", "")
    CMN_HTML_ELEMENT(Code, CodeWithAttrs, "code", "")
    CMN_HTML_ELEMENT(Italic, ItalicWithAttrs, "i", "")
    CMN_HTML_ELEMENT(NoBreak, NoBreakWithAttrs, "nobr", "")
    CMN_HTML_ELEMENT(Preformatted, PreformattedWithAttrs, "pre", "")
    CMN_HTML_ELEMENT(Span, SpanWithAttrs, "span", "")
    CMN_HTML_ELEMENT(Subscript, SubscriptWithAttrs, "sub", "")
    CMN_HTML_ELEMENT(Superscript, SuperscriptWithAttrs, "sup", "")
    CMN_HTML_ELEMENT(Underline, UnderlineWithAttrs, "u", "")
    CMN_HTML_ELEMENT(UnorderedList, UnorderedListWithAttrs, "ul", "")

    CMN_HTML_ELEMENT(Body, BodyWithAttrs, "body", " ")
    CMN_HTML_ELEMENT(ColumnGroup, ColumnGroupWithAttrs, "colgroup", " ")
    CMN_HTML_ELEMENT(Division, DivisionWithAttrs, "div", " ")
    CMN_HTML_ELEMENT(Heading1, Heading1WithAttrs, "h1", " ")
    CMN_HTML_ELEMENT(Heading2, Heading2WithAttrs, "h2", " ")
    CMN_HTML_ELEMENT(Heading3, Heading3WithAttrs, "h3", " ")
    CMN_HTML_ELEMENT(Heading4, Heading4WithAttrs, "h4", " ")
    CMN_HTML_ELEMENT(Heading5, Heading5WithAttrs, "h5", " ")
    CMN_HTML_ELEMENT(Head, HeadWithAttrs, "head", " ")
    CMN_HTML_ELEMENT(Html, HtmlWithAttrs, "html", " ")
    CMN_HTML_ELEMENT(ListItem, ListItemWithAttrs, "li", " ")
    CMN_HTML_ELEMENT(OrderedList, OrderedListWithAttrs, "ol", " ")
    CMN_HTML_ELEMENT(Paragraph, ParagraphWithAttrs, "p", " ")
    CMN_HTML_ELEMENT(Style, StyleWithAttrs, "style", " ")
    CMN_HTML_ELEMENT(Table, TableWithAttrs, "table", " ")
    CMN_HTML_ELEMENT(TableBody, TableBodyWithAttrs, "tbody", " ")
    CMN_HTML_ELEMENT(TableFoot, TableFootWithAttrs, "tfoot", " ")
    CMN_HTML_ELEMENT(TableHead, TableHeadWithAttrs, "thead", " ")
    CMN_HTML_ELEMENT(Title, TitleWithAttrs, "title", " ")
    CMN_HTML_ELEMENT(TableCell, TableCellWithAttrs, "td", " ")
    CMN_HTML_ELEMENT(TableHeaderCell, TableHeaderCellWithAttrs, "th", " ")
    CMN_HTML_ELEMENT(TableRow, TableRowWithAttrs, "tr", " ")

    CMN_HTML_EMPTY_ELEMENT(LineBreak, LineBreakWithAttrs, "br")
    CMN_HTML_EMPTY_ELEMENT(Column, ColumnWithAttrs, "col")
    CMN_HTML_EMPTY_ELEMENT(HorizontalRule, HorizontalRuleWithAttrs, "hr")
    CMN_HTML_EMPTY_ELEMENT(LinkElement, LinkElementWithAttrs, "link")
    CMN_HTML_EMPTY_ELEMENT(Meta, MetaWithAttrs, "meta")

    /// Items, or (label, value) pairs, laid out row by row, 2 to 16 to a row, each after its number if `numbered`.
    /// A header that is not empty is repeated above each column of pairs.
    static CCmnHtml ItemTable(const CCmnHtmlList& items, int columns, bool numbered);
    static CCmnHtml ItemTableWithAttrs(const CCmnHtmlTagAttrs& table, const CCmnHtmlTagAttrs& row,
                                       const CCmnHtmlTagAttrs& cell, const CCmnHtmlList& items, int columns,
                                       bool numbered);
    static CCmnHtml PairTable(const CCmnHtmlPair& header, const QList<CCmnHtmlPair>& pairs, int columns, bool numbered);
    static CCmnHtml PairTableWithAttrs(const CCmnHtmlTagAttrs& table, const CCmnHtmlTagAttrs& row,
                                       const CCmnHtmlTagAttrs& headerCell, const CCmnHtmlTagAttrs& dataCell,
                                       const CCmnHtmlPair& header, const QList<CCmnHtmlPair>& pairs, int columns,
                                       bool numbered);
    /// A table of rows, each given as its cells.
    static CCmnHtml TableFromRows(const CCmnHtmlList& rows, const CCmnHtmlTagAttrs& table);

    /// A coloured bar, positioned absolutely within a container. All lengths are in em.
    static CCmnHtml HorizontalBar(const QSizeF& container, const QPointF& topLeft, const QString& colour, double length,
                                  double thickness);
    static CCmnHtml VerticalBar(const QSizeF& container, const QPointF& topLeft, const QString& colour, double length,
                                double thickness);

    // Lines of bars that join the boxes of a tree diagram. A fraction says how far across the gap between the boxes
    // the lines bend. Without children there is no connector.

    /// Joins two boxes to each other and, if asked, to the subject on their left.
    static CCmnHtml PairConnectorHorizontal(const QSizeF& container, const QRectF& upper, const QRectF& lower,
                                            const QRectF& subject, const QString& colour, double thickness,
                                            double fraction, bool withSubject);
    /// Joins two boxes to each other and, if asked, to the subject below them.
    static CCmnHtml PairConnectorVertical(const QSizeF& container, const QRectF& first, const QRectF& second,
                                          const QRectF& subject, const QString& colour, double thickness,
                                          double fraction, bool withSubject);
    /// Joins two parents to the children below them.
    static CCmnHtml FamilyConnector(const QSizeF& container, const QRectF& first, const QRectF& second,
                                    const QList<QRectF>& children, const QString& colour, double thickness,
                                    double parentsFraction, double childrenFraction);
    /// Join the root's right side, or its bottom, to the left side of each child.
    static CCmnHtml CombConnectorRight(const QSizeF& container, const QRectF& root, const QList<QRectF>& children,
                                       const QString& colour, double thickness, double fraction);
    static CCmnHtml CombConnectorDown(const QSizeF& container, const QRectF& root, const QList<QRectF>& children,
                                      const QString& colour, double thickness, double fraction);

private:
    QString m_text;
};

#undef CMN_HTML_ELEMENT
#undef CMN_HTML_EMPTY_ELEMENT

/// The non-empty fragments with the separator between them.
CCmnHtml CmnJoinNonEmpty(const CCmnHtmlList& items, const CCmnHtml& separator);

/// Change the case of each fragment, tags included. Entities stay as they are.
CCmnHtmlList CmnHtmlListToUpper(const CCmnHtmlList& items);
CCmnHtmlList CmnHtmlListToLower(const CCmnHtmlList& items);
