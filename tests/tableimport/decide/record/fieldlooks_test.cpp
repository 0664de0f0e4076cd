#include "tableimport/decide/record/fieldlooks.h"

#include "foundation/text/fill.h"

#include <gtest/gtest.h>

namespace {

/// The looks of the fourth column, a user field, of rows "A1,,,cell" and on, one for each cell.
QList<SBioImportFieldLook> LooksOfCells(const QStringList& cells, const QString& columns = "0;1:1,1,;2:2,1,;3:3,1,;"
                                                                                           "4:12,1,Field")
{
    CBioImportCols cols;
    cols.FromString(columns);
    CBioImportFieldLooks looks(cols);
    for (qsizetype row = 0; row < cells.size(); ++row)
        looks.Add({QString("A%1").arg(row + 1), {}, {}, cells[row]});
    return looks.Looks(cols);
}

/// `count` copies of the cell, numbered by %1 where it has it.
QStringList Cells(qsizetype count, const QString& cell)
{
    QStringList cells;
    for (qsizetype i = 1; i <= count; ++i)
        cells << (cell.contains("%1") ? cell.arg(i) : cell);
    return cells;
}

} // namespace

TEST(FieldLooks, NearlyEveryFilledCell_ShowsTheLook_AndTheCountsAreOfTheFilledCells)
{
    using enum EBioImportFieldLook;
    const struct
    {
        const char* what;
        QStringList cells;
        QList<SBioImportFieldLook> looks;
    } cases[] = {
        {"dates, with empty cells between",
         Cells(20, "2019-03-%1") + Cells(5, "") + QStringList{"2019-04-01"},
         {{3, Dates, 21, 21}}},
        {"dates with one slip in twenty", Cells(19, "2019-04-%1") + QStringList{"unknown"}, {{3, Dates, 19, 20}}},
        {"dates with years among them", Cells(18, "2019-03-%1") + QStringList{"1998", "1999"}, {{3, Dates, 18, 20}}},
        {"half dates and half words", Cells(10, "2019-03-%1") + Cells(10, "weaned late"), {}},
        {"years alone", Cells(20, "19%1"), {}},
        {"sex words and letters", Cells(8, "Male") + Cells(8, "Hen") + Cells(4, "f"), {{3, SexWords, 20, 20}}},
        {"the IDs of other rows", QStringList{"", ""} + Cells(18, "A%1"), {{3, RowIds, 18, 18}}},
        // Whether a cell names a row is known only at the end: these name the rows below them.
        {"the IDs of later rows", Cells(20, "A%1").mid(2) + QStringList{"", ""}, {{3, RowIds, 18, 18}}},
        {"the rows' own IDs, as a copy of the ID column", Cells(20, "A%1"), {}},
        {"numbers that happen to be IDs", Cells(20, "%1"), {}},
        {"notes", Cells(20, "Shown at Crufts %1"), {}},
        {"a database's words for a missing value",
         Cells(3, "NA") + Cells(7, "black") + QStringList{"null"},
         {{3, MissingWords, 4, 11, "NA"}}},
        {"a statistics package's dot for a missing number",
         Cells(10, "%1") + Cells(2, ".") + Cells(3, "4.5"),
         {{3, MissingWords, 2, 15, "."}}},
        {"too few cells to tell", Cells(2, "2019-03-%1"), {}},
        // The hard case far past the first rows: a column empty for 400 rows, then dates.
        {"dates only far down", Cells(400, "") + Cells(30, "2019-03-%1"), {{3, Dates, 30, 30}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LooksOfCells(c.cells), c.looks) << c.what;
}

TEST(FieldLooks, OnlyTheColumnsKeptAsFields_AreLookedAt)
{
    // The same dates as the Date of Birth show nothing.
    EXPECT_EQ(LooksOfCells(Cells(20, "2019-03-%1"), "0;1:1,1,;2:2,1,;3:3,1,;4:5,2,"), QList<SBioImportFieldLook>());
    // A column watched as a field and then made another kind is no field's look.
    CBioImportCols field;
    field.FromString("0;1:1,1,;2:2,1,;3:3,1,;4:12,1,Born");
    CBioImportCols births;
    births.FromString("0;1:1,1,;2:2,1,;3:3,1,;4:5,2,");
    CBioImportFieldLooks looks(field);
    for (const QString& cell : Cells(20, "2019-03-%1"))
        looks.Add({"A", {}, {}, cell});
    EXPECT_EQ(looks.Looks(births), QList<SBioImportFieldLook>());
    EXPECT_EQ(looks.Looks(field).size(), 1);
}

TEST(FieldLooks, AGrandparentsColumn_CountsTheAnimalsThatItNamesWithoutRows_AlsoByNumbers)
{
    using enum EBioImportFieldLook;
    const struct
    {
        const char* heading;
        QStringList ids;
        QStringList grandsires;
        QList<SBioImportFieldLook> looks;
        QStringList sires = Cells(6, "");
    } cases[] = {
        // Two grandsires without rows, the first written as 'g7' and named again as 'G7'.
        {"Sire's Sire",
         Cells(6, "A%1"),
         {"", "A1", "g7", "A2", "G7", "x9"},
         {{3, GrandparentsWithoutRows, 2, 5, "g7"}}},
        // Numbers are the IDs of a numbered herd here, where a field of numbers elsewhere names rows by chance.
        {"Sire's Sire",
         Cells(6, "%1"),
         {"", "1", "1", "2", "5118", "5118"},
         {{3, GrandparentsWithoutRows, 1, 5, "5118"}}},
        {"Sire's Sire", Cells(6, "A%1"), {"", "A1", "A1", "A2", "A3", ""}, {{3, RowIds, 4, 4}}},
        // A grandsire that a sire's cell names has an animal without a row, and a registered name with its number
        // is no note, however long.
        {"Sire's Sire",
         Cells(6, "A%1"),
         {"", "A1", "P9", "x9", "x9", "Rex of the Long Valley Kennels (AB-1234567)"},
         {{3, GrandparentsWithoutRows, 2, 5, "x9"}},
         {"", "", "P9", "", "", ""}},
        // A wide export's letters, the sire's sire and the dam's dam.
        {"SS", Cells(6, "A%1"), {"", "A1", "g7", "A2", "G7", "A3"}, {{3, GrandparentsWithoutRows, 1, 5, "g7"}}},
        {"DD", Cells(6, "%1"), {"", "1", "1", "2", "5118", "5118"}, {{3, GrandparentsWithoutRows, 1, 5, "5118"}}},
        // Letters alone hold only where most of the animals that the column names have rows: DD may be the days.
        {"DD", Cells(6, "A%1"), {"", "A1", "A2", "A3", "12", "12"}, {{3, GrandparentsWithoutRows, 1, 5, "12"}}},
        {"DD", Cells(6, "A%1"), {"", "1", "12", "3", "12", "A1"}, {}},
        // Fractions are measures, such as a standard deviation, and name no animal.
        {"SD", Cells(6, "%1"), {"", "1.25", "0.5", "2.75", "-1", "3.5"}, {}},
    };
    for (const auto& c : cases) {
        CBioImportCols cols;
        cols.FromString(CmnFill("0;1:1,1,;2:2,1,;3:3,1,;4:12,1,%1", c.heading));
        const QStringList headers{"ID", "Sire", "Dam", c.heading};
        CBioImportFieldLooks looks(cols, headers);
        for (qsizetype row = 0; row < c.ids.size(); ++row)
            looks.Add({c.ids[row], c.sires[row], {}, c.grandsires[row]});
        EXPECT_EQ(looks.Looks(cols), c.looks) << c.heading << ": " << qPrintable(c.grandsires.join(','));
    }
    // Under a heading that abbreviates a grandsire, a genotype table's polygenic scores name no animals.
    CBioImportCols cols;
    cols.FromString("0;1:1,1,;2:2,1,;3:3,1,;4:12,1,PGS");
    CBioImportFieldLooks scores(cols, QString("ID,Sire,Dam,PGS").split(','));
    for (const char* score : {"0.12", "-1.5", "2.25", "0.8", "1.75"})
        scores.Add({"A1", {}, {}, score});
    EXPECT_EQ(scores.Looks(cols), QList<SBioImportFieldLook>());
}
