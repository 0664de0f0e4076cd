#include "breeding/animalreg.h"
#include "breeding/fieldcontexts.h"
#include "document/document.h"
#include "foundation/textfiles/csvformat.h"
#include "foundation/textfiles/textfile.h"
#include "fuzz/exercise.h"
#include "fuzz/targets.h"
#include "tableimport/columns/importcols.h"
#include "tableimport/tablerecords.h"

#include <QBuffer>
#include <QStringEncoder>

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

} // namespace

/// As for a user who accepts everything that the wizard deduces.
bool RunCsvFile(const QByteArray& input)
{
    QBuffer file;
    file.setData(input);
    file.open(QIODevice::ReadOnly);

    CCmnTextEncoding encoding;
    encoding.FromByteArray(input);
    const QStringList lines = DecodeLines(file, encoding);
    CCmnCSVFormat format;
    CmnCSVDeduceFormat(format, lines, format.comment);
    CCmnTextFileReader wholeFile;
    wholeFile.OpenText(ECmnLineEnding::LF, lines.join(u'\n'));
    if (const std::optional<SCmnCSVSurvey> survey = CmnCSVSurvey(format, lines, wholeFile))
        format = survey->format;
    const QStringList table = BioImportLinesBelowTitle(format, lines);
    QStringList headers = format.HeaderFields(table);
    QList<QStringList> rows = format.ReadRows(table);
    BioImportSpellCells(format, headers);
    for (QStringList& row : rows)
        BioImportSpellCells(format, row);
    CBioImportCols columns;
    columns.Deduce(headers, rows, QString(columns.dateformat));
    CBioImportCols().FromString(columns.ToString());
    columns.addidfield = columns.addlinenumberfield = true;

    CBioReg reg(BioRegDefaultFieldsSettings());
    QStringList messages;
    const QString error =
        reg.ImportTable(nullptr, &messages, {}, encoding, format, columns, &file, CDocument::kMaxUserFields, {});
    ExerciseRegister(reg);
    return error.isEmpty() && reg.RecordCount() > 0;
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
    };
}
