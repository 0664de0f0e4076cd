#include "foundation/textfiles/csvcell.h"
#include "foundation/textfiles/csvrecordreader.h"
#include "foundation/textfiles/textfile.h"
#include "support/files.h"
#include "support/memorylimit.h"
#include "support/printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

namespace {

using CRows = QList<QStringList>;

CCmnCSVFormat Quoted(bool backslashEscapes)
{
    CCmnCSVFormat format;
    format.PresetCommaQuoted();
    format.backslashEscapes = backslashEscapes;
    format.header = false;
    return format;
}

CCmnCSVFormat Unquoted(QChar separator, bool backslashEscapes)
{
    CCmnCSVFormat format;
    format.separator = separator;
    format.backslashEscapes = backslashEscapes;
    format.header = false;
    return format;
}

QStringList RandomFields(std::mt19937& random)
{
    const QString alphabet = "a,\"\\\n\t #";
    QStringList fields(1 + random() % 4);
    for (QString& field : fields) {
        for (int length = random() % 6; length > 0; --length)
            field += alphabet[random() % alphabet.size()];
    }
    return fields;
}

} // namespace

TEST(Csv, AnyFields_SurviveJoiningAndReading)
{
    std::mt19937 random(1);
    for (CCmnCSVFormat format :
         {Quoted(false), Quoted(true), Unquoted(u'\t', true), Unquoted(u'\t', false), Unquoted(u',', true)}) {
        format.stripSpaces = false;
        CRows rows;
        QStringList lines;
        for (int i = 0; i < 5000; ++i) {
            rows.append(RandomFields(random));
            const QString record = CmnCSVJoinLine(format, rows.last());
            ASSERT_EQ(CmnCSVSplitLine(format, record), rows.last()) << format.ToText() << " " << record;
            lines += record.split('\n');
        }
        EXPECT_TRUE(format.ReadRows(lines) == rows) << format.ToText();
        // Read as an import reads them, stripping spaces: the same fields, trimmed.
        CCmnCSVFormat stripping = format;
        stripping.stripSpaces = true;
        for (QStringList& row : rows) {
            for (QString& field : row)
                field = std::move(field).trimmed();
        }
        EXPECT_TRUE(stripping.ReadRows(lines) == rows) << format.ToText();
    }
}

TEST(Csv, WithoutAQuoteCharacter_DoubleQuotesAreReadWhereTheyWereNeeded)
{
    const struct
    {
        CCmnCSVFormat format;
        QString line;
        QStringList fields;
    } cases[] = {
        // As files written earlier hold them: the quotes that a field needed, escaped with backslashes.
        {{}, "\"#1 Rex\"\t\"c\td\"\t\"Won \\\"best\\\"\tx\"", {"#1 Rex", "c\td", "Won \"best\"\tx"}},
        {{}, "say \"hi\"\t\"Spot\"\tC:\\x\\\t\"a\"b\"", {"say \"hi\"", "\"Spot\"", "C:\\x\\", "\"a\"b\""}},
        {{}, "\"open\tx", {"\"open", "x"}},
        {{}, "a\t\tb\t\"a\t\tb\"", {"a", "", "b", "a\t\tb"}},
        // As spreadsheets write them: quotes doubled.
        {Unquoted(u',', true),
         R"(1,"Smith, J","Say ""hi""","""Spot""",)",
         {"1", "Smith, J", "Say \"hi\"", "\"Spot\"", ""}},
        // A carriage return that is no line end needs the quotes too, as a line feed does.
        {Unquoted(u';', true), "2;\"first\rsecond\";\"Spot\"", {"2", "first\rsecond", "\"Spot\""}},
        {Quoted(true), R"("Say ""hi""","C:\x\\","a\"b")", {"Say \"hi\"", "C:\\x\\", "a\"b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CmnCSVSplitLine(c.format, c.line), c.fields) << c.line;
}

TEST(Csv, SpreadsheetQuoting_IsReadWhateverTheSampleShowed)
{
    // Backslashes are text here, also just before a closing quote.
    const QStringList hardLines = {
        R"(7,"Smith, J","Say ""hi""")", R"(8,"two)",  R"(lines","""Spot""")", R"(9,"a ""b"", c",)",
        R"(10,"Kennel, C:\dogs\",x)",   R"(11,"two)", R"(lines\",x)",         R"(12,x,"a, b\")"};
    const CRows hardRows = {{"7", "Smith, J", "Say \"hi\""},   {"8", "two\nlines", "\"Spot\""}, {"9", "a \"b\", c", ""},
                            {"10", "Kennel, C:\\dogs\\", "x"}, {"11", "two\nlines\\", "x"},     {"12", "x", "a, b\\"}};
    const QStringList samples[] = {{"ID,Name,Notes", "1,Rex,", "2,Bella,tan"}, {"ID,Name,Notes", "1,\"Rex, JW\","}};
    for (const QStringList& sample : samples) {
        CCmnCSVFormat format;
        CmnCSVDeduceFormat(format, sample, u'#');
        EXPECT_EQ(format.ReadRows(sample.first(1) + hardLines), hardRows) << format.ToText();
    }
}

TEST(Csv, StrippedCells_LoseUnicodeSpacesAndASpreadsheetsTextFormula)
{
    // A text formula keeps its leading zeros, quoted or not; any other formula stays as written.
    const QString line = QString::fromUtf16(u"=\"000101\",\"=\"\"0042\"\"\", \u00a0Rex\u202f,\u200bBella\ufeff,"
                                            u"=\"Say \"\"hi\"\"\",=A1+1,\u3000\u2007");
    const CRows rows = {{"000101", "0042", "Rex", "Bella", "Say \"hi\"", "=A1+1", ""}};
    CCmnCSVFormat format;
    CmnCSVDeduceFormat(format, {line}, u'#');
    ASSERT_TRUE(format.stripSpaces);
    EXPECT_EQ(format.ReadRows({line}), rows) << format.ToText();
    for (const QString& cell : rows.first())
        EXPECT_EQ(CmnCSVCellView(cell), cell);
    EXPECT_EQ(CmnCSVCellView(u"\u00a0=\"0007\" "), u"0007");
}

TEST(Csv, Splitting_CopesWithCarelessQuoting)
{
    const struct
    {
        bool backslashEscapes;
        QString line;
        QStringList fields;
    } cases[] = {
        {false, R"("Smith, J","y""z", w ,)", {"Smith, J", "y\"z", "w", ""}},
        {false, R"("open,x,"y")", {"\"open", "x", "y"}},
        {false, R"("open,x)", {"\"open", "x"}},
        {false, R"("open, "x",y)", {"\"open", "x", "y"}},
        {false, R"("Bob, jr" the dog,x)", {"\"Bob, jr\" the dog", "x"}},
        {false, R"( "a",5")", {"a", "5\""}},
        {false, R"(1, "black, white, tan", 3)", {"1", "black, white, tan", "3"}},
        {true, R"(1,  "say \"hi\", Rex"  , "x)", {"1", "say \"hi\", Rex", "\"x"}},
        {true, R"("C:\dogs\","b\"c",d\"e)", {"C:\\dogs\\", "b\"c", "d\"e"}},
        {true, "#a,b", {}},
        {true, "", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CmnCSVSplitLine(Quoted(c.backslashEscapes), c.line), c.fields) << c.line;
}

TEST(Csv, Joining_QuotesAndEscapes)
{
    EXPECT_EQ(CmnCSVJoinLine(Quoted(false), {" a ", "b\"c"}), R"("a","b""c")");
    EXPECT_EQ(CmnCSVJoinLine(Quoted(true), {"C:\\x", "b\"c"}), R"("C:\x","b\"c")");
    EXPECT_EQ(CmnCSVJoinLine({}, {"a,b", "c\td", "e\nf"}), "a,b\t\"c\td\"\t\"e\nf\"");
    EXPECT_EQ(CmnCSVJoinLine({}, {"say \"hi\"", "\"Spot\"", "a\\\"\""}),
              "say \"hi\"\t\"\\\"Spot\\\"\"\t\"a\\\\\\\"\\\"\"");
    EXPECT_EQ(CmnCSVJoinLine({}, {"#1 Rex", "#2"}), "\"#1 Rex\"\t#2");
    CCmnCSVFormat keepingSpaces;
    keepingSpaces.stripSpaces = false;
    EXPECT_EQ(CmnCSVJoinLine(keepingSpaces, {"  \"a", " b\""}), "\"  \\\"a\"\t b\"");
}

TEST(Csv, Records_SpanLinesOnlyWhenTheQuoteCloses)
{
    CCmnTextFileReader lines;
    lines.OpenText(ECmnLineEnding::LF, "a,\"x\n#y\n\",b\n\"open,1\nc,\"d\"\n\"open,2\ne");
    CCmnCSVRecordReader records(Quoted(false), lines);
    CRows rows;
    QList<int> lineNumbers;
    while (records.HasMore()) {
        rows.append(records.ReadRecord());
        lineNumbers += records.LineNumber();
    }
    EXPECT_EQ(rows, CRows({{"a", "x\n#y", "b"}, {"\"open", "1"}, {"c", "d"}, {"\"open", "2"}, {"e"}}));
    EXPECT_EQ(lineNumbers, QList<int>({1, 4, 5, 6, 7}));
}

TEST(Csv, LoneCRThatEndsAWholeRow_EndsTheLine_ButStaysInsideACell)
{
    const struct
    {
        QString text;
        CRows records;
    } cases[] = {
        // The cells before the CR are a row's full count.
        {"ID,Name,Sire\r\n1,Rex,\r2,Spot,1\r\n3,Ida,2\r\n",
         {{"ID", "Name", "Sire"}, {"1", "Rex", ""}, {"2", "Spot", "1"}, {"3", "Ida", "2"}}},
        // What follows it is a row's full count, after a row that leaves its last cells out.
        {"ID,Name,Sire\r\n1,Rex\r2,Spot,1\r\n", {{"ID", "Name", "Sire"}, {"1", "Rex"}, {"2", "Spot", "1"}}},
        // In the header itself, where the rows after it are alike.
        {"ID,Name\r1,Rex\r\n2,Spot\r\n", {{"ID", "Name"}, {"1", "Rex"}, {"2", "Spot"}}},
        // Within a quoted cell, and where it ends no row, it stays.
        {"ID,Name,Note\r\n1,Rex,\"a\rb\"\r\n2,Spot,c\rd\r\n3,Ida,e\r\r\n",
         {{"ID", "Name", "Note"}, {"1", "Rex", "a\rb"}, {"2", "Spot", "c\rd"}, {"3", "Ida", "e"}}},
        {"ID,Name,Note\r\n1,Rex,\"a\r\nb,\rc\",x\r\n", {{"ID", "Name", "Note"}, {"1", "Rex", "a\nb,\rc", "x"}}},
    };
    for (const auto& c : cases) {
        CCmnTextFileReader lines;
        lines.OpenText(ECmnLineEnding::CRLF, c.text);
        CRows records;
        for (CCmnCSVRecordReader reader(Quoted(false), lines); reader.HasMore();)
            records << reader.ReadRecord();
        EXPECT_EQ(records, c.records) << c.text.toStdString();
    }
}

TEST(Csv, FirstLineNamingTheSeparator_IsNoRecord)
{
    const struct
    {
        QStringList lines;
        CRows records;
    } cases[] = {
        {{"sep=;", "a;b", "sep=;"}, {{}, {"a", "b"}, {"sep=", ""}}},
        // It names another separator than the format's.
        {{"sep=,", "a;b"}, {{"sep=,"}, {"a", "b"}}},
        {{"sep=;;", "a;b"}, {{"sep=", "", ""}, {"a", "b"}}},
    };
    for (const auto& c : cases) {
        CRows records;
        for (CCmnCSVRecordReader reader(Unquoted(u';', false), c.lines); reader.HasMore();)
            records << reader.ReadRecord();
        EXPECT_EQ(records, c.records) << c.lines.join('|');
    }
    CCmnCSVFormat format = Unquoted(u';', false);
    format.header = true;
    EXPECT_EQ(format.HeaderFields({"sep=;", "ID;Name", "1;Rex"}), QStringList({"ID", "Name"}));
    EXPECT_EQ(format.ReadRows({"sep=;", "ID;Name", "1;Rex"}), CRows({{"1", "Rex"}}));
}

TEST(Csv, Header_IsTheFirstRecordAfterComments)
{
    const QStringList lines = {"#c", " Name \tSire", "a\tb", "#c", ""};
    CCmnCSVFormat format;
    format.stripSpaces = false;
    EXPECT_EQ(format.HeaderFields(lines), QStringList({"Name", "Sire"}));
    EXPECT_EQ(format.ReadRows(lines), CRows({{"a", "b"}, {""}}));
    format.header = false;
    EXPECT_TRUE(format.HeaderFields(lines).isEmpty());
    EXPECT_EQ(format.ReadRows(lines).size(), 3);
    // Blank lines above the header, as a spreadsheet may save them, are no header; blank rows below it stay.
    format.header = true;
    const QStringList blankFirst = {"", "", "Name\tSire", "a\tb", "", "c\td"};
    EXPECT_EQ(format.HeaderFields(blankFirst), QStringList({"Name", "Sire"}));
    EXPECT_EQ(format.ReadRows(blankFirst), CRows({{"a", "b"}, {""}, {"c", "d"}}));
    CmnCSVDeduceFormat(format, blankFirst, u'#');
    EXPECT_TRUE(format.header);
}

TEST(Csv, Format_IsDeducedFromASample)
{
    QStringList oneInTenDiffers = {"ID|Name"};
    for (int id = 1; id < 9; ++id)
        oneInTenDiffers << QString("%1|Dog %1").arg(id);
    const struct
    {
        QStringList lines;
        const char* format;
    } cases[] = {
        {{}, "none,1,comma,#,1,1"},
        {{"#a,b,c,d", "Name\tSire\tDate of Birth"}, "none,1,tab,#,1,1"},
        {{"1\t2", "3\t4"}, "none,1,tab,#,0,1"},
        {{"Name,,Dam"}, "none,1,comma,#,0,1"},
        {{R"(1,"Smith, ""J""",2)"}, "\",0,comma,#,0,1"},
        {{R"('a','b\'c','d')"}, "',1,comma,#,1,1"},
        {{R"(1, "Smith, ""J""" , 2)", R"(2, "Bella, of Kladno", 3)"}, "\",0,comma,#,0,1"},
        {{"Name\tNotes\tSire", "Rex\t\"two", "lines\"\tMax"}, "\",1,tab,#,1,1"},
        {{"Name,Sire,Dam", "'t Hart,a,b", "Jones',c,d"}, "none,1,comma,#,1,1"},
        // Another separator only where no line votes for TAB or comma, counted outside quotes, over records of several
        // lines; one record in ten may differ.
        {{"ID;Name;Sire;Dam", "1;Rex, of Kladno;;", "", "2;Bella;;"}, "none,1,;,#,1,1"},
        {{"Name;Born", "Rex; 2001"}, "none,1,;,#,1,1"},
        {{R"("ID"|"Name"|"Notes")", R"("1"|"Rex"|"two)", R"(lines|")", R"("2"|"Bella"|"a|b")"}, "\",1,|,#,1,1"},
        {oneInTenDiffers + QStringList("9|Rex|a dog"), "none,1,|,#,1,1"},
        {oneInTenDiffers + QStringList({"9|Rex|a dog", "10|Max|a dog"}), "none,1,comma,#,1,1"},
        // The separator under which all lines give the same number of fields wins over the votes.
        {{"ID;Name;Notes", "1;Rex;won, placed, shown", "2;Bella;"}, "none,1,;,#,1,1"},
        {{"ID;Name;Sex;Sire;Dam;Colour", "3;Pup;Female;Rex;Bella;black, white, tan", "4;Max;Male;;;red"},
         "none,1,;,#,1,1"},
        {{"ID;Weight;Height", "1;12,5;40,5", "2;9,75;38,0"}, "none,1,;,#,1,1"},
        {{"1;12,5;40,5", "2;9,75;38,0"}, "none,1,;,#,0,1"},
        {{"a\tb,c\td", "e\tf,g\th"}, "none,1,tab,#,1,1"},
        // A run of quotes is written only by doubling; a lone quote after a backslash only by escaping.
        {{R"(1,"C:\""x y",2)", R"(2,"a",3)"}, "\",0,comma,#,0,1"},
        {{R"(1,"quote "" and \""",2)", R"(2,"a",3)"}, "\",0,comma,#,0,1"},
        {{R"(1,"say \"hi\", C:\\",2)", R"(2,"a",3)"}, "\",1,comma,#,0,1"},
        {{"a|b", "1|2", "3\t4\t5"}, "none,1,tab,#,1,1"},
        // Dates and numbers make no separator, nor does a count that varies.
        {{"1;Rex;02/02/2001;3.5", "2;Bella;03/03/2002;4.5"}, "none,1,;,#,0,1"},
        {{"12/05/2001", "13/06/2002"}, "none,1,comma,#,1,1"},
        {{"a;b;c", "1;2", "3;4;5;6"}, "none,1,comma,#,1,1"},
        // A first line that names the separator, as some spreadsheets write it, is taken at its word.
        {{"sep=;", "ID;Name;Notes", "1;Rex;won, placed, shown, kept"}, "none,1,;,#,1,1"},
        {{"sep=\t", "ID\tName", "1\tRex, of Kladno, the first"}, "none,1,tab,#,1,1"},
    };
    for (const auto& c : cases) {
        CCmnCSVFormat format;
        CmnCSVDeduceFormat(format, c.lines, u'#');
        EXPECT_EQ(format.ToText(), c.format) << c.lines.join('|');
    }
}

TEST(Csv, Survey_LetsTheWholeFileCorrectTheSample)
{
    const QStringList plain = {"ID,Name,Notes", "1,Rex,plain", "2,Bella,plain"};
    const struct
    {
        QStringList sample;
        QStringList later;
        const char* format;
        int trailing; ///< Empty fields that end every record.
        bool numbered;
        int unevenLine;
    } cases[] = {
        {plain, {}, "none,1,comma,#,1,1", 0, false, 0},
        // Quotes doubled, only beyond the sample, also before a backslash: the quotes are read as such.
        {plain, {R"(3,"C:\""x",a)", R"(4,Max,"a\""b, c")"}, "\",0,comma,#,1,1", 0, false, 0},
        {plain, {R"(3,"quote "" and \""",a)"}, "\",0,comma,#,1,1", 0, false, 0},
        {plain, {R"(3,"Spot",a)", R"(4,"Max",b)"}, "\",1,comma,#,1,1", 0, false, 0},
        // Apostrophes around a cell are no more a quote than in the sample.
        {plain, {R"(3,'Spot',a)"}, "none,1,comma,#,1,1", 0, false, 0},
        {{R"("1","Rex","a")"}, {R"("2","C:\"x","b")", R"("3","a\",b","c")"}, "\",1,comma,#,1,1", 0, true, 0},
        // The separator under which all the records give the same number of fields.
        {{"a;b,c,d", "1;2,3,4"}, {"5;6,7"}, "none,1,;,#,1,1", 0, false, 0},
        {{"a;b;c", "1;2;3"}, {"4;5"}, "none,1,;,#,1,1", 0, false, 3},
        // A separator that ends every line, and records that are numbered.
        {{"1,Rex,", "2,Bella,"}, {"7,Pup,", "", "8,Max,"}, "none,1,comma,#,0,1", 1, true, 0},
        {{"1,Rex,", "2,Bella,"}, {"7,Pup,x"}, "none,1,comma,#,0,1", 0, true, 0},
        // Several, as a spreadsheet writes empty columns beyond the table; the fewest that a record has count.
        {{"ID;Name;;;", "1;Rex;;;"}, {"2;Bella;;;"}, "none,1,;,#,0,1", 3, false, 0},
        // The first line that names the separator is no record: the others are even.
        {{"sep=;", "ID;Name", "1;Rex"}, {"2;Bella"}, "none,1,;,#,1,1", 0, false, 0},
        {{"ID;Name;;;", "1;Rex;;;"}, {"2;Bella;;"}, "none,1,;,#,0,1", 2, false, 3},
        // A database's dump: TABs, and \N for a missing value somewhere in the file. An escaped line end keeps the
        // records even.
        {{"id\tname\tsire", "1\tRex\t0"}, {"2\tTwo\\", "Lines\t\\N"}, "none,1,tab,#,1,1,1", 0, false, 0},
        {{"id\tname\tsire", "1\tC:\\x\t0"}, {"2\tBella\t1"}, "none,1,tab,#,1,1", 0, false, 0},
        {{"id,name,sire", "1,Rex,0"}, {"2,Bella,\\N"}, "none,1,comma,#,1,1", 0, false, 0},
        // A database's batch output: every backslash one of its escapes, and NULL, with no \N.
        {{"id\tname\tnotes", "1\tRex\tNULL"},
         {"2\tBella\ta\\tb", "3\tMax\tC:\\\\x"},
         "none,1,tab,#,1,1,1",
         0,
         false,
         0},
        {{"id\tname\tnotes", "1\tRex\tNULL"}, {"2\tBella\ta\\tb", "3\tMax\tC:\\x"}, "none,1,tab,#,1,1", 0, false, 0},
        {{"id\tname\tnotes", "1\tRex\ta\\tb"}, {"2\t\"Bella\"\tc"}, "\",1,tab,#,1,1", 0, false, 0},
    };
    for (const auto& c : cases) {
        CCmnCSVFormat format;
        CmnCSVDeduceFormat(format, c.sample, u'#');
        CCmnTextFileReader lines;
        lines.OpenText(ECmnLineEnding::LF, (c.sample + c.later).join('\n'));
        const std::optional<SCmnCSVSurvey> survey = CmnCSVSurvey(format, c.sample, lines);
        ASSERT_TRUE(survey);
        EXPECT_EQ(survey->format.ToText(), c.format) << c.later.join('|');
        EXPECT_EQ(survey->trailingEmptyFields, c.trailing) << c.later.join('|');
        EXPECT_EQ(survey->numbered, c.numbered) << c.later.join('|');
        EXPECT_EQ(survey->firstUnevenLine, c.unevenLine) << c.later.join('|');
    }
}

TEST(Csv, DatabaseEscapes_AreDecodedAndKeepTabsAndLineEndsInTheirFields)
{
    CCmnCSVFormat format;
    format.header = false;
    format.databaseEscapes = true;
    const QStringList lines = {
        "1\t\"Back\\\\Slash\"\tline one\\nline two\\r!",
        "2\tTwo\\",
        "Lines\t\\N",
        "3\ttab\\\tinside\t\\t\\\\\\\\",
        "4\tend\\\\", // an escaped backslash, so the line end is not escaped
        "5\t\\0 and \\% stay\t",
        "6\t\\\\N\t\t \\N \t\\\\\\N\t",
    };
    // Only the null of the dump, \N alone, is a null string; \\N is the text \N.
    const QString null;
    const CRows rows = {
        {"1", "\"Back\\Slash\"", "line one\nline two\r!"},
        {"2", "Two\nLines", null},
        {"3", "tab\tinside", "\\\\"}, // trimmed after decoding
        {"4", "end\\"},
        {"5", "\\0 and % stay", ""},
        {"6", "\\N", "", null, "\\\\N", ""},
    };
    CCmnCSVRecordReader records(format, lines);
    CRows read;
    QList<int> lineNumbers;
    while (records.HasMore()) {
        read << records.ReadRecord();
        lineNumbers << records.LineNumber();
    }
    EXPECT_EQ(read, rows);
    EXPECT_EQ(lineNumbers, QList<int>({1, 2, 4, 5, 6, 7}));
    for (qsizetype row = 0; row < std::min(read.size(), rows.size()); ++row) {
        for (qsizetype field = 0; field < std::min(read[row].size(), rows[row].size()); ++field)
            EXPECT_EQ(read[row][field].isNull(), rows[row][field].isNull()) << row << ' ' << field;
    }

    const QString stored = format.ToText();
    EXPECT_EQ(stored, "none,1,tab,#,0,1,1");
    CCmnCSVFormat again;
    EXPECT_TRUE(again.FromText(stored));
    EXPECT_EQ(again, format);
    EXPECT_TRUE(again.FromText("none,1,tab,#,0,1"));
    EXPECT_FALSE(again.databaseEscapes);
}

TEST(Csv, Survey_StopsWhenAsked)
{
    QStringList lines = {"ID,Name"};
    for (int id = 1; id < 5000; ++id)
        lines << QString("%1,Dog %1").arg(id);
    CCmnTextFileReader reader;
    reader.OpenText(ECmnLineEnding::LF, lines.join('\n'));
    int questions = 0;
    EXPECT_FALSE(
        CmnCSVSurvey(CCmnCSVFormat().PresetCommaQuoted(), lines.mid(0, 3), reader, [&] { return ++questions < 2; }));
    EXPECT_EQ(questions, 2);

    // A few long records are asked about by their length.
    const QStringList longLines = {"ID,Name", "1," + QString(3'000'000, 'x'), "2," + QString(3'000'000, 'y')};
    reader.OpenText(ECmnLineEnding::LF, longLines.join('\n'));
    questions = 0;
    EXPECT_FALSE(CmnCSVSurvey(CCmnCSVFormat().PresetCommaQuoted(), longLines.mid(0, 1), reader,
                              [&] { return ++questions < 2; }));
    EXPECT_EQ(questions, 2);
}

/// The error that ends the survey of the file in a child process whose address space may grow by `bytes`: too little
/// for a reading that holds what it should not.
SLimitedRun SurveyWithin(qint64 bytes, const QString& path, const QStringList& sampleLines)
{
    const SLimitedRun run = RunWithinAddressSpace(bytes, [&] {
        QFile file(path);
        CCmnTextFileReader reader;
        if (!file.open(QIODevice::ReadOnly) || !reader.Open({"UTF-8", "LF"}, &file).isEmpty())
            return QByteArray("not opened");
        const auto survey = CmnCSVSurvey(CCmnCSVFormat().PresetCommaQuoted(), sampleLines, reader);
        return survey ? reader.Error().toUtf8() : QByteArray("no survey");
    });
    EXPECT_FALSE(run.ranOutOfMemory) << "the memory ran out";
    EXPECT_FALSE(run.failed) << run.failure.toStdString();
    return run;
}

TEST(Csv, LineOfGigabytes_EndsTheSurveyWithAnError_WithinAMemoryLimit)
{
    // A damaged file: a table's first lines, then 2 GiB of NUL bytes and no line end.
    const QTemporaryDir folder;
    const QString path = folder.filePath("damaged.csv");
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    ASSERT_EQ(written.write("ID,Sire,Dam\n1,2,3\n"), 18);
    ASSERT_TRUE(written.resize(qint64(2) << 30)); // sparse: no disk is written
    written.close();

    EXPECT_EQ(SurveyWithin(qint64(1) << 30, path, {"ID,Sire,Dam", "1,2,3"}).output,
              "line 3 is longer than 16,777,216 characters, which no table's row comes near: the file is damaged or "
              "holds no text");
}

TEST(Csv, QuoteThatRunsOnPastAnyRow_EndsTheSurveyWithAnError_WithinAMemoryLimit)
{
    // A quote that never closes, before 50 MB of empty lines: its cell, line ends and all, is longer than any row.
    const QTemporaryDir folder;
    const QString path = folder.filePath("unclosed.csv");
    WriteFile(path, "ID,Sire,Dam,Notes\n1,,,M\n2,,,F\n3,1,2,\"unclosed\n" + QByteArray(50 << 20, '\n'));

    const SLimitedRun run = SurveyWithin(qint64(256) << 20, path, {"ID,Sire,Dam,Notes", "1,,,M", "2,,,F"});
    EXPECT_EQ(run.output, "line 4 is longer than 16,777,216 characters, which no table's row comes near: the file "
                          "is damaged or holds no text");
    std::cout << "peak " << run.peakGrowthKilobytes / 1024 << " MB\n";
}

TEST(Csv, QuotedCell_JoinsItsLinesWithinTheBound_AndEndsTheRecordsBeyondIt)
{
    // Line ends count: a cell of empty lines alone reaches the bound.
    const qsizetype most = kCmnMostLineCharacters;
    const auto read = [](const QString& text) {
        CCmnTextFileReader lines;
        lines.OpenText(ECmnLineEnding::LF, text);
        CCmnCSVRecordReader records(Quoted(false), lines);
        CRows rows;
        while (records.HasMore()) {
            if (const QStringList record = records.ReadRecord(); !record.isEmpty())
                rows += record;
        }
        return std::pair(rows, lines.Error());
    };
    // Of the first line and the last of the record, four characters each, and the line ends between them.
    const auto record = [](qsizetype lineEnds) { return "a,\"y" + QString(lineEnds, u'\n') + "z\",b"; };
    const auto [joined, noError] = read(record(most - 8) + "\nc");
    ASSERT_EQ(joined.size(), 2);
    EXPECT_EQ(joined[0].value(1).size(), most - 6);
    EXPECT_EQ(joined[1], QStringList{"c"});
    EXPECT_EQ(noError, "");

    const auto [before, error] = read("x\n" + record(most - 7) + "\nc");
    EXPECT_EQ(before, CRows{{"x"}});
    EXPECT_EQ(error, "line 2 is longer than 16,777,216 characters, which no table's row comes near: the file is "
                     "damaged or holds no text");
}

TEST(Csv, Format_HasAStoredFormAndASummary)
{
    CCmnCSVFormat format;
    EXPECT_FALSE(format.FromText("',0,;,none,0"));
    EXPECT_EQ(format.ToText(), "none,1,tab,#,1,1");
    EXPECT_EQ(format.Summary(true), "TAB sep, unquoted, comment=#, has header, strip spaces");
    EXPECT_EQ(format.Summary(false), "TAB sep, unquoted, include header");
    EXPECT_TRUE(format.FromText("',0,;,,0,0,more"));
    EXPECT_EQ(format.ToText(), "',0,;,none,0,0");
    EXPECT_EQ(format.Summary(true), "; sep, quote=', embedded quotes=doubled, no comments, no header");
}

TEST(Csv, PsqlsMarkOfALineBreak_JoinsTheCellsLinesAsOne)
{
    // psql's aligned output ends each line of a cell but its last with "+" at the column's edge, and writes the next
    // line of it below, in a line whose other cells are blank; a cell that ends with "+" is written "A+ ".
    const QStringList lines = {
        " id | name |    notes",
        "----+------+------------",
        "  1 | Rex  | weaned    +",
        "    |      | late",
        "  2 | Bo  +| A++",
        "    | Bo   | two      +",
        "    |      |          +",
        "    |      | four",
        "  3 | Cy  +| A+",
        "    | Cy   |",
        "  4 | A+   | A+",
        "  5 | Ann  |",
        "(5 rows)",
    };
    CCmnCSVFormat format;
    format.separator = u'|';
    CCmnCSVRecordReader records(format, lines);
    CRows rows;
    QList<int> lineNumbers;
    while (records.HasMore()) {
        rows.append(records.ReadRecord());
        lineNumbers += records.LineNumber();
    }
    EXPECT_EQ(rows, CRows({{"id", "name", "notes"},
                           {"----+------+------------"},
                           {"1", "Rex", "weaned\nlate"},
                           {"2", "Bo\nBo", "A+\ntwo\n\nfour"},
                           {"3", "Cy\nCy", "A+"},
                           {"4", "A+", "A+"},
                           {"5", "Ann", ""},
                           {"(5 rows)"}}));
    EXPECT_EQ(lineNumbers, QList<int>({1, 2, 3, 5, 9, 11, 12, 13}));
    // Elsewhere a cell may end with "+", and the next line is a row of its own.
    EXPECT_EQ(format.ReadRows({"ID|Group", "1|A+", "2|B"}), CRows({{"1", "A+"}, {"2", "B"}}));
}

TEST(Csv, RulesAndCountsOfTheRows_AreToldFromRowsThatHoldDashes)
{
    const std::pair<QStringList, bool> cases[] = {
        {{"-----+------+----"}, true},
        {{"", "---", ":---:", ""}, true},
        {{"  ====  "}, true},
        {{"(600 rows)"}, true},
        {{"(1 row)"}, true},
        {{"-"}, false},
        {{"--", "-"}, false},
        {{"---", "Rex"}, false},
        {{"1", "-----", "-----"}, false},
        {{"(600 dogs)"}, false},
        {{""}, false},
    };
    for (const auto& [record, rule] : cases)
        EXPECT_EQ(CmnCSVIsRuleRecord(record), rule) << qPrintable(record.join('|'));
}
