#include "document/file/documentfile.h"

#include "foundation/application/appinfo.h"
#include "foundation/settings/rememberedvalues.h"
#include "foundation/streams/datastream.h"
#include "foundation/text/fill.h"
#include "foundation/textfiles/csvformat.h"
#include "foundation/textfiles/textencoding.h"
#include "output/tables/exportcols.h"
#include "output/tables/regexport.h"
#include "support/animals.h"
#include "support/captions.h"
#include "support/files.h"
#include "support/snapshot.h"
#include "support/tableimports.h"
#include "tableimport/decide/record/columns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringEncoder>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QWizard>

namespace {

const QByteArray kKennel = "ID,Name,Sire,Dam,Sex,DOB,Colour\n"
                           "1,Rex,,,M,14/05/2018,Black\n"
                           "2,Bella,,,bitch,2017,Tan\n"
                           "3,Pup,1,9,F,,\n"
                           "3,Dup,1,2,M,,\n"
                           ",NoId,1,2,M,,\n";

void Choose(QWidget* control, const QString& textStart)
{
    auto& box = dynamic_cast<QComboBox&>(*control);
    box.setCurrentIndex(box.findText(textStart, Qt::MatchStartsWith));
    ASSERT_GE(box.currentIndex(), 0);
    emit box.activated(box.currentIndex());
}

QStringList TableRow(const QTableWidget& table, int row)
{
    QStringList texts;
    for (int column = 0; column < table.columnCount(); ++column)
        texts << table.item(row, column)->text();
    return texts;
}

QStringList EnabledColumnCommands(const QWizard& wizard)
{
    QStringList captions;
    for (const QPushButton* button : wizard.currentPage()->findChildren<QPushButton*>()) {
        if (button->isEnabled())
            captions << PlainCaption(button->text());
    }
    return captions;
}

/// That of the wizard's current page.
QCheckBox* CustomizeBox(const QWizard& wizard)
{
    for (QCheckBox* box : wizard.currentPage()->findChildren<QCheckBox*>()) {
        if (box->isVisible() && PlainCaption(box->text()) == "Customize")
            return box;
    }
    return nullptr;
}

using DocumentTableImport = CTableImportTest;

} // namespace

TEST_F(DocumentTableImport, OnAutomatic_GivesAModifiedDocumentWithItsFields)
{
    // The test is run a second time, in a locale that puts the day first.
    const bool dayFirst = qEnvironmentVariable("TARVIX_TEST_LOCALE").startsWith("en_GB");
    Import(dayFirst ? kKennel : QByteArray(kKennel).replace("14/05", "05/14"), [](QWizard& wizard) {
        for (const QString name : {"import-encoding", "import-format", "import-columns"}) {
            QCoreApplication::processEvents();
            Snapshot(wizard, name);
            wizard.next();
        }
        EXPECT_EQ(EnabledColumnCommands(wizard), QStringList());
        Finish(wizard);
    });
    ASSERT_EQ(Pedigree(), QStringList({"Rex", "Bella", "Pup < Rex x Unknown-1", "Unknown-1"}));
    EXPECT_EQ(opened.messages,
              QStringList({"Line 6, dog with no ID, ignored", "Line 5, dog with duplicate ID (3), ignored",
                           "1 of the 2 parents in 'Sire' and 'Dam' is in no row of 'ID', so a dog without a row of "
                           "its own was made for it (line 4).",
                           "1 dog had no name and was named Unknown-1; the field Input ID keeps its ID."}));
    // The IDs are not the numbers 1, 2, 3, ... of the rows, so the field that keeps them is made.
    EXPECT_EQ(Text(4, "Input ID"), "9");
    EXPECT_EQ(Reg().FindRecord(1)->DateOfBirth(), DateValue(14, 5, 2018).value<CCmnDate>());
    EXPECT_EQ(Reg().FindRecord(2)->sex, EBioSex::Female);
    EXPECT_EQ(Text(2, "Colour"), "Tan");
    EXPECT_EQ(opened.settings.fields, Reg().FieldsSettings());
    EXPECT_TRUE(opened.document->IsModified());
}

TEST_F(DocumentTableImport, DuplicateIds_AreReportedAsTheFileWritesThem)
{
    Import("Name,Sire,Dam\nrex,,\nBella,,\nPup,Rex,Bella\nrex,,\n");
    EXPECT_EQ(Pedigree(), QStringList({"rex", "Bella", "Pup < rex x Bella"}));
    EXPECT_EQ(opened.messages, QStringList({"Line 5, dog with duplicate ID (rex), ignored", kSexesOfASireADamAndAPup}));
    Import("ID,Name,Sire,Dam\n007,Rex,,\n8,Bella,,\n007,Pup,,\n");
    EXPECT_EQ(opened.messages, QStringList("Line 4, dog with duplicate ID (007), ignored"));
}

TEST_F(DocumentTableImport, UnicodeFiles_KeepTheirAccentsAndLongNumbers)
{
    const QString text = "ID\tName\tSire\tDam\tChip\r\n956000012345678\tŠárka\t\t\t276098106512345\r\n"
                         "956000012345679\tZoë\t\t956000012345678\t\r\n";
    const QByteArray utf16 = QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)(text);
    for (const QByteArray& bytes : {text.toUtf8(), QByteArray("\xEF\xBB\xBF" + text.toUtf8()), utf16}) {
        Import(bytes);
        ASSERT_EQ(Pedigree(), QStringList({"Šárka", "Zoë <  x Šárka"}));
        EXPECT_EQ(Text(1, "Chip"), "276098106512345");
    }
}

TEST_F(DocumentTableImport, LoneCRThatEndsARowBeyondTheSample_EndsItsLine)
{
    QByteArray bytes = "Name,Sire,Dam\r\n";
    for (int i = 1; i <= 400; ++i)
        bytes += "Dog " + QByteArray::number(i) + (i == 1 ? ",," : ",Dog 1,") + (i == 350 ? "\r" : "\r\n");
    Import(bytes);
    const QStringList pedigree = Pedigree();
    ASSERT_EQ(pedigree.size(), 400);
    EXPECT_EQ(pedigree[349], "Dog 350 < Dog 1 x ");
    EXPECT_EQ(pedigree[350], "Dog 351 < Dog 1 x ");
}

TEST_F(DocumentTableImport, BytesThatNoCharacterOfTheSetReads_AreReportedByTheirLines)
{
    // Each read in the set chosen, on a line after the first 10,000 bytes; the codecs give other characters for them
    // than the replacement character: U+F8F7 for EUC-KR's FF, U+0080 for Big5's 80, the surrogate as it stands.
    QByteArray plain = "ID,Name,Sire,Dam\n";
    for (int id = 1; id <= 800; ++id)
        plain += QByteArray::number(id) + ",Dog,,\n";
    const auto utf16 = [](const QByteArray& text) {
        QStringEncoder encoder(QStringEncoder::Utf16LE);
        return QByteArray(encoder(QString(text)));
    };
    struct SCase
    {
        const char* charset;
        QByteArray bytes;
        const char* message;
    };
    const SCase cases[] = {
        {"UTF-8", plain + "801,Zo\xEB,,\n802,\x8Aona,,\n",
         "2 lines have characters that could not be read (first on line 802). No character of UTF-8 reads their "
         "bytes: to keep them, import the file again with another character set, such as Windows-1252."},
        {"windows-949", plain + "801,\xB0\xA1\xFF\xFF,,\n",
         "Line 802 has characters that could not be read. No character of Windows-949 reads their bytes: to keep "
         "them, import the file again with another character set."},
        {"Big5", plain + "801,\xA4\x40\x80\x80,,\n",
         "Line 802 has characters that could not be read. No character of Big5 reads their bytes: to keep them, "
         "import the file again with another character set."},
        {"UTF-16LE", utf16(plain) + QByteArray::fromHex("3800300031002c0000d82c002c000a00"),
         "Line 802 has characters that could not be read. No character of UTF-16LE reads their bytes: to keep them, "
         "import the file again with another character set."},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.charset);
        Import(c.bytes, [&c](QWizard& wizard) {
            // The choice of the case before is remembered for the file.
            for (QCheckBox* box : wizard.currentPage()->findChildren<QCheckBox*>()) {
                if (PlainCaption(box->text()) == "Customize" && !box->isChecked())
                    box->click();
            }
            Choose(&Labelled(wizard, "Character set:"), c.charset);
            Finish(wizard);
        });
        EXPECT_EQ(Pedigree().size(), 800 + (c.bytes.contains("802,") ? 2 : 1));
        EXPECT_TRUE(opened.messages.contains(c.message)) << qPrintable(opened.messages.join('\n'));
    }
}

TEST_F(DocumentTableImport, ParentsNamedInTheSample_AreFoundBeyondIt)
{
    QByteArray table = "ID,Name,Sire,Dam\n1,PUP,REX,BELLA\n2,JUNO,REX,TESS\n";
    for (int id = 3; id < 1000; ++id)
        table += QString("%1,NUMBER %1,,\n").arg(id).toLatin1();
    // Only REX of the four parents has a row, so Finish asks first.
    driver.Expect<QWizard>(Finish).Expect<QMessageBox>([](QMessageBox& box) { ClickButton(box, "Import Anyway"); });
    WriteFile(path, table + "1000,REX,MAX,TESS\n");
    Open(nullptr);
    EXPECT_EQ(Pedigree().first(), "PUP < REX x BELLA");
    EXPECT_TRUE(Pedigree().contains("REX < MAX x TESS"));
}

TEST_F(DocumentTableImport, EncodingAndFormatChosenByHand_AreRememberedForThatFile)
{
    Import("ID;Name;Sire;Dam\n1;Zo\xEB, \x8A;;\n", [](QWizard& wizard) {
        ClickButton(wizard, "Customize");
        Choose(&Labelled(wizard, "Character set:"), "windows-1252");
        wizard.next();
        ClickButton(wizard, "Customize");
        TypeInto(Labelled(wizard, "Separator:"), ";");
        Finish(wizard);
    });
    EXPECT_EQ(Pedigree(), QStringList("Zoë, Š"));
    Open();
    EXPECT_EQ(Pedigree(), QStringList("Zoë, Š"));
}

TEST_F(DocumentTableImport, AutomaticChosenLater_KeepsTheRememberedChoices_ForTheImportAfter)
{
    // Whether each page opens with Customize ticked; clicking it on every page where `click` says so.
    QList<bool> ticked;
    const auto visit = [&ticked](bool click, const std::function<void(QWizard&)>& onColumns = {}) {
        return [&ticked, click, onColumns](QWizard& wizard) {
            ticked.clear();
            for (;;) {
                QCheckBox* customize = CustomizeBox(wizard);
                ASSERT_NE(customize, nullptr);
                ticked << customize->isChecked();
                if (click)
                    customize->click();
                if (wizard.currentId() == wizard.pageIds().last())
                    break;
                wizard.next();
            }
            if (onColumns)
                onColumns(wizard);
            ClickButton(wizard, "Finish");
        };
    };
    const auto renameColour = [](QWizard& wizard) {
        QTableWidget& table = *wizard.findChild<QTableWidget*>();
        table.editItem(table.item(2, 6));
        TypeInto(*table.cellWidget(2, 6), "Coat");
        QTest::keyClick(table.cellWidget(2, 6), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(table.item(2, 6)->text(), "Coat");
    };
    Import(kKennel, visit(true, renameColour));
    EXPECT_EQ(ticked, QList<bool>({false, false, false}));
    EXPECT_EQ(Text(1, "Coat"), "Black");

    // Left on automatic this once; the choices of the first import come back at the next.
    Open(visit(true));
    EXPECT_EQ(ticked, QList<bool>({true, true, true}));
    EXPECT_EQ(Text(1, "Colour"), "Black");
    for (int again = 0; again < 2; ++again) {
        Open(visit(false));
        EXPECT_EQ(ticked, QList<bool>({true, true, true}));
        EXPECT_EQ(Text(1, "Coat"), "Black");
    }

    // Without the wizard the remembered columns are imported; the format comes from the companion file.
    WriteFile(folder.filePath("herd-" + CmnGetAppInfo().projectKey + ".txt"),
              "showwizard:0\ncsvformat:none,1,comma,#,1,1\n");
    Open(nullptr);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(Text(1, "Coat"), "Black");
}

TEST_F(DocumentTableImport, AutomaticEntriesOfAnEarlierVersion_AreDroppedAndChangeNothing)
{
    WriteFile(path, kKennel);
    CBioImportCols coat;
    ASSERT_TRUE(coat.FromString("0;1:1,1,;2:6,1,;3:2,1,;4:3,1,;5:4,1,;6:5,2,;7:12,1,Coat;dateformat:dd/mm/yyyy"));
    CCmnRememberedValues& store = *CmnRememberedValues();
    CmnSetRememberedValue(store, path, "columns", coat.ToString());
    for (const QString key : {"textencoding", "csvformat", "columns"})
        CmnSetRememberedValue(store, path, key + "/automatic", true);
    Open([](QWizard& wizard) {
        GoToLastPage(wizard);
        ASSERT_NE(CustomizeBox(wizard), nullptr);
        EXPECT_TRUE(CustomizeBox(wizard)->isChecked());
        Finish(wizard);
    });
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(Text(1, "Coat"), "Black");
    EXPECT_EQ(store.value(path).keys(), QStringList("columns"));
}

TEST_F(DocumentTableImport, ColumnsPageNotes_SayPlainly_WhenTheColumnsNoLongerStandAsAutomaticFoundThem)
{
    const auto note = [](const QWizard& wizard) {
        for (const QLabel* label : wizard.currentPage()->findChildren<QLabel*>()) {
            if (label->isVisible() && label->textFormat() == Qt::PlainText)
                return label->text();
        }
        return QString();
    };
    const QString found = "The parents in 'Sire' and 'Dam' are given by the column 'Zk', not by 'Call Name'";
    const QString changed = "What automatic found, before your changes under Customize:\n" + found;
    QStringList seen;
    Import("Call Name,Zk,Sire,Dam,Sex\nRex,R1,,,M\nBella,R2,,,F\nPup,R3,R1,R2,M\n", [&](QWizard& wizard) {
        GoToLastPage(wizard);
        QTableWidget& table = *wizard.findChild<QTableWidget*>();
        seen << note(wizard);
        ClickButton(wizard, "Customize");
        seen << note(wizard);
        ChooseInColumnsTable(table, 0, 0, "User Field");
        seen << note(wizard);
        QCoreApplication::processEvents();
        Snapshot(wizard, "import-columns-notes-after-a-change");
        ChooseInColumnsTable(table, 0, 0, "Name");
        seen << note(wizard);
        ChooseInColumnsTable(table, 0, 0, "User Field");
        ClickButton(wizard, "Customize");
        seen << note(wizard);
        ClickButton(wizard, "Customize");
        seen << note(wizard);
        Finish(wizard);
    });
    // Clearing Customize shows the columns automatic found; ticking it again, the changed ones.
    const QList<bool> asFound = {true, true, false, true, true, false};
    ASSERT_EQ(seen.size(), asFound.size());
    for (qsizetype i = 0; i < seen.size(); ++i)
        EXPECT_TRUE(seen[i].startsWith(asFound[i] ? found : changed)) << i << ' ' << qPrintable(seen[i]);
    EXPECT_EQ(Text(1, "Call Name"), "Rex");

    // The remembered columns open the next import as they were left.
    Open([&](QWizard& wizard) {
        GoToLastPage(wizard);
        EXPECT_TRUE(note(wizard).startsWith(changed)) << qPrintable(note(wizard));
        Finish(wizard);
    });
}

TEST_F(DocumentTableImport, ColumnsPage_EditsSurviveALookAtTheDeduction_AndAreRemembered)
{
    Import(kKennel, [](QWizard& wizard) {
        GoToLastPage(wizard);
        QTableWidget& table = *wizard.findChild<QTableWidget*>();
        const QStringList input = TableRow(table, 4);
        ClickButton(wizard, "Customize");
        EXPECT_EQ(EnabledColumnCommands(wizard), QStringList({"Add Column", "Delete Column", "Move Column Right"}));
        table.selectColumn(2);
        ClickButton(wizard, "Move Column Right");
        table.selectColumn(6);
        ClickButton(wizard, "Delete Column");
        ClickButton(wizard, "Add Column");
        EXPECT_EQ(EnabledColumnCommands(wizard), QStringList({"Add Column", "Delete Column", "Move Column Left"}));
        EXPECT_EQ(TableRow(table, 4), input);

        table.editItem(table.item(2, 6));
        TypeInto(*table.cellWidget(2, 6), "Coat");
        QTest::keyClick(table.cellWidget(2, 6), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(wizard.isVisible());
        ChooseInColumnsTable(table, 0, 4, "User Field");
        ChooseInColumnsTable(table, 1, 4, "Number");
        ChooseInColumnsTable(table, 0, 4, "Title");
        EXPECT_EQ(OpenChooser(table, 1, 4), nullptr);
        Choose(&Labelled(wizard, "Date format:"), "dd/mm/yyyy");

        ClickButton(wizard, "Customize");
        EXPECT_EQ(TableRow(table, 2).last(), "Colour");
        ClickButton(wizard, "Customize");
        QCoreApplication::processEvents();
        Snapshot(wizard, "import-columns-custom");
        Finish(wizard);
    });
    for (const bool again : {false, true}) {
        if (again)
            Open();
        ASSERT_EQ(Pedigree(), QStringList({"Rex", "Bella", "Pup < Unknown-1 x Rex", "Unknown-1"}));
        EXPECT_EQ(Text(1, "Coat"), "Black");
        EXPECT_EQ(Text(1, "Title"), "M");
        EXPECT_EQ(Reg().FindRecord(1)->DateOfBirth(), DateValue(14, 5, 2018).value<CCmnDate>());
    }
}

TEST_F(DocumentTableImport, InvalidColumnsKeepTheWizardOpen_AndCancelRemembersNothing)
{
    WriteFile(path, kKennel);
    driver.Expect<QWizard>([](QWizard& wizard) {
        GoToLastPage(wizard);
        ClickButton(wizard, "Customize");
        ClickButton(wizard, "Delete Column");
        Finish(wizard);
        ClickButton(wizard, "Cancel");
    });
    driver.ExpectMessage("There is no 'Dog ID' ID column");
    Open(nullptr);
    EXPECT_EQ(opened.error, kCmnCancelledError);
    Open();
    EXPECT_EQ(Pedigree().first(), "Rex");
}

TEST_F(DocumentTableImport, RefusedColumns_LeaveTheOptionsAsTheyWere)
{
    WriteFile(path, kKennel);
    driver.Expect<QWizard>([](QWizard& wizard) {
        GoToLastPage(wizard);
        ClickButton(wizard, "Customize");
        auto& nullId = Labelled<QLineEdit>(wizard, "Null ID:");
        TypeInto(nullId, "NA");
        ClickButton(wizard, "Delete Column");
        Finish(wizard);
        ClickButton(wizard, "Customize");
        ClickButton(wizard, "Customize");
        EXPECT_EQ(nullId.text(), "");
        EXPECT_EQ(wizard.findChild<QTableWidget*>()->columnCount(), 6);
        ClickButton(wizard, "Cancel");
    });
    driver.ExpectMessage("There is no 'Dog ID' ID column").ExpectMessage("There is no 'Dog ID' ID column");
    Open(nullptr);
    EXPECT_EQ(opened.error, kCmnCancelledError);
}

TEST_F(DocumentTableImport, CompanionFile_PresetsTheWizard_OrSkipsIt)
{
    const QString companion = folder.filePath("herd-" + CmnGetAppInfo().projectKey + ".txt");
    const QByteArray presets =
        "csvformat:none,1,|,#,0,1\ncolumns:0;1:1,1,;2:2,1,;3:3,1,;4:5,2,;5:10,1,;dateformat:yyyy-mm-dd\n";
    WriteFile(companion, presets);
    Import("a|b|c|2018-05-14|x\n");
    ASSERT_EQ(Pedigree(), QStringList({"a < b x c", "b", "c"}));
    EXPECT_EQ(Reg().FindRecord(1)->DateOfBirth(), DateValue(14, 5, 2018).value<CCmnDate>());

    WriteFile(companion, "showwizard:0\n" + QByteArray(presets).replace("2:2,1,;3:3", "2:3,1,;3:2"));
    Open(nullptr);
    EXPECT_EQ(Pedigree(), QStringList({"a < c x b", "c", "b"}));
}

TEST_F(DocumentTableImport, CompanionFileThatSkipsTheWizard_LeavesTheTitleAboveTheHeaderOut_AsTheWizardWould)
{
    WriteFile(folder.filePath("herd-" + CmnGetAppInfo().projectKey + ".txt"),
              "showwizard:0\ncsvformat:none,1,comma,#,1,1\ncolumns:0;1:1,1,;2:2,1,;3:3,1,;\n");
    WriteFile(path, "Kennel of the Glen\n\nID,Sire,Dam\na,,\nb,,\nc,a,b\n");
    Open(nullptr);
    ASSERT_EQ(Pedigree(), QStringList({"a", "b", "c < a x b"}));
    EXPECT_TRUE(opened.messages.contains("Line 1 stands above the header line and holds no animal, so it was skipped."))
        << qPrintable(opened.messages.join('\n'));
}

TEST_F(DocumentTableImport, LineCutByTheEndOfTheSample_DoesNotDecideTheTypes)
{
    QByteArray table = "ID,Sire,Dam,Score\n1,,,5\n";
    const QByteArray cutAfterItsMinus = "2,,,-7\n";
    table += QByteArray(10000 - table.size() - cutAfterItsMinus.indexOf('7'), '\n') + cutAfterItsMinus;
    Import(table);
    ASSERT_EQ(Pedigree(), QStringList({"1", "2"}));
    EXPECT_EQ(Reg().FindRecord(2)->Value(1, ECmnDataType::Int32), -7);
}

TEST_F(DocumentTableImport, ExportedRegister_ImportsAsTheSamePedigree)
{
    const auto original = NewAnimalRegister();
    const int sire = AddAnimal(*original, "REX \"THE KING\"", EBioSex::Male);
    const int dam = AddAnimal(*original, "BELLA, OF ŠUMAVA", EBioSex::Female);
    const int pup = AddAnimal(*original, "#1 PUP", EBioSex::Unknown, sire, dam);
    const int notes = AddUserField(*original, "Notes", CCmnRegFieldConf(ECmnRegFieldType::MultilineText));
    const QString note = "Won \"best\", twice\nin C:\\shows\\";
    SetAnimalValue(*original, pup, notes, note);
    SetAnimalValue(*original, pup, kBioBirthField, DateValue(14, 5, 2018));
    driver.ExpectFileDialog(path).Expect<QWizard>(Finish).ExpectMessage("view the file", QMessageBox::No);
    CmnRegExportData(*original, {}, nullptr);

    Open();
    ASSERT_EQ(Pedigree(),
              QStringList({"REX \"THE KING\"", "BELLA, OF ŠUMAVA", "#1 PUP < REX \"THE KING\" x BELLA, OF ŠUMAVA"}));
    EXPECT_EQ(opened.messages, QStringList());
    EXPECT_EQ(Text(pup, "Notes"), note);
    EXPECT_EQ(Reg().FindRecord(pup)->DateOfBirth(), original->FindRecord(pup)->DateOfBirth());
    EXPECT_EQ(Reg().FindRecord(dam)->sex, EBioSex::Female);
}

TEST_F(DocumentTableImport, AFirstCellThatLooksLikeAComment_SurvivesATabSeparatedExport)
{
    const auto original = NewAnimalRegister();
    AddAnimal(*original, "PUP", EBioSex::Male, AddAnimal(*original, "#1 REX", EBioSex::Male));
    CCmnRegExportCols::Of(*original, {kBioNameField, kBioSireField, kBioDamField}).Save("exportdatacolumns");
    const QString table = folder.filePath("herd.txt");
    driver.ExpectFileDialog(table).Expect<QWizard>(Finish).ExpectMessage("view the file", QMessageBox::No);
    CmnRegExportData(*original, {}, nullptr);

    driver.Expect<QWizard>(Finish);
    opened = OpenDocumentFile(table);
    EXPECT_EQ(Pedigree(), QStringList({"#1 REX", "PUP < #1 REX x "}));
}

TEST_F(DocumentTableImport, SpreadsheetQuotesBeyondTheSample_AreReadWhateverTheSampleHeld)
{
    // Quotes only where a cell needs them, doubled inside, as spreadsheets write them.
    const QByteArray beyondTheSample = "1000,\"Rex \"\"II\"\", JW\",1,2\n1001,\"Say \"\"hi\"\"\",1,2\n"
                                       "1002,\"two\nlines\",1000,\n1003,\"\"\"Spot\"\"\",,\n";
    for (const char* first : {"Number 1", "\"Number, 1\""}) {
        QByteArray table = "ID,Name,Sire,Dam\n1," + QByteArray(first) + ",,\n";
        for (int id = 2; id < 1000; ++id)
            table += QString("%1,Number %1,,\n").arg(id).toLatin1();
        ASSERT_GT(table.size(), 10000);
        Import(table + beyondTheSample);
        const QString firstName = QString(first).remove('"');
        EXPECT_EQ(Pedigree().mid(999), QStringList({"Rex \"II\", JW < " + firstName + " x Number 2",
                                                    "Say \"hi\" < " + firstName + " x Number 2",
                                                    "two\nlines < Rex \"II\", JW x ", "\"Spot\""}));
        EXPECT_EQ(opened.messages, QStringList("No column gives the sexes: 2 dogs were made males, as rows name them "
                                               "only as sires, and 1 a female, as rows name it only as a dam (first on "
                                               "line 2); 1,000 dogs that no row names as a parent stay of unknown "
                                               "sex."));
    }
}

TEST_F(DocumentTableImport, TabSeparatedExport_ReadsBackWholeBeyondTheSample)
{
    const auto original = NewAnimalRegister();
    const int notes = AddUserField(*original, "Notes", CCmnRegFieldConf(ECmnRegFieldType::MultilineText));
    const int sire = AddAnimal(*original, "DOG 1", EBioSex::Male);
    SetAnimalValue(*original, sire, notes, "plain");
    AddAnimal(*original, "PUP", EBioSex::Male, sire, AddAnimal(*original, "DOG 2", EBioSex::Female));
    for (int number = 3; number <= 600; ++number)
        AddAnimal(*original, QString("DOG %1").arg(number), EBioSex::Female);
    const std::pair<QString, QString> hardCases[] = {{"#7 REX \"THE KING\"", "Won \"best\"\tin show"},
                                                     {"\"SPOT\"", "two\nlines, \"quoted\""},
                                                     {"C:\\KENNEL\\", "\"C:\\shows\\\""},
                                                     {"MAX", "tab\tand\nline"}};
    for (const auto& [name, note] : hardCases)
        SetAnimalValue(*original, AddAnimal(*original, name, EBioSex::Male, original->RecordCount(), 2), notes, note);
    CCmnRegExportCols::Of(*original, {kBioNameField, kBioSireField, kBioDamField, kBioSexField, notes})
        .Save("exportdatacolumns");
    const QString table = folder.filePath("herd.txt");
    driver.ExpectFileDialog(table).Expect<QWizard>(Finish).ExpectMessage("view the file", QMessageBox::No);
    CmnRegExportData(*original, {}, nullptr);
    ASSERT_GT(ReadFile(table).indexOf('"'), 10000);

    driver.Expect<QWizard>(Finish);
    opened = OpenDocumentFile(table);
    ASSERT_TRUE(opened.document) << opened.error;
    EXPECT_EQ(Animals(Reg()), Animals(*original));
    // DOG 600, a bitch, sired the first of the hard cases: the sex stands, and the import tells of it.
    EXPECT_EQ(opened.messages,
              QStringList({"1 of the 5 sires in 'Sire' that have rows of their own is a female there (line 603)."}));
}

TEST_F(DocumentTableImport, RowsWithMoreCellsThanColumnsBeyondTheSample_AreReported)
{
    QByteArray table = "ID,Name,Sire,Dam,Sex,DOB,Colour\n";
    for (int id = 1; id < 500; ++id)
        table += QString("%1,Dog %1,,,F,2018,Tan\n").arg(id).toLatin1();
    ASSERT_GT(table.size(), 10000);
    Import(table + "500,Unquoted, comma,1,2,M,,Blue\n501,Pup,1,2,M,,Blue\n502,Ann, Jr,1,2,F,,\n");
    EXPECT_TRUE(opened.messages.contains(
        "2 lines have more cells than the 7 columns (lines 501 and 503), and the cells beyond the "
        "last column were ignored; where a cell in one holds the separator without quotes, the "
        "cells after it were read in the columns after their own (their names, sexes, dates or "
        "parents may be wrong). A cell that holds the separator must be in quotes."))
        << qPrintable(opened.messages.join('\n'));
}

TEST_F(DocumentTableImport, ACellAsLongAsADataFileHolds_IsImportedAndSavedWhole_AndALongerOneIsLeftOutAndTold)
{
    const qsizetype most = kCmnMostTextCharacters;
    QByteArray table = "ID,Name,Sire,Dam,Sex,Notes\n";
    for (int id = 1; id <= 600; ++id)
        table += QString("%1,Dog %1,,,%2,calm\n").arg(id).arg(id % 2 == 0 ? 'F' : 'M').toLatin1();
    ASSERT_GT(table.size(), 10000);
    table += "601,Long,1,2,M," + QByteArray(most, 'n') + "\n";
    table += "602,Longer,1,2,M," + QByteArray(most + 1, 'n') + "\n";
    table += "603," + QByteArray(most + 1, 'N') + ",1,2,F,calm\n";
    Import(table);
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    EXPECT_EQ(opened.messages,
              QStringList({"Column 2 (Name), 1 text is longer than the 8,388,608 characters that a data file holds in "
                           "one text, ignored (line 604)",
                           "Column 6 (Notes), 1 text is longer than the 8,388,608 characters that a data file holds in "
                           "one text, ignored (line 603)",
                           "1 dog had no name and was named Unknown-1, which does not keep its ID. To keep it, import "
                           "again with \"Create ID field\" ticked."}));
    EXPECT_EQ(Text(601, "Notes"), QString(most, 'n'));
    EXPECT_EQ(Animal(602), "Longer < Dog 1 x Dog 2");
    EXPECT_EQ(Text(602, "Notes"), "");
    EXPECT_EQ(Animal(603), "Unknown-1 < Dog 1 x Dog 2");
    EXPECT_EQ(Text(603, "Notes"), "calm");

    const QString saved = folder.filePath("herd.ped");
    ASSERT_EQ(SaveDocumentFile(saved, *opened.document, opened.settings).error, "");
    opened = OpenDocumentFile(saved);
    ASSERT_EQ(opened.error, "");
    opened.document->ApplyDocumentSettings(opened.settings, true);
    EXPECT_EQ(Text(601, "Notes"), QString(most, 'n'));
}

TEST_F(DocumentTableImport, ExportsWithAByteOrderMark_ImportAsTheSamePedigree)
{
    const auto original = NewAnimalRegister();
    AddAnimal(*original, "ZOË", EBioSex::Female, AddAnimal(*original, "ŠÁRKA", EBioSex::Male));
    CCmnRegExportCols::Of(*original, {kBioNameField, kBioSireField, kBioDamField}).Save("exportdatacolumns");
    const std::pair<QString, QByteArray> marks[] = {
        {"UTF-8", "\xEF\xBB\xBF"}, {"UTF-16LE", "\xFF\xFE"}, {"UTF-16BE", "\xFE\xFF"}};
    for (const auto& [charset, mark] : marks) {
        const QString table = folder.filePath(charset + ".txt");
        driver.ExpectFileDialog(table)
            .Expect<QWizard>([charset](QWizard& wizard) {
                ClickButton(wizard, "Customize");
                auto& charsets = Labelled<QComboBox>(wizard, "Character set:");
                charsets.setCurrentIndex(charsets.findData(charset));
                Finish(wizard);
            })
            .ExpectMessage("view the file", QMessageBox::No);
        CmnRegExportData(*original, {}, nullptr);
        EXPECT_TRUE(ReadFile(table).startsWith(mark)) << qPrintable(charset);

        driver.Expect<QWizard>(Finish);
        opened = OpenDocumentFile(table);
        EXPECT_EQ(Pedigree(), QStringList({"ŠÁRKA", "ZOË < ŠÁRKA x "})) << qPrintable(charset);
    }
}

TEST_F(DocumentTableImport, AColumnHeadedLikeAnInbuiltField_GetsANameOfItsOwn)
{
    Import("ID,Name,Sire,Dam,Sex,Sex\n1,Rex,,,M,low\n");
    ASSERT_EQ(Pedigree(), QStringList{"Rex"});
    EXPECT_EQ(Text(1, "Sex B"), "low");
}

TEST_F(DocumentTableImport, StudbookWithWordsForUnknownParents_LinksByItsIdsAndKeepsTheNames)
{
    QByteArray table = "ID,Name,Sire,Dam,Sex\n";
    const QString unknown[] = {"WILD", "UNK", "MULT"};
    for (int id = 1; id <= 400; ++id) {
        table += QString("%1,Founder %1 of the Atlas herd,%2,%3,%4\n")
                     .arg(id)
                     .arg(unknown[id % 3], unknown[(id + 1) % 3], id % 2 ? "M" : "F")
                     .toLatin1();
    }
    QString note = "not read";
    QString nullId;
    ASSERT_GT(table.size(), 10000);
    Import(table + "401,Calf 401,1,2,F\n", [&note, &nullId](QWizard& wizard) {
        GoToLastPage(wizard);
        note = ColumnsNote(wizard);
        nullId = Labelled<QLineEdit>(*wizard.currentPage(), "Null ID:").text();
        QCoreApplication::processEvents();
        Snapshot(wizard, "import-columns-studbook");
        Finish(wizard);
    });
    EXPECT_EQ(note, "");
    const QStringList pedigree = Pedigree();
    // The words for unknown parents name no row and stand both for sires and for dams: they mean no animal.
    EXPECT_EQ(nullId, "MULT,UNK,WILD");
    ASSERT_EQ(pedigree.size(), 401);
    EXPECT_EQ(pedigree[0], "Founder 1 of the Atlas herd");
    EXPECT_EQ(pedigree[400], "Calf 401 < Founder 1 of the Atlas herd x Founder 2 of the Atlas herd");
    EXPECT_EQ(Reg().FindRecord(401)->sex, EBioSex::Female);
}

TEST_F(DocumentTableImport, OwnExportWithParentsOnlyBeyondTheSample_ImportsAsTheSameAnimals)
{
    const auto original = NewAnimalRegister();
    const int colour = AddUserField(*original, "Colour");
    for (int i = 1; i <= 360; ++i) {
        const int sire = i > 300 ? 2 * (i - 300) - 1 : 0;
        const int recNo = AddAnimal(*original, CmnFill("Dog %1", i), i % 2 ? EBioSex::Male : EBioSex::Female, sire,
                                    sire ? sire + 1 : 0);
        SetAnimalValue(*original, recNo, kBioBirthField, DateValue(1 + i % 28, 1 + i % 12, 2000 + i % 20));
        SetAnimalValue(*original, recNo, colour, i % 3 ? "Black and tan" : "");
    }
    CCmnCSVFormat doubled;
    doubled.PresetCommaQuoted().backslashEscapes = false;
    CCmnCSVFormat noHeader;
    noHeader.header = false;
    const std::pair<QString, std::optional<CCmnCSVFormat>> exports[] = {
        {"dogs.txt", {}}, {"dogs.csv", {}}, {"doubled.csv", doubled}, {"no-header.txt", noHeader}};
    for (const auto& [name, format] : exports) {
        SCOPED_TRACE(name.toStdString());
        Export(*original, folder.filePath(name), format);
        // Without a header, the columns of title, suffix, date of death and inbreeding come before the colour.
        ExpectRoundTrip(*original, folder.filePath(name), {"Colour"},
                        format && !format->header ? QStringList{"User5"} : QStringList());
    }
}

namespace {

/// 400 animals, those of which the layout says so with names and notes that are hard to write as delimited text; the
/// parents come only after the 350th.
std::shared_ptr<CBioReg> RegisterOfHardTexts(const std::function<bool(int)>& isHard)
{
    const auto reg = NewAnimalRegister();
    const int notes = AddUserField(*reg, "Notes", CCmnRegFieldConf(ECmnRegFieldType::MultilineText));
    const int litter = AddUserField(*reg, "Litter", CCmnRegFieldConf(ECmnRegFieldType::Integer));
    const QString hard[] = {"Rex, of Šumava", "Say \"hi\"", "O'Brien's", "C:\\dogs\\", "Tab\there",
                            "Two\nlines",     "#1 Pup",     "Лайка",     "犬 Hachi",   "Mixed Case"};
    for (int i = 1; i <= 400; ++i) {
        const QString name = isHard(i) ? CmnFill("%1 %2", hard[i % 10], i) : CmnFill("Dog %1", i);
        // Sires are the odd ones, which are male, and dams the even ones.
        const int sire = i > 350 ? 2 * (i - 350) - 1 : 0;
        const int recNo = AddAnimal(*reg, name, i % 2 ? EBioSex::Male : EBioSex::Female, sire, sire ? sire + 1 : 0);
        SetAnimalValue(*reg, recNo, kBioBirthField, DateValue(1 + i % 28, 1 + i % 12, 2000 + i % 20));
        SetAnimalValue(*reg, recNo, notes, isHard(i) ? hard[(i + 3) % 10] + "\n" + hard[(i + 5) % 10] : "plain");
        SetAnimalValue(*reg, recNo, litter, i % 7);
    }
    return reg;
}

} // namespace

TEST_F(DocumentTableImport, OwnExportOfHardTexts_ImportsAsTheSameAnimals_InEveryDelimitedChoice)
{
    const QList<CExportChoice> exports = DelimitedExportChoices();
    const std::pair<QString, std::function<bool(int)>> layouts[] = {
        {"hard-at-both-ends-", [](int i) { return i <= 50 || i > 300; }},
        {"hard-beyond-the-sample-", [](int i) { return i > 300; }},
    };
    for (const auto& [layout, isHard] : layouts) {
        const auto original = RegisterOfHardTexts(isHard);
        for (const auto& [name, format] : exports) {
            SCOPED_TRACE((layout + name).toStdString());
            const QString table = folder.filePath(layout + name);
            Export(*original, table, format);
            if (!isHard(1)) {
                ASSERT_GT(ReadFile(table).indexOf("Dog 300"), 10000);
            }
            // Without a header, the columns of title, suffix, date of death and inbreeding come before these two.
            ExpectRoundTrip(*original, table, {"Notes", "Litter"},
                            format && !format->header ? QStringList{"User5", "User6"} : QStringList());
        }
    }
}

namespace {

/// The rows of comma-separated text read by the rules that spreadsheets follow (RFC 4180): a cell that begins with a
/// double quote runs to the quote that is not doubled, past commas and line breaks, and two quotes inside it stand for
/// one; any other cell holds no quote. A breach of the rules fails the test.
QList<QStringList> SpreadsheetRows(QStringView text)
{
    enum class EState { CellStart, Plain, Quoted, Closed } state = EState::CellStart;
    QList<QStringList> rows{{}};
    QString cell;
    for (qsizetype i = text.startsWith(u'\uFEFF') ? 1 : 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == u'\r' && text.mid(i + 1).startsWith(u'\n'))
            c = text[++i];
        if (state == EState::Quoted) {
            if (c == u'"' && text.mid(i + 1).startsWith(u'"'))
                cell += text[++i];
            else if (c == u'"')
                state = EState::Closed;
            else
                cell += c;
        } else if (c == u',' || c == u'\n') {
            rows.last() << std::exchange(cell, {});
            state = EState::CellStart;
            if (c == u'\n')
                rows.emplace_back();
        } else if (state == EState::Closed || (c == u'"' && state == EState::Plain)) {
            ADD_FAILURE() << "no spreadsheet reads the quote before character " << i << " of row " << rows.size()
                          << ": " << text.mid(std::max<qsizetype>(i - 20, 0), 40).toString().toStdString();
            return {};
        } else if (c == u'"') {
            state = EState::Quoted;
        } else {
            cell += c;
            state = EState::Plain;
        }
    }
    EXPECT_NE(state, EState::Quoted) << "a quoted cell runs to the end of the file";
    if (state != EState::CellStart || !rows.last().isEmpty())
        rows.last() << cell;
    else
        rows.removeLast();
    return rows;
}

} // namespace

TEST_F(DocumentTableImport, ExportAsCsv_IsReadBySpreadsheetsCellByCell_AndImportsAsTheSameAnimals)
{
    const QString hard[] = {"Rex \"Big\" Boy", "Bella, of Šumava", "Two\nlines", "\"Spot\"", "Say \"\"hi\"\"",
                            "C:\\kennel\\",    "back\\\"slash",    "a,\"b\",c",  "\"",       "Ends, \"quoted, twice\""};
    const auto original = NewAnimalRegister();
    const int notes = AddUserField(*original, "Notes", CCmnRegFieldConf(ECmnRegFieldType::MultilineText));
    const int kennel = AddUserField(*original, "Kennel");
    QList<QStringList> expected{{"ID", "Name", "Sex", "Sire", "Dam", "Notes", "Kennel"}};
    for (int i = 1; i <= 300; ++i) {
        // The hard ones come after the first screenful, and go on past the sample that the import deduces from.
        const bool isHard = i > 40 && i % 3 == 0;
        const QString name = isHard ? CmnFill("%1 %2", i, hard[i % 10]) : CmnFill("Dog %1", i);
        const QString note = isHard ? hard[(i + 3) % 10] + "\n" + hard[(i + 5) % 10] : "plain";
        const QString kennelName = isHard ? hard[(i + 7) % 10] : "";
        // Odd animals are male, even ones female; from the eleventh on, each is by the two that came nine and ten
        // before it.
        const int sire = i > 10 ? ((i - 10) % 2 ? i - 10 : i - 9) : 0, dam = sire ? 2 * i - 19 - sire : 0;
        AddAnimal(*original, name, i % 2 ? EBioSex::Male : EBioSex::Female, sire, dam);
        SetAnimalValue(*original, i, notes, note);
        SetAnimalValue(*original, i, kennel, kennelName);
        expected.append({QString::number(i), name, i % 2 ? "Male" : "Female", sire ? expected[sire][1] : "",
                         dam ? expected[dam][1] : "", note, kennelName});
    }
    CCmnRegExportCols::Of(*original,
                          {kCmnRegIdField, kBioNameField, kBioSexField, kBioSireField, kBioDamField, notes, kennel})
        .Save("exportdatacolumns");
    const QString table = folder.filePath("herd.csv");
    Export(*original, table, {}, [](QWizard& wizard) {
        wizard.next();
        EXPECT_TRUE(Labelled<QRadioButton>(wizard, "Embedded quotes: ").isChecked());
        Snapshot(wizard, "export-format-csv");
        Finish(wizard);
    });

    ASSERT_GT(ReadFile(table).lastIndexOf("\"\""), 10000);
    const QList<QStringList> rows = SpreadsheetRows(QString::fromUtf8(ReadFile(table)));
    ASSERT_EQ(rows.size(), expected.size());
    for (qsizetype row = 0; row < rows.size(); ++row)
        ASSERT_EQ(rows[row], expected[row]) << "row " << row;
    ExpectRoundTrip(*original, table, {"Notes", "Kennel"});
}

TEST_F(DocumentTableImport, OwnExportOfNamesThatAreTheImportsWords_ImportsAsTheSameAnimals_InEveryDelimitedChoice)
{
    // Names that are, or hold, the words and notes that the import reads in headings and cells, from the 341st dog on;
    // the pups from the 381st on are theirs.
    const QStringList words = {"Far Away",
                               "Mor Dhu",
                               "Vader's Pride",
                               "Sire Dam",
                               "Unknown Soldier",
                               "Neutered Tom",
                               "Rex (AI)",
                               "Bella?",
                               "Rex",
                               "Bella",
                               "Unknown",
                               "None",
                               "M",
                               "F",
                               "Sire",
                               "Dam",
                               "Père Noël",
                               "Vater",
                               "0000",
                               "SR12345 - Ch. Glenmoor Rex",
                               "SR12345",
                               "Mère",
                               "Spay",
                               "Neutered",
                               "Name",
                               "ID",
                               "Wild",
                               "N/A",
                               "Geschlecht",
                               "Nr",
                               "Mutter",
                               "Moeder",
                               "Dam's Pride",
                               "-1",
                               "Rex Glenmoor",
                               "REX GLENMOOR?",
                               "S",
                               "D",
                               "V",
                               "Sex"};
    const auto original = NewAnimalRegister();
    const int notes = AddUserField(*original, "Notes");
    for (int i = 1; i <= 420; ++i) {
        const QString name = i > 340 && i - 341 < words.size() ? words[i - 341] : CmnFill("Dog %1", i);
        const int sire = i > 380 ? 341 + 2 * (i % 20) : 0;
        const int recNo =
            AddAnimal(*original, name, i % 2 ? EBioSex::Male : EBioSex::Female, sire, sire ? sire + 1 : 0);
        SetAnimalValue(*original, recNo, kBioBirthField, DateValue(1 + i % 28, 1 + i % 12, 2000 + i % 20));
        SetAnimalValue(*original, recNo, notes, i % 3 ? "calm" : "");
    }
    for (const auto& [name, format] : DelimitedExportChoices()) {
        SCOPED_TRACE(name.toStdString());
        const QString table = folder.filePath("words-" + name);
        Export(*original, table, format);
        ASSERT_GT(ReadFile(table).indexOf("Far Away"), 10000);
        ExpectRoundTrip(*original, table, {"Notes"}, format && !format->header ? QStringList{"User5"} : QStringList());
    }
}

TEST_F(DocumentTableImport, OwnExportInUnicodeWithoutAMark_ImportsAsTheSameAnimals)
{
    const auto original = RegisterOfHardTexts([](int i) { return i <= 50 || i > 300; });
    // The first bytes are those of the quote that opens the first header field, "ID".
    const std::pair<QString, const char*> charsets[] = {{"UTF-16LE", "22004900"},
                                                        {"UTF-16BE", "00220049"},
                                                        {"UTF-32LE", "2200000049000000"},
                                                        {"UTF-32BE", "0000002200000049"}};
    for (const auto& [charset, firstBytes] : charsets) {
        for (const QString ending : {"CRLF", "LF"}) {
            SCOPED_TRACE((charset + ending).toStdString());
            const QString table = folder.filePath(charset + ending + ".csv");
            const CCmnTextEncoding encoding{.charset = charset, .lineEnding = ending, .byteOrderMark = false};
            CmnSetRememberedValue(*CmnRememberedValues(), table, "textencoding", encoding.ToString());
            Export(*original, table);
            const QByteArray start = QByteArray::fromHex(firstBytes);
            ASSERT_EQ(ReadFile(table).left(start.size()), start);
            ExpectRoundTrip(*original, table, {"Notes", "Litter"});
        }
    }
}

TEST_F(DocumentTableImport, OwnExportInAnotherDateFormat_ImportsWithTheSameDates)
{
    // The first day after the 12th lies beyond the first screenful, and Dog 400 writes the last one.
    const auto original = RegisterOfHardTexts([](int i) { return i > 300; });
    const QStringList patterns = {"[[dd/]mm/]yyyy", "[mm-[dd-]]yyyy", "[[d/]mmm/]yyyy", "[mmmm [d ]]yyyy"};
    for (const QString& pattern : patterns) {
        SCOPED_TRACE(pattern.toStdString());
        CCmnRegExportCols cols;
        cols.Load("exportdatacolumns", *original);
        cols.datePattern = pattern;
        cols.Save("exportdatacolumns");
        const QString table = folder.filePath(CmnFill("dates-%1.csv", patterns.indexOf(pattern)));
        Export(*original, table);
        ExpectRoundTrip(*original, table, {"Notes", "Litter"});
    }
}

TEST_F(DocumentTableImport, FirstAnimalOfAnExportWithoutHeader_IsNotTakenForAHeader)
{
    const auto original = NewAnimalRegister();
    const int pup = AddAnimal(*original, "Pup", EBioSex::Female);
    const int sire = AddAnimal(*original, "Rex", EBioSex::Male);
    const int dam = AddAnimal(*original, "Bella", EBioSex::Female);
    EditAnimal(*original, pup, [&](CBioRegRecord& record) {
        record.sire = sire;
        record.dam = dam;
    });
    // Every field of the first row is filled, and most are single words, as a header's are.
    CCmnRegExportCols::Of(*original, {kCmnRegIdField, kBioNameField, kBioSexField, kBioSireField, kBioDamField})
        .Save("exportdatacolumns");
    CCmnCSVFormat tabs;
    tabs.header = false;
    CCmnCSVFormat commas = tabs;
    commas.PresetCommaQuoted();
    for (const auto& [name, format] : {std::pair("herd.txt", tabs), std::pair("herd.csv", commas)}) {
        SCOPED_TRACE(name);
        Export(*original, folder.filePath(name), format);
        ExpectRoundTrip(*original, folder.filePath(name), {});
    }
}

TEST_F(DocumentTableImport, ExportWithoutHeader_KeepsDatesOfBirthGivenAsYearOrMonth)
{
    const auto original = NewAnimalRegister();
    for (int i = 1; i <= 30; ++i) {
        // Of the founders, so that no dog is its own parent.
        const int sire = i > 10 ? 2 * (i % 5) + 1 : 0;
        const int recNo = AddAnimal(*original, CmnFill("Dog %1", i), i % 2 ? EBioSex::Male : EBioSex::Female, sire,
                                    sire ? sire + 1 : 0);
        // A year alone, a month and year, or a whole date, each before today: a later birth is told.
        const int day = i % 3 == 2 ? 13 : 0;
        SetAnimalValue(*original, recNo, kBioBirthField, DateValue(day, i % 3 ? 1 + i % 12 : 0, 1990 + i));
    }
    CCmnRegExportCols::Of(*original,
                          {kCmnRegIdField, kBioNameField, kBioSexField, kBioBirthField, kBioSireField, kBioDamField})
        .Save("exportdatacolumns");
    CCmnCSVFormat tabs;
    tabs.header = false;
    Export(*original, folder.filePath("herd.txt"), tabs);
    ExpectRoundTrip(*original, folder.filePath("herd.txt"), {});
}

TEST_F(DocumentTableImport, OwnExportOfNamesThatDifferOnlyInCase_ImportsAsTheSameAnimals)
{
    const auto original = NewAnimalRegister();
    const int sire = AddAnimal(*original, "Rex", EBioSex::Male);
    AddAnimal(*original, "Bella", EBioSex::Female);
    const int dam = AddAnimal(*original, "BELLA", EBioSex::Female);
    AddAnimal(*original, "Pup", EBioSex::Female, sire, dam);
    CCmnRegExportCols::Of(*original, {kCmnRegIdField, kBioNameField, kBioSexField, kBioSireField, kBioDamField})
        .Save("exportdatacolumns");
    Export(*original, folder.filePath("herd.csv"));
    ExpectRoundTrip(*original, folder.filePath("herd.csv"), {});
}

TEST_F(DocumentTableImport, NeuteredAnimals_HaveNoSex_ButWhatTheirOffspringShow_AndTheMessagesCountTheWords)
{
    // 400 dogs; the neutered ones past line 340, a founder of the sample castrated after he sired pups, and a gelding,
    // whose word tells the sex. A cat registry's Neuter beside its Spay is a male; Neutered beside Spayed, as clinics
    // write them, tells no sex, for a neutered bitch is written so too.
    struct SCase
    {
        const char* neutered;
        const char* castrated;
        const char* spayed;
        EBioSex sexOfTheNeutered;
        QStringList messages;
    };
    const SCase cases[] = {
        {"Neutered",
         "castrated",
         "F",
         EBioSex::Unknown,
         {"'Sex' writes 'Neutered' in 12 rows and 'castrated' in 2 rows, which name no sex: they were given none."}},
        {"Neuter", "Neuter", "Spay", EBioSex::Male, {}},
        {"Neutered",
         "Neutered",
         "Spayed",
         EBioSex::Unknown,
         {"'Sex' writes 'Neutered' in 14 rows, which names no sex: they were given none."}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.neutered);
        const auto sexWord = [&c](int i) -> QString {
            if (i == 5 || i == 380 || i == 381)
                return c.castrated;
            if (i >= 350 && i <= 361)
                return c.neutered;
            if (i >= 370 && i <= 372)
                return c.spayed;
            if (i == 385)
                return "Gelding";
            return i % 2 ? "M" : "F";
        };
        QByteArray table = "ID,Name,Sire,Dam,Sex,Notes\n";
        for (int i = 1; i <= 400; ++i) {
            const int sire = i > 300 ? 2 * (i % 50) + 1 : 0;
            table +=
                CmnFill("%1,Dog %1,%2,%3,%4,Bred at the Ashby kennel\n", i, sire ? QString::number(sire) : QString(),
                        sire ? QString::number(sire + 1) : QString(), sexWord(i))
                    .toUtf8();
        }
        ASSERT_GT(table.indexOf("\n341,"), 10000);
        Import(table);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        const auto sexOf = [this](int recNo) { return Reg().FindRecord(recNo)->sex; };
        EXPECT_EQ(sexOf(5), EBioSex::Male) << "the sire of pups";
        for (const int recNo : {350, 361, 380, 381})
            EXPECT_EQ(sexOf(recNo), c.sexOfTheNeutered) << recNo;
        EXPECT_EQ(sexOf(370), EBioSex::Female);
        EXPECT_EQ(sexOf(385), EBioSex::Male);
        EXPECT_EQ(sexOf(386), EBioSex::Female);
        EXPECT_EQ(opened.messages, c.messages);
    }
}

TEST_F(DocumentTableImport, TheAccount_TellsEachColumn_AndTheFieldsThatReadAsPedigreeColumns_OnThePageAndAfter)
{
    // A breeder's file whose weaning dates stand where no births do, and whose last column names other rows, from
    // past the first screenful and the sample on.
    QByteArray table = "ID,Name,Sire,Dam,Weaned,Kept With,Notes\n";
    for (int row = 1; row <= 400; ++row) {
        const QByteArray keptWith = row > 250 ? "K" + QByteArray::number(row - 200) : QByteArray();
        table += "K" + QByteArray::number(row) + ",Dog " + QByteArray::number(row) + ",,," +
                 QByteArray::number(2000 + row % 20) + "-05-1" + QByteArray::number(row % 10) + "," + keptWith +
                 ",kept " + QByteArray::number(row) + " at home\n";
    }
    QString notes;
    Import(table, [&notes](QWizard& wizard) {
        GoToLastPage(wizard);
        notes = ColumnsNotes(wizard);
        Snapshot(wizard, "import-columns-fields-that-read-as-pedigree-columns");
        Finish(wizard);
    });
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    const QStringList told = {"'Weaned' stays a field, though 400 of its 400 filled cells are dates: its heading "
                              "names no birth, so it gives no births.",
                              "'Kept With' stays a field, though 150 of its 150 filled cells are IDs of rows: "
                              "its heading names no sire or dam, so the rows that it names are no parents."};
    for (const QString& text : told) {
        EXPECT_TRUE(notes.contains(text)) << qPrintable(notes);
        EXPECT_TRUE(opened.messages.contains(text)) << qPrintable(opened.messages.join('\n'));
    }
    EXPECT_EQ(opened.account, QStringList("The columns were read as: 'ID' as the Dog ID, 'Name' as the Name, 'Sire' as "
                                          "the Sire ID and 'Dam' as the Dam ID; 'Weaned', 'Kept With' and 'Notes' kept "
                                          "as fields."));
}

TEST_F(DocumentTableImport, TicksUnderAMaleAndAFemaleHeading_GiveTheSexes_AndRowsTickedInBothOrNeitherAreTold)
{
    // 400 dogs whose sexes are ticks in two columns, in the breeders' several ways of ticking; past the sample, one row
    // is ticked in both and two in neither. The tick columns are no fields. Under a parent's letter, 1 is as much a
    // parent's ID as a tick.
    struct SCase
    {
        const char* male;
        const char* female;
        QList<QByteArray> ticks;
    };
    const QList<QByteArray> ticks = {"X", "x", "✓", "✔", "1", "Y", "yes", "TRUE"};
    const SCase cases[] = {{"Male", "Female", ticks},
                           {"M", "F", {"X", "✓", "yes"}},
                           {"Männlich", "Weiblich", ticks},
                           {"Hengst", "Stute", ticks}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.male);
        QByteArray table = CmnFill("ID,Name,Sire,Dam,Born,%1,%2,Notes\n", c.male, c.female).toUtf8();
        for (int i = 1; i <= 400; ++i) {
            const QByteArray tick = c.ticks[i % c.ticks.size()];
            const bool neither = i == 371 || i == 372;
            const bool male = (i % 2 || i == 360) && !neither;
            const bool female = (!(i % 2) || i == 360) && !neither;
            const QByteArray parents =
                i > 300 ? QByteArray::number(i % 50 * 2 + 1) + "," + QByteArray::number(i % 50 * 2 + 2) : ",";
            table += QByteArray::number(i) + ",Dog " + QByteArray::number(i) + "," + parents + ",2019-05-1" +
                     QByteArray::number(i % 10) + "," + (male ? tick : "") + "," + (female ? tick : "") +
                     ",kept at home\n";
        }
        ASSERT_GT(table.indexOf("\n341,"), 10000);
        QString notes;
        Import(table, [&notes](QWizard& wizard) {
            GoToLastPage(wizard);
            notes = ColumnsNotes(wizard);
            Finish(wizard);
        });
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        const auto sexOf = [this](int recNo) { return Reg().FindRecord(recNo)->sex; };
        for (const int recNo : {1, 7, 99, 301, 399})
            EXPECT_EQ(sexOf(recNo), EBioSex::Male) << recNo;
        for (const int recNo : {2, 8, 100, 302, 400})
            EXPECT_EQ(sexOf(recNo), EBioSex::Female) << recNo;
        for (const int recNo : {360, 371, 372})
            EXPECT_EQ(sexOf(recNo), EBioSex::Unknown) << recNo;
        const QStringList told = {
            CmnFill("The columns '%1' and '%2' give the sexes by their ticks.", c.male, c.female),
            CmnFill("3 rows are ticked under both '%1' and '%2', or under neither, and were given no sex (first on "
                    "line 361).",
                    c.male, c.female)};
        for (const QString& text : told) {
            EXPECT_TRUE(notes.contains(text)) << qPrintable(notes);
            EXPECT_TRUE(opened.messages.contains(text)) << qPrintable(opened.messages.join('\n'));
        }
        EXPECT_EQ(opened.account,
                  QStringList(CmnFill("The columns were read as: 'ID' as the Dog ID, 'Name' as the Name, 'Sire' as "
                                      "the Sire ID, 'Dam' as the Dam ID, 'Born' as the Date of Birth and '%1' and "
                                      "'%2' as the Sex, by their ticks; 'Notes' kept as a field.",
                                      c.male, c.female)));
        EXPECT_EQ(Reg().FieldLabelToID(c.male), 0);
        EXPECT_EQ(Text(1, "Notes"), "kept at home");
    }
}

TEST_F(DocumentTableImport, TickColumnsThatABreederCannotReadAsSexes_StayFields)
{
    // A column of male ticks alone leaves its empty cells unsaid; other texts than ticks, or two columns of one sex,
    // are no ticks of the sexes; a Sex column gives the sexes itself.
    const char* const tables[] = {
        "ID,Name,Sire,Dam,Male,Notes\n1,Rex,,,X,a\n2,Bella,,,,b\n3,Max,,,X,c\n",
        "ID,Name,Sire,Dam,Male,Female\n1,Rex,,,X,\n2,Bella,,,,X\n3,Max,,,X (AI),\n",
        "ID,Name,Sire,Dam,Male,Female,Male\n1,Rex,,,X,,X\n2,Bella,,,,X,\n",
        "ID,Name,Sire,Dam,Sex,Male,Female\n1,Rex,,,F,X,\n2,Bella,,,M,,X\n",
    };
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        const QString notes = ImportNotingThePage(table);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        const QString why = "'Male' stays a field: it ticks one sex, and no column ticks the other, so its empty cells "
                            "may be either sex, and it gives no sexes.";
        const bool lone = table == tables[0];
        EXPECT_EQ(notes.contains(why), lone) << qPrintable(notes);
        EXPECT_EQ(opened.messages.contains(why), lone) << qPrintable(opened.messages.join('\n'));
        EXPECT_FALSE(opened.account.join('\n').contains("ticks")) << qPrintable(opened.account.join('\n'));
        EXPECT_EQ(Text(1, "Male"), "X");
    }
}

TEST_F(DocumentTableImport, AColumnOfAFewRepeatedValues_NeverNamesTheAnimals)
{
    // A breed beside the names, before them, or in a table that has no names; under an English heading, a heading
    // that the vocabulary lacks, or none. 400 rows, so that the names come from the whole table, not the sample.
    struct SCase
    {
        const char* header;
        const char* row; ///< %1 is the row's number, %2 its breed, %3 its sire, %4 its dam, %5 its sex.
        QString firstAnimal;
    };
    // Without names, the animals are named by their IDs.
    const SCase cases[] = {
        {"ID,Breed,Name,Sire,Dam\n", "%1,%2,Dog %1,%3,%4\n", "Dog 1"},
        {"ID,Name,Breed,Sire,Dam\n", "%1,Dog %1,%2,%3,%4\n", "Dog 1"},
        {"ID,Sire,Dam,Breed,Sex\n", "%1,%3,%4,%2,%5\n", "1"},
        {"ID,Rasse,Sire,Dam,Sex\n", "%1,%2,%3,%4,%5\n", "1"},
        {"Zk,Arraza,Sire,Dam\n", "%1,%2,%3,%4\n", "1"},
        {"", "%1,%2,%3,%4\n", "1"},
    };
    const char* breeds[] = {"Labrador", "Border Collie", "Beagle"};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.header);
        QByteArray table = c.header;
        for (int i = 1; i <= 400; ++i) {
            const auto parent = [i](int side) { return i > 10 ? QString::number(i % 5 * 2 + side) : QString(); };
            table += CmnFill(c.row, i, breeds[i % 3], parent(1), parent(2), i % 2 ? "M" : "F").toUtf8();
        }
        Import(table);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        const QStringList pedigree = Pedigree();
        ASSERT_EQ(pedigree.size(), 400);
        EXPECT_EQ(pedigree.first().section(' ', 0, c.firstAnimal.count(' ')), c.firstAnimal);
        for (const char* breed : breeds)
            EXPECT_FALSE(pedigree.join('\n').contains(breed)) << breed;
    }
}
