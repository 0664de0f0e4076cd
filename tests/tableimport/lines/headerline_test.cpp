#include "tableimport/lines/headerline.h"

#include "foundation/textfiles/csvformat.h"
#include "foundation/textfiles/textfile.h"

#include <gtest/gtest.h>

namespace {

using enum EBioImportHeaderRule;

/// The lines under a comma-separated format whose own guess of a header is `words`.
SBioImportHeaderDecision Decide(const QString& text, bool words = true)
{
    const QStringList lines = text.split('\n');
    CCmnCSVFormat format;
    format.PresetCommaQuoted();
    format.header = words;
    return BioImportDecideHeader(format, lines, BioImportRecordsAreNumbered(format, lines));
}

} // namespace

TEST(HeaderDecision, SaysWhetherATableHasAHeaderLine_ByWhichRule_AndWhereItStands)
{
    const struct
    {
        const char* lines;
        bool words; ///< the CSV format's guess from the first line
        EBioImportHeaderRule rule;
        int line;
        QList<int> titleLines;
    } cases[] = {
        // The headings decide, also where the first line's words would not, and below a title.
        {"ID,Name,Sire,Dam\n1,Rex,,\n2,Bella,,", false, HeadingWords, 1, {}},
        {"Moor Kennel,,Printed 2024\n\nID,Name,Sire,Dam\n1,Rex,,", true, HeadingWords, 3, {1}},
        {"Moor Kennel\nPrinted 2024\nColour,Sire,Dam\nblack,,", true, HeadingsFindTheParents, 3, {1, 2}},
        {"Dog,,Sire,,Dam,\nID,Name,ID,Name,ID,Name\n1,Rex,,,,", true, GroupLine, 2, {1}},
        // Numbered records have none, whatever their words.
        {"1,Rex,Sire unknown\n2,Bella,Dam unknown", true, RecordsAreNumbered, 0, {}},
        // Words repeated in the same column below are cells, as sexes and colours are.
        {"Male,Black,Kennel Moor\nFemale,Black,Kennel Moor\nMale,Tan,Kennel Hill", true, FirstLineRecursBelow, 0, {}},
        // An animal whose codes are S and D is a row of the table.
        {"A7,Rex,S,D\nB12,Bella,,\nC3,Max,A7,B12", true, FirstLineIsARow, 0, {}},
        {"Colour,Breeder\nblack,Moor\ntan,Hill", true, FirstLineOfWords, 1, {}},
        {"A7,Rex,B12\nB12,Bella,", false, FirstLineNotWords, 0, {}},
    };
    for (const auto& c : cases) {
        const SBioImportHeaderDecision decision = Decide(c.lines, c.words);
        EXPECT_EQ(decision.rule, c.rule) << c.lines;
        EXPECT_EQ(decision.header, c.line > 0) << c.lines;
        EXPECT_EQ(decision.line, c.line) << c.lines;
        EXPECT_EQ(decision.titleLines, c.titleLines) << c.lines;
    }
}

TEST(HeaderDecision, TellsTheGroupLineAndTheHeaderCells_AndAChosenFormatKeepsItsOwnAnswer)
{
    const QString grouped = "Dog,,Sire,,Dam,\nID,Name,ID,Name,ID,Name\n1,Rex,,,,";
    const SBioImportHeaderDecision decision = Decide(grouped);
    EXPECT_EQ(decision.groupLine, (SBioImportGroupLine{1, {"Dog", "Sire", "Dam"}, true}));
    EXPECT_EQ(decision.cells, QStringList({"ID", "Name", "ID", "Name", "ID", "Name"}));

    CCmnCSVFormat format;
    format.PresetCommaQuoted();
    format.header = false;
    const SBioImportHeaderDecision none = BioImportChosenHeader(format, grouped.split('\n'));
    EXPECT_EQ(none, (SBioImportHeaderDecision{false, Chosen}));
    format.header = true;
    const SBioImportHeaderDecision chosen = BioImportChosenHeader(format, grouped.split('\n'));
    EXPECT_EQ(chosen.rule, Chosen);
    EXPECT_EQ(chosen.line, decision.line);
    EXPECT_EQ(chosen.groupLine, decision.groupLine);
}

TEST(HeaderDecision, MadeFromFewerRecordsThanTheSearchReads_IsPlacedAnewByTheWholeTable)
{
    CCmnCSVFormat format;
    format.PresetCommaQuoted();
    const struct
    {
        const char* lines;
        bool holds;
    } cases[] = {
        {"t\nID,Sire,Dam\n1,,\n2,,\n3,,\n4,,\n5,,\n6,,\n7,,\n8,,", true},
        {"t\nID,Sire,Dam\n1,,\n2,,\n3,,\n4,,\n5,,\n6,,\n7,,", false},
        // Blank lines and rules are no records of the search; a quoted line break is one record.
        {"t\n\nID,Sire,Dam\n---,---,---\n1,,\n2,,\n\n3,,\n4,,\n5,,\n6,,\n7,,", false},
        {"t\nID,Sire,Dam\n1,,\n2,,\n3,,\n4,,\n5,,\n6,,\n7,\"a\nb\",\n8,,", true},
        {"t\nID,Sire,Dam\n1,,\n2,,\n3,,\n4,,\n5,,\n6,,\n7,\"a\nb\",", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BioImportHoldsTheHeaderSearch(format, QString(c.lines).split('\n')), c.holds) << c.lines;

    const QString table = "Moor Kennel\nPrinted 2024\nColour,Sire,Dam\nblack,,\ntan,,";
    SBioImportHeaderDecision decision = BioImportChosenHeader(format, table.split('\n').first(2));
    ASSERT_EQ(decision.line, 1);
    CCmnTextFileReader reader;
    reader.OpenText(ECmnLineEnding::LF, table);
    BioImportPlaceHeaderLine(decision, format, reader);
    EXPECT_EQ(decision, BioImportChosenHeader(format, table.split('\n')));
    EXPECT_EQ(decision.line, 3);
    EXPECT_EQ(decision.titleLines, QList<int>({1, 2}));
}
