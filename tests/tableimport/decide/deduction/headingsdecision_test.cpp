#include "tableimport/decide/deduction/headingsdecision.h"

#include <gtest/gtest.h>

TEST(HeadingsDecision, NamesTheColumns_AndFindsTheParents_EachWithTheHeadingsThatSaidSo)
{
    using enum EBioImportHeadingsRule;
    const auto none = [](qsizetype) { return false; };
    const struct
    {
        const char* headers;
        EBioImportHeadingsRule rule;
        qsizetype heading;
        QList<qsizetype> sires;
        QList<qsizetype> dams;
    } cases[] = {
        {"Colour,ID,Name,Sire,Dam", IdHeading, 1, {3}, {4}},
        {"Colour,Name,Breed", NameHeading, 1, {}, {}},
        {"Colour,Sire,Dam", PedigreeHeading, 1, {1}, {2}},
        // The letters S and D find the parents, but name no column, as they may be codes of the sexes.
        {"Colour,S,D", None, -1, {1}, {2}},
        {"Colour,Breed", None, -1, {}, {}},
        // A grandparent's heading finds no parent.
        {"Colour,Sire,Sire's Dam", PedigreeHeading, 1, {1}, {}},
        {"Colour,Dam,PGS,MGD ID,Grandsire", PedigreeHeading, 1, {}, {1}},
    };
    for (const auto& c : cases) {
        const SBioImportHeadingsDecision decision = BioImportDecideHeadings(QString(c.headers).split(','), none);
        EXPECT_EQ(decision.rule, c.rule) << c.headers;
        EXPECT_EQ(decision.nameTheColumns, c.rule != None) << c.headers;
        EXPECT_EQ(decision.heading, c.heading) << c.headers;
        EXPECT_EQ(decision.sireHeadings, c.sires) << c.headers;
        EXPECT_EQ(decision.damHeadings, c.dams) << c.headers;
        EXPECT_EQ(decision.findTheParents, !c.sires.isEmpty() && !c.dams.isEmpty()) << c.headers;
    }
}
