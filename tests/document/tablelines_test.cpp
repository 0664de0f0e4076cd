// The lines of a table that hold no animal, and the lines that hold one however they look, on automatic.

#include "foundation/text/fill.h"
#include "support/tableimports.h"

#include <QWizard>

namespace {

using TableLines = CTableImportTest;

/// A herd of `rows` animals past the sample, each written by `row` from its number 1, 2, 3, ...; the header first.
QByteArray Herd(const QString& header, int rows, const std::function<QString(int)>& row)
{
    QByteArray table = (header + '\n').toUtf8();
    for (int i = 1; i <= rows; ++i)
        table += (row(i) + '\n').toUtf8();
    EXPECT_GT(table.size(), 10000);
    return table;
}

QString SexOf(int i)
{
    return i % 2 ? "M" : "F";
}

} // namespace

TEST_F(TableLines, AnimalsAtTheEndOfTheTable_AreAnimalsWhateverTheirIds_AndTotalsAreSkipped)
{
    // ID, Sire, Dam, Name, Sex, Born: pups by the first ten, then the lines at the end.
    const auto numbered = [](int i) {
        const QString parents = i > 10 ? CmnFill("%1,%2", 1001 + 2 * (i % 5), 1002 + 2 * (i % 5)) : ",";
        return CmnFill("%1,%2,Dog %3,%4,2015-03-%5", 1000 + i, parents, i, SexOf(i), 10 + i % 18);
    };
    const auto lettered = [](int i) {
        const QString parents = i > 10 ? CmnFill("AB-%1,AB-%2", 1 + 2 * (i % 5), 2 + 2 * (i % 5)) : ",";
        return CmnFill("AB-%1,%2,Dog %1,%3,2015-03-%4", i, parents, SexOf(i), 10 + i % 18);
    };
    const struct
    {
        std::function<QString(int)> row;
        QStringList last;
        QStringList animals; ///< Those of the last lines.
    } cases[] = {
        {numbered,
         {"SE12345/2019,,,Import Lady,F,2018-07-08", "NO-55/18,,,Import Sir,M,2017-01-01"},
         {"Import Lady", "Import Sir"}},
        {lettered, {"77,,,Stray,F,"}, {"Stray"}},
        {numbered, {"A7,,,Last,F,"}, {"Last"}},
        {numbered, {"1.5,,,D,,"}, {"D"}},
        {numbered, {"1401,,,Count,,"}, {"Count"}},
        {numbered, {"X1,,,,F,"}, {"Unknown-1"}},
        {numbered, {"X1,,,,,2019-01-01"}, {"Unknown-1"}},
    };
    for (const auto& [row, last, animals] : cases) {
        SCOPED_TRACE(last.join(' ').toStdString());
        Import(Herd("ID,Sire,Dam,Name,Sex,Born", 400, row) + (last.join('\n') + '\n').toUtf8());
        ASSERT_EQ(Pedigree().size(), 400 + animals.size()) << qPrintable(opened.messages.join('\n'));
        EXPECT_EQ(Pedigree().mid(400), animals);
        EXPECT_EQ(opened.messages.filter("total"), QStringList());
    }

    // A count or a sum in the cells of a parent, or the words of a total, are no animal, whatever the IDs.
    const QStringList totals[] = {{"Count:,,2,,,"}, {"Total,,,400 dogs,,"}, {"Total,,,,,", "Sum,,,,,"}};
    for (const QStringList& last : totals) {
        SCOPED_TRACE(last.join(' ').toStdString());
        Import(Herd("ID,Sire,Dam,Name,Sex,Born", 400, numbered) + (last.join('\n') + '\n').toUtf8());
        EXPECT_EQ(Pedigree().size(), 400);
        const QString message =
            last.size() == 1 ? "Line 402 after the animals holds no name, sex or date of birth and looks like a total, "
                               "so it was skipped."
                             : "2 lines after the animals hold no name, sex or date of birth and look like totals, so "
                               "they were skipped (first on line 402).";
        EXPECT_EQ(opened.messages.filter("total"), QStringList(message)) << qPrintable(opened.messages.join('\n'));
    }
}

TEST_F(TableLines, QuotesThatFirstOpenACellPastTheSample_AreReadAsQuotes_AndTheIdsInsideThemTrimmed)
{
    // From line 419 on, a list quotes its names; a registry's export quotes its IDs with a space inside from line 344.
    for (const QString separator : {",", ";", "\t", "|"}) {
        SCOPED_TRACE(separator.toStdString());
        const auto quotedNames = [&separator](int i) {
            const QString name = i >= 418 ? CmnFill("\"Dog %1\"", i) : CmnFill("Dog %1", i);
            return QStringList{QString::number(i), name,     i > 10 ? "1" : "",
                               i > 10 ? "2" : "",  SexOf(i), "Black and tan"}
                .join(separator);
        };
        const QByteArray table =
            Herd(QStringList{"ID", "Name", "Sire", "Dam", "Sex", "Colour"}.join(separator), 600, quotedNames);
        ASSERT_GT(table.indexOf('"'), 10000);
        Import(table);
        ASSERT_EQ(Pedigree().size(), 600);
        EXPECT_EQ(Pedigree()[418], "Dog 419 < Dog 1 x Dog 2");
        EXPECT_EQ(opened.messages, QStringList());
    }

    const auto quotedIds = [](int i) {
        const auto id = [i](int number) {
            return i >= 343 ? CmnFill("\"SR%1 \"", 10020000 + number) : CmnFill("SR%1", 10020000 + number);
        };
        return CmnFill("%1,Dog %2,%3,%4,%5", id(i), i, i > 10 ? id(1 + 2 * (i % 5)) : "",
                       i > 10 ? id(2 + 2 * (i % 5)) : "", SexOf(i));
    };
    Import(Herd("Reg No,Name,Sire,Dam,Sex", 500, quotedIds));
    ASSERT_EQ(Pedigree().size(), 500) << qPrintable(opened.messages.join('\n'));
    EXPECT_EQ(Pedigree()[499], "Dog 500 < Dog 1 x Dog 2");
    EXPECT_EQ(Text(500, "Input ID"), "SR10020500");
    EXPECT_EQ(opened.messages, QStringList());
}

TEST_F(TableLines, AQuerysAlignedOutput_IsReadByItsBars_AndItsRuleAndRowCountAreSkippedAndTold)
{
    // As a database's command line prints a table: the values padded, a rule below the headings, the count at the end.
    QByteArray table = " id  |   name    | sex | sire | dam \n-----+-----------+-----+------+-----\n";
    for (int i = 1; i <= 600; ++i) {
        const QString sire = i > 10 ? QString::number(1 + 2 * (i % 5)) : "",
                      dam = i > 10 ? QString::number(2 + 2 * (i % 5)) : "";
        table += QString(" %1 | %2 | %3   | %4 | %5\n")
                     .arg(i, 3)
                     .arg(CmnFill("Dog %1", i), -9)
                     .arg(SexOf(i))
                     .arg(sire, 4)
                     .arg(dam, 3)
                     .toUtf8();
    }
    Import(table + "(600 rows)\n\n");
    ASSERT_EQ(Pedigree().size(), 600) << qPrintable(Pedigree().mid(0, 3).join('\n'));
    EXPECT_EQ(Pedigree()[599], "Dog 600 < Dog 1 x Dog 2");
    EXPECT_EQ(Reg().FindRecord(600)->sex, EBioSex::Female);
    EXPECT_EQ(opened.messages, QStringList("2 lines draw a rule under the column labels or count the rows, as a "
                                           "database's query prints them, and hold no animals, so they were skipped "
                                           "(first on line 2)."));
}
