#include "tableimport/apply/recordedrows.h"
#include "tableimport/decide/linking/parentlinks.h"
#include "tableimport/decide/record/columns.h"
#include "tableimport/decide/record/record.h"
#include "tableimport/decide/survey/survey.h"
#include "tableimport/lines/headerline.h"
#include "tableimport/lines/tablerecords.h"

#include "foundation/streams/datastream.h"
#include "foundation/text/fill.h"
#include "foundation/textfiles/csvformat.h"
#include "foundation/textfiles/textencoding.h"
#include "foundation/textfiles/textfile.h"
#include "support/animals.h"
#include "support/memorylimit.h"
#include "support/printers.h"
#include "widgets/messages/progressdialog.h"

#include <QBuffer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString kTextIds = "0;1:1,1,;2:2,1,;3:3,1,;";
const QString kIntegerIds = "0;1:1,3,;2:2,3,;3:3,3,;";

/// Fails once its bytes are used up, as a drive that is pulled out.
class CFailingBuffer : public QBuffer
{
public:
    bool atEnd() const override { return false; }

protected:
    qint64 readData(char* data, qint64 size) override
    {
        return pos() < this->size() ? QBuffer::readData(data, size) : -1;
    }
};

class TableImport : public testing::Test
{
protected:
    QString Import(const QString& columns, const QByteArray& table, QBuffer&& file = QBuffer())
    {
        CBioImportCols cols;
        cols.FromString(columns);
        CCmnCSVFormat format;
        format.PresetCommaQuoted().header = header;
        file.setData(table);
        file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        messages.clear();
        const SBioImportHeaderDecision decision = Header(format, table);
        CCmnTextFileReader lines;
        if (const QString error = lines.Open({}, &file); !error.isEmpty())
            return error;
        return reg->ImportTable(progress, &messages, {40}, {}, format, decision,
                                skipped ? *skipped : Skipped(format, decision, cols, table), rows, cols, lines,
                                maxUserFields, "Note.");
    }

    /// As the wizard finds them for the columns, from its rows of the whole table.
    static SBioImportSkippedLines Skipped(const CCmnCSVFormat& format, const SBioImportHeaderDecision& header,
                                          const CBioImportCols& cols, const QByteArray& table)
    {
        const SBioImportTable rows = {[&](const CBioImportRowVisitor& visit, QWidget*) {
            QBuffer file;
            file.setData(table);
            CCmnTextFileReader reader;
            if (!file.open(QIODevice::ReadOnly) || !reader.Open({}, &file).isEmpty())
                return true;
            CBioImportTableRecords records(format, reader, header);
            while (records.HasMore()) {
                const QStringList cells = records.ReadRecord();
                if (records.HoldsCells())
                    visit(cells, records.LineNumber());
            }
            return true;
        }};
        return BioImportReadSkippedLines(rows, cols, nullptr).value();
    }

    /// The record that the Columns page makes of how the rows of the whole table are taken and linked.
    SBioImportRowsLinked RowsRecord(const QString& columns, const QByteArray& table) const
    {
        CBioImportCols cols;
        cols.FromString(columns);
        CCmnCSVFormat format;
        format.PresetCommaQuoted().header = header;
        const SBioImportHeaderDecision decision = Header(format, table);
        QBuffer file;
        file.setData(table);
        CCmnTextFileReader reader;
        if (!file.open(QIODevice::ReadOnly) || !reader.Open({}, &file).isEmpty())
            return {};
        CBioImportTableRecords records(format, reader, decision);
        CBioImportParentLinksReading reading;
        while (records.HasMore()) {
            const QStringList cells = records.ReadRecord();
            if (records.HoldsCells())
                reading.Add(cells, records.LineNumber());
        }
        return reading.Links(cols, false, Skipped(format, decision, cols, table), records.Aside());
    }

    /// As the wizard decides it for the format chosen.
    static SBioImportHeaderDecision Header(const CCmnCSVFormat& format, const QByteArray& table)
    {
        SBioImportHeaderDecision decision = BioImportChosenHeader(format, {});
        QBuffer file;
        file.setData(table);
        CCmnTextFileReader reader;
        if (file.open(QIODevice::ReadOnly) && reader.Open({}, &file).isEmpty())
            BioImportPlaceHeaderLine(decision, format, reader);
        return decision;
    }

    /// "name sex sire dam" of each animal, by record number.
    QStringList Animals() const
    {
        QStringList texts;
        for (const int recNo : reg->RecordIds()) {
            const CBioRegRecord& animal = *reg->FindRecord(recNo);
            texts << animal.name + QString(" %1 %2 %3").arg("?MF"[int(animal.sex)]).arg(animal.sire).arg(animal.dam);
        }
        return texts;
    }

    /// As the rest of the program reads it.
    QVariant Value(int recNo, const QString& label) const
    {
        const int id = reg->FieldLabelToID(label);
        return reg->FindRecord(recNo)->Value(id, reg->FieldsSettings().FindField(id)->conf.ValueKind());
    }

    const std::shared_ptr<CBioReg> reg = NewAnimalRegister();
    QStringList messages;
    CCmnProgressDialog* progress = nullptr;
    bool header = false;
    int maxUserFields = 200;
    /// The lines that the import is told to skip; else those that the wizard finds.
    std::optional<SBioImportSkippedLines> skipped;
    /// The record of the rows that the import is handed; none by default.
    SBioImportRowsRecord rows;
};

} // namespace

TEST_F(TableImport, LinksParents_AndMakesPlaceholdersForThoseWithoutARow)
{
    AddAnimal(*reg, "Earlier");
    ASSERT_EQ(Import(kTextIds, "r,p,x\np\nq,x,q\n"), "");
    // q is its own dam, as the file says, and the messages say so.
    EXPECT_EQ(Animals(), QStringList({"r ? 2 4", "p M 0 0", "q F 4 3", "x F 0 0"}));
    EXPECT_EQ(reg->Children(4), QList({1, 3}));
    EXPECT_TRUE(messages.contains("1 of the 3 rows names its own dog as its sire or dam (line 3), and it was linked "
                                  "so, as the file says."))
        << qPrintable(messages.join('\n'));
    EXPECT_EQ(reg->FirstRecordInIndex(EBioIndex::All), 2);
}

TEST_F(TableImport, Names_ComeFromOwnRow_ThenSireCell_ThenDamCell_ThenACounterInIdOrder)
{
    ASSERT_EQ(Import(kIntegerIds + "4:6,1,;5:7,1,;6:8,1,", "1,10,2,Own,,AsDam\n2,1,9,,Other,\n3,2,0,Pup,AsSire,\n"),
              "");
    EXPECT_EQ(Animals(), QStringList({"Own M 4 2", "AsSire ? 1 5", "Pup ? 2 0", "Unknown-2 M 0 0", "Unknown-1 F 0 0"}));
}

TEST_F(TableImport, AParentNamedBesideAnEmptyIdCell_IsLinkedByTheName_ToTheOneRowOfItOrToAParentOfItsOwn)
{
    // ID, Name, Sire ID, Sire Name, Dam ID, Dam Name.
    const QString columns = "0;1:1,3,;2:6,1,;3:2,3,;4:7,1,;5:3,3,;6:8,1,;nullid:UNK";
    const QByteArray table = "1,Rex,,,,\n2,Bella,,,,\n3,Twin,,,,\n4,Twin,,,,\n"
                             "5,Pup A,,rex,,Unknown\n" // a word for unknown is no name
                             "6,Pup B,,Twin,,Bella\n"  // two rows are named Twin
                             "7,Pup C,1,Max,,\n"       // the ID decides, and Rex keeps his own name
                             "8,Pup D,,Outside Stud,,\n9,Pup E,,OUTSIDE STUD,,\n"
                             "10,Pup F,UNK,Rex,,\n"; // the ID cell says the sire is unknown
    ASSERT_EQ(Import(columns, table), "");
    EXPECT_EQ(Animals(), QStringList({"Rex M 0 0", "Bella F 0 0", "Twin ? 0 0", "Twin ? 0 0", "Pup A ? 1 0",
                                      "Pup B ? 11 2", "Pup C ? 1 0", "Pup D ? 12 0", "Pup E ? 12 0", "Pup F ? 0 0",
                                      "Twin M 0 0", "Outside Stud M 0 0"}));
    EXPECT_EQ(messages,
              QStringList({"4 rows name their sire or dam by name alone, with no ID beside it, and were linked by "
                           "that name (first on line 5). 1 of those names is in no row, so a dog without a row of its "
                           "own was made by that name.",
                           "'Twin' names two dogs (lines 3 and 4); line 6's sire was made a dog of his own.",
                           "1 parent cell holds a word for an unknown parent or a spreadsheet's error, and gives no "
                           "parent (line 10): 'UNK' in 1 row.",
                           "No column gives the sexes: 1 dog was made a male, as rows name it only as a sire, and 1 a "
                           "female, as rows name it only as a dam (first on line 1); 8 dogs that no row names as a "
                           "parent stay of unknown sex."}));
}

TEST_F(TableImport, TheRecordOfTheRows_IsAppliedToTheRowsThatItFits_AndARecordOfOtherRowsIsLeftForTheImportsOwn)
{
    // ID, Name, Sire ID, Sire Name, Dam ID, Dam Name: parents by name alone, by an ID with a note, and a litter whose
    // rows below its first give none of its cells; a comment row that a row names, and one that none does.
    const QString columns = "0;1:1,1,;2:6,1,;3:2,1,;4:7,1,;5:3,1,;6:8,1,;7:5,2,;addlinenumberfield:1";
    const QString table = "SR1,Rex,,,,,\n"
                          "SR2,Bella,,,,,\n"
                          "#SR3,Ghost,,,,,\n"
                          "#SR9,Note,,,,,\n"
                          "SR4,Pup A,,Rex,,Bella,2020-01-01\n"
                          "P2-1,Pup B,SR1 (AI),,#SR3,,2021-03-04\n"
                          "P2-2,Pup C,,,,,\n"
                          "SR7,Pup D,sr1,,,Bella,\n"
                          "SR4,Pup A again,,,,,\n";
    const QStringList expected = {"Rex M 0 0",   "Bella F 0 0", "Ghost F 0 0", "Pup A ? 1 2",
                                  "Pup B ? 1 3", "Pup C ? 1 3", "Pup D ? 1 2"};
    ASSERT_EQ(Import(columns, table.toUtf8()), "");
    ASSERT_EQ(Animals(), expected) << qPrintable(messages.join('\n'));
    const QStringList expectedMessages = messages;
    EXPECT_EQ(reg->FindRecord(6)->Value(kBioBirthField, ECmnDataType::Date), DateValue(4, 3, 2021));

    const SBioImportRowsLinked record = RowsRecord(columns, table.toUtf8());
    ASSERT_FALSE(record.resolved.empty());
    ASSERT_EQ(record.taken.litters.rows, std::vector<SBioImportLitterFill>({{7, 6}}));
    rows.linked = &record;
    ASSERT_EQ(Import(columns, table.toUtf8()), "");
    EXPECT_EQ(Animals(), expected);
    EXPECT_EQ(messages, expectedMessages);
    EXPECT_EQ(reg->FindRecord(6)->Value(kBioBirthField, ECmnDataType::Date), DateValue(4, 3, 2021));

    // The import takes the rows as the record says, not as it would have itself: here Pup A's sire is none.
    SBioImportRowsLinked edited = record;
    const auto pupsSire = std::ranges::find_if(edited.resolved, [](const SBioImportParentResolved& cell) {
        return cell.line == 5 && cell.side == EBioSex::Male;
    });
    ASSERT_NE(pupsSire, edited.resolved.end());
    pupsSire->id.reset();
    rows.linked = &edited;
    ASSERT_EQ(Import(columns, table.toUtf8()), "");
    EXPECT_EQ(Animals().value(3), "Pup A ? 0 2");

    // A record made for other rows does not fit these: the import takes them itself, and loses no row nor links a
    // parent wrongly.
    const struct
    {
        const char* what;
        QString table;
    } others[] = {
        {"a row fewer", QString(table).remove("SR2,Bella,,,,,\n")},
        {"a row more", QString(table).replace("SR4,Pup A again", "SR8,Pup E,,,,,\nSR4,Pup A again")},
        {"another ID repeated", QString(table).replace("SR4,Pup A again", "SR7,Pup A again")},
        {"a parent by another name", QString(table).replace(",Rex,,Bella", ",Bella,,Rex")},
        {"no comment rows", QString(table).replace("#SR", "SR")},
        {"no litter", QString(table).replace("P2-2,Pup C,,,,,", "P2-2,Pup C,SR2,,SR1,,")},
    };
    for (const auto& [what, other] : others) {
        SCOPED_TRACE(what);
        const SBioImportRowsLinked otherRecord = RowsRecord(columns, other.toUtf8());
        ASSERT_TRUE(otherRecord.taken != record.taken || otherRecord.resolved != record.resolved);
        rows.linked = &otherRecord;
        ASSERT_EQ(Import(columns, table.toUtf8()), "");
        EXPECT_EQ(Animals(), expected);
        EXPECT_EQ(messages, expectedMessages);
    }
}

TEST_F(TableImport, AUserFieldOfAnotherNameBesideTheParent_IsNoParentsName)
{
    // ID, Name, Sire ID, a user field, Dam ID: only a heading that names the sire's name gives it.
    const QByteArray table = "1,Rex,,,\n2,Pup,,J. Smith,\n";
    for (const auto& [heading, sire] : {std::pair{"Sire Owner Name", 0},
                                        {"Name of the Sire's Breeder", 0},
                                        {"Sire Name", 3},
                                        {"Sire's Name", 3},
                                        {"Name of Sire", 3},
                                        {"SireName", 3},
                                        {"SiresName", 3},
                                        {"SireOwnerName", 0}}) {
        ASSERT_EQ(Import(QString("0;1:1,3,;2:6,1,;3:2,3,;4:12,1,%1;5:3,3,").arg(heading), table), "");
        EXPECT_EQ(Animals().value(1), QString("Pup ? %1 0").arg(sire)) << heading;
    }
}

TEST_F(TableImport, DroppedRows_AreReportedByPhysicalLine_AndLeaveNoTrace)
{
    header = true;
    ASSERT_EQ(Import(kTextIds + "4:12,1,Note;addlinenumberfield:1",
                     "# herd\n\nID,Sire,Dam,Note\na%2,,,\"one,\ntwo\"\nA%2,s,\n,t,\nb,,\n"),
              "");
    EXPECT_EQ(messages, QStringList({"Line 7, dog with no ID, ignored", "Line 6, dog with duplicate ID (A%2), ignored",
                                     "Line 1 begins with \"#\" and was skipped as a comment."}));
    EXPECT_EQ(Animals(), QStringList({"a%2 ? 0 0", "b ? 0 0"}));
    EXPECT_EQ(Value(1, "Note"), "one,\ntwo");
    EXPECT_EQ(Value(2, "Input Line Number"), 8);
}

TEST_F(TableImport, BlanksInsideQuotesAtACellsEdges_AreStrippedAndTold_ThoseOutsideQuotesSilently)
{
    header = true;
    const QString one = "Line %1 has a cell whose text in quotes begins or ends with spaces or line breaks, and they "
                        "were stripped, as \"Strip spaces\" asks.";
    const QString many = "%1 lines have cells whose text in quotes begins or ends with spaces or line breaks, and "
                         "they were stripped, as \"Strip spaces\" asks (first on line %2).";
    for (const auto& [table, told] : {
             std::pair<QByteArray, QString>{"ID,Sire,Dam,Note\na,,,\"  Spaced  Out \"\n", CmnFill(one, 2)},
             {"ID,Sire,Dam,Note\na,,,\"ends with a break\n\n\"\nb,,,\" x\"\nc,,,\"x\"\n", CmnFill(many, 2, 2)},
             {"ID,Sire,Dam,Note\na,,,  padded  \nb,,, \"quoted\" \n", QString()},
         }) {
        ASSERT_EQ(Import(kTextIds + "4:12,1,Note", table), "") << table.constData();
        const QStringList aboutQuotes = messages.filter("in quotes");
        EXPECT_EQ(aboutQuotes, told.isEmpty() ? QStringList() : QStringList(told)) << table.constData();
    }
}

TEST_F(TableImport, BlankNullAndUnreadableIds_NeverBecomeACommonParent)
{
    ASSERT_EQ(Import(kTextIds + "nullid:na;cs:1", "a,na,\nA,,NA\n"), "");
    EXPECT_EQ(Animals(), QStringList({"a ? 0 0", "A ? 0 3", "NA F 0 0"}));

    // The row "z" stands before the last, so that it cannot be a line of totals.
    ASSERT_EQ(Import(kIntegerIds + "nullid:-1", "1,x7,-1\nz,,\n+02,y,0\n"), "");
    EXPECT_EQ(Animals(), QStringList({"1 ? 0 0", "+02 ? 0 3", "0 F 0 0"}));
    EXPECT_EQ(messages,
              QStringList({"Line 2, 'z', holds no animal and was skipped.",
                           "Column 2 (Sire ID), 2 values could not be converted, ignored (first on line 1)",
                           "1 of the 1 parents in 'Col 2' and 'Col 3' is in no row of 'Col 1', so a dog without "
                           "a row of its own was made for it (line 3)."}));

    ASSERT_EQ(Import(kIntegerIds + "nullid:NA", "1,NA,0\n"), "");
    EXPECT_EQ(Animals(), QStringList({"1 ? 0 0"}));
    EXPECT_EQ(messages, QStringList());

    // Several words, separated by commas, each in any case.
    ASSERT_EQ(Import(kIntegerIds + "nullid:WILD, UNK", "1,WILD,unk\n2,Unk,0\n3,1,x\n"), "");
    EXPECT_EQ(Animals(), QStringList({"1 M 0 0", "2 ? 0 0", "3 ? 1 0"}));
    EXPECT_EQ(messages, QStringList({"Column 3 (Dam ID), 1 value could not be converted, ignored (line 3)",
                                     "3 parent cells hold words for unknown parents or spreadsheets' errors, and give "
                                     "no parent (first on line 1): 'WILD' in 1 row, 'unk' in 1 row and 'Unk' in 1 "
                                     "row.",
                                     "No column gives the sexes: 1 dog was made a male, as rows name it only as a "
                                     "sire (line 1); 2 dogs that no row names as a parent stay of unknown sex."}));
    ASSERT_EQ(Import(kTextIds + "nullid:\\N,?", "a,\\N,?\nb,?,\\n\n"), "");
    EXPECT_EQ(Animals(), QStringList({"a ? 0 0", "b ? 0 0"}));
}

TEST_F(TableImport, ASpreadsheetsApostropheBeforeAnId_IsNoPartOfIt_InTheIdColumnAsInTheParents)
{
    ASSERT_EQ(Import(kTextIds + "addidfield:1", "'0003,,\n0004,'0003,\n'0005,0003,'0004\n'Rex',,'0004\n"), "");
    EXPECT_EQ(Animals(), QStringList({"0003 M 0 0", "0004 F 1 0", "0005 ? 1 2", "'Rex' ? 0 2"}));
    EXPECT_EQ(Value(1, "Input ID"), "0003");
    EXPECT_EQ(messages, QStringList("No column gives the sexes: 1 dog was made a male, as rows name it only as a sire, "
                                    "and 1 a female, as rows name it only as a dam (first on line 1); 2 dogs that no "
                                    "row names as a parent stay of unknown sex."));
}

TEST_F(TableImport, HugeIds_LinkExactly_AndReachTheIdFieldAsWritten)
{
    ASSERT_EQ(Import(kIntegerIds + "addidfield:1", "9000000000000000000,-9000000000000000000,0042\n42,,\n"), "");
    EXPECT_EQ(Animals(), QStringList({"9000000000000000000 ? 3 2", "42 F 0 0", "-9000000000000000000 M 0 0"}));
    EXPECT_EQ(Value(1, "Input ID"), "9000000000000000000");
    EXPECT_EQ(Value(2, "Input ID"), "42");
    EXPECT_EQ(Value(3, "Input ID"), "-9000000000000000000");
    EXPECT_EQ(messages, QStringList({"1 of the 2 parents in 'Col 2' and 'Col 3' is in no row of 'Col 1', so a dog "
                                     "without a row of its own was made for it (line 1).",
                                     "No column gives the sexes: 1 dog was made a female, as rows name it only as a "
                                     "dam (line 2); 1 dog that no row names as a parent stays of unknown sex."}));
}

TEST_F(TableImport, WholeNumbersWithAFractionOfZeros_AreThoseNumbers_AndNoOthers)
{
    ASSERT_EQ(Import(kIntegerIds + "addidfield:1", "1001,,\n1002.00,,\n1003,1001.0,1002.0\n1004,7.0,-3.000\n"
                                                   "1005,1001.5,1.\n1006,.0,1e3\n"),
              "");
    // Animals named from their IDs, and the Input IDs, take the numbers.
    EXPECT_EQ(Animals(), QStringList({"1001 M 0 0", "1002 F 0 0", "1003 ? 1 2", "1004 ? 7 8", "1005 ? 0 0",
                                      "1006 ? 0 0", "7 M 0 0", "-3 F 0 0"}));
    EXPECT_EQ(Value(2, "Input ID"), "1002");
    EXPECT_EQ(Value(7, "Input ID"), "7");
    EXPECT_EQ(messages, QStringList({"Column 2 (Sire ID), 2 values could not be converted, ignored (first on line 5)",
                                     "Column 3 (Dam ID), 2 values could not be converted, ignored (first on line 5)",
                                     "2 of the 4 parents in 'Col 2' and 'Col 3' are in no row of 'Col 1', so a "
                                     "dog without a row of its own was made for each (first on line 4).",
                                     "No column gives the sexes: 1 dog was made a male, as rows name it only as a "
                                     "sire, and 1 a female, as rows name it only as a dam (first on line 1); 4 dogs "
                                     "that no row names as a parent stay of unknown sex."}));
}

TEST_F(TableImport, TotalsAfterTheAnimals_AreSkipped_ButTextIdsThatCouldBeAnimalsAreKept)
{
    const QString kRexAndBella = "No column gives the sexes: 1 dog was made a male, as rows name it only as a sire, "
                                 "and 1 a female, as rows name it only as a dam (first on line 1); 1 dog that no row "
                                 "names as a parent stays of unknown sex.";
    ASSERT_EQ(Import(kTextIds, "1,,\n2,,\n3,1,2\n\nTotal,,\n,,\nCount:,,\n"), "");
    EXPECT_EQ(Animals(), QStringList({"1 M 0 0", "2 F 0 0", "3 ? 1 2"}));
    EXPECT_EQ(messages, QStringList({"2 lines after the animals hold no name, sex or date of birth and look like "
                                     "totals, so they were skipped (first on line 5).",
                                     "Line 6 holds only empty cells and was skipped.", kRexAndBella}));

    // Where the names are the IDs, the count is the number among them.
    ASSERT_EQ(Import(kTextIds, "Rex,,\nBella,,\nPup,Rex,Bella\n3,,\n"), "");
    EXPECT_EQ(Animals(), QStringList({"Rex M 0 0", "Bella F 0 0", "Pup ? 1 2"}));
    EXPECT_EQ(messages, QStringList({"Line 4 after the animals holds no name, sex or date of birth and looks like a "
                                     "total, so it was skipped.",
                                     kRexAndBella}));

    // An ID of the other kind that names a parent, stands before another animal, or runs longer than totals do, and IDs
    // that are all of one kind.
    for (const QByteArray table : {"1,,\n2,,\nKC3,1,2\n", "1,,\nKC2,,\n3,1,\n", "1,,\nA,,\nB,,\nC,,\nD,,\nE,,\nF,,\n",
                                   "KC1,,\nKC2,,\n", "Rex,,\nBella,,\n3,Rex,Bella\n", "7,,\n8,,\n"}) {
        SCOPED_TRACE(table.toStdString());
        ASSERT_EQ(Import(kTextIds, table), "");
        EXPECT_EQ(Animals().size(), table.count('\n'));
        EXPECT_EQ(messages.filter("sexes"), messages) << qPrintable(messages.join('\n'));
    }
}

TEST_F(TableImport, TotalsLines_AreTheSameForTheColumnsPageAndTheImport)
{
    // Past the first screenful and the sample: one total, or a run longer than totals run, whose first line is letters
    // alone among IDs that hold digits, and so a line that holds no animal, and whose others are numbers among text.
    const struct
    {
        QStringList last;
        qsizetype totals;
        qsizetype lone;
    } cases[] = {{{"Total,,"}, 1, 0}, {{"Total,,", "1,,", "2,,", "3,,", "4,,", "5,,"}, 0, 1}};
    for (const auto& [last, totals, lone] : cases) {
        SCOPED_TRACE(last.join(' ').toStdString());
        QStringList lines;
        for (int row = 1; row <= 700; ++row) {
            const QString parents = row > 10 ? QString("LR%1,LR%2").arg(2 * (row / 4) + 1).arg(2 * (row / 4) + 2) : ",";
            lines << QString("LR%1,").arg(row) + parents;
        }
        lines << last;
        CBioImportCols deduced;
        deduced.FromString(kTextIds);
        CBioImportColsSurvey survey(deduced, {}, false);
        for (qsizetype i = 0; i < lines.size(); ++i)
            survey.Add(lines[i].split(','), int(i) + 1);
        const SBioImportTableFacts& facts = survey.Facts();
        ASSERT_EQ(Import(survey.Result().ToString(), (lines.join('\n') + '\n').toUtf8()), "");
        EXPECT_EQ(reg->RecordCount(), lines.size() - totals - lone);
        EXPECT_EQ(facts.rows, lines.size() - totals - lone);
        EXPECT_EQ(facts.LoneLines().size(), lone);
        EXPECT_EQ(messages.filter("looks like a total").size(), totals) << qPrintable(messages.join('\n'));
    }
}

TEST_F(TableImport, LinesThatHoldNoAnimal_AreThoseThatTheRecordGivesForTheColumnsChosen_AndTheImportSkipsThoseAlone)
{
    // Numbers beside codes, past the first screenful and the sample: "Alpha" at the end differs from the codes, which
    // hold digits, but 701 is among the numbers; the code alone on line 400 is shaped as the codes, but stands beside
    // the numbers.
    QStringList lines;
    for (int row = 1; row <= 700; ++row)
        lines << QString("%1,LR%1,,").arg(row);
    lines.insert(399, ",LR9999,,");
    lines << "701,Alpha,,";
    const QByteArray table = (lines.join('\n') + '\n').toUtf8();
    QList<QStringList> rows;
    for (const QString& line : lines)
        rows << line.split(',');
    const SBioImportTable whole = {[&rows](const CBioImportRowVisitor& visit, QWidget*) {
        for (qsizetype i = 0; i < rows.size(); ++i)
            visit(rows[i], int(i) + 1);
        return true;
    }};
    const SBioImportDecision record = BioImportDecide({}, rows.first(20), whole, nullptr);
    const struct
    {
        QString columns;
        QList<int> totals;
        QList<int> lone;
    } cases[] = {{"0;1:1,1,;2:12,1,Code;3:2,1,;4:3,1,;", {}, {400}},
                 {"0;1:12,1,Number;2:1,1,;3:2,1,;4:3,1,;", {702}, {}}};
    for (const auto& [columns, totals, lone] : cases) {
        SCOPED_TRACE(columns.toStdString());
        CBioImportCols cols;
        ASSERT_TRUE(cols.FromString(columns));
        // Made from the record for columns that the user chose, as from a reading of the rows with them.
        const SBioImportSkippedLines fromRecord = BioImportSkippedLines(record, whole, cols, nullptr).value();
        EXPECT_EQ(fromRecord.totals, totals);
        QList<int> loneLines;
        for (const SBioImportLoneLine& line : fromRecord.lone)
            loneLines << line.line;
        EXPECT_EQ(loneLines, lone);
        EXPECT_EQ(BioImportReadSkippedLines(whole, cols, nullptr), fromRecord);
        skipped = fromRecord;
        ASSERT_EQ(Import(columns, table), "");
        EXPECT_EQ(reg->RecordCount(), 701);
        EXPECT_EQ(messages.filter("looks like a total").size(), totals.size());
        EXPECT_EQ(messages.filter("'LR9999', holds no animal").size(), lone.size());
    }

    // The import finds none of its own: it skips the lines that it is handed, and takes those that it is not.
    skipped = SBioImportSkippedLines{{3}, {{1, 0, "Males:"}}};
    ASSERT_EQ(Import(kTextIds, "Males:\nB,,\nC,,\n"), "");
    EXPECT_EQ(Animals(), QStringList({"B ? 0 0"}));
    EXPECT_EQ(messages, QStringList({"Line 3 after the animals holds no name, sex or date of birth and looks like a "
                                     "total, so it was skipped.",
                                     "Line 1, 'Males:', holds no animal and was skipped."}));
    skipped = SBioImportSkippedLines{};
    ASSERT_EQ(Import(kTextIds, "Males:\nB,,\nTotal,,\n"), "");
    EXPECT_EQ(reg->RecordCount(), 3);
}

TEST_F(TableImport, AnimalsNamedFromTheirIds_GetTheIdAsTheirOwnRowWritesIt)
{
    // Matching ignores case; an animal's own row spells its name, and only a parent without a row takes the spelling
    // of its first mention.
    ASSERT_EQ(Import(kTextIds + "addidfield:1", "Pup,rex,Bella\nRex,Max,\nbella,,\n"), "");
    EXPECT_EQ(Animals(), QStringList({"Pup ? 2 3", "Rex M 4 0", "bella F 0 0", "Max M 0 0"}));
    EXPECT_EQ(Value(2, "Input ID"), "Rex");
    EXPECT_EQ(Value(3, "Input ID"), "bella");
    EXPECT_EQ(Value(4, "Input ID"), "Max");

    ASSERT_EQ(Import(kIntegerIds + "addidfield:1", "956000012345678,+0042,\n0042,,\n"), "");
    EXPECT_EQ(Animals(), QStringList({"956000012345678 ? 2 0", "0042 M 0 0"}));
    EXPECT_EQ(Value(1, "Input ID"), "956000012345678");
    EXPECT_EQ(Value(2, "Input ID"), "0042");
}

TEST_F(TableImport, IdsLostToUnknownNames_AreCounted_UnlessTheIdFieldKeepsThem)
{
    const QString named = kIntegerIds + "4:6,1,";
    ASSERT_EQ(Import(named, "5,,,\n6,5,7,Rex\n8,,,\n"), "");
    EXPECT_EQ(Animals(), QStringList({"Unknown-1 M 0 0", "Rex ? 1 4", "Unknown-3 ? 0 0", "Unknown-2 F 0 0"}));
    // Rex's ID is lost too, for it is not its number 2.
    const QString placeholder = "1 of the 2 parents in 'Col 2' and 'Col 3' is in no row of 'Col 1', so a dog "
                                "without a row of its own was made for it (line 2).";
    EXPECT_EQ(messages, QStringList({placeholder,
                                     "No column gives the sexes: 1 dog was made a male, as rows name it only as a "
                                     "sire (line 1); 2 dogs that no row names as a parent stay of unknown sex.",
                                     "3 dogs had no name and were named Unknown-1 to Unknown-3, which does not keep "
                                     "their IDs. To keep them, import again with \"Create ID field\" ticked.",
                                     "1 dog has an ID that is not the number that it receives, so its ID is not kept "
                                     "(line 2). To keep it, import again with \"Create ID field\" ticked."}));

    ASSERT_EQ(Import(named, "5,,,\n"), "");
    EXPECT_EQ(messages, QStringList("1 dog had no name and was named Unknown-1, which does not keep its ID. To keep "
                                    "it, import again with \"Create ID field\" ticked."));

    // The field keeps the IDs, and the names given are told all the same.
    ASSERT_EQ(Import(named + ";addidfield:1", "5,,,\n6,5,7,Rex\n"), "");
    EXPECT_EQ(messages, QStringList({placeholder,
                                     "No column gives the sexes: 1 dog was made a male, as rows name it only as a "
                                     "sire (line 1); 1 dog that no row names as a parent stays of unknown sex.",
                                     "2 dogs had no names and were named Unknown-1 to Unknown-2; the field Input ID "
                                     "keeps their IDs."}));
    EXPECT_EQ(Value(1, "Input ID"), "5");
    EXPECT_EQ(Value(3, "Input ID"), "7");
}

TEST_F(TableImport, SexWordsOfYoungAndNeuteredAnimals_TellTheSex_AndTheOthersAreNamedWithTheirRows)
{
    // Also in the breeders' other languages; Basque words (Arra, Emea) the vocabulary does not hold. Neutered tells no
    // sex.
    ASSERT_EQ(Import(kTextIds + "4:4,1,",
                     "a,,,Gelding\nb,,,filly\nc,,,Wether\nd,,,Ewe lamb\ne,,,Barrow\nf,,,Gilt\ng,,,Neutered\n"
                     "h,,,Pullet\ni,,,Arra\nj,,,Emea\nk,,,Arra\nl,,,Wallach\nm,,,Hündin\nn,,,merrie\no,,,Σαμεχ\n"
                     "p,,,FEMELLE\n"),
              "");
    EXPECT_EQ(Animals(),
              QStringList({"a M 0 0", "b F 0 0", "c M 0 0", "d F 0 0", "e M 0 0", "f F 0 0", "g ? 0 0", "h F 0 0",
                           "i ? 0 0", "j ? 0 0", "k ? 0 0", "l M 0 0", "m F 0 0", "n F 0 0", "o ? 0 0", "p F 0 0"}));
    EXPECT_EQ(messages, QStringList({"Column 4 (Sex), 4 values could not be converted, ignored (first on line 9): "
                                     "'Arra' in 2 rows, 'Emea' in 1 row and 'Σαμεχ' in 1 row",
                                     "'Sex' writes 'Neutered' in 1 row, which names no sex: it was given none."}));
}

TEST_F(TableImport, BreedersSexWords_OfNeuteredCastratedAndYoungAnimals_KeepTheSex_AndAviculturesCountsAreRead)
{
    // A spayed or neutered animal of a named sex keeps it; the castrates of species whose castrates are males are
    // males; aviculture writes a male 1,0, a female 0,1, and one of unknown sex 0.0.1, which is no value lost.
    const std::pair<QString, char> cases[] = {
        {"Neutered Male", 'M'},
        {"Spayed Female", 'F'},
        {"Neuter Tom", 'M'},
        {"Spayed Queen", 'F'},
        {"MN", 'M'},
        {"FS", 'F'},
        {"M(N)", 'M'},
        {"F(S)", 'F'},
        {"os", 'M'},
        {"härg", 'M'},
        {"Adfarch", 'M'},
        {"去勢", 'M'},
        {"бычок", 'M'},
        {"stag calf", 'M'},
        {"hind calf", 'F'},
        {"tup lamb", 'M'},
        {"gimmer", 'F'},
        {"sprite", 'F'},
        {"hob", 'M'},
        {"cockerel", 'M'},
        {"\"1,0\"", 'M'},
        {"\"0,1\"", 'F'},
        {"0.0.1", '?'},
        {"Kocur (kastrat)", 'M'},
        {"Mare (spayed)", 'F'},
        {"\"0,0,1\"", '?'},
        // A sex's word beside a word of neutering, in either order and in any language.
        {"Macho castrado", 'M'},
        {"Hembra castrada", 'F'},
        {"castrated Stallion", 'M'},
        {"Kater kastriert", 'M'},
        {"Femelle stérilisée", 'F'},
        // As Scandinavian and German cat registries write a neutered tom and a spayed queen.
        {"Kastrat", 'M'},
        {"Sterilisert", 'F'},
        {"steriliserad", 'F'},
        {"Steriliseret", 'F'},
        {"Kastratin", 'F'},
        {"Hann sterilisert", 'M'},
        // The masculine and feminine forms of a language that gives the word the animal's gender.
        {"Castrado", 'M'},
        {"Castrada", 'F'},
        {"castré", 'M'},
        {"Castrée", 'F'},
        {"Castrato", 'M'},
        {"Capado", 'M'},
    };
    QByteArray table;
    QStringList expected;
    for (const auto& [word, sex] : cases) {
        const QString id = QString::number(expected.size() + 1);
        table += (id + ",,," + word + "\n").toUtf8();
        expected << CmnFill("%1 %2 0 0", id, QString(QChar(sex)));
    }
    ASSERT_EQ(Import(kTextIds + "4:4,1,", table), "");
    EXPECT_EQ(Animals(), expected);
    EXPECT_EQ(messages, QStringList());
}

TEST_F(TableImport, BirthsUnderAHeadingThatDoesNotNameThem_AreTold)
{
    header = true;
    ASSERT_EQ(Import(kTextIds + "4:5,2,", "ID,Sire,Dam,Date\na,,,11/11/1995\n"), "");
    EXPECT_EQ(messages.join('\n').toStdString(), "No heading names the births: they are read from 'Date', whose cells "
                                                 "are dates in nearly every row.");
    ASSERT_EQ(Import(kTextIds + "4:5,2,", "ID,Sire,Dam,Born\na,,,11/11/1995\n"), "");
    EXPECT_EQ(messages.join('\n').toStdString(), "");
}

TEST_F(TableImport, ASexWordThatParenthoodContradictsInARow_KeepsItsSex_AndIsTold)
{
    ASSERT_EQ(Import(kTextIds + "4:4,1,", "a,,,Tom\nb,,,Queen\nx,,,Tom\nc,a,b,Queen\nd,a,x,Tom\n"), "");
    EXPECT_EQ(Animals(), QStringList({"a M 0 0", "b F 0 0", "x M 0 0", "c F 1 2", "d M 1 3"}));
    EXPECT_EQ(messages.join('\n').toStdString(),
              "1 of the 2 dams in 'Col 3' that have rows of their own is a male there (line 5).");
}

TEST_F(TableImport, Cells_AreStoredByType_AndThoseThatDoNotConvertAreCounted)
{
    ASSERT_EQ(Import(kTextIds + "4:4,1,;5:9,2,;6:14,1,;7:15,1,;8:12,3,Pups;9:12,4,Kg;10:12,2,Seen;male:M, male,;"
                                "dateformat:[[dd/]mm/]yyyy;addidfield:1",
                     "ab,,,Male,14/05/2018,Ch,JW,3,12.5,02/2020,surplus\n"
                     "c,,,,31/02/2018,,,12.5,nan\nd,,,Unknown\ne,,,Arra\ne,,,,never\n"),
              "");
    EXPECT_EQ(Animals(), QStringList({"ab M 0 0", "c ? 0 0", "d ? 0 0", "e ? 0 0"}));
    const std::pair<QString, QVariant> values[] = {{"Date of Death", DateValue(14, 5, 2018)},
                                                   {"Title", "Ch"},
                                                   {"Name Suffix", "JW"},
                                                   {"Pups", 3},
                                                   {"Kg", 12.5},
                                                   {"Seen", DateValue(0, 2, 2020)}};
    for (const auto& [label, value] : values) {
        EXPECT_EQ(Value(1, label), value);
        EXPECT_EQ(Value(2, label), QVariant());
    }
    EXPECT_EQ(Value(1, "Input ID"), "ab");
    EXPECT_EQ(messages,
              QStringList({"Line 5, dog with duplicate ID (e), ignored",
                           "Line 1 has more cells than the 10 columns, and the cells beyond the last column were "
                           "ignored; where a cell in it holds the separator without quotes, the cells after it were "
                           "read in the columns after their own (its name, sex, date or parents may be wrong). A cell "
                           "that holds the separator must be in quotes.",
                           "Column 4 (Sex), 1 value could not be converted, ignored (line 4): 'Arra' in 1 row",
                           "Column 5 (Date of Death), 1 value could not be converted, ignored (line 2)",
                           "Column 8 (Pups), 1 value could not be converted, ignored (line 2)",
                           "Column 9 (Kg), 1 value could not be converted, ignored (line 2)"}));
}

TEST_F(TableImport, DatabaseNullMarker_IsAnEmptyCell_WhereItIsTheNullId)
{
    const QString columns = kIntegerIds + "4:6,1,;5:4,1,;6:5,2,;7:14,1,;8:15,1,;9:12,3,Pups;10:12,1,Notes;"
                                          "dateformat:[[dd/]mm/]yyyy;nullid:";
    const QByteArray nulls = "1,\\N,\\N,\\N,\\N,\\N,\\N,\\N,\\N,\\N\n2,\\N,\\N,Rex,M,14/05/2018,Ch,JW,3,?\n";
    ASSERT_EQ(Import(columns + "\\N,?", nulls), "");
    EXPECT_EQ(Animals(), QStringList({"Unknown-1 ? 0 0", "Rex M 0 0"}));
    for (const QString label : {"Date of Birth", "Title", "Name Suffix", "Pups", "Notes"})
        EXPECT_EQ(Value(1, label), QVariant()) << qPrintable(label);
    EXPECT_EQ(messages.filter("converted"), QStringList());
    // Other words for unknown may be real values beyond the ID columns.
    EXPECT_EQ(Value(2, "Notes"), "?");

    // Where the IDs use another word, \N is what the table writes.
    ASSERT_EQ(Import(columns + "NA", "1,NA,NA,\\N,\\N,\\N,\\N,\\N,\\N,NA\n"), "");
    EXPECT_EQ(Animals(), QStringList("\\N ? 0 0"));
    EXPECT_EQ(Value(1, "Title"), "\\N");
    EXPECT_EQ(Value(1, "Notes"), "NA");
    EXPECT_EQ(messages.filter("converted").size(), 3) << qPrintable(messages.join('\n'));
}

TEST_F(TableImport, UserFields_GetUniqueNames_AndSurplusColumnsAreDiscarded)
{
    maxUserFields = 5;
    ASSERT_EQ(
        Import(kTextIds + "4:12,1,;5:12,1,Coat;6:12,1,coat;7:12,1,;8:12,1,X;9:12,1,Y;addidfield:1", "a,,,1,2,3,4,5,6"),
        "");
    QStringList labels;
    for (int id = 1; id <= 6; ++id)
        labels << reg->FieldLabel(id);
    EXPECT_EQ(labels, QStringList({"User1", "Coat", "coat B", "User2", "Input ID", ""}));
    EXPECT_EQ(Value(1, "User2"), "4");
    EXPECT_EQ(reg->FieldsSettings().FindField(1)->usage, CCmnRegUsageMask({1, 2, 40}));
    EXPECT_EQ(messages, QStringList("The number of user defined fields exceeded the maximum allowed with Tarvix;  "
                                    "2 input columns were discarded. Note."));
}

TEST_F(TableImport, LabelsLongerThanAFieldsNameHolds_AreCutAndTold_AndTheFieldsReadBackWhole)
{
    // At the bound, once more at the bound, which the unique name lengthens, and one past it.
    const qsizetype most = kCmnMostTextCharacters;
    const QString atTheBound(most, 'A');
    const QString columns =
        kTextIds + "4:12,1," + atTheBound + ";5:12,1," + atTheBound + ";6:12,1," + QString(most + 1, 'P') + ";";
    ASSERT_EQ(Import(columns, "a,,,at,again,past\n"), "");
    EXPECT_EQ(reg->FieldLabel(1), atTheBound);
    EXPECT_EQ(reg->FieldLabel(2), atTheBound.chopped(2) + " B");
    EXPECT_EQ(reg->FieldLabel(3), QString(most, 'P'));
    EXPECT_EQ(Value(1, reg->FieldLabel(3)), "past");
    EXPECT_EQ(messages, QStringList("Column 6, its label of 8,388,609 characters was cut to the 8,388,608 that a data "
                                    "file holds in one text, and names its field so"));

    CCmnRegFieldsSettings read;
    ASSERT_TRUE(read.FromByteArray(reg->FieldsSettings().ToByteArray()));
    EXPECT_EQ(read, reg->FieldsSettings());
}

TEST_F(TableImport, CellsBeyondTheLastColumn_AreReportedOnce)
{
    const QString columns = kTextIds + "4:6,1,;addidfield:1";
    ASSERT_EQ(Import(columns, "a,,,Rex\nb,,,Unquoted, comma\nc,,,Max\nd,,,Ann, Jr,\n"), "");
    EXPECT_EQ(messages,
              QStringList("2 lines have more cells than the 4 columns (lines 2 and 4), and the cells beyond the last "
                          "column were ignored; where a cell in one holds the separator without quotes, the cells "
                          "after it were read in the columns after their own (their names, sexes, dates or parents "
                          "may be wrong). A cell that holds the separator must be in quotes."));
    ASSERT_EQ(Import(columns, "a,,,Rex\nb,,,Unquoted, comma\n"), "");
    EXPECT_EQ(messages,
              QStringList("Line 2 has more cells than the 4 columns, and the cells beyond the last column were "
                          "ignored; where a cell in it holds the separator without quotes, the cells after it were "
                          "read in the columns after their own (its name, sex, date or parents may be wrong). A cell "
                          "that holds the separator must be in quotes."));
    // Of many such lines, the first is named.
    QByteArray many = "a,,,Rex\n";
    for (int line = 2; line <= 7; ++line)
        many += CmnFill("r%1,,,Ann, Jr\n", line).toUtf8();
    ASSERT_EQ(Import(columns, many), "");
    EXPECT_TRUE(messages.value(0).startsWith("6 lines have more cells than the 4 columns (first on line 2), and"))
        << qPrintable(messages.join('\n'));
}

TEST_F(TableImport, InvalidColumnsChangeNothing_AndAReadErrorLeavesNoAnimals)
{
    AddAnimal(*reg, "Earlier");
    EXPECT_NE(Import("0", "a,,\n"), "");
    EXPECT_EQ(reg->RecordCount(), 1);
    EXPECT_NE(Import(kTextIds, "a,,\nb,,\n", CFailingBuffer()), "");
    EXPECT_EQ(reg->RecordCount(), 0);
    // A line that no table's row comes near ends the reading as a failed read does.
    AddAnimal(*reg, "Earlier");
    EXPECT_EQ(Import(kTextIds, "a,,\n" + QByteArray(kCmnMostLineCharacters + 1, 'x') + "\nb,,\n"),
              "line 2 is longer than 16,777,216 characters, which no table's row comes near: the file is damaged or "
              "holds no text");
    EXPECT_EQ(reg->RecordCount(), 0);
    // So does a quoted cell that would hold more, its line ends counted.
    AddAnimal(*reg, "Earlier");
    EXPECT_EQ(Import(kTextIds, "a,,\nb,,\"open\n" + QByteArray(kCmnMostLineCharacters, '\n') + "\"\n"),
              "line 2 is longer than 16,777,216 characters, which no table's row comes near: the file is damaged or "
              "holds no text");
    EXPECT_EQ(reg->RecordCount(), 0);
}

TEST_F(TableImport, Cancel_LeavesNoAnimals)
{
    QByteArray table;
    for (int id = 1; id <= 3000; ++id)
        table += QByteArray::number(id) + ",,\n";
    CCmnProgressDialog window;
    window.Initialize("Loading");
    progress = &window;
    ASSERT_EQ(Import(kIntegerIds, table), "");
    EXPECT_EQ(reg->RecordCount(), 3000);

    QTimer::singleShot(0, &window, &QProgressDialog::cancel);
    EXPECT_EQ(Import(kIntegerIds, table), "Cancelled");
    EXPECT_EQ(reg->RecordCount(), 0);
}

TEST_F(TableImport, AllocationThatFails_EndsTheImportWithAMessage_TheRegisterAsItWas)
{
    // A million rows need several hundred megabytes; the child's address space may grow by 160 MB, which holds the
    // table and the rows read until the memory runs out.
    static constexpr int kRows = 1'000'000;
    static constexpr qint64 kGrowth = 160'000'000;
    QByteArray table;
    for (int id = 1; id <= kRows; ++id)
        table += QByteArray::number(id) + ",,,Black\n";
    const QStringList result = TextsWithinAddressSpace(kGrowth, "the allocation that failed was not caught", [&] {
        const QString error = Import(kIntegerIds + "4:12,1,Colour;", table);
        return QStringList{error, QString::number(reg->RecordCount()), QString::number(reg->FieldLabelToID("Colour"))};
    });
    ASSERT_EQ(result.size(), 3);
    EXPECT_TRUE(result[0].startsWith("The memory ran out after ")) << qPrintable(result[0]);
    EXPECT_TRUE(result[0].endsWith(" rows of the file had been read, so nothing was imported. Close other programs "
                                   "and import the file again, or import it in parts."))
        << qPrintable(result[0]);
    EXPECT_EQ(result[1], "0") << "no animals";
    EXPECT_EQ(result[2], "0") << "the user field of the table is gone again";
}

TEST_F(TableImport, TotalsLines_UnderTheColumnsChosenForTheWholeTable_AreThoseThatTheImportSkips)
{
    // The names link the animals until a name repeats in the last rows, after which the IDs link them, and then the
    // last line, which holds no word of totals, is a total.
    QStringList lines = {"ID,Name,Sire,Dam,Sex"};
    for (int row = 1; row <= 700; ++row) {
        const QString parents = row > 10 ? QString("Dog %1,Dog %2").arg(2 * (row / 4) + 1).arg(2 * (row / 4) + 2) : ",";
        lines << QString("%1,Dog %1,").arg(row) + parents + (row % 2 ? ",M" : ",F");
    }
    lines << "701,Dog 5,,,M"
          << "All,701 dogs,,,";
    const QStringList headers = lines.first().split(',');
    QList<QStringList> rows;
    for (const QString& line : lines.mid(1))
        rows << line.split(',');
    CBioImportCols deduced;
    deduced.Deduce(headers, rows.mid(0, 20), "dd/mm/yyyy");
    const auto survey = [&](const std::optional<CBioImportCols>& settleBy) {
        CBioImportColsSurvey surveyed(deduced, headers, false);
        if (settleBy)
            surveyed.SettleBy(*settleBy);
        for (qsizetype i = 0; i < rows.size(); ++i)
            surveyed.Add(rows[i], int(i) + 2);
        return surveyed;
    };
    const CBioImportColsSurvey first = survey(std::nullopt);
    EXPECT_FALSE(first.FindsItsOwnTotals());
    const CBioImportColsSurvey settled = survey(first.Result());
    EXPECT_TRUE(settled.FindsItsOwnTotals());

    header = true;
    ASSERT_EQ(Import(settled.Result().ToString(), (lines.join('\n') + '\n').toUtf8()), "");
    EXPECT_EQ(settled.Facts().TotalsLines(), QList({int(lines.size())}));
    EXPECT_TRUE(messages.contains("Line 703 after the animals holds no name, sex or date of birth and looks like a "
                                  "total, so it was skipped."))
        << qPrintable(messages.join('\n'));
    EXPECT_EQ(settled.Facts().rows, rows.size() - 1);
}

TEST_F(TableImport, ABlockWithLabelsOfItsOwn_IsReadByThem_AndTheCellsThatNoColumnTakesAreLeftOutAndTold)
{
    // ID, Sire, Dam and a colour: the second block adds a coat and a weight, which these columns do not take.
    header = true;
    ASSERT_EQ(Import(kTextIds + "4:12,1,Colour;5:12,1,Coat",
                     "ID,Sire,Dam,Colour\n1,,,red\n2,,,\n\nDam,ID,Coat,Colour,Weight,Sire\n2,3,rough,black,12,1\n"),
              "");
    EXPECT_EQ(Animals(), QStringList({"1 M 0 0", "2 F 0 0", "3 ? 1 2"}));
    EXPECT_EQ(Value(3, "Colour"), "black");
    EXPECT_EQ(Value(3, "Coat"), "rough");
    EXPECT_EQ(messages, QStringList({"Line 5 heads the rows below it with column labels of its own, and they were read "
                                     "by them; 'Coat', which the header line lacks, was read as a column of its own; "
                                     "the cells under 'Weight', which no column takes, were left out.",
                                     "No column gives the sexes: 1 dog was made a male, as rows name it only as a "
                                     "sire, and 1 a female, as rows name it only as a dam (first on line 2); 1 dog "
                                     "that no row names as a parent stays of unknown sex."}));
}
