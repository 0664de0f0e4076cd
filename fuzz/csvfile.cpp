#include "breeding/animalreg.h"
#include "breeding/fieldcontexts.h"
#include "document/document.h"
#include "foundation/textfiles/csvformat.h"
#include "foundation/textfiles/textfile.h"
#include "fuzz/exercise.h"
#include "fuzz/targets.h"
#include "tableimport/apply/recordedrows.h"
#include "tableimport/decide/record/columns.h"
#include "tableimport/decide/record/record.h"
#include "tableimport/lines/tablerecords.h"
#include "tableimport/tell/finishquestion.h"
#include "tableimport/tell/pagenotes.h"

#include <QBuffer>
#include <QStringEncoder>

#include <limits>

namespace {

QStringList DecodeLines(QBuffer& file, const CCmnTextEncoding& encoding)
{
    CCmnTextFileReader reader;
    const QStringList lines = reader.Open(encoding, &file).isEmpty() ? reader.ReadAllLines() : QStringList();
    file.seek(0);
    return lines;
}

QByteArray Encoded(QStringConverter::Encoding encoding, const QString& text)
{
    return QStringEncoder(encoding, QStringConverter::Flag::WriteBom).encode(text);
}

/// The first lines stand for the sample that the wizard deduces the columns from, and that the whole table then
/// corrects: so a small input reaches what a long table does beyond its sample.
constexpr qsizetype kSampleLines = 8;

/// The input as the wizard reads it, with everything that it deduces accepted.
struct STable
{
    CCmnTextEncoding encoding;
    CCmnCSVFormat format;
    QStringList lines;
    SBioImportHeaderDecision header;
    QStringList headers;
    QList<QStringList> rows;
    CBioImportCols columns;
};

STable Deduced(QBuffer& file, const QByteArray& input, qsizetype sampleLines)
{
    STable table;
    table.encoding.FromByteArray(input);
    table.lines = DecodeLines(file, table.encoding);
    const QStringList sample = table.lines.mid(0, sampleLines);
    CmnCSVDeduceFormat(table.format, sample, table.format.comment);
    CCmnTextFileReader wholeFile;
    wholeFile.OpenText(ECmnLineEnding::LF, table.lines.join(u'\n'));
    if (const std::optional<SCmnCSVSurvey> survey = CmnCSVSurvey(table.format, sample, wholeFile))
        table.format = survey->format;
    table.header = BioImportChosenHeader(table.format, sample);
    if (!BioImportHoldsTheHeaderSearch(table.format, sample)) {
        CCmnTextFileReader reader;
        reader.OpenText(ECmnLineEnding::LF, table.lines.join(u'\n'));
        BioImportPlaceHeaderLine(table.header, table.format, reader);
    }
    const QStringList belowTitle = BioImportLinesBelowTitle(table.header, sample);
    table.headers = table.format.HeaderFields(belowTitle);
    table.rows = table.format.ReadRows(belowTitle);
    BioImportSpellCells(table.format, table.headers);
    for (QStringList& row : table.rows)
        BioImportSpellCells(table.format, row);
    table.columns.Deduce(table.headers, table.rows, QString(table.columns.dateformat));
    return table;
}

/// Each row of the whole table, as the Columns page reads it.
void Survey(const STable& table, const CBioImportRowVisitor& visit)
{
    CCmnTextFileReader reader;
    reader.OpenText(ECmnLineEnding::LF, table.lines.join(u'\n'));
    CBioImportTableRecords records(table.format, reader, table.header);
    while (records.HasMore()) {
        const QStringList cells = records.ReadRecord();
        if (records.HoldsCells())
            visit(cells, records.LineNumber());
    }
}

/// The whole table, as the wizard hands it to the Columns page.
SBioImportTable WholeTable(const STable& table)
{
    return {[&table](const CBioImportRowVisitor& visit, QWidget*) {
                Survey(table, visit);
                return true;
            },
            {},
            [&table] { return table.format.databaseEscapes; },
            [&table] { return table.header; }};
}

bool Import(QBuffer& file, const STable& table, CBioImportCols columns)
{
    CBioImportCols().FromString(columns.ToString());
    columns.addidfield = columns.addlinenumberfield = true;
    CBioReg reg(BioRegDefaultFieldsSettings());
    QStringList messages;
    const SBioImportSkippedLines skipped = BioImportReadSkippedLines(WholeTable(table), columns, nullptr).value();
    CCmnTextFileReader lines;
    if (!lines.Open(table.encoding, &file).isEmpty())
        return false;
    const QString error = reg.ImportTable(nullptr, &messages, {}, table.encoding, table.format, table.header, skipped,
                                          {}, columns, lines, CDocument::kMaxUserFields, {});
    ExerciseRegister(reg);
    return error.isEmpty() && reg.RecordCount() > 0;
}

/// The columns that the Columns page deduces from the whole table, with all that it shows of them.
CBioImportCols SurveyedColumns(const STable& table)
{
    const SBioImportDecision decision = BioImportDecide(table.headers, table.rows, WholeTable(table), nullptr);
    BioImportDecisionNotes(decision);
    BioImportFinishQuestion(decision);
    BioImportHeadingsNotTakenText(decision);
    return decision.cols;
}

/// As for a user who accepts what the wizard deduces from the first lines, and, with `wholeTable`, the columns that the
/// Columns page then deduces from the whole table.
bool ImportAsDeduced(const QByteArray& input, qsizetype sampleLines, bool wholeTable)
{
    QBuffer file;
    file.setData(input);
    file.open(QIODevice::ReadOnly);
    const STable table = Deduced(file, input, sampleLines);
    return Import(file, table, wholeTable ? SurveyedColumns(table) : table.columns);
}

} // namespace

bool RunCsvFile(const QByteArray& input)
{
    return ImportAsDeduced(input, std::numeric_limits<qsizetype>::max(), false);
}

bool RunColumnsFile(const QByteArray& input)
{
    return ImportAsDeduced(input, kSampleLines, true);
}

QByteArrayList CsvFileSeeds()
{
    return {
        "ID,Sire ID,Dam ID,Name,Sex,Date of Birth,Date of Death,Title,Weight,Eggs,Notes\r\n"
        "1,2,3,\"Ace, \"\"the\"\" dog\",M,3/7/2004,2010,Ch.,31.5,4,\"One\r\ntwo\"\r\n"
        "2,4,0,Bo,Male,12/1999,,,1e3,-7,\r\n"
        "3,4,,Cleo,F,14 May 2001,,,,,x\r\n",
        "# No header\n1\t2\t3\tM\t2004-03-07\n2\t0\t0\tM\t2001-01-31\n3\t0\t0\tF\t2000-02-29\n",
        Encoded(QStringConverter::Utf8, "ID,Sire,Dam,Name,Born\r1,2,,'Zo\\'ë',7.3.2004\r2,,,'Šárka',1999\r"),
        Encoded(QStringConverter::Utf16LE, "ID\tSire\tDam\tColour\nA\tB\tC\tred\nb\t\tA\tblå\n"),
        Encoded(QStringConverter::Utf32BE, "ID,Sire,Dam\n1,2,3\n"),
        "Name\tSire\tDam\tNotes\n\"#1 Rex\"\t\t\t\"Won \\\"best\\\"\tx\"\nPup\t#1 "
        "Rex\t\"\\\"Spot\\\"\"\t\"two\nlines\\\\\"\n",
        "Glenmoor Kennel,,,\nPrinted 03/14/2024,,,\nID,Sire,Dam,Sex\n1001,,,M\n1002,,,F\n1003,1001.0,1002.00,M\n,,,\n\n"
        "Count:,3,,\n",
        "id\tname\tsire\tdam\tnotes\n1\tBack\\\\Slash\t\\N\t\\N\tTwo\\\nLines\n2\ttab\\\there\t1\t\\N\tend\\\\\n"
        "\\\\N\t\\\\N\t2\t\\\\n\t\\\\\\N\n3\t\\N\t\\\\N\t\\N\t\\N\n",
        // A quote that never closes, before a run of empty lines that its cell would hold.
        "ID,Sire,Dam,Notes\n1,,,M\n2,,,F\n3,1,2,\"unclosed\n" + QByteArray(4000, '\n'),
        // A quote that closes far below, past empty lines and a comment.
        "ID,Sire,Dam,Notes\n1,,,M\n2,,,F\n3,1,2,\"one" + QByteArray(2000, '\n') + "#two\n\"\n4,3,2,F\n",
    };
}

QByteArrayList ColumnsFileSeeds()
{
    return {
        // Headings that the import does not know: the cells prove the IDs, the parents and the sexes.
        "Nr;Name;Vater;Mutter;Geschlecht\n1;Rex;;;M\n2;Bella;;;F\n3;Max;1;2;M\n4;Luna;1;2;F\n5;Bruno;3;4;M\n"
        "6;Asta;3;4;F\n7;Tess;5;6;F\n8;Bond;5;007;M\n007;Tara;;;F\n",
        // Parents by name, under headings the import does not know.
        "Hund,Vater,Mutter,Geschlecht,Farbe\nRex,,,M,black\nBella,,,F,tan\nMax,Rex,Bella,M,tan\nLuna,Rex,Bella,F,"
        "black\nBruno,Max,Luna,M,red\nAsta,Max,Luna,F,red\nUnbekannt Pup,Max,unbekannt,M,tan\nZora,unbekannt,Luna,F,"
        "red\n",
        // Founders first, so that the start shows no parents, and later rows whose parents stand in two columns.
        "Nr,Name,A,B,Sex\n1,Rex,,,M\n2,Bella,,,F\n3,Max,,,M\n4,Luna,,,F\n5,Bruno,,,M\n6,Asta,,,F\n7,Tess,,,F\n"
        "8,Pup,1,2,M\n9,Pip,3,4,F\n10,Pop,1,4,M\n11,Pia,0,2,F\n12,Puk,5,6,M\n",
        // Sexes as codes that only the parents tell, parents by registration beside titled names, and a total.
        "Registration,Name,Titles,Sire Reg,Sire Name,Dam Reg,Dam Name,G\nR1,Balu,CH,,,,,1\nR2,Cara,,,,,,2\n"
        "R3,Dino,,R1,CH Balu,R2,Cara,1\nR4,Elsa,,R1,CH Balu,R2,Cara,2\nR5,Finn,,R3,Dino,R4,Elsa,1\nSumme:,5,,,,,,\n",
        // A heading that names a grandparent beside those of the parents, and dates as a database writes them.
        "id,name,sire_id,sire_dam_id,dam_id,sex,born\n1001,Rex,,,,M,2001-02-03\n1002,Bella,,,,F,2002-03-04\n"
        "1003,Max,1001,,1002,M,2004-05-06\n1004,Luna,1001,,1002,F,2004-05-06\n1005,Bo,1003,1002,1004,M,2007-01-31\n",
        // A few rows, then blank lines and comments, which the search for the header line reads past.
        "ID,Sire,Dam,Sex\n1,,,M\n2,,,F\n3,1,2,M\n" + QByteArray(3000, '\n') + "# end\n" + QByteArray(1000, '\n'),
    };
}
