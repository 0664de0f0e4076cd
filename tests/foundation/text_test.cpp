#include "foundation/text/datetimetext.h"
#include "foundation/text/folding.h"
#include "foundation/text/lettercase.h"
#include "foundation/text/lines.h"
#include "foundation/text/preprocessor.h"
#include "foundation/text/textutils.h"
#include "support/printers.h"

#include <gtest/gtest.h>

TEST(LetterCase, FollowsWordsAndSentences)
{
    EXPECT_EQ(CmnTitleCase("o'neil's DOG-house  2ND 'ÉCOLE"), "O'neil's Dog-House  2nd 'École");
    EXPECT_EQ(CmnSentenceCase("one. TWO! three"), "One. Two! three");
    EXPECT_EQ(CmnSentenceCaseList({"first", "second.", "", "third"}), QStringList({"First", "second.", "", "Third"}));
    EXPECT_EQ(CmnUpperCaseFirst("éa B"), "Éa B");
}

TEST(IndexText, ObeysItsFlags)
{
    using enum ECmnIndexTextFlag;
    EXPECT_EQ(CmnNormaliseIndexText("  Élan \t Œuvre ", ReduceSpaces | FoldAccents), " ELAN OEUVRE ");
    EXPECT_EQ(CmnNormaliseIndexText("é\t\nж", {}), "É  Ж");
    EXPECT_EQ(CmnNormaliseIndexText("Straße Łǅǽỳ×ạ", KeepCase | FoldAccents), "Strasse LDzaey×ạ");
}

TEST(IndexText, Folds414Characters)
{
    int folded = 0;
    for (int code = 0x80; code <= 0xFFFF; ++code) {
        const QChar character(code);
        const QString key =
            CmnNormaliseIndexText(character, ECmnIndexTextFlag::KeepCase | ECmnIndexTextFlag::FoldAccents);
        folded += !character.isSpace() && key != character;
    }
    EXPECT_EQ(folded, 414);
}

TEST(FoldedComparison, IgnoresAccents)
{
    EXPECT_EQ(CmnCompareFolded("Émile Zoëſ", "e\u0301mile zoes"), 0);
    EXPECT_EQ(CmnCompareFolded("Émile", "emile", true), -1);
    EXPECT_EQ(CmnCompareFolded("e\u0301", "e"), 1);
    EXPECT_EQ(CmnCompareFolded("", "a"), -1);
    EXPECT_EQ(CmnFirstFoldedChar("\u02BBélan"), u'E');
}

TEST(Lines, AreCleanedAndFiltered)
{
    const QStringList lines = {"", " a ", " ", "b.", ""};
    EXPECT_EQ(CmnCleanLines(lines, ECmnLineCleaning::TrimFullStop, ECmnBlankLines::RemoveOuter),
              QStringList({"a.", "", "b."}));
    EXPECT_EQ(CmnCleanLines(lines, ECmnLineCleaning::TrimEnd, ECmnBlankLines::RemoveAll), QStringList({" a", "b."}));
    EXPECT_EQ(CmnCleanLines(lines, ECmnLineCleaning::TrimStart, ECmnBlankLines::Keep),
              QStringList({"", "a ", "", "b.", ""}));
    EXPECT_EQ(CmnJoinContinuationLines(CmnRemoveCommentLines({"+x", " #a", "#c", "+b"})), QStringList({"x", " #ab"}));
}

TEST(Lines, AreSplitAndJoined)
{
    EXPECT_EQ(CmnSplitQuotedWords("a  \"b ' c\" 'd e", u' '), QStringList({"a", "\"b ' c\"", "'d e"}));
    EXPECT_EQ(CmnWrapText("alpha beta gamma", 10), QStringList({"alpha beta", "  gamma"}));
    EXPECT_EQ(CmnWrapText("abcdef,gh", 0), QStringList({"abcdef", "  ,gh"}));
    EXPECT_EQ(CmnJoinGroups({"a", "b", "", "c", ""}, ", ", "; "), "a, b; c");
    EXPECT_EQ(CmnJoinNonEmptyTail({"", "a", "", "b"}, "-"), "-a-b");
    EXPECT_EQ(CmnJoinWithCommaThenBlank("a", "b", "c"), "a, b c");
    EXPECT_EQ(CmnJoinWithCommaThenBlank("a", "", "c"), "a c");
}

TEST(TextUtils, Ellipsis_MarksWhatIsLeftOut)
{
    EXPECT_EQ(CmnEllipsisSingleText("a b c", 3, 100), "a b c");
    EXPECT_EQ(CmnEllipsisSingleText("a  b c", 3, 100), "a b...");
    EXPECT_EQ(CmnEllipsisSingleText("abc defgh", 10, 5), "abc de...");
    EXPECT_EQ(CmnEllipsisText({"a", "b"}, 10, 10), "a...");
    EXPECT_EQ(CmnEllipsisText({}, 10, 10), "");
    EXPECT_EQ(CmnRemoveTrailingEllipsis("Print...."), "Print.");
    EXPECT_EQ(CmnStripTrailingFullStop("end.. "), "end.");
}

TEST(TextUtils, BracketedNames_AreReplacedOnce)
{
    EXPECT_EQ(CmnSubstituteBracketKeys("x[a]y[A]z[a", {{"a", "[a]"}}), "x[a]y!!z!!");
    EXPECT_EQ(CmnSubstituteBracketedNames("x[a]y", {}, "?"), "x?y");
}

TEST(DateTimeText, UsesFixedForms)
{
    for (const char* text : {"20100131", "2010:01:31", "2010/01/31"})
        EXPECT_EQ(CmnParseYyyymmdd(text), QDate(2010, 1, 31)) << text;
    for (const char* text : {"2010-01-31", "2010:01/31", "20100231", "x0100131", ""})
        EXPECT_TRUE(CmnParseYyyymmdd(text).isNull()) << text;
    EXPECT_EQ(CmnDateTimeText({{2010, 1, 31}, {23, 5, 0}}), "31/01/2010-23:05:00");
}

TEST(Preprocessor, LetsOneBranchThrough)
{
    const QStringList lines =
        QString("#ifdef A // why| a |#IFNDEF B|only a|#ENDIF|#ELSIF B|b|#ELSE|c|#ENDIF||x // y").split('|');
    EXPECT_EQ(CmnPreprocessLines(lines, {"A"}), QStringList({"a", "only a", "x // y"}));
    EXPECT_EQ(CmnPreprocessLines(lines, {"A", "B"}), QStringList({"a", "x // y"}));
    EXPECT_EQ(CmnPreprocessLines(lines, {"B"}), QStringList({"b", "x // y"}));
    EXPECT_EQ(CmnPreprocessLines(lines, {"a"}), QStringList({"c", "x // y"}));
}

TEST(Preprocessor, StopsAtTheFirstFault)
{
    const std::pair<QString, const char*> cases[] = {
        {"a||#IFDEF|b", "line 3, IFDEF symbol missing"},
        {"a|#endif|b", "line 2, ENDIF clause outside IFDEF/IFNDEF"},
        {"a|#ELSE x|b", "line 2, ELSE clause has unexpected tokens"},
        {"#IFDEF A|#ELSE|a|#ELSIF B|b", "line 4, ELSIF clause within ELSE"},
        {"a|#define|b", "line 2, unknown # directive 'DEFINE'"},
        {"#IFDEF !A|a", "mismatched IFDEF/IFNDEF/ELSE/ELSIF/ENDIF"},
    };
    for (const auto& [text, expected] : cases) {
        QString error;
        EXPECT_EQ(CmnPreprocessLines(text.split('|'), {}, &error), QStringList({"a"})) << text;
        EXPECT_EQ(error, expected);
    }
}
