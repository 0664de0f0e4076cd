#include "foundation/html/markup.h"
#include "support/printers.h"

#include <gtest/gtest.h>

namespace {

QString Convert(const QString& markup)
{
    const auto text = CCmnHtml::FromText;
    const QHash<QString, CCmnHtmlList> values = {
        {"NAME", {text("Rex")}},    {"EMPTY", {text("")}},  {"AWARDS", {text("a"), text(""), text("b")}},
        {"{ODD", {text("{B} x{")}}, {"H&E", {text("1&2")}},
    };
    return CmnMarkupToHtml(text(markup), 14, values, {"Name", "Empty", "Awards"}).ToString();
}

} // namespace

TEST(Markup, FieldsAndStyles_BecomeHtml)
{
    const std::pair<const char*, const char*> cases[] = {
        {"{s 150}{B}[ name ]{/b}{/S} [Awards][Empty]", "<span style='font-size:21px;'><b>Rex</b></span> a, b"},
        {"[@]", "Rex, a<br/>b"},
        {"[@ * L 70]", "<span style='font-size:9px;'>Rex<br/>a<br/>b</span>"},
        {"[$ * OL]", "1. Name: Rex<br/>2. Awards: a<br/>b"},
        {"[$u b !awards UL]", "&bull;&nbsp;<b>NAME</b>: REX"},
        {"[$L Name,Gone ;]", "name: rex; Gone: !"},
        {"[$ Empty T 50]", ""},
        {"[$b Awards TB]",
         "<table border='1'><tr><td style='padding-left: 3; padding-right: 7;' rowspan='2'><b>Awards</b></td>"
         "<td style='padding-right: 3; padding-left: 7;'>a</td></tr>"
         "<tr><td style='padding-right: 3; padding-left: 7;'>b</td></tr></table>"},
        {"[H&E] [$ H&E]", "1&amp;2 H&amp;E: 1&amp;2"},
    };
    for (const auto& [markup, html] : cases)
        EXPECT_EQ(Convert(markup), html) << markup;
}

TEST(Markup, Faults_ShowAsExclamationMarks)
{
    EXPECT_EQ(Convert("]}[][Gone]{ S 1}a[Name"), "]}!!!a!");
    EXPECT_EQ(Convert("a{B"), "a!");
    EXPECT_EQ(Convert("{S 2147483647}{S -5}"), "<span style='font-size:300647710px;'><span style='font-size:0px;'>");
}

TEST(Markup, BracesInFields_AreNotCodes)
{
    EXPECT_EQ(Convert("{I}[{Odd]{/I} [$ {Odd] end"), "<i>{B} x{</i> {Odd: {B} x{ end");
}

TEST(Markup, FieldNames_AreCollectedWholeAndCut)
{
    const auto some = CmnMarkupFieldNames(CCmnHtml::FromText("[Hip-Score]\n[$b name,H&E T][Name][] [open"));
    EXPECT_EQ(some.names, QSet<QString>({"HIP-SCORE", "HIP", "NAME", "H&E"}));
    EXPECT_FALSE(some.allFields);
    for (const char* markup : {"[@]", "[$ * T]", "[@ !Name]"}) {
        const auto all = CmnMarkupFieldNames(CCmnHtml::FromText(markup));
        EXPECT_TRUE(all.allFields && all.names.isEmpty()) << markup;
    }
}
