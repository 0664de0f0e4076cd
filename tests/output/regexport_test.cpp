#include "foundation/settings/hiddenpreferences.h"
#include "foundation/settings/persistexchange.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "output/preview/previewdialog.h"
#include "output/tables/documentwriter.h"
#include "output/tables/exportcols.h"
#include "output/tables/regexport.h"
#include "output/tables/xmlwriter.h"
#include "pages.h"
#include "support/animals.h"
#include "support/captions.h"
#include "support/files.h"
#include "support/snapshot.h"
#include "support/wizards.h"
#include "widgets/messages/progressdialog.h"

#include <QComboBox>
#include <QListWidget>
#include <QPrintDialog>
#include <QTextTable>
#include <QTimer>
#include <QWizard>

#include <random>

namespace {

void Accept(QDialog& dialog)
{
    dialog.accept();
}

/// "type:text" for each cell, by row.
QList<QStringList> WorkbookRows(const QString& path)
{
    QList<QStringList> rows;
    QXmlStreamReader xml(ReadFile(path));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"Row")
            rows.emplace_back();
        if (xml.name() == u"Data") {
            const QString type = xml.attributes().value("ss:Type").toString();
            rows.last() << type + ':' + xml.readElementText();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString();
    return rows;
}

/// Three dogs with awkward names, and a remembered choice of the columns ID, name, sire, a date and a number.
class RegisterExport : public testing::Test
{
protected:
    RegisterExport()
    {
        CCmnRegFieldConf conf;
        conf.type = ECmnRegFieldType::Date;
        shown = AddUserField(*reg, "Shown", conf);
        conf.type = ECmnRegFieldType::Integer;
        wins = AddUserField(*reg, "Wins", conf);

        AddAnimal(*reg, "Rex, \"the\" King", EBioSex::Male);
        AddAnimal(*reg, "Zoë <&>", EBioSex::Female);
        AddAnimal(*reg, "Pup", EBioSex::Male, 1, 2);
        SetAnimalValue(*reg, 1, shown, DateValue(14, 5, 1918));
        SetAnimalValue(*reg, 2, shown, DateValue(0, 5, 2018));
        SetAnimalValue(*reg, 1, wins, 12);
        Choose("[[dd/]mm/]yyyy");
    }

    void Choose(const QString& datePattern) const
    {
        for (const char* key : {"exportdatacolumns", "printdatacolumns"})
            CCmnRegExportCols::Of(*reg, {kCmnRegIdField, kBioNameField, kBioSireField, shown, wins}, datePattern)
                .Save(key);
    }

    void Export() { CmnRegExportData(*reg, ECmnRegExportFormat::All, &window); }

    /// Accepts all that is proposed, and returns the file's path.
    QString ExportAs(const QString& name)
    {
        const QString path = folder.filePath(name);
        driver.ExpectFileDialog(path).Expect<QDialog>([](QDialog& dialog) {
            auto* wizard = qobject_cast<QWizard*>(&dialog);
            wizard ? Finish(*wizard) : Accept(dialog);
        });
        if (!name.endsWith(".ps"))
            DeclineViewing(driver);
        Export();
        return path;
    }

    std::shared_ptr<CBioReg> reg = NewAnimalRegister();
    int shown = 0;
    int wins = 0;
    QTemporaryDir folder;
    QWidget window;
    CModalDriver driver;
};

TEST_F(RegisterExport, DelimitedText_FollowsTheExtension)
{
    const QString csv = QString::fromUtf8(ReadFile(ExportAs("dogs.CSV")));
    EXPECT_EQ(csv, R"("ID","Name","Sire","Shown","Wins"
"1","Rex, ""the"" King","","14/05/1918","12"
"2","Zoë <&>","","05/2018",""
"3","Pup","Rex, ""the"" King","",""
)");
    EXPECT_TRUE(ReadFile(ExportAs("dogs") + ".txt").endsWith("3\tPup\tRex, \"the\" King\t\t\n"));
}

TEST_F(RegisterExport, CustomFormat_IsCheckedUsedAndRememberedForTheFile)
{
    const QString path = folder.filePath("dogs.csv");
    driver.ExpectFileDialog(path).Expect<QWizard>([](QWizard& wizard) {
        Snapshot(wizard, "export-encoding");
        ClickButton(*wizard.currentPage(), "Customize");
        auto* charsets = wizard.currentPage()->findChild<QComboBox*>();
        charsets->setCurrentIndex(charsets->findData("ISO-8859-1"));
        wizard.next();

        QWizardPage& page = *wizard.currentPage();
        auto* separator = page.findChild<QLineEdit*>();
        ClickButton(page, "Customize");
        EXPECT_EQ(separator->text(), "\\t");
        separator->clear();
        wizard.next();
        separator->setText(",");
        ClickButton(page, "Write header line (column labels)");
        ClickButton(page, "Customize");
        ClickButton(page, "Customize");
        Snapshot(wizard, "export-format");
        wizard.next();
        Snapshot(wizard, "export-columns");
        Finish(wizard);
    });
    DeclineViewing(driver.ExpectMessage("A single character is required"));
    Export();
    const QByteArray custom = "1,\"Rex, \\\"the\\\" King\",,14/05/1918,12\n2,Zo\xeb <&>,";
    EXPECT_EQ(ReadFile(path).left(custom.size()), custom);

    QFile::remove(path);
    EXPECT_TRUE(ReadFile(ExportAs("dogs.csv")).startsWith(custom));
    EXPECT_TRUE(ReadFile(ExportAs("other.csv")).contains("\"ID\""));
}

TEST_F(RegisterExport, ByteOrderMarkBox_IsTickedOnlyForACharacterSetWithAMark_WhichTheFileThenHas)
{
    const QString path = folder.filePath("dogs.txt");
    driver.ExpectFileDialog(path).Expect<QWizard>([](QWizard& wizard) {
        QWizardPage& page = *wizard.currentPage();
        const QString caption = "UTF byte order marker (BOM)";
        const QList<QCheckBox*> boxes = page.findChildren<QCheckBox*>();
        const auto found =
            std::ranges::find_if(boxes, [&](const QCheckBox* box) { return PlainCaption(box->text()) == caption; });
        ASSERT_NE(found, boxes.end());
        const QCheckBox& markBox = **found;
        auto& charsets = *page.findChild<QComboBox*>();
        const auto shows = [&](const QString& charset) {
            charsets.setCurrentIndex(charsets.findData(charset));
            return std::pair(markBox.isEnabled(), markBox.isChecked());
        };
        EXPECT_EQ(std::pair(markBox.isEnabled(), markBox.isChecked()), std::pair(false, false));
        Snapshot(wizard, "export-encoding-automatic");
        ClickButton(page, "Customize");
        EXPECT_EQ(shows("LOCALE"), std::pair(false, false));
        EXPECT_EQ(shows("ISO-8859-1"), std::pair(false, false));
        EXPECT_EQ(shows("UTF-16LE"), std::pair(true, true));
        ClickButton(page, caption);
        EXPECT_EQ(shows("ISO-8859-1"), std::pair(false, false));
        EXPECT_EQ(shows("UTF-16BE"), std::pair(true, false));
        ClickButton(page, caption);
        EXPECT_EQ(shows("UTF-8"), std::pair(true, true));
        Snapshot(wizard, "export-encoding-utf8");
        Finish(wizard);
    });
    DeclineViewing(driver);
    Export();
    EXPECT_TRUE(ReadFile(path).startsWith("\xEF\xBB\xBFID\tName\t"));
    EXPECT_FALSE(ReadFile(ExportAs("other.txt")).startsWith("\xEF\xBB\xBF"));
}

TEST_F(RegisterExport, Workbook_TypesOnlyRealNumbersAndWholeDates)
{
    Choose("[[dd/]mm/]yy");
    EditAnimal(*reg, 3, [](CBioRegRecord& pup) { pup.name = "P\x01up\uffff 🐕"; });
    SetAnimalValue(*reg, 3, shown, DateValue(1, 2, 1899));
    const QString path = ExportAs("dogs.xml");
    const QList<QStringList> expected{
        {"String:ID", "String:Name", "String:Sire", "String:Shown", "String:Wins"},
        {"Number:1", "String:Rex, \"the\" King", "String:", "DateTime:1918-05-14T00:00:00.000", "Number:12"},
        {"Number:2", "String:Zoë <&>", "String:", "String:05/18", "String:"},
        {"Number:3", "String:Pup 🐕", "String:Rex, \"the\" King", "String:01/02/99", "String:"}};
    EXPECT_EQ(WorkbookRows(path), expected);

    const QByteArray xml = ReadFile(path).simplified();
    EXPECT_TRUE(xml.contains(R"(<Style ss:ID="s63"> <NumberFormat ss:Format="Short Date"/>)"));
    EXPECT_TRUE(xml.contains(R"(<Column ss:Index="4" ss:StyleID="s63"/> <Column ss:Index="5" ss:StyleID="s62"/>)"));
    EXPECT_FALSE(xml.contains("<Cell ss:StyleID"));
}

TEST_F(RegisterExport, Documents_AreReadByOtherPrograms)
{
    const QByteArray html = ReadFile(ExportAs("dogs.htm"));
    EXPECT_TRUE(html.startsWith("\xef\xbb\xbf<!DOCTYPE HTML PUBLIC\n") &&
                html.endsWith("</tr>\n</table></body></html>\n"));
    EXPECT_TRUE(html.contains("<tr><td>2</td><td>Zoë &lt;&amp;&gt;</td><td>&nbsp;</td>"));

    EXPECT_TRUE(
        PdfText(ExportAs("dogs.pdf")).simplified().contains("Wins 1 Rex, \"the\" King 14/05/1918 12 2 Zoë <&>"));
    EXPECT_EQ(InkedPostScriptPages(ExportAs("dogs.ps")), 1);
    EXPECT_TRUE(RunProgram("unzip", {"-p", ExportAs("dogs.ODT"), "content.xml"}).contains("Zoë &lt;&amp;&gt;"));
}

TEST_F(RegisterExport, FullDisk_IsReportedForEveryFormat)
{
    const std::pair<QString, QString> cases[] = {{"xml", "No space left"},
                                                 {"html", "No space left"},
                                                 {"odt", "Failed to write ODF file"},
                                                 {"pdf", "Failed to export to"}};
    for (const auto& [extension, message] : cases) {
        const QString path = folder.filePath("full." + extension);
        driver.ExpectFileDialog(path).Expect<QDialog>([&](QDialog& dialog) {
            QFile::link("/dev/full", path);
            dialog.accept();
        });
        driver.ExpectMessage(message);
        Export();
    }
}

TEST_F(RegisterExport, Cancel_LeavesNoPartialFile_AndKeepsAnEarlierOne)
{
    const QString path = folder.filePath("dogs.html");
    QTimer canceller;
    canceller.callOnTimeout([&] {
        if (auto* progress = window.findChild<CCmnProgressDialog*>())
            progress->cancel();
    });
    canceller.start(0);
    driver.ExpectFileDialog(path).Expect<QDialog>([&](QDialog& dialog) {
        WriteFile(path, "old");
        dialog.accept();
    });
    driver.ExpectMessage("Cancelled");
    Export();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"dogs.html"});
    EXPECT_EQ(ReadFile(path), "old");

    driver.Expect<QDialog>(Accept).ExpectMessage("Cancelled");
    CmnRegPrintData(*reg, {}, &window, true);
}

TEST_F(RegisterExport, LargePdf_CountsItsPages_AndCanBeCancelledBetweenThem)
{
    while (reg->RecordCount() <= 1000)
        AddAnimal(*reg, "Pup");
    QTimer canceller;
    canceller.callOnTimeout([&] {
        const auto progress = window.findChild<CCmnProgressDialog*>();
        if (progress && progress->isVisible() && progress->labelText() == "Writing page 3...")
            ClickButton(*progress, "Cancel");
    });
    canceller.start(0);
    driver.ExpectFileDialog(folder.filePath("dogs.pdf")).Expect<QDialog>(Accept).ExpectMessage("Failed to export");
    Export();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    canceller.stop();
    EXPECT_TRUE(RunProgram("unzip", {"-p", ExportAs("dogs.odt"), "content.xml"}).contains(">1001<"));
}

/// Adds a kennel's file of `count` animals, each by any two earlier ones, and returns the first.
int AddKennel(CBioReg& reg, int count)
{
    std::mt19937 random(3);
    const int first = reg.RecordCount() + 1;
    for (int animal = 0; animal < count; ++animal) {
        const auto parent = [&] { return animal < 4 ? 0 : first + int(random() % animal); };
        AddAnimal(reg, "Dog", EBioSex::Unknown, parent(), parent());
    }
    return first;
}

/// Tangles after the first screenful of the kennel: a loop, a dog that is its own sire, and parents entered after
/// their offspring.
void Tangle(CBioReg& reg, int first)
{
    const int late = AddAnimal(reg, "Late sire"), lateDam = AddAnimal(reg, "Late dam");
    for (const auto& [child, side, parent] : {std::tuple(first + 60, EBioSex::Male, late),
                                              {first + 60, EBioSex::Female, lateDam},
                                              {late, EBioSex::Male, first + 10},
                                              {first + 150, EBioSex::Male, first + 150},
                                              {first + 200, EBioSex::Female, first + 230}})
        ASSERT_TRUE(reg.SetRecordParent(child, side, parent));
}

TEST_F(RegisterExport, InbreedingColumn_HoldsEachAnimalsOwnFigure)
{
    Tangle(*reg, AddKennel(*reg, 300));
    const QList<int> ids{kBioInbreedingField};
    CCmnRegExportCols::Of(*reg, {kCmnRegIdField, kBioInbreedingField}).Save("exportdatacolumns");
    for (const int generations : {3, 24}) {
        reg->SetInbreedingSettings({generations, 8});
        const QStringList lines = QString::fromUtf8(ReadFile(ExportAs(QString::number(generations) + ".csv")))
                                      .split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), reg->RecordCount() + 1);
        int inbred = 0;
        for (const QString& line : lines.mid(1)) {
            const QStringList cells = line.split(',');
            const int recNo = cells.value(0).remove('"').toInt();
            const double expected =
                reg->ExportDataRow(recNo, ids, reg->ExportDataStyles(ids)).value(0).value.toDouble();
            EXPECT_NEAR(cells.value(1).remove('"').toDouble(), expected, 1e-9) << recNo << ", " << generations;
            inbred += expected > 0;
        }
        EXPECT_GT(inbred, 100);
    }
}

TEST_F(RegisterExport, InbreedingColumn_CanBeCancelledWhileTheFiguresAreWorkedOut)
{
    AddKennel(*reg, 1000);
    reg->SetInbreedingSettings({24, 2});
    // The run over the register counts the numbers that deleted animals left free; the rows do not.
    for (int recNo = 1; recNo <= 3; ++recNo)
        ASSERT_TRUE(reg->RemoveRecord(recNo));
    CCmnRegExportCols::Of(*reg, {kCmnRegIdField, kBioInbreedingField}).Save("exportdatacolumns");
    int maximum = 0, value = 0;
    QTimer canceller;
    canceller.callOnTimeout([&] {
        if (auto* progress = window.findChild<CCmnProgressDialog*>(); progress && progress->value() > 0) {
            std::tie(maximum, value) = std::pair(progress->maximum(), progress->value());
            progress->cancel();
        }
    });
    canceller.start(0);
    driver.ExpectFileDialog(folder.filePath("dogs.csv")).Expect<QWizard>(Finish).ExpectMessage("Cancelled");
    Export();
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_GT(maximum, reg->RecordCount());
    EXPECT_GT(value, 0);

    driver.Expect<QDialog>(Accept).ExpectMessage("Cancelled");
    CCmnRegExportCols::Of(*reg, {kBioNameField, kBioInbreedingField}).Save("printdatacolumns");
    CmnRegPrintData(*reg, {}, &window, true);
}

TEST_F(RegisterExport, CharactersThatTheCharacterSetLacks_AreWarnedOf)
{
    const auto inWindows1252 = [](QWizard& wizard) {
        ClickButton(wizard, "Customize");
        auto& box = dynamic_cast<QComboBox&>(Labelled(wizard, "Character set:"));
        box.setCurrentIndex(box.findText("windows-1252", Qt::MatchStartsWith));
        Finish(wizard);
    };
    DeclineViewing(driver.ExpectFileDialog(folder.filePath("whole.csv")).Expect<QWizard>(inWindows1252));
    Export();
    EXPECT_TRUE(ReadFile(folder.filePath("whole.csv")).contains("Zo\xEB"));

    AddAnimal(*reg, "Łata");
    driver.ExpectFileDialog(folder.filePath("lossy.csv")).Expect<QWizard>(inWindows1252);
    DeclineViewing(driver.ExpectMessage("lacks some of the characters"));
    Export();
}

TEST_F(RegisterExport, ColumnChoice_DropsLostFields_AndFallsBackToThoseInUse)
{
    CCmnRegExportCols cols = CCmnRegExportCols::Of(*reg, {wins, 999, kBioNameField});
    cols.Save("key");
    cols.Load("key", *reg);
    EXPECT_EQ(cols.fields, (QList<int>{wins, kBioNameField}));

    driver.Expect<QDialog>([](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Print Preview Data - Select Columns");
        Snapshot(dialog, "print-columns");
        ClickButton(dialog, "Clear All");
        dialog.accept();
    });
    driver.Expect<CCmnPrintPreviewDialogEx>([](QDialog&) {});
    CmnRegPrintData(*reg, {}, &window, true);
    cols.Load("printdatacolumns", *reg);
    EXPECT_EQ(cols.fields.first(reg->KeyFieldIds().size()), reg->KeyFieldIds());
    EXPECT_TRUE(cols.fields.contains(shown));
}

TEST_F(RegisterExport, ColumnsLeftOutOfOneFile_LeaveOutNoFieldOfAnotherThatIsNumberedOtherwise)
{
    // Here the user fields are Shown (1) and Wins (2); there Wins is 32, after thirty notes and Coat Length.
    const auto other = NewAnimalRegister();
    for (int note = 1; note <= 30; ++note)
        AddUserField(*other, CmnFill("Note %1", note));
    const int coat = AddUserField(*other, "Coat Length"), otherWins = AddUserField(*other, "Wins");
    const int fly = AddAnimal(*other, "Fly", EBioSex::Female);
    SetAnimalValue(*other, fly, 2, "second note");
    SetAnimalValue(*other, fly, coat, "Long");
    SetAnimalValue(*other, fly, otherWins, "7");

    const auto untick = [](QStringList labels) {
        return [labels](QWizard& wizard) mutable {
            while (wizard.currentPage()->title() != "Columns")
                wizard.next();
            const QListWidget& list = *wizard.currentPage()->findChild<QListWidget*>();
            for (int row = 0; row < list.count(); ++row) {
                if (labels.removeAll(list.item(row)->text()))
                    list.item(row)->setCheckState(Qt::Unchecked);
            }
            EXPECT_TRUE(labels.isEmpty()) << labels.join(", ");
            Finish(wizard);
        };
    };
    const auto header = [&](const CCmnReg& reg, const QString& name, const QStringList& labels) {
        DeclineViewing(driver.ExpectFileDialog(folder.filePath(name)).Expect<QWizard>(untick(labels)));
        CmnRegExportData(reg, ECmnRegExportFormat::All, &window);
        return QString::fromUtf8(ReadFile(folder.filePath(name))).section('\n', 0, 0).split('\t');
    };
    const int best = AddUserField(*reg, "Best, in show");
    const QStringList here = header(*reg, "here.txt", {"Wins", "Sire", "Best, in show"});
    EXPECT_TRUE(here.contains("Shown") && !here.contains("Wins") && !here.contains("Sire")) << here.join(", ");
    // Through the settings store, as the program's exit and next start take it.
    CCmnHiddenPreferenceSettings::Exchange(CCmnPersistExchange(true, "hidden"));
    CmnSetHiddenPreferenceSettings({});
    CCmnHiddenPreferenceSettings::Exchange(CCmnPersistExchange(false, "hidden"));
    CCmnRegExportCols stored;
    stored.Load("exportdatacolumns", *reg);
    EXPECT_FALSE(stored.fields.contains(best) || stored.fields.contains(wins) || stored.fields.contains(kBioSireField));

    const QStringList there = header(*other, "there.txt", {});
    for (const char* label : {"Note 1", "Note 2", "Note 30", "Coat Length", "Wins"})
        EXPECT_TRUE(there.contains(label)) << label << " missing from: " << there.join(", ");
    EXPECT_FALSE(there.contains("Sire"));
    const QString row = QString::fromUtf8(ReadFile(folder.filePath("there.txt"))).section('\n', 1, 1);
    EXPECT_TRUE(row.contains("second note") && row.contains("Long") && row.contains("\t7")) << row;

    // A choice stored as ticked numbers alone, as earlier versions stored it, still reads.
    CCmnHiddenPreferenceSettings& store = *CCmnHiddenPreferenceSettings::Instance();
    store.remove("printdatacolumns_unticked");
    store.insert("printdatacolumns_fields", CmnJoinIntList({kBioNameField, coat}, ","));
    CCmnRegExportCols cols;
    cols.Load("printdatacolumns", *other);
    EXPECT_EQ(cols.fields.first(2), (QList<int>{kBioNameField, coat}));
    EXPECT_TRUE(cols.fields.contains(kCmnRegIdField) && cols.fields.contains(otherWins));
    EXPECT_EQ(cols.datePattern, "[[dd/]mm/]yyyy");
}

TEST_F(RegisterExport, Print_AsksFirstAboveAThousandRecords)
{
    while (reg->RecordCount() < 1000)
        AddAnimal(*reg, "Pup");
    const QString path = folder.filePath("printed.pdf");
    driver.Expect<QDialog>(Accept).Expect<QPrintDialog>([&](QPrintDialog& dialog) {
        dialog.printer()->setOutputFileName(path);
        dialog.done(QDialog::Accepted);
    });
    CmnRegPrintData(*reg, {}, &window, false);
    EXPECT_TRUE(PdfText(path).simplified().contains("1000 Pup"));

    AddAnimal(*reg, "One more");
    driver.ExpectMessage("consume a lot of paper", QMessageBox::No);
    CmnRegPrintData(*reg, {}, &window, false);
}

TEST(ExportControllers, RowHeadings_TakeAColumnOfTheirOwn)
{
    const auto feed = [](CCmnExportTableController& controller) {
        const CCmnExportDataStyle percent{ECmnExportDataKind::Fraction, true};
        controller.ColumnStyle({ECmnExportDataKind::Integer});
        controller.CellStyle(percent);
        controller.Start(true, 1, 1);
        controller.StartHeader();
        controller.RowHeading("Dam");
        controller.ColumnHeading({}, "Rex");
        controller.EndHeader();
        controller.StartRow();
        controller.RowHeading("Bella");
        controller.Data(percent, {"0.25", "25%"});
        controller.EndRow();
        controller.End();
    };
    const QTemporaryDir folder;
    CCmnExportTableController_XLSXML workbook(nullptr);
    ASSERT_TRUE(workbook.Open(folder.filePath("a.xml")));
    feed(workbook);
    ASSERT_TRUE(workbook.Close());
    for (const char* part :
         {R"(ss:Format="0.00%")", R"(ColumnCount="2")", R"(ss:Index="2")", R"(<Cell ss:StyleID="s63">)"})
        EXPECT_TRUE(ReadFile(folder.filePath("a.xml")).contains(part)) << part;

    CCmnExportTableController_TextDocument text(nullptr);
    feed(text);
    const auto* table = static_cast<QTextTable*>(text.Document().rootFrame()->childFrames().first());
    EXPECT_EQ(table->cellAt(1, 0).lastCursorPosition().charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(table->cellAt(1, 1).firstCursorPosition().block().text(), "25%");
}

TEST(ExportControllers, UnwritablePath_IsShownWhenTheControllerGoes)
{
    CModalDriver driver;
    driver.ExpectMessage("Cannot open file '/no/such/folder/a.csv' for writing: ");
    EXPECT_FALSE(CCmnExportTableController_CSV(nullptr).Open("/no/such/folder/a.csv", {}, {}));
}

} // namespace
