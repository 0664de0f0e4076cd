#pragma once

#include "breeding/animalreg.h"
#include "document/file/documentfile.h"
#include "foundation/settings/rememberedvalues.h"
#include "foundation/textfiles/csvformat.h"
#include "output/tables/regexport.h"
#include "support/animals.h"
#include "support/files.h"
#include "support/modaldriver.h"
#include "support/snapshot.h"
#include "support/wizards.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

/// Finds the message that the memory ran out after some rows of the file, with what followed from it, such as "so
/// these choices rest on its first rows".
/// What the import says of the sexes of a table without them whose first two rows, from line 2, are the sire and the
/// dam of the third.
inline constexpr char kSexesOfASireADamAndAPup[] =
    "No column gives the sexes: 1 dog was made a male, as rows name it only as a sire, and 1 a female, as rows name it "
    "only as a dam (first on line 2); 1 dog that no row names as a parent stays of unknown sex.";

inline QRegularExpression MemoryRanOutMessage(const QString& consequence)
{
    return QRegularExpression("The memory ran out after [0-9,]+ rows of the file had been read, " +
                              QRegularExpression::escape(consequence) +
                              "\\. Close other programs and import the file again, or import it in parts\\.");
}

/// A file name and the format that its export is to be written in; none for the one that its extension presets.
using CExportChoice = std::pair<QString, std::optional<CCmnCSVFormat>>;

/// The delimited formats that the export wizard offers: separators, quotes, the two ways of writing an inner quote,
/// with and without the header line.
inline QList<CExportChoice> DelimitedExportChoices()
{
    CCmnCSVFormat doubled;
    doubled.PresetCommaQuoted().backslashEscapes = false;
    CCmnCSVFormat backslashes;
    backslashes.PresetCommaQuoted().backslashEscapes = true;
    CCmnCSVFormat apostrophes = doubled;
    apostrophes.quote = u'\'';
    CCmnCSVFormat tabsQuoted;
    tabsQuoted.quote = u'"';
    CCmnCSVFormat tabsApostrophes = tabsQuoted;
    tabsApostrophes.quote = u'\'';
    tabsApostrophes.backslashEscapes = false;
    CCmnCSVFormat noHeader;
    noHeader.PresetCommaQuoted().header = false;
    CCmnCSVFormat tabsNoHeader;
    tabsNoHeader.header = false;
    CCmnCSVFormat semicolons;
    semicolons.PresetCommaQuoted().separator = u';';
    CCmnCSVFormat pipes;
    pipes.separator = u'|';
    CCmnCSVFormat pipesNoHeader = pipes;
    pipesNoHeader.header = false;
    return {
        {"dogs.txt", {}},
        {"dogs.csv", {}},
        {"doubled.csv", doubled},
        {"backslashes.csv", backslashes},
        {"apostrophes.csv", apostrophes},
        {"tabs-quoted.txt", tabsQuoted},
        {"tabs-apostrophes.txt", tabsApostrophes},
        {"no-header.csv", noHeader},
        {"tabs-no-header.txt", tabsNoHeader},
        {"semicolons.csv", semicolons},
        {"pipes.txt", pipes},
        {"pipes-no-header.txt", pipesNoHeader},
    };
}

/// Imports tables through the real wizard into documents, and exports registers through the real export wizard.
class CTableImportTest : public testing::Test
{
protected:
    void Open(const std::function<void(QWizard&)>& step = Finish)
    {
        if (step)
            driver.Expect<QWizard>(step);
        opened = OpenDocumentFile(path);
    }

    void Import(const QByteArray& table, const std::function<void(QWizard&)>& step = Finish)
    {
        WriteFile(path, table);
        Open(step);
    }

    /// Expects a message box next, keeps its text, and answers OK.
    void ExpectMessageNoted(QString& text)
    {
        driver.Expect<QMessageBox>([&text](QMessageBox& box) {
            text = box.text();
            ClickButton(box, "OK");
        });
    }

    /// Imports the table on automatic, and gives the notes that the Columns page showed before Finish.
    QString ImportNotingThePage(const QByteArray& table)
    {
        QString notes;
        Import(table, [&notes](QWizard& wizard) {
            GoToLastPage(wizard);
            notes = ColumnsNotes(wizard);
            QCoreApplication::processEvents();
            Snapshot(wizard, "import-columns-noted");
            Finish(wizard);
        });
        return notes;
    }

    /// "name < sire x dam", or the name alone, of the animal.
    QString Animal(int recNo) const
    {
        const CBioRegRecord& animal = *Reg().FindRecord(recNo);
        const QString parents = " < " + Reg().RecordName(animal.sire) + " x " + Reg().RecordName(animal.dam);
        return animal.sire || animal.dam ? animal.name + parents : animal.name;
    }

    /// The same of each animal; or why there are none.
    QStringList Pedigree() const
    {
        if (!opened.document)
            return {opened.error};
        QStringList texts;
        for (const int recNo : Reg().RecordIds())
            texts << Animal(recNo);
        return texts;
    }

    /// "name < sire x dam: notes" of each animal, sorted.
    static QStringList Animals(const CBioReg& reg)
    {
        const int notes = reg.FieldLabelToID("Notes");
        QStringList texts;
        for (const int recNo : reg.RecordIds()) {
            const CBioRegRecord& animal = *reg.FindRecord(recNo);
            texts << animal.name + " < " + reg.RecordName(animal.sire) + " x " + reg.RecordName(animal.dam) + ": " +
                         animal.Value(notes, ECmnDataType::String).toString();
        }
        texts.sort();
        return texts;
    }

    const CBioReg& Reg() const { return *opened.document->Reg(); }

    /// Exports through the real wizard, in the format remembered for the file or, with none, in the preset one.
    void Export(const CBioReg& reg, const QString& table, const std::optional<CCmnCSVFormat>& format = {},
                const std::function<void(QWizard&)>& step = Finish)
    {
        if (format)
            CmnSetRememberedValue(*CmnRememberedValues(), table, "csvformat", format->ToText());
        driver.ExpectFileDialog(table).Expect<QWizard>(step).ExpectMessage("view the file", QMessageBox::No);
        CmnRegExportData(reg, {}, nullptr);
    }

    /// Imports a copy of the table on automatic, and expects the animals to be those of the register, the user fields
    /// under their labels or, for a table without a header line, under those that the import gives them.
    void ExpectRoundTrip(const CBioReg& original, const QString& table, const QStringList& userFields,
                         const QStringList& importedLabels = {})
    {
        const QString copy = folder.filePath("copy-" + QFileInfo(table).fileName());
        QFile::remove(copy);
        ASSERT_TRUE(QFile::copy(table, copy));
        QString note;
        driver.Expect<QWizard>([&note, &copy](QWizard& wizard) {
            GoToLastPage(wizard);
            note = ColumnsNote(wizard);
            QCoreApplication::processEvents();
            Snapshot(wizard, "import-columns-" + QFileInfo(copy).completeBaseName());
            Finish(wizard);
        });
        opened = OpenDocumentFile(copy);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        EXPECT_TRUE(note.contains("linked by name")) << qPrintable(note);
        EXPECT_EQ(opened.messages, QStringList());
        ASSERT_EQ(Reg().RecordIds(), original.RecordIds());
        const QStringList labels = importedLabels.isEmpty() ? userFields : importedLabels;
        for (const int recNo : original.RecordIds())
            ASSERT_EQ(Described(Reg(), recNo, labels), Described(original, recNo, userFields)) << recNo;
    }

    /// The animal's value of the user field, as text.
    QString Text(int recNo, const QString& label) const
    {
        return Reg().FindRecord(recNo)->Value(Reg().FieldLabelToID(label), ECmnDataType::String).toString();
    }

    const QTemporaryDir folder;
    const QString path = folder.filePath("herd.csv");
    CModalDriver driver;
    SOpenedDocument opened;
};
