// Which row a parent cell names where it names none as written.

#include "tableimport/decide/linking/parentlinks.h"
#include "tableimport/decide/linking/parentslips.h"
#include "tableimport/words/unknownparents.h"

#include <gtest/gtest.h>

namespace {

const QSet<QString> kRows = {"KC12345", "F0052", "F0059", "REX", "AKC/77", "WILD BRAVE (GB)", "DOG 7"};

bool IsRow(const QString& id)
{
    return kRows.contains(id);
}

/// "how: row" of what the cell names, or "" for nothing.
QString Named(const QString& cell)
{
    const std::optional<SBioImportNamedWithin> named = BioImportRowNamedWithin(cell, false, IsRow);
    if (!named)
        return {};
    const char* hows[] = {"leading", "brackets", "name", "title", "two"};
    return QString(hows[int(named->how)]) + ": " + named->row;
}

TEST(ParentCells, NameARowByItsIdBesideTheName_AfterATitle_OrTwoRowsThatGiveNoParent)
{
    const struct
    {
        const char* cell;
        const char* named;
    } cases[] = {
        {"KC12345 - Rex of Glenmoor", "leading: KC12345"},
        {"KC12345 Rex of Glenmoor", "leading: KC12345"},
        {"Rex of Glenmoor (KC12345)", "brackets: KC12345"},
        {"Rex of Glenmoor [kc12345]", "brackets: KC12345"},
        {"CH Rex", "title: REX"},
        {"GCH Rex", "title: REX"},
        {"Int. Ch. Rex", "title: REX"},
        {"Dual CH Rex", "title: REX"},
        {"CH GCH Rex", "title: REX"},
        {"F0052/F0059", "two: "},
        {"F0052 / F0059", "two: "},
        {"F0052 or F0059", "two: "},
        {"F0052 x F0059", "two: "},
        // Where the rows are named, a row's name beside a registration that is no row's.
        {"KC99999 Rex", "name: REX"},
        {"KC99999 - Rex", "name: REX"},
        {"Rex (KC99999)", "name: REX"},
        {"Rex [99999]", "name: REX"},
        // Words of the rules where they say nothing of a row.
        {"Chico Rex", ""},
        {"CH", ""},
        {"Dutch Rex", ""},
        {"Int. Rex", ""},
        {"Thor or F0052", ""},
        {"Rex x Bella", ""},
        {"AKC/78", ""},
        {"Rex of Glenmoor (AI)", ""},
        {"Rex of Glenmoor (KC99999)", ""},
        {"2nd Rex", ""},
        {"Rex (AB1)", ""},
        {"Dog 7", ""},
    };
    for (const auto& [cell, named] : cases)
        EXPECT_EQ(Named(cell), named) << cell;
}

TEST(ParentCells, ABracketIsSetAsideOnlyWhereTheRowHasNone)
{
    TBioImportRowsWithoutSlips<QString> rows;
    for (const char* parent : {"WILD BRAVE (IRE)", "Wild Brave  (GB)", "Rex (AI)", "Bella?", "Max (AI)"})
        rows.Want(QString(parent));
    for (const char* row : {"WILD BRAVE (GB)", "Rex", "Bella (2)", "Bella", "Max", "Max (US)"})
        rows.Add(QString(row), QString(row));
    EXPECT_EQ(rows.Find(u"WILD BRAVE (IRE)"), std::nullopt);
    EXPECT_EQ(rows.Find(u"Wild Brave  (GB)"), "WILD BRAVE (GB)");
    EXPECT_EQ(rows.Find(u"Rex (AI)"), "Rex");
    EXPECT_EQ(rows.Find(u"Bella?"), "Bella");
    EXPECT_EQ(rows.Find(u"Max (AI)"), "Max");

    CBioImportRowsWithoutSlipsByHash byHash;
    for (const char* row : {"WILD BRAVE (GB)", "Rex", "Max", "Max (US)"})
        byHash.Add(QString(row), {}, {});
    EXPECT_FALSE(byHash.IsOneRow(u"WILD BRAVE (IRE)"));
    EXPECT_TRUE(byHash.IsOneRow(u"Wild Brave  (GB)"));
    EXPECT_TRUE(byHash.IsOneRow(u"Rex (AI)"));
    EXPECT_TRUE(byHash.IsOneRow(u"Max (AI)"));
}

TEST(ParentCells, SpreadsheetErrorsAndNumberedCodes_SayTheParentIsUnknown)
{
    for (const char* cell : {"#REF!", "#N/A", "#VALUE!", "#NAME?", "#DIV/0!", "#ref!", "WILD", "WC", "UNK", "MULT",
                             "MULT1", "MULT12", "unk2"})
        EXPECT_TRUE(BioImportSaysParentIsUnknown(QString(cell))) << cell;
    for (const char* cell : {"#REX", "MULT123", "WC1", "F0052", "MULTI-CH REX", "#12"})
        EXPECT_FALSE(BioImportSaysParentIsUnknown(QString(cell))) << cell;
}

} // namespace

namespace {

CBioImportCols DogColumns()
{
    CBioImportCols cols;
    EXPECT_TRUE(cols.FromString("0;1:1,1,ID;2:6,1,Name;3:2,1,Sire;4:3,1,Dam;cs:0;addidfield:0;addlinenumberfield:0;"
                                "nullid:WC;male:M;female:F;dateformat:dd/mm/yyyy"));
    return cols;
}

} // namespace

TEST(ParentCells, TheRowsOfAWholeTable_ResolveUnderTheColumnsChosenOnceAllAreRead)
{
    const QList<QStringList> rows = {
        {"F1", "Rex", "", ""},         {"F2", "Bella", "", ""},
        {"F3", "Pup", "CH F1", "WC"},  {"F4", "Pup 2", "F1/F2", "F2"},
        {"", "No ID", "F1", "F2"},     {"F5", "Pup 3", "Outside", "F9 (AI)"},
        {"F1", "Rex again", "F5", ""}, {"F6", "Pup 4", "Outside", "#REF!"},
    };
    CBioImportParentLinksReading reading;
    for (int line = 0; line < rows.size(); ++line)
        reading.Add(rows[line], line + 2);
    ASSERT_TRUE(reading.Holds());
    const SBioImportParentLinks links = reading.Links(DogColumns(), false, {}, {}).links;
    using enum EBioImportNamedWithin;
    EXPECT_EQ(links.within.at(Title), std::vector<SBioImportTakenFor>({{4, "CH F1", "F1"}}));
    EXPECT_EQ(links.within.at(TwoRows), std::vector<SBioImportTakenFor>({{5, "F1/F2", ""}}));
    // The Null ID chosen gives no parent; a spreadsheet's error that the columns do not take for one is a parent.
    EXPECT_EQ(links.unknownCells, 1);
    EXPECT_EQ(links.firstUnknownLine, 4);
    // A row without an ID and a second row of F1 give no animal, nor the parents that they name.
    const SBioImportParentsWithoutRows& without = links.withoutRows;
    EXPECT_EQ(without.placeholders, 3);
    EXPECT_EQ(without.parents, 5);
    EXPECT_EQ(without.firstLine, 7);
    using enum SBioImportParentsWithoutRows::EShape;
    ASSERT_EQ(without.shapes.size(), 2);
    EXPECT_EQ(without.shapes[0].shape, OtherShape);
    EXPECT_EQ(without.shapes[0].first, "Outside");
    EXPECT_EQ(without.shapes[0].parents, 2);
    EXPECT_EQ(without.shapes[1].shape, WithNote);
    EXPECT_EQ(without.shapes[1].line, 7);
}

TEST(ParentCells, AWholeTableTooLargeForThePage_IsNotHeld)
{
    CBioImportParentLinksReading reading;
    const QStringList row = {QString(1000, u'7'), "Rex", "", ""};
    for (qsizetype bytes = 0; bytes <= CBioImportParentLinksReading::kMostBytes; bytes += 2 * row[0].size())
        reading.Add(row, 2);
    EXPECT_FALSE(reading.Holds());
}
