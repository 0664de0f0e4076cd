#include "tableimport/tell/importaccount.h"

#include <gtest/gtest.h>

namespace {

CBioImportCols Cols(const QString& text)
{
    CBioImportCols cols;
    cols.FromString(text);
    return cols;
}

} // namespace

TEST(ImportAccount, EachColumn_IsToldWithWhatItBecame)
{
    const struct
    {
        const char* headers;
        const char* cols;
        QString account;
    } cases[] = {
        {"ID,Sire,Dam", "0;1:1,1,;2:2,1,;3:3,1,",
         "The columns were read as: 'ID' as the Dog ID, 'Sire' as the Sire ID and 'Dam' as the Dam ID."},
        {"ID,Sire,Dam,Colour,Notes,Weight", "0;1:1,1,;2:2,1,;3:3,1,;4:12,1,Colour;5:13,1,;6:12,4,Weight",
         "The columns were read as: 'ID' as the Dog ID, 'Sire' as the Sire ID and 'Dam' as the Dam ID; 'Colour' and "
         "'Weight' kept as fields; 'Notes' left out."},
        // Without a header, by the columns' places; one field is a field.
        {"", "0;1:1,1,;2:6,1,;3:2,1,;4:3,1,;5:12,1,User1",
         "The columns were read as: Col 1 as the Dog ID, Col 2 as the Name, Col 3 as the Sire ID and Col 4 as the "
         "Dam ID; Col 5 kept as a field."},
    };
    for (const auto& c : cases) {
        const QStringList headers = QString(c.headers).isEmpty() ? QStringList() : QString(c.headers).split(',');
        EXPECT_EQ(BioImportColumnsAccount(Cols(c.cols), headers), c.account) << c.headers;
    }
}

TEST(ImportAccount, AFieldThatReadsAsAPedigreeColumn_IsToldWithWhy_UnlessAnotherColumnGivesWhatItWould)
{
    using enum EBioImportFieldLook;
    const QStringList headers = QString("ID,Sire,Dam,Weaned,Q5,Kept With,Foster Dam,Dam's Sire").split(',');
    const CBioImportCols cols =
        Cols("0;1:1,1,;2:2,1,;3:3,1,;4:12,1,Weaned;5:12,1,Q5;6:12,1,Kept With;7:12,1,FD;8:12,1,DS");
    const QList<SBioImportFieldLook> looks = {{3, Dates, 298, 300},
                                              {4, SexWords, 40, 41},
                                              {5, RowIds, 1200, 1210},
                                              {6, RowIds, 50, 50},
                                              {7, RowIds, 60, 60},
                                              {3, MissingWords, 1, 300, "NULL"},
                                              {7, GrandparentsWithoutRows, 12, 60, "Rex"}};
    EXPECT_EQ(BioImportFieldLookTexts(looks, cols, headers),
              QStringList({"'Weaned' stays a field, though 298 of its 300 filled cells are dates: its heading "
                           "names no birth, so it gives no births.",
                           "'Q5' stays a field, though 40 of its 41 filled cells are sex words: its heading "
                           "names no sex, so it gives no sexes.",
                           "'Kept With' stays a field, though 1,200 of its 1,210 filled cells are IDs of rows: "
                           "its heading names no sire or dam, so the rows that it names are no parents.",
                           "'Foster Dam' stays a field, though 50 of its 50 filled cells are IDs of rows: its "
                           "heading names another relative than the sire or the dam, so the rows that it names are no "
                           "parents.",
                           "'Weaned' stays a field: 'NULL', which databases and statistics packages write for a "
                           "missing value, stands in 1 of its 300 filled cells and stays that text.",
                           "'Dam's Sire' stays a field: its heading names a grandparent, which gives no parent to the "
                           "sires and dams without rows, and 12 of the animals that it names are in no row or "
                           "parent's cell, such as 'Rex', so no animal was made for them."}));
    // A grandparent's column, 'Dam's Sire', names rows that the pedigree reaches through the parents, and is not told.
    // Where the table has births and sexes, the dates and the words of a field lose nothing.
    const CBioImportCols withBoth = Cols("0;1:1,1,;2:2,1,;3:3,1,;4:12,1,Weaned;5:12,1,Q5;6:5,2,;7:4,1,");
    EXPECT_EQ(BioImportFieldLookTexts(looks.first(2), withBoth, headers), QStringList());
}
