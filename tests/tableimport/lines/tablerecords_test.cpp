#include "tableimport/lines/tablerecords.h"

#include "foundation/textfiles/textfile.h"
#include "support/files.h"
#include "support/memorylimit.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <iostream>

TEST(TableRecords, BlankLinesAfterAFewRows_AreReadInTheMemoryOfTheRows)
{
    // The search for the header line reads on past all of them for the rows that it weighs.
    constexpr qint64 kBlankLines = 5 << 20;
    const QTemporaryDir folder;
    const QString path = folder.filePath("blank.csv");
    WriteFile(path, "ID,Sire,Dam,Sex\n1,,,M\n2,,,F\n3,1,2,M\n" + QByteArray(kBlankLines, '\n'));

    const SLimitedRun run = RunWithinAddressSpace(qint64(256) << 20, [&path] {
        QFile file(path);
        CCmnTextFileReader reader;
        if (!file.open(QIODevice::ReadOnly) || !reader.Open({"UTF-8", "LF"}, &file).isEmpty())
            return QByteArray("not opened");
        CCmnCSVFormat format;
        format.PresetCommaQuoted();
        QStringList filled;
        qint64 blank = 0;
        int lastLine = 0;
        for (CBioImportTableRecords records(format, reader); records.HasMore();) {
            const QStringList cells = records.ReadRecord();
            if (CmnCSVIsBlankRecord(cells) && records.LineNumber() == lastLine + 1)
                ++blank;
            else if (!CmnCSVIsBlankRecord(cells))
                filled << cells.join(',');
            lastLine = records.LineNumber();
        }
        return (filled.join(' ') + QString(" | %1 blank, last line %2").arg(blank).arg(lastLine)).toUtf8();
    });
    EXPECT_FALSE(run.ranOutOfMemory) << "the memory ran out";
    EXPECT_FALSE(run.failed) << run.failure.toStdString();
    EXPECT_EQ(run.output, "ID,Sire,Dam,Sex 1,,,M 2,,,F 3,1,2,M | 5242880 blank, last line 5242884");
    std::cout << "peak " << run.peakGrowthKilobytes / 1024 << " MB\n";
}

TEST(TableRecords, ReadingPastBlankLines_CanBeCancelled)
{
    CCmnTextFileReader reader;
    reader.OpenText(ECmnLineEnding::LF, "ID,Sire,Dam\n1,,\n2,,\n" + QString(100000, u'\n') + "3,1,2\n");
    CCmnCSVFormat format;
    format.PresetCommaQuoted();
    int questions = 0;
    CBioImportTableRecords records(format, reader, {.header = true}, [&questions] { return ++questions < 2; });
    QStringList filled;
    while (records.HasMore()) {
        if (const QStringList cells = records.ReadRecord(); !CmnCSVIsBlankRecord(cells))
            filled << cells.join(',');
    }
    EXPECT_EQ(questions, 2);
    EXPECT_TRUE(records.Cancelled());
    EXPECT_EQ(filled, QStringList({"ID,Sire,Dam", "1,,", "2,,"}));
}

TEST(TableRecords, LabelsOfTheHeader_HeadABlock_LabelsBelowABlankLineEndTheRows_ButRowsThatHoldHeadingsDoNeither)
{
    const QStringList header = {"ID", "Name", "Sire", "Dam", "Sex", "Colour"};
    const struct
    {
        QStringList record;
        std::optional<QList<qsizetype>> order;
        bool ends;
    } cases[] = {
        {{"Name", "ID", "Dam", "Sire"}, QList<qsizetype>{1, 0, 3, 2, -1, -1}, false},
        {{"sex", "id", "", "name"}, QList<qsizetype>{1, 3, -1, -1, 0, -1}, false},
        // Labels that head no animals end the rows, unless a number stands among them.
        {{"Sex", "Count"}, std::nullopt, true},
        {{"Colour", "Dogs", "Bitches"}, std::nullopt, true},
        {{"Sex", "2019"}, std::nullopt, false},
        // Labels of its own follow the header's; but no more of them than of the header's, and none with digits.
        {{"Name", "Sire", "Owner"}, QList<qsizetype>{-1, 0, 1, -1, -1, -1, 2}, false},
        {{"Owner", "Name", "Born", "Sire"}, std::nullopt, false},
        {{"Name", "Sire", "Dam", "2019"}, std::nullopt, false},
        // Rows of a list whose dogs are known by their names.
        {{"Rex", "Max", "Bella", "M"}, std::nullopt, false},
        {{"Rex", "Name", "Sire", "M"}, std::nullopt, false},
        {{"Total", "Count"}, std::nullopt, false},
        {{"ID", "ID"}, std::nullopt, false},
    };
    for (const auto& [record, order, ends] : cases) {
        SCOPED_TRACE(record.join(',').toStdString());
        EXPECT_EQ(BioImportBlockOrder(header, record), order);
        EXPECT_EQ(BioImportEndsTheRows(header, record), ends);
    }
}

TEST(TableRecords, GroupsAboveRepeatedLabels_CombineWithThem_ButTitlesAndOtherLinesDoNot)
{
    const QStringList headings = {"ID", "Name", "Sex", "ID", "Name", "ID", "Name", "Notes"};
    const struct
    {
        QStringList groups;
        QStringList headings;
        std::optional<QStringList> combined;
    } cases[] = {
        {{"Dog", "", "", "Sire", "", "Dam"},
         headings,
         QStringList{"ID", "Name", "Sex", "Sire ID", "Sire Name", "Dam ID", "Dam Name", "Notes"}},
        {{"", "", "", "Sire", "", "Dam", "", ""},
         headings,
         QStringList{"ID", "Name", "Sex", "Sire ID", "Sire Name", "Dam ID", "Dam Name", "Notes"}},
        {{"Animal", "", "", "Sire", "", "Sire's Dam"},
         headings,
         QStringList{"ID", "Name", "Sex", "Sire ID", "Sire Name", "Sire's Dam ID", "Sire's Dam Name", "Notes"}},
        // A group over fields keeps their labels, and reads with it those that another column has too.
        {{"Animal", "", "Sire", "", "Dam", "", "Measurements"},
         {"ID", "Name", "ID", "Name", "ID", "Name", "Height", "Weight", ""},
         QStringList{"ID", "Name", "Sire ID", "Sire Name", "Dam ID", "Dam Name", "Height", "Weight", "Measurements"}},
        {{"Dog", "", "", "Owner", "", "Dam"},
         headings,
         QStringList{"ID", "Name", "Sex", "Owner ID", "Owner Name", "Dam ID", "Dam Name", "Notes"}},
        // A title, a group of fields beside one of a relative alone, one group, and labels that do not repeat under
        // the groups.
        {{"Glenmoor Kennel", "", "", "", "2024"}, headings, std::nullopt},
        {{"Owner", "", "", "Dam"}, headings, std::nullopt},
        {{"ID", "Sire", "Dam", "Colour"}, {"A", "B", "C", "red"}, std::nullopt},
        {{"", "", "", "Sire"}, headings, std::nullopt},
        {{"Dog", "", "Sire", "", "Dam"}, {"ID", "Name", "Reg", "Colour", "Born", "Notes"}, std::nullopt},
        // The headings themselves, and a row.
        {{"ID", "Name", "Sire", "Dam"}, {"1", "Rex", "", ""}, std::nullopt},
    };
    for (const auto& [groups, below, combined] : cases) {
        SCOPED_TRACE(groups.join(',').toStdString());
        EXPECT_EQ(BioImportGroupedHeadings(groups, below), combined);
    }
}

TEST(TableRecords, EachLine_IsOfOneClass_AsTheImportAndTheWizardsRowsReadIt)
{
    using enum EBioImportLine;
    const struct
    {
        QString line;
        EBioImportLine expected;
    } lines[] = {
        {"Glenmoor Kennel, litters of 2019", Title},
        {"", Blank},
        {"ID,Name,Sire,Dam,Sex", Header},
        {"---,----,----,---,---", Rule},
        {"1,Rex,,,M", Row},
        {",,,,", Empty},
        {"ID,Name,Sire,Dam,Sex", RepeatedHeader},
        {"2,Bella,,,F", Row},
        {"", Blank},
        {"Name,ID,Dam,Sire,Sex", BlockHeading},
        {"Max,3,2,1,M", Row},
        {"", Blank},
        {"Sex,Count", EndOfRows},
    };
    QStringList text;
    for (const auto& line : lines)
        text << line.line;
    CCmnCSVFormat format;
    format.PresetCommaQuoted();
    format.header = true;
    QList<EBioImportLine> classes;
    QStringList rows;
    for (CBioImportTableRecords records(format, text); records.HasMore();) {
        const QStringList cells = records.ReadRecord();
        classes << records.Line();
        if (records.Line() == Row)
            rows << cells.join(',');
        EXPECT_EQ(records.HoldsCells(), records.Line() == Row || records.Line() == Empty) << records.LineNumber();
    }
    QList<EBioImportLine> expected;
    for (const auto& line : lines)
        expected << line.expected;
    EXPECT_EQ(classes, expected);
    // A block's rows come in the header line's order.
    EXPECT_EQ(rows, QStringList({"1,Rex,,,M", "2,Bella,,,F", "3,Max,1,2,M"}));
}

TEST(TableRecords, CommentsAndCellsStrippedInsideQuotes_AreKeptAside_LineByLine)
{
    // A run of the same comment is read as one record ahead; each of its lines is a comment still. A header whose
    // label in quotes is stripped is no row, and a comment shaped as a row keeps its cells.
    const QStringList text = {"\" ID \",Sire,Dam", "# checked", "# checked",     "#3,1,2",
                              "\" 4 \",1,2",       "5,1,2",     "\"6\",\"1 \",2"};
    CCmnCSVFormat format;
    format.PresetCommaQuoted();
    format.header = true;
    format.comment = u'#';
    format.stripSpaces = true;
    CBioImportTableRecords records(format, text);
    QList<int> comments;
    while (records.HasMore()) {
        records.ReadRecord();
        if (records.WasComment())
            comments << records.LineNumber();
    }
    EXPECT_EQ(comments, QList<int>({2, 3, 4}));
    const SBioImportLinesAside& aside = records.Aside();
    EXPECT_EQ(aside.strippedInsideQuotes, QList<int>({5, 7}));
    QStringList commentCells;
    for (const SBioImportCommentLine& comment : aside.comments)
        commentCells << QString::number(comment.line) + ": " + comment.cells.join('|');
    EXPECT_EQ(commentCells, QStringList({"2: # checked", "3: # checked", "4: #3|1|2"}));
}
