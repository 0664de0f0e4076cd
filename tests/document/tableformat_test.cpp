#include "document/file/documentfile.h"

#include "foundation/settings/rememberedvalues.h"
#include "foundation/text/fill.h"
#include "foundation/text/numbertext.h"
#include "foundation/textfiles/csvformat.h"
#include "foundation/textfiles/textencoding.h"
#include "foundation/textfiles/textfile.h"
#include "output/tables/exportcols.h"
#include "output/tables/regexport.h"
#include "support/animals.h"
#include "support/captions.h"
#include "support/files.h"
#include "support/memorylimit.h"
#include "support/snapshot.h"
#include "support/tableimports.h"
#include "widgets/messages/progressdialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTimer>
#include <QWizard>

// The character set, separator, quotes and header line that the import chooses on automatic, tried on files whose
// hard cells lie beyond the first screenful and beyond the first 10,000 bytes.

namespace {

constexpr int kPadding = 800; ///< plain rows before the hard ones: more than 10,000 bytes
/// What the import says of the sexes of the padded tables, whose two hard rows are by sires.
constexpr char kSexesOfThePadding[] = "No column gives the sexes: 2 dogs were made males, as rows name them only as "
                                      "sires (first on line 2); 799 dogs that no row names as a parent stay of "
                                      "unknown sex.";

/// What the import says of the sexes of a table without them, whose rows name one sire and one dam, the first from
/// line 2, and so many others as no parent.
QString SexesOfOneSireAndOneDam(int others)
{
    return CmnFill("No column gives the sexes: 1 dog was made a male, as rows name it only as a sire, and 1 a female, "
                   "as rows name it only as a dam (first on line 2); %1 dogs that no row names as a parent stay of "
                   "unknown sex.",
                   CmnThousandsText(others));
}

/// The visible labels of the page, but for its intro.
QString PageNotes(const QWizard& wizard)
{
    QStringList texts;
    for (const QLabel* label : wizard.currentPage()->findChildren<QLabel*>()) {
        if (label->isVisible() && label->wordWrap() && !label->text().contains("Customize"))
            texts << label->text();
    }
    return texts.join('\n');
}

QCheckBox& HeaderBox(const QWizard& wizard)
{
    for (QCheckBox* box : wizard.currentPage()->findChildren<QCheckBox*>()) {
        if (PlainCaption(box->text()) == "Has header line (column labels)")
            return *box;
    }
    qFatal("no header box");
}

/// What the pages show: the character set, the separator, the header box, and the notes of the two pages.
struct SShown
{
    QString charset;
    QString encodingNote;
    QString separator;
    bool header = false;
    QString formatNote;
};

/// A header line of that many fields F1, F2... before ID, Name, Sire and Dam, and the rows of that many animals, each
/// but the first two a pup of Dog 1 and Dog 2, with the fields' values v1, v2...
QByteArray WideTable(int fields, int animals)
{
    QStringList header;
    for (int field = 1; field <= fields; ++field)
        header << CmnFill("F%1", field);
    header << "ID"
           << "Name"
           << "Sire"
           << "Dam";
    QByteArray table = header.join(',').toLatin1() + '\n';
    for (int id = 1; id <= animals; ++id) {
        QStringList cells;
        for (int field = 1; field <= fields; ++field)
            cells << CmnFill("v%1", id * field);
        const bool pup = id > 2;
        cells << QString::number(id) << CmnFill("Dog %1", id) << (pup ? "1" : "") << (pup ? "2" : "");
        table += cells.join(',').toLatin1() + '\n';
    }
    return table;
}

/// While it lives, cancels each pass over the file the first time, whether its window shows yet or not: it shows once
/// the pass is seen to take longer than a moment.
class CPassCanceller
{
public:
    CPassCanceller()
    {
        QObject::connect(&m_watch, &QTimer::timeout, [this] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* progress = qobject_cast<QProgressDialog*>(window);
                if (progress && !progress->labelText().isEmpty() && !m_passes.contains(progress->labelText())) {
                    m_passes << progress->labelText() << PlainCaption(progress->findChild<QPushButton*>()->text());
                    progress->cancel();
                }
            }
        });
        m_watch.start(1);
    }

    /// The label of each pass and its button.
    const QStringList& Passes() const { return m_passes; }

private:
    QStringList m_passes;
    QTimer m_watch;
};

class TableFormat : public CTableImportTest
{
protected:
    /// Imports on automatic, noting what the pages show.
    void Import(const QByteArray& table, const QString& snapshot = {})
    {
        WriteFile(path, table);
        ImportFile(path, snapshot);
    }

    void ImportFile(const QString& file, const QString& snapshot = {})
    {
        shown = {};
        driver.Expect<QWizard>([this, snapshot](QWizard& wizard) {
            shown.charset = Labelled<QComboBox>(wizard, "Character set:").currentText();
            shown.encodingNote = PageNotes(wizard);
            if (!snapshot.isEmpty())
                Snapshot(wizard, snapshot + "-encoding");
            wizard.next();
            shown.separator = Labelled<QLineEdit>(wizard, "Separator:").text();
            shown.header = HeaderBox(wizard).isChecked();
            shown.formatNote = PageNotes(wizard);
            if (!snapshot.isEmpty())
                Snapshot(wizard, snapshot + "-format");
            wizard.next();
            ClickButton(wizard, "Finish");
        });
        opened = OpenDocumentFile(file);
    }

    /// "name < sire x dam" of each animal; or why there are none.
    QStringList Pedigree() const
    {
        const auto lineage = [this](int recNo) {
            const CBioRegRecord& animal = *Reg().FindRecord(recNo);
            return animal.name + " < " + Reg().RecordName(animal.sire) + " x " + Reg().RecordName(animal.dam);
        };
        if (!opened.document)
            return {opened.error};
        QStringList texts;
        std::ranges::transform(Reg().RecordIds(), std::back_inserter(texts), lineage);
        return texts;
    }

    const CBioReg& Reg() const { return *opened.document->Reg(); }

    /// Through the real wizard, in the format and encoding given for the file, or else in the preset ones.
    void Export(const CBioReg& reg, const QString& table, const std::optional<CCmnCSVFormat>& format = {},
                const std::optional<CCmnTextEncoding>& encoding = {})
    {
        if (format)
            CmnSetRememberedValue(*CmnRememberedValues(), table, "csvformat", format->ToText());
        if (encoding)
            CmnSetRememberedValue(*CmnRememberedValues(), table, "textencoding", encoding->ToString());
        driver.ExpectFileDialog(table)
            .Expect<QWizard>([](QWizard& wizard) {
                while (wizard.currentId() != wizard.pageIds().last())
                    wizard.next();
                ClickButton(wizard, "Finish");
            })
            .ExpectMessage("view the file", QMessageBox::No);
        CmnRegExportData(reg, {}, nullptr);
    }

    /// The animals of the import are those of the register, in order, the user fields under their labels.
    void ExpectSameAnimals(const CBioReg& original, const QStringList& userFields)
    {
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        EXPECT_EQ(opened.messages, QStringList());
        QStringList imported;
        QStringList expected;
        for (const int recNo : Reg().RecordIds())
            imported << Described(Reg(), recNo, userFields);
        for (const int recNo : original.RecordIds())
            expected << Described(original, recNo, userFields);
        EXPECT_EQ(imported, expected);
    }

    SShown shown;
};

} // namespace

TEST_F(TableFormat, OwnExportWithDefaultColumnsAndTwoWordFields_ComesBackAsTheSameAnimals)
{
    const auto original = NewAnimalRegister();
    const QStringList fields = {"Hip Score", "Eye Test", "Breeder Name", "Owner Name", "Coat Colour"};
    for (const QString& field : fields)
        AddUserField(*original, field);
    for (int i = 1; i <= 40; ++i) {
        const int sire = i > 10 ? 2 * ((i - 10) % 5) + 1 : 0;
        const int recNo = AddAnimal(*original, CmnFill("Dog %1", i), i % 2 ? EBioSex::Male : EBioSex::Female, sire,
                                    sire ? sire + 1 : 0);
        SetAnimalValue(*original, recNo, kBioBirthField, DateValue(1 + i % 28, 1 + i % 12, 2000 + i % 20));
        for (const QString& field : fields)
            SetAnimalValue(*original, recNo, original->FieldLabelToID(field), CmnFill("%1 %2", field, i % 3));
    }
    for (const QString name : {"herd.csv", "herd.txt"}) {
        SCOPED_TRACE(name.toStdString());
        Export(*original, folder.filePath(name));
        ImportFile(folder.filePath(name), "default-columns");
        EXPECT_TRUE(shown.header);
        ExpectSameAnimals(*original, fields);
    }
}

TEST_F(TableFormat, NaturalHeadingsAndATrailingSeparator_AreTakenForTheHeader)
{
    const struct
    {
        QByteArray header;
        QByteArray ending; ///< of every row
    } cases[] = {
        {"Animal ID,Call Name,Sire ID,Dam ID,Sex,Birth Date\n", ",2001\n"},
        {"ID,Name,Sire,Dam,Sex,\n", ",\n"},
        {"ID,Name,Sire,Dam,Sex,Colour,\n", ",Black,\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header.toStdString());
        QByteArray table = c.header;
        for (int id = 1; id <= kPadding + 2; ++id) {
            const QByteArray parents = id > kPadding ? "1,2" : ",";
            table += CmnFill("%1,Dog %1,%2,%3", id, parents, id % 2 ? "M" : "F").toLatin1() + c.ending;
        }
        ASSERT_GT(table.indexOf(CmnFill("%1,", kPadding + 1).toLatin1()), 10000);
        Import(table, "headings-" + QString::number(&c - cases));
        EXPECT_TRUE(shown.header);
        ASSERT_EQ(Pedigree().size(), kPadding + 2) << qPrintable(Pedigree().first());
        EXPECT_EQ(Pedigree().last(), CmnFill("Dog %1 < Dog 1 x Dog 2", kPadding + 2));
        EXPECT_EQ(Reg().FindRecord(2)->sex, EBioSex::Female);
        EXPECT_EQ(opened.messages, QStringList());
        EXPECT_EQ(Reg().FieldLabelToID(""), 0) << "an empty column became a field";
    }
    // Letters for the sexes are no headings, though "F" and "M" may stand for father and mother. The columns of this
    // table are refused at Finish, so only the header box is looked at.
    WriteFile(path, "Rex,M,,F\nBella,F,,M\n");
    driver.Expect<QWizard>([](QWizard& wizard) {
        wizard.next();
        EXPECT_FALSE(HeaderBox(wizard).isChecked());
        wizard.reject();
    });
    EXPECT_EQ(OpenDocumentFile(path).error, kCmnCancelledError);
}

TEST_F(TableFormat, SemicolonFilesWithCommasInCells_AreReadWithSemicolons)
{
    const QByteArray header = "ID;Name;Sire;Dam;Sex;Colour;Weight\n";
    const struct
    {
        QByteArray first;  ///< the first row
        QByteArray beyond; ///< a row after the sample
        QString colour;    ///< of the row beyond
    } cases[] = {
        {"1;Rex;;;M;black;30,5\n", "9999;Pup;1;2;F;black, white, tan;12,5\n", "black, white, tan"},
        {"1;Rex;;;M;black, white;30,5\n", "9999;Pup;1;2;F;tan;12,5\n", "tan"},
        {"1;Rex;;;M;black;30,5\n", "9999;Pup;1;2;F;tan, white;12,25\n", "tan, white"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first.toStdString());
        QByteArray table = header + c.first + "2;Bella;;;F;tan, white, black;28,0\n";
        for (int id = 3; id < kPadding; ++id)
            table += CmnFill("%1;Dog %1;;;F;red;10,%2\n", id, id % 10).toLatin1();
        Import(table + c.beyond);
        EXPECT_EQ(shown.separator, ";");
        ASSERT_EQ(Pedigree().size(), kPadding) << qPrintable(Pedigree().first());
        EXPECT_EQ(Pedigree().last(), "Pup < Rex x Bella");
        EXPECT_EQ(Text(kPadding, "Colour"), c.colour);
        EXPECT_EQ(Text(kPadding, "Weight"), c.beyond.split(';').last().trimmed());
        EXPECT_EQ(opened.messages, QStringList());
    }
}

TEST_F(TableFormat, FilesInAnotherCharacterSet_AreReadInIt_AndThePageSaysSo)
{
    const std::tuple<QString, QByteArray, QString> cases[] = {{"windows-1252", "\r\n", "Windows-1252"},
                                                              {"windows-1252", "\n", "Windows-1252"},
                                                              {"macintosh", "\r", "Mac Roman"}};
    for (const auto& [charset, ending, title] : cases) {
        SCOPED_TRACE((charset + ending.toHex()).toStdString());
        QString table = "ID,Name,Sire,Dam" + ending;
        for (int id = 1; id < kPadding; ++id)
            table += CmnFill("%1,Dog %1,,", id) + ending;
        ASSERT_GT(table.size(), 10000);
        table += CmnFill("%1,Zoë,1,", kPadding) + ending + CmnFill("%1,Åsa Öhman,%2,", kPadding + 1, kPadding) + ending;
        Import(QTextCodec::codecForName(charset.toLatin1())->fromUnicode(table), "charset-" + charset);
        EXPECT_EQ(shown.charset, charset);
        EXPECT_TRUE(shown.encodingNote.contains(CmnFill("Line %1 holds", kPadding + 1)))
            << qPrintable(shown.encodingNote);
        ASSERT_EQ(Pedigree().size(), kPadding + 1);
        EXPECT_EQ(Pedigree().mid(kPadding - 1), QStringList({"Zoë < Dog 1 x ", "Åsa Öhman < Zoë x "}));
        EXPECT_EQ(opened.messages,
                  QStringList({CmnFill("The file is not UTF-8, so it was read as %1.", title), kSexesOfThePadding}));
    }
}

TEST_F(TableFormat, StrayBytesInAUtf8File_AreToldByTheirLines_WithACellAsRead)
{
    const QByteArray header = "ID,Name,Sire,Dam,Notes\n";
    QByteArray rows = "1,Zo\xC3\xAB,,,\n";
    for (int id = 2; id <= kPadding; ++id)
        rows += CmnFill("%1,Dog %1,,,\n", id).toLatin1();
    ASSERT_GT(rows.size(), 10000);
    // Built as bytes: a stray byte is no text.
    const QByteArray next = QByteArray::number(kPadding + 1);
    const QByteArray late = next + ",Bell\xE9,1,,\n";
    const QByteArray twoLines = next + ",Rex,1,,\"first line\nsecond r\xF4le\"\n";
    const QString after = CmnFill("%1", kPadding + 2);
    const struct
    {
        QByteArray table;
        QString told; ///< empty for no message of the character set
    } cases[] = {
        {"ID,Name,Sire,Dam,Remarqu\xE9\n" + rows,
         "The file mixes UTF-8 with another character set: line 1 holds bytes that are no UTF-8, as in 'Remarqué', "
         "which were read as Windows-1252."},
        {header + rows + late, "The file mixes UTF-8 with another character set: line " + after +
                                   " holds bytes that are no UTF-8, as in 'Bellé', which were read as Windows-1252."},
        {header + rows + twoLines + "900,Max,1,,\n",
         "The file mixes UTF-8 with another character set: line " + after +
             " holds bytes that are no UTF-8, as in 'first line second rôle', which were read as Windows-1252."},
        {"ID,Name,Sire,Dam,Remarqu\xE9\n" + rows + twoLines + "900,Bell\xE9,1,,\n",
         "The file mixes UTF-8 with another character set: 3 lines hold bytes that are no UTF-8 (first on line 1, as "
         "in 'Remarqué'), which were read as Windows-1252."},
        {header + rows + "900,Bell\xC3\xA9,1,,\n", ""},
    };
    for (const auto& [table, told] : cases) {
        SCOPED_TRACE(told.toStdString());
        Import(table);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        const QStringList charset = opened.messages.filter("character set");
        EXPECT_EQ(charset, told.isEmpty() ? QStringList() : QStringList(told))
            << qPrintable(opened.messages.join('\n'));
    }
}

TEST_F(TableFormat, DosFiles_AreReadInTheirCodePage_AndThePageSaysWhy)
{
    // As a DOS program writes it: CR+LF, and ^Z at the end.
    QString table = "ID,Name,Sire,Dam\r\n";
    for (int id = 1; id < kPadding; ++id)
        table += CmnFill("%1,Dog %1,,", id) + "\r\n";
    table += CmnFill("%1,GRÜNWALD,1,\r\n%2,Hélène Größe,%1,\r\n", kPadding, kPadding + 1);
    for (const char* charset : {"IBM850", "IBM437"}) {
        SCOPED_TRACE(charset);
        Import(QTextCodec::codecForName(charset)->fromUnicode(table) + "\x1A");
        EXPECT_EQ(shown.charset, "IBM850");
        EXPECT_TRUE(shown.encodingNote.contains(
            CmnFill("Line %1 holds characters that are not UTF-8. Read as Windows-1252, some words would hold signs "
                    "or letters of the other case, where DOS code page 850 spells every word in the letters of a "
                    "Western language, so the file is read as DOS code page 850.",
                    kPadding + 1)))
            << qPrintable(shown.encodingNote);
        ASSERT_EQ(Pedigree().size(), kPadding + 1);
        EXPECT_EQ(Pedigree().mid(kPadding - 1), QStringList({"GRÜNWALD < Dog 1 x ", "Hélène Größe < GRÜNWALD x "}));
        EXPECT_EQ(opened.messages,
                  QStringList({"The file is not UTF-8, so it was read as DOS code page 850.", kSexesOfThePadding}));
    }
}

TEST_F(TableFormat, ARussianDosFile_IsReadInItsCodePage)
{
    QString table = "Номер,Кличка,Отец,Мать\r\n";
    for (int id = 1; id < kPadding; ++id)
        table += CmnFill("%1,Dog %1,,", id) + "\r\n";
    table += CmnFill("%1,ЗОРЬКА,1,\r\n%2,Буран Дружок,%1,\r\n", kPadding, kPadding + 1);
    Import(QTextCodec::codecForName("IBM866")->fromUnicode(table) + "\x1A");
    EXPECT_EQ(shown.charset, "IBM866");
    EXPECT_TRUE(
        shown.encodingNote.contains("the letters of the whole file are Cyrillic, so it is read as DOS code page 866."))
        << qPrintable(shown.encodingNote);
    ASSERT_EQ(Pedigree().size(), kPadding + 1);
    EXPECT_EQ(Pedigree().mid(kPadding - 1), QStringList({"ЗОРЬКА < Dog 1 x ", "Буран Дружок < ЗОРЬКА x "}));
    EXPECT_EQ(opened.messages,
              QStringList({"The file is not UTF-8, so it was read as DOS code page 866.", kSexesOfThePadding}))
        << qPrintable(shown.encodingNote);
}

TEST_F(TableFormat, PsqlsAlignedOutput_ReadsACellOfSeveralLinesAsOne)
{
    QString table = " id |  name   | sire | dam |   notes\n------+---------+------+-----+-----------\n";
    for (int id = 1; id < kPadding; ++id)
        table += CmnFill("%1 | Dog %2 |      |     | %3\n", QString::number(id).rightJustified(3), id % 10,
                         id % 3 ? "calm" : "A+");
    table += CmnFill("%1 | Pup    +|    1 |   2 | weaned   +\n    | Second  |      |     | late\n", kPadding);
    table += CmnFill("%1 | Cub     |    1 |   2 | blind\n(%1 rows)\n", kPadding + 1);
    ASSERT_GT(table.indexOf("Pup"), 10000);
    Import(table.toUtf8());
    EXPECT_EQ(shown.separator, "|");
    ASSERT_EQ(Pedigree().size(), kPadding + 1) << qPrintable(Pedigree().last());
    EXPECT_EQ(Pedigree().mid(kPadding - 1), QStringList({"Pup\nSecond < Dog 1 x Dog 2", "Cub < Dog 1 x Dog 2"}));
    EXPECT_EQ(Text(kPadding, "notes"), "weaned\nlate");
    EXPECT_EQ(Text(3, "notes"), "A+");
}

TEST_F(TableFormat, HerdsInEastAsianGreekTurkishAndBalticSets_AreReadInThem_AndThePagesAndMessagesNameThem)
{
    struct SCase
    {
        const char* charset;
        const char* title;
        const char* script;
        QStringList names; // of the first rows, which the sample holds
        QStringList later; // from line 347 on, past the first 10,000 bytes, with the letters that tell the set
    };
    const SCase cases[] = {
        {"Shift_JIS", "Shift_JIS", "Japanese", {"花子", "太郎", "さくら", "モモ"}, {"龍之介", "鶴姫", "ソラ"}},
        {"GB18030", "GB18030", "Chinese", {"大白", "长白", "杜洛克", "花花"}, {"猪八戒", "胖胖", "旺财"}},
        {"windows-1253", "Windows-1253", "Greek", {"Αστέρι", "Μαύρη", "Λευκή", "Ζωή"}, {"Ψυχή", "Ξανθή"}},
        {"windows-1254", "Windows-1254", "Turkish", {"Gül", "Çiçek", "Köpük", "Pamuk"}, {"Şimşek", "Yıldız", "Ağa"}},
        {"windows-1257", "Windows-1257", "Baltic", {"Rudis", "Margis", "Bosas"}, {"Šarūnas", "Žaibas", "Bėris"}},
    };
    for (const SCase& herd : cases) {
        SCOPED_TRACE(herd.charset);
        QString table = "ID,Name,Sire,Dam,Breeder\r\n";
        QStringList expected;
        int firstLine = 0; // that holds a character beyond ASCII
        for (int id = 1; id <= kPadding; ++id) {
            const QStringList& names = id >= 347 && id % 5 == 0 ? herd.later : herd.names;
            const QString name = QString("%1 %2").arg(names[id / 5 % names.size()]).arg(id);
            if (firstLine == 0 && name.toLatin1() != name.toUtf8())
                firstLine = id + 1;
            const bool founder = id <= 2;
            table += CmnFill("%1,%2,%3,%4,Moor Farm North\r\n", id, name, founder ? "" : "1", founder ? "" : "2");
            expected << name + " < " + (founder ? "" : expected.value(0).section(' ', 0, 1)) + " x " +
                            (founder ? "" : expected.value(1).section(' ', 0, 1));
        }
        const QByteArray bytes = QTextCodec::codecForName(herd.charset)->fromUnicode(table);
        ASSERT_GT(bytes.indexOf("\r\n350,"), 10100);
        Import(bytes, herd.charset == QString("Shift_JIS") ? "charset-japanese" : QString());
        EXPECT_EQ(shown.charset, herd.charset);
        EXPECT_TRUE(shown.encodingNote.contains(
            CmnFill("Line %1 holds characters that are not UTF-8, and the letters of the whole file are %2, so it is "
                    "read as %3.",
                    firstLine, herd.script, herd.title)))
            << qPrintable(shown.encodingNote);
        EXPECT_EQ(Pedigree(), expected);
        EXPECT_EQ(opened.messages, QStringList({CmnFill("The file is not UTF-8, so it was read as %1.", herd.title),
                                                SexesOfOneSireAndOneDam(798)}));
    }
}

TEST_F(TableFormat, Utf16WithoutAMark_IsReadAlsoWithCharactersWhoseLowByteIsZero)
{
    const QString text = "ID,Name,Sire,Dam\r\n1,Ārons,,\r\n2,一郎,,\r\n3,Pup,1,2\r\n";
    for (const auto encoding : {QStringEncoder::Utf16LE, QStringEncoder::Utf16BE}) {
        Import(QStringEncoder(encoding)(text));
        EXPECT_EQ(Pedigree(), QStringList({"Ārons <  x ", "一郎 <  x ", "Pup < Ārons x 一郎"}));
    }
}

TEST_F(TableFormat, Utf16WithoutAMark_OfKanjiNamesWithZeroLowBytes_IsReadInIt)
{
    // 一 (U+4E00) has a zero low byte: in little-endian as many zero bytes stand on that side as on the other.
    const QString names[] = {"一郎一", "健一一", "一二一", "誠一一", "一一"};
    QString text = "番号,名前,父,母\r\n";
    QStringList expected;
    for (int id = 1; id <= 2000; ++id) {
        const bool founder = id <= 2;
        const QString name = names[id % 5];
        text += CmnFill("%1,%2,%3,%4\r\n", id, name, founder ? "" : "1", founder ? "" : "2");
        expected << name + " < " + (founder ? "" : names[1]) + " x " + (founder ? "" : names[2]);
    }
    for (const auto& [encoding, charset] :
         {std::pair(QStringEncoder::Utf16LE, "UTF-16LE"), std::pair(QStringEncoder::Utf16BE, "UTF-16BE")}) {
        SCOPED_TRACE(charset);
        QStringEncoder encoder(encoding);
        Import(QByteArray(encoder(text)));
        EXPECT_EQ(shown.charset, charset);
        EXPECT_EQ(Pedigree(), expected);
        EXPECT_EQ(opened.messages, QStringList(SexesOfOneSireAndOneDam(1998)));
    }
}

TEST_F(TableFormat, Utf32WithItsMark_AndUtf16WithoutOneOfChineseNames_AreReadInThem)
{
    QString text = "ID,Name,Sire,Dam\r\n1,花子太郎,,\r\n2,雪姫黒王さくら,,\r\n";
    QStringList expected = {"花子太郎 <  x ", "雪姫黒王さくら <  x "};
    for (int id = 3; id <= 40; ++id) {
        text += CmnFill("%1,龍之介鶴姫 %1,1,2\r\n", id);
        expected << CmnFill("龍之介鶴姫 %1 < 花子太郎 x 雪姫黒王さくら", id);
    }
    const std::tuple<QByteArray, QStringEncoder::Encoding, QString> cases[] = {
        {QByteArray::fromHex("fffe0000"), QStringEncoder::Utf32LE, "UTF-32LE"},
        {QByteArray::fromHex("0000feff"), QStringEncoder::Utf32BE, "UTF-32BE"},
        {{}, QStringEncoder::Utf16LE, "UTF-16LE"},
        {{}, QStringEncoder::Utf16BE, "UTF-16BE"},
    };
    for (const auto& [mark, encoding, charset] : cases) {
        SCOPED_TRACE(charset.toStdString());
        Import(mark + QStringEncoder(encoding)(text));
        EXPECT_EQ(shown.charset, charset);
        EXPECT_EQ(Pedigree(), expected);
        EXPECT_EQ(opened.messages, QStringList(SexesOfOneSireAndOneDam(38)));
    }
}

TEST_F(TableFormat, OwnExportsWithoutHeader_ComeBackAsTheSameAnimals)
{
    CCmnCSVFormat tabs;
    tabs.header = false;
    CCmnCSVFormat commas = tabs;
    commas.PresetCommaQuoted();
    CCmnRegExportCols{{kCmnRegIdField, kBioNameField, kBioSexField, kBioSireField, kBioDamField}, {}}.Save(
        "exportdatacolumns");
    const std::pair<QString, std::function<void(CBioReg&)>> registers[] = {
        // One animal deleted, which leaves a gap in the record numbers.
        {"gap",
         [](CBioReg& reg) {
             for (int i = 1; i <= 30; ++i)
                 AddAnimal(reg, CmnFill("Dog %1", i), i % 2 ? EBioSex::Male : EBioSex::Female, i > 20 ? 1 : 0,
                           i > 20 ? 2 : 0);
             reg.RemoveRecord(5);
         }},
        {"case",
         [](CBioReg& reg) {
             const int sire = AddAnimal(reg, "Rex", EBioSex::Male);
             AddAnimal(reg, "Bella", EBioSex::Female);
             const int dam = AddAnimal(reg, "BELLA", EBioSex::Female);
             AddAnimal(reg, "Pup", EBioSex::Female, sire, dam);
         }},
    };
    for (const auto& [name, fill] : registers) {
        const auto original = NewAnimalRegister();
        fill(*original);
        for (const auto& [extension, format] : {std::pair(".txt", tabs), std::pair(".csv", commas)}) {
            SCOPED_TRACE((name + extension).toStdString());
            const QString table = folder.filePath(name + extension);
            Export(*original, table, format);
            ImportFile(table);
            EXPECT_FALSE(shown.header);
            ExpectSameAnimals(*original, {});
        }
    }
}

TEST_F(TableFormat, BackslashesBeforeInnerQuotesOfASpreadsheet_AreReadAsWritten)
{
    // Quotes only where a cell needs them, doubled inside, and the first doubled quote beyond the sample.
    const std::pair<QByteArray, QString> hardCells[] = {
        {R"("C:\""x")", R"(C:\"x)"},
        {R"("quote "" and \""")", R"(quote " and \")"},
        {R"("a\""b, c")", R"(a\"b, c)"},
    };
    for (const QByteArray first : {"Number 1", "\"Number, 1\""}) {
        QByteArray table = "ID,Name,Sire,Dam,Notes\n1," + first + ",,,plain\n";
        for (int id = 2; id < kPadding; ++id)
            table += CmnFill("%1,Number %1,,,plain\n", id).toLatin1();
        ASSERT_GT(table.size(), 10000);
        for (int i = 0; i < int(std::size(hardCells)); ++i)
            table += CmnFill("%1,Hard %1,1,2,", kPadding + i).toLatin1() + hardCells[i].first + "\n";
        Import(table, first.startsWith('"') ? "inner-quotes-quoted" : "inner-quotes");
        SCOPED_TRACE(first.toStdString());
        ASSERT_EQ(Pedigree().size(), kPadding - 1 + int(std::size(hardCells)));
        for (int i = 0; i < int(std::size(hardCells)); ++i)
            EXPECT_EQ(Text(kPadding + i, "Notes"), hardCells[i].second);
        EXPECT_EQ(opened.messages, QStringList(SexesOfOneSireAndOneDam(800)));
    }
}

TEST_F(TableFormat, CarriageReturnInACell_ComesBackFromAnExportWithCrLf)
{
    const auto original = NewAnimalRegister();
    const int notes = AddUserField(*original, "Notes", CCmnRegFieldConf(ECmnRegFieldType::MultilineText));
    for (int i = 1; i <= kPadding; ++i)
        SetAnimalValue(*original, AddAnimal(*original, CmnFill("Dog %1", i)), notes, "plain");
    SetAnimalValue(*original, kPadding, notes, "one\rtwo\r\nthree");
    CCmnRegExportCols{{kBioNameField, kBioSireField, kBioDamField, notes}, {}}.Save("exportdatacolumns");
    const QString table = folder.filePath("herd.txt");
    Export(*original, table, {}, CCmnTextEncoding{"UTF-8", "CRLF", false});
    ImportFile(table);
    ASSERT_EQ(Pedigree().size(), kPadding);
    EXPECT_EQ(Text(kPadding, "Notes"), "one\rtwo\r\nthree");
}

TEST_F(TableFormat, PassesOverTheWholeFile_HaveProgressWindows_WhoseCancelLeavesTheWizardUsable)
{
    constexpr int kAnimals = 50000;
    QByteArray table = "ID,Name,Sire,Dam,Sex\n";
    for (int id = 1; id <= kAnimals; ++id)
        table += CmnFill("%1,Dog %1,%2,,M\n", id, id > 2 ? "1" : "").toLatin1();
    WriteFile(path, table);
    const CPassCanceller canceller;
    const QString cancelled = "Reading the whole file was cancelled, so these choices rest on its first 10,000 bytes.";
    QStringList notes;
    driver.Expect<QWizard>([&](QWizard& wizard) {
        notes << PageNotes(wizard);
        wizard.next();
        notes << PageNotes(wizard) << Labelled<QLineEdit>(wizard, "Separator:").text();
        wizard.back();
        wizard.next();
        notes << PageNotes(wizard);
        wizard.next();
        ClickButton(wizard, "Finish");
    });
    opened = OpenDocumentFile(path);
    EXPECT_EQ(canceller.Passes(), QStringList({"Reading the character set of the whole file...", "Cancel",
                                               "Reading the columns of the whole file...", "Cancel",
                                               "Reading the cells of the whole file...", "Cancel"}));
    EXPECT_EQ(notes, QStringList({cancelled, cancelled, ",", ""}));
    EXPECT_EQ(Pedigree().size(), kAnimals);
}

TEST_F(TableFormat, FileCutShortOnceTheFirstPageHasReadIt_ImportsWhatWasRead_InTheCharacterSetChosenAfterwards)
{
    QByteArray table = "ID,Name,Sire,Dam\n";
    for (int id = 1; id <= kPadding; ++id)
        table += CmnFill("%1,Dog %1,,\n", id).toLatin1();
    table += QByteArray::number(kPadding + 1) + ",Zo\xEB,1,2\n";
    WriteFile(path, table);
    driver.Expect<QWizard>([this](QWizard& wizard) {
        ASSERT_TRUE(QFile(path).resize(0));
        ClickButton(wizard, "Customize");
        auto& charsets = Labelled<QComboBox>(wizard, "Character set:");
        charsets.setCurrentIndex(charsets.findData("windows-1251"));
        wizard.next();
        wizard.next();
        ClickButton(wizard, "Finish");
    });
    opened = OpenDocumentFile(path);
    ASSERT_EQ(Pedigree().size(), kPadding + 1);
    EXPECT_EQ(Pedigree().last(), "Zoл < Dog 1 x Dog 2");
}

TEST_F(TableFormat, PassesOverAFewHundredLongLines_CanEachBeCancelled)
{
    constexpr int kAnimals = 300;
    const QByteArray notes(40000, 'x');
    QByteArray table = "ID,Name,Sire,Dam,Sex,Notes\n";
    for (int id = 1; id <= kAnimals; ++id)
        table += CmnFill("%1,Dog %1,,,M,", id).toLatin1() + notes + '\n';
    WriteFile(path, table);
    const CPassCanceller canceller;
    driver.Expect<QWizard>([](QWizard& wizard) {
        wizard.next();
        wizard.back();
        wizard.next();
        wizard.next();
        ClickButton(wizard, "Finish");
    });
    CCmnProgressDialog loading;
    loading.Initialize("Loading");
    opened = OpenDocumentFile(path, 0, {}, &loading);
    EXPECT_EQ(canceller.Passes(),
              QStringList({"Reading the character set of the whole file...", "Cancel",
                           "Reading the columns of the whole file...", "Cancel",
                           "Reading the cells of the whole file...", "Cancel", "Scanning file...", "Cancel"}));
    EXPECT_EQ(opened.error, "Cancelled");
}

TEST_F(TableFormat, LineLongerThanAnyRow_RefusesTheFile_NamingTheLine)
{
    const struct
    {
        QByteArray table;
        QString message;
    } cases[] = {
        {"ID,Sire,Dam\n1,2,3\n" + QByteArray(kCmnMostLineCharacters + 1, '\0') + "\n4,5,6\n", "line 3 is longer"},
        // A header line longer than any sample of the file.
        {QByteArray(kCmnMostLineCharacters, 'H') + ",ID,Sire,Dam\n1,,,\n", "line 1 is longer"},
        // A quote that never closes, before more empty lines than any row has characters.
        {"ID,Sire,Dam,Notes\n1,,,M\n2,,,F\n3,1,2,\"unclosed\n" + QByteArray(kCmnMostLineCharacters + 1, '\n'),
         "line 4 is longer"},
    };
    for (const auto& c : cases) {
        WriteFile(path, c.table);
        QString page;
        driver
            .Expect<QWizard>([&page](QWizard& wizard) {
                wizard.next();
                wizard.next();
                page = wizard.currentPage()->title();
                wizard.reject();
            })
            .ExpectMessage("The file cannot be imported: " + c.message + " than 16,777,216 characters");
        opened = OpenDocumentFile(path);
        EXPECT_EQ(page, "Column Formatting");
    }
}

TEST_F(TableFormat, AReadingOfTheWholeFileThatRunsOutOfMemory_RestsOnTheSample_AndTheFileGoesNoFurther)
{
    // A cell of ten million characters, such as a photo pasted as text, past the sample: the Column Formatting page's
    // reading of the whole file holds its line in more copies than the child's memory may grow by.
    static constexpr qint64 kGrowth = 40'000'000;
    QByteArray table = "ID,Name,Sire,Dam,Sex,Notes\n";
    for (int id = 1; id <= kPadding; ++id)
        table += CmnFill("%1,Dog %1,,,M,plain\n", id).toLatin1();
    table += CmnFill("%1,Dog %1,,,F,", kPadding + 1).toLatin1() + QByteArray(10'000'000, 'x') + '\n';
    WriteFile(path, table);
    const QStringList result = TextsWithinAddressSpace(kGrowth, "the memory ran out beyond Column Formatting", [this] {
        QString note;
        QString refusal;
        QString afterNext;
        QString afterBack;
        driver.Expect<QWizard>([&](QWizard& wizard) {
            wizard.next();
            note = PageNotes(wizard);
            wizard.next();
            afterNext = wizard.currentPage()->title();
            wizard.back();
            afterBack = wizard.currentPage()->title();
            wizard.reject();
        });
        ExpectMessageNoted(refusal);
        opened = OpenDocumentFile(path);
        return QStringList({note, refusal, afterNext, afterBack, opened.error});
    });
    ASSERT_EQ(result.size(), 5);
    const QRegularExpression ranOut = MemoryRanOutMessage("so these choices rest on its first 10,000 bytes");
    EXPECT_TRUE(ranOut.match(result[0]).hasMatch()) << qPrintable(result[0]);
    EXPECT_TRUE(ranOut.match(result[1]).hasMatch()) << qPrintable(result[1]);
    EXPECT_EQ(result[2], "Column Formatting");
    EXPECT_EQ(result[3], "Character Encoding");
    EXPECT_EQ(result[4], kCmnCancelledError);
}

TEST_F(TableFormat, TitleAboveRowsWiderThanTheSample_IsSkipped_AndTheRowsBelowItAreAnimals)
{
    // The first 10,000 bytes hold the title, the header line and the start of one row.
    constexpr int kFields = 1000;
    constexpr int kAnimals = 12;
    const QByteArray table = "Kennel of the Glen\n" + WideTable(kFields, kAnimals);
    ASSERT_GT(table.indexOf("\nv4,"), 10000);
    Import(table);
    ASSERT_EQ(Pedigree().size(), kAnimals);
    EXPECT_EQ(Pedigree().first(), "Dog 1 <  x ");
    EXPECT_EQ(Pedigree().last(), CmnFill("Dog %1 < Dog 1 x Dog 2", kAnimals));
    EXPECT_TRUE(opened.messages.contains("Line 1 stands above the header line and holds no animal, so it was skipped."))
        << qPrintable(opened.messages.join('\n'));
}

TEST_F(TableFormat, TitlesAboveAHeaderLongerThanTheSample_AreSkipped_AndTheHeaderKeepsEveryColumn)
{
    constexpr int kFields = 2000;
    constexpr int kAnimals = 30;
    for (const QByteArray titles :
         {"Kennel of the Glen\n", "Kennel of the Glen\nHerd book\n", "Glen\n\nHerd book\n\n"}) {
        Import(titles + WideTable(kFields, kAnimals));
        ASSERT_EQ(Pedigree().size(), kAnimals) << qPrintable(opened.messages.join('\n'));
        EXPECT_EQ(Pedigree().last(), CmnFill("Dog %1 < Dog 1 x Dog 2", kAnimals));
    }
}

TEST_F(TableFormat, HeaderLongerThanTheLargestSample_KeepsEveryColumn)
{
    // A society's wide export: the headings of its measurements are long, and the columns that link the animals stand
    // last, beyond the first 4 MiB of the header line.
    constexpr int kFields = 2500;
    constexpr int kAnimals = 30;
    QStringList headings;
    for (int field = 1; field <= kFields; ++field)
        headings << CmnFill("Measurement %1 ", field).leftJustified(1800, u'.');
    const QByteArray header = (headings.join(',') + ",ID,Name,Sire,Dam\n").toLatin1();
    ASSERT_GT(header.size(), 4 << 20);
    QByteArray rows;
    for (int id = 1; id <= kAnimals; ++id) {
        const QString parents = id > 2 ? "1,2" : ",";
        rows += (QString(kFields, u',') + CmnFill("%1,Dog %1,", id) + parents + '\n').toLatin1();
    }
    for (const QByteArray title : {"", "Kennel of the Glen\n"}) {
        Import(title + header + rows);
        const QString messages = opened.messages.join('\n');
        ASSERT_EQ(Pedigree().size(), kAnimals) << qPrintable(messages);
        EXPECT_EQ(Pedigree().last(), CmnFill("Dog %1 < Dog 1 x Dog 2", kAnimals));
        EXPECT_FALSE(messages.contains("beyond the columns")) << qPrintable(messages);
    }
}

TEST_F(TableFormat, HeaderLongerThanTheSample_KeepsEveryColumn)
{
    // The columns that link the animals come last, beyond the first 10,000 bytes of the header line.
    constexpr int kFields = 2000;
    constexpr int kAnimals = 30;
    const QByteArray table = WideTable(kFields, kAnimals);
    ASSERT_GT(table.indexOf('\n'), 10000);
    int pageColumns = 0;
    QString lastHeader;
    driver.Expect<QWizard>([&](QWizard& wizard) {
        wizard.next();
        wizard.next();
        const auto& columns = *wizard.currentPage()->findChild<QTableWidget*>();
        pageColumns = columns.columnCount();
        lastHeader = columns.item(3, pageColumns - 1)->text();
        ClickButton(wizard, "Finish");
    });
    WriteFile(path, table);
    opened = OpenDocumentFile(path);
    EXPECT_EQ(pageColumns, kFields + 4);
    EXPECT_EQ(lastHeader, "Dam");
    ASSERT_EQ(Pedigree().size(), kAnimals);
    EXPECT_EQ(Pedigree().last(), CmnFill("Dog %1 < Dog 1 x Dog 2", kAnimals));
    // As many fields as a file may have; the page said how many columns that leaves out.
    constexpr int kMaxUserFields = 200;
    for (const int field : {1, kMaxUserFields})
        EXPECT_EQ(Text(kAnimals, CmnFill("F%1", field)), CmnFill("v%1", kAnimals * field));
    EXPECT_EQ(opened.messages.size(), 2);
    EXPECT_TRUE(opened.messages.value(1).startsWith("No column gives the sexes:"))
        << qPrintable(opened.messages.join('\n'));
    EXPECT_TRUE(opened.messages.value(0).contains(CmnFill("%1 input columns were discarded", kFields - kMaxUserFields)))
        << qPrintable(opened.messages.join('\n'));
}
