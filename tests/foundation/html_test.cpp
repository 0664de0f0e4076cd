#include "foundation/html/htmltables.h"
#include "support/printers.h"

#include <QRectF>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

CCmnHtml Html(const QString& html)
{
    return CCmnHtml::FromHtml(html);
}

constexpr QSizeF kContainer(100, 100);

/// The bars of a connector as "left top right bottom", measured from the container's top left.
QStringList Bars(const CCmnHtml& html)
{
    static const QRegularExpression bar("left:(.*?)em;top:(.*?)em;right:(.*?)em;bottom:(.*?)em;");
    QStringList bars;
    for (const auto& match : bar.globalMatch(html.ToString())) {
        bars += QString("%1 %2 %3 %4")
                    .arg(match.captured(1), match.captured(2))
                    .arg(kContainer.width() - match.captured(3).toDouble())
                    .arg(kContainer.height() - match.captured(4).toDouble());
    }
    return bars;
}

} // namespace

TEST(Html, Text_IsEscaped)
{
    EXPECT_EQ(CCmnHtml::FromText("<a> & \"b\" 'c'\n").ToString(), "&lt;a&gt; &amp; &quot;b&quot; 'c'\n");
    EXPECT_EQ(CCmnHtml::FromText("\"b\"").ToString(), "\"b\"");
    EXPECT_EQ(CCmnHtml::FromChar(u'"').ToString(), "&quot;");
    EXPECT_EQ(CCmnHtml::FromMultilineAscii("\xE9\r\nx").ToString(), "é\r<br/>x");
    EXPECT_EQ(CCmnHtml::FromLines({" ", " 1<2 ", "", "two"}).ToString(), "1&lt;2<br/>two");
    EXPECT_EQ(CCmnHtml::FromCommaSeparatedItems({"a,", " b ", "", "c,"}).ToString(), "a, b, c");
}

TEST(Html, Elements_CarryTheirAttributesSafely)
{
    EXPECT_EQ(CCmnHtml::HyperlinkWithAttrs({"!", "id='x'"}, "o'neil.html", Html("a")).ToString(),
              "<a id='x' href='o&#39;neil.html'>a</a>");
    EXPECT_EQ((CCmnHtml::Paragraph(CCmnHtml::Bold(Html("a"))) + CCmnHtml::ColumnWithAttrs({"span", "2"})).ToString(),
              "<p><b>a</b></p> <col span='2'/>");
}

TEST(Html, Lists_JoinAndChangeCase)
{
    EXPECT_EQ(CCmnHtml::JoinWithDots({{}, Html("a"), {}, Html("b")}).ToString(), "a &middot;&nbsp;b");
    EXPECT_EQ(CmnHtmlListToUpper({Html("<b>x&nbsp;é&#x3a;</b>")})[0].ToString(), "<B>X&nbsp;É&#x3a;</B>");
    EXPECT_EQ(CmnHtmlListToLower({Html("&Eacute;A")})[0].ToString(), "&Eacute;a");
}

TEST(HtmlTables, Items_FillRowsOfTwoOrMore)
{
    EXPECT_EQ(CCmnHtml::ItemTable({Html("a"), Html("b"), Html("c")}, 1, true).ToString(),
              "<table><tr><td>1</td><td>a</td><td>2</td><td>b</td></tr>"
              "<tr><td>3</td><td>c</td><td></td><td></td></tr></table>");
    EXPECT_EQ(CCmnHtml::ItemTable(CCmnHtmlList(33), 40, false).ToString().count("<tr>"), 3);
    EXPECT_EQ(CCmnHtml::PairTable({Html("L"), {}}, {{Html("a"), Html("b")}}, 5, true).ToString(),
              "<table><tr><th>#</th><th>L</th><th></th></tr><tr><td>1</td><td>a</td><td>b</td></tr></table>");
    EXPECT_EQ(CCmnHtml::ItemTable({}, 3, true).ToString(), "<table></table>");
    EXPECT_EQ(CCmnHtml::PairTable({Html("L"), {}}, {}, 3, true).ToString(), "<table></table>");
}

TEST(HtmlTables, SpannedRows_GrowLeftwards)
{
    CCmnHtmlSpannedRows builder;
    builder.AddCell({}, Html("a"));
    builder.AddCell({}, Html("b"));
    builder.rows += Html("x");
    builder.AddCell({"id", "c"}, Html("c"));
    EXPECT_EQ(CCmnHtml::TableFromRows(builder.rows, {}).ToString(),
              "<table><tr><td id='c' rowspan='2'>c</td> <td>b</td> <td colspan='1'>a</td> </tr> <tr>x</tr> </table> ");
}

TEST(HtmlTables, AlternatingClass_CopiesFollowOrFreeze)
{
    const CCmnHtmlTagAttrs odd("class", "odd"), even("class", "even");
    CCmnHtmlAlternatingClass leader("odd", "even", true);
    CCmnHtmlAlternatingClass follower(leader);
    EXPECT_EQ(follower.Next(), odd);
    EXPECT_EQ(leader.Next(), even);
    EXPECT_EQ(follower.Peek(), odd);

    CCmnHtmlAlternatingClass source("odd", "even", false);
    CCmnHtmlAlternatingClass frozen(source);
    EXPECT_EQ(frozen.Next(), odd);
    EXPECT_EQ(frozen.Next(), odd);
    EXPECT_EQ(source.Peek(), even);
}

TEST(HtmlConnectors, Bar_IsPlacedByItsDistancesFromTheEdges)
{
    EXPECT_EQ(CCmnHtml::HorizontalBar({10, 20}, {1, 2}, "red", 3, 0.5).ToString(),
              "<div style='left:1em;top:2em;right:6em;bottom:17.5em;border-width:0px;background-color:red;"
              "padding:0px;position:absolute;'></div> ");
}

TEST(HtmlConnectors, Bars_ReachIntoBoxesAndCloseTheirJoints)
{
    const QRectF topLeft(0, 0, 20, 20), topRight(60, 0, 20, 20), bottomRight(60, 60, 20, 20);
    EXPECT_EQ(Bars(CCmnHtml::PairConnectorHorizontal(kContainer, topRight, bottomRight, topLeft, "red", 2, 0.5, true)),
              QStringList({"39 9 62 11", "39 69 62 71", "39 9 41 71", "18 9 41 11"}));
    EXPECT_EQ(Bars(CCmnHtml::PairConnectorVertical(kContainer, topLeft, topRight, bottomRight, "red", 2, 0.25, true)),
              QStringList({"9 18 11 31", "69 18 71 31", "9 29 71 31", "39 29 41 62"}));
    EXPECT_EQ(Bars(CCmnHtml::FamilyConnector(kContainer, topLeft, topRight, {bottomRight}, "red", 2, 0.25, 0.75)),
              QStringList({"9 18 11 31", "69 18 71 31", "9 29 71 31", "39 29 41 51", "39 49 71 51", "69 49 71 62"}));
    EXPECT_EQ(Bars(CCmnHtml::CombConnectorRight(kContainer, {0, 0, 20, 50}, {topRight, bottomRight}, "red", 2, 0.5)),
              QStringList({"18 9 41 11", "39 9 41 71", "39 9 62 11", "39 69 62 71"}));
    EXPECT_EQ(Bars(CCmnHtml::CombConnectorDown(kContainer, topLeft, {bottomRight}, "red", 2, 0.25)),
              QStringList({"14 18 16 71", "14 69 62 71"}));
    EXPECT_TRUE(CCmnHtml::FamilyConnector(kContainer, topLeft, topRight, {}, "red", 2, 0.25, 0.75).IsEmpty());
}
