// Tables as real tools write them, imported on automatic through the real wizard and compared, cell by cell, with what
// the table means.

#include "output/tables/exportcols.h"
#include "support/animals.h"
#include "support/captions.h"
#include "support/files.h"
#include "support/tablecorpus.h"
#include "support/tableimports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMessageBox>
#include <QRegularExpression>

namespace {

constexpr int kMismatchesShown = 5;
const QStringList kInputFields = {"Input ID", "Input Line Number"};

/// What the wizard chose on automatic, for the failure message.
struct SReading
{
    QString charset;
    QString separator;
    bool header = false;
    QString note;         ///< Over the Columns page's table.
    QString encodingText; ///< Every line that the Character Encoding page shows.
    QString formatText;
    QString pageText; ///< Every line that the Columns page shows.
    QString nullId;
    /// Finish imported, at once or after the question that the layout expects, and did not refuse the columns.
    bool finished = false;
    QString question; ///< Asked at Finish, and answered with Import Anyway.
};

QString ShownName(const QString& name)
{
    static const QRegularExpression kPlaceholderName("^Unknown-\\d+$");
    return name.isEmpty() || kPlaceholderName.match(name).hasMatch() ? "(unnamed)" : name;
}

const CCmnRegField* Field(const CBioReg& reg, const QString& label)
{
    return reg.FieldsSettings().FindField(reg.FieldLabelToID(label));
}

bool IsNumberField(const CBioReg& reg, const QString& label)
{
    const CCmnRegField* field = Field(reg, label);
    return field && (field->conf.type == ECmnRegFieldType::Integer || field->conf.type == ECmnRegFieldType::Number);
}

QString ShownNumber(const QVariant& value)
{
    return QString::number(value.toDouble(), 'g', 12);
}

/// The value as the field's type stores it, numbers as ShownNumber shows them.
QString FieldText(const CBioReg& reg, const CBioRegRecord& animal, const QString& label)
{
    const CCmnRegField* field = Field(reg, label);
    if (!field)
        return "(no field)";
    const QVariant value = animal.Value(field->id, field->conf.ValueKind());
    return IsNumberField(reg, label) && value.isValid() ? ShownNumber(value) : value.toString();
}

/// The field that keeps the IDs where the animals' numbers cannot: the import's own, or one made of the ID column.
QString IdField(const SCorpusTable& table, const CBioReg& reg)
{
    if (!table.idsNeedAField)
        return {};
    const QStringList labels = reg.FieldsSettings().UserFields().Names();
    if (labels.contains(kInputFields[0]))
        return kInputFields[0];
    QStringList others = labels;
    others.removeIf([&](const QString& label) { return table.userFields.contains(label); });
    return others.size() == 1 ? others.first() : QString();
}

/// The user fields that the import made of the table's columns, but for one that keeps the IDs.
QStringList ImportedUserFields(const SCorpusTable& table, const CBioReg& reg)
{
    QStringList labels = reg.FieldsSettings().UserFields().Names();
    const QString idField = IdField(table, reg);
    labels.removeIf([&](const QString& label) { return kInputFields.contains(label) || label == idField; });
    labels.sort();
    return labels;
}

QString ShownDate(const QDate& date)
{
    return date.isValid() ? DateValue(date.day(), date.month(), date.year()).value<CCmnDate>().ToSettingsText()
                          : CCmnDate().ToSettingsText();
}

/// The parts of a description, with line breaks shown.
QString Visible(const QStringList& parts)
{
    return parts.join(" | ").replace("\r", "\\r").replace("\n", "\\n");
}

/// The parts in which the descriptions differ.
QStringList DifferingParts(const QString& meant, const QString& imported)
{
    const QStringList names = {"name", "sex", "birth", "sire", "dam"};
    const QStringList a = meant.split(" | "), b = imported.split(" | ");
    QStringList parts;
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        if (a.value(i) != b.value(i))
            parts << (i < names.size() ? names[i] : a.value(i).section('=', 0, 0).section(' ', 0, 0));
    }
    return parts;
}

/// An animal as the table means it, in the words of Imported.
QString Meant(const SCorpusTable& table, const CBioReg& imported, int position)
{
    const SCorpusAnimal& animal = table.animals[position - 1];
    QStringList texts = {ShownName(animal.name), QString(animal.sex), ShownDate(animal.born),
                         QString("sire #%1").arg(animal.sire), QString("dam #%1").arg(animal.dam)};
    for (qsizetype i = 0; i < table.userFields.size(); ++i) {
        const SCorpusValue& value = animal.fields.value(i);
        const bool number = IsNumberField(imported, table.userFields[i]) && value.meant.canConvert<double>() &&
                            !value.written.isEmpty();
        texts << table.userFields[i] + '=' + (number ? ShownNumber(value.meant) : value.written);
    }
    if (table.idsNeedAField)
        texts << "ID " + animal.id;
    return Visible(texts);
}

/// What the import made of an animal.
QString Imported(const SCorpusTable& table, const CBioReg& reg, int recNo)
{
    const CBioRegRecord* animal = reg.FindRecord(recNo);
    if (!animal)
        return "(none)";
    QStringList texts = {ShownName(animal->name), QString(QString("?MF")[int(animal->sex)]),
                         animal->DateOfBirth().ToSettingsText(), QString("sire #%1").arg(animal->sire),
                         QString("dam #%1").arg(animal->dam)};
    for (const QString& label : table.userFields)
        texts << label + '=' + FieldText(reg, *animal, label);
    if (table.idsNeedAField) {
        const QString idField = IdField(table, reg);
        texts << "ID " + (idField.isEmpty() ? "(not kept)" : FieldText(reg, *animal, idField));
    }
    return Visible(texts);
}

/// Words and their case as Unicode has them, so that Cyrillic words are words too.
QRegularExpression UnicodePattern(const QString& pattern)
{
    return QRegularExpression(pattern, QRegularExpression::UseUnicodePropertiesOption);
}

/// Every message is one that the table is to give, and every one that it is to give is there.
testing::AssertionResult MessagesAre(const QStringList& messages, const QStringList& patterns)
{
    const auto matches = [](const QString& message, const QString& pattern) {
        return UnicodePattern(pattern).match(message).hasMatch();
    };
    for (const QString& message : messages) {
        if (std::ranges::none_of(patterns, [&](const QString& p) { return matches(message, p); }))
            return testing::AssertionFailure() << "unexpected message: " << message.toStdString();
    }
    for (const QString& pattern : patterns) {
        if (std::ranges::none_of(messages, [&](const QString& m) { return matches(m, pattern); }))
            return testing::AssertionFailure() << "no message matches " << pattern.toStdString();
    }
    return testing::AssertionSuccess();
}

class TableCorpus : public CTableImportTest, public testing::WithParamInterface<SCorpusLayout>
{
protected:
    /// Next, Next, Finish, noting what each page chose. Each page is pictured as "corpus-<table>-<page>".
    SReading ImportOnAutomatic(const QString& table, bool asked)
    {
        SReading reading;
        driver.Expect<QWizard>([&reading, &table](QWizard& wizard) {
            const auto picture = [&wizard, &table](const QString& page) {
                QCoreApplication::processEvents();
                Snapshot(wizard, QString("corpus-%1-%2").arg(QFileInfo(table).completeBaseName(), page));
            };
            const auto pageText = [&wizard] {
                QString text;
                for (const QLabel* label : wizard.currentPage()->findChildren<QLabel*>()) {
                    if (!label->isHidden())
                        text += label->text() + QChar(0x0a);
                }
                return text;
            };
            reading.charset = Labelled<QComboBox>(wizard, "Character set:").currentText();
            reading.encodingText = pageText();
            picture("encoding");
            wizard.next();
            reading.separator = Labelled<QLineEdit>(wizard, "Separator:").text();
            for (const QCheckBox* box : wizard.currentPage()->findChildren<QCheckBox*>()) {
                if (PlainCaption(box->text()).startsWith("Has header line"))
                    reading.header = box->isChecked();
            }
            reading.formatText = pageText();
            picture("format");
            wizard.next();
            reading.note = ColumnsNotes(wizard);
            reading.pageText = pageText();
            reading.nullId = Labelled<QLineEdit>(*wizard.currentPage(), "Null ID:").text();
            picture("columns");
            Finish(wizard);
            reading.finished = !wizard.isVisible();
        });
        if (asked) {
            driver.Expect<QMessageBox>([&reading](QMessageBox& box) {
                reading.question = box.text();
                ClickButton(box, "Import Anyway");
            });
        }
        opened = OpenDocumentFile(table);
        return reading;
    }
};

std::string LayoutName(const testing::TestParamInfo<SCorpusLayout>& info)
{
    return QString(info.param.name).replace('-', '_').toStdString();
}

} // namespace

TEST_P(TableCorpus, OnAutomatic_ComesInAsTheTableMeans)
{
    const SCorpusLayout& layout = GetParam();
    const SCorpusTable table = WriteCorpusTable(layout);
    ASSERT_FALSE(table.hardLines.isEmpty());
    EXPECT_GT(table.hardLines.first(), kCorpusScreenfulLines);
    EXPECT_GT(layout.alsoInSample ? table.hardOffsets.last() : table.hardOffsets.first(), kCorpusSampleBytes);

    const QString file = folder.filePath(QString(layout.name) + ".csv");
    WriteFile(file, table.bytes);
    // For a person to look at, or to try by hand.
    if (const QString keep = qEnvironmentVariable("TARVIX_CORPUS_DIR"); !keep.isEmpty() && QDir().mkpath(keep))
        WriteFile(QDir(keep).filePath(QFileInfo(file).fileName()), table.bytes);
    const SReading reading = ImportOnAutomatic(file, *layout.question);
    EXPECT_TRUE(reading.finished) << "Finish did not import a table that comes in whole";
    if (*layout.question) {
        EXPECT_TRUE(QRegularExpression(layout.question).match(reading.question).hasMatch())
            << qPrintable(reading.question);
    }
    ASSERT_TRUE(opened.document) << qPrintable(opened.error);
    SCOPED_TRACE(QString("read as %1, separator '%2', %3 header; %4")
                     .arg(reading.charset, reading.separator, reading.header ? "with" : "without", reading.note)
                     .toStdString());

    // The pages show what was taken for the character set and for the word for an unknown parent.
    if (!QString(layout.charset).startsWith("UTF")) {
        EXPECT_TRUE(reading.charset.contains(layout.charset, Qt::CaseInsensitive)) << qPrintable(reading.charset);
    }
    EXPECT_EQ(reading.nullId, QString(layout.nullId ? layout.nullId : layout.unknownParent));
    QStringList wanted = table.userFields;
    wanted.sort();
    EXPECT_EQ(ImportedUserFields(table, Reg()), wanted);
    EXPECT_TRUE(MessagesAre(opened.messages, table.messages)) << qPrintable(opened.messages.join('\n'));
    for (const auto& [patterns, text, page] : {std::tuple(&table.encodingNotes, &reading.encodingText, "Encoding"),
                                               {&table.formatNotes, &reading.formatText, "Format"},
                                               {&table.pageNotes, &reading.pageText, "Columns"}}) {
        for (const QString& pattern : *patterns)
            EXPECT_TRUE(UnicodePattern(pattern).match(*text).hasMatch())
                << "the " << page << " page does not match " << qPrintable(pattern) << ":\n"
                << qPrintable(*text);
    }
    // The first few that differ, and the first that differs in each part.
    std::map<QString, int> differing;
    QStringList shown;
    int mismatches = 0;
    const int count = std::max(int(table.animals.size()), Reg().RecordCount());
    for (int recNo = 1; recNo <= count; ++recNo) {
        const QString meant = recNo <= table.animals.size() ? Meant(table, Reg(), recNo) : "(none)";
        const QString imported = Imported(table, Reg(), recNo);
        if (imported == meant)
            continue;
        ++mismatches;
        bool show = shown.size() < kMismatchesShown;
        for (const QString& part : DifferingParts(meant, imported))
            show = differing[part]++ == 0 || show;
        if (show)
            shown << QString("#%1 meant    %2\n    imported %3").arg(recNo).arg(meant, imported);
    }
    EXPECT_EQ(Reg().RecordCount(), table.animals.size());
    QStringList counts;
    for (const auto& [part, times] : differing)
        counts << QString("%1 %2").arg(part).arg(times);
    EXPECT_EQ(mismatches, 0) << "animals differ in " << qPrintable(counts.join(", ")) << ":\n"
                             << qPrintable(shown.join('\n'));
}

INSTANTIATE_TEST_SUITE_P(Layouts, TableCorpus, testing::ValuesIn(CorpusLayouts()), LayoutName);

namespace {

/// A register with user fields of every type, all with names of two words, and inbred animals after the first
/// screenful: the litters of full siblings and of their offspring.
std::shared_ptr<CBioReg> RegisterOfEveryFieldType()
{
    const auto reg = NewAnimalRegister();
    const auto add = [&reg](const QString& name, ECmnRegFieldType type) {
        CCmnRegFieldConf conf(type);
        if (type == ECmnRegFieldType::Choice)
            conf.choices = {"Smooth", "Rough, wire"};
        return AddUserField(*reg, name, conf);
    };
    const int colour = add("Coat Colour", ECmnRegFieldType::Text);
    const int score = add("Hip Score", ECmnRegFieldType::Integer);
    const int weight = add("Weight Kg", ECmnRegFieldType::Number);
    const int eyes = add("Eye Test", ECmnRegFieldType::Boolean);
    const int coat = add("Coat Type", ECmnRegFieldType::Choice);
    const int share = add("Breed Share", ECmnRegFieldType::Percentage);
    const int shown = add("Show Date", ECmnRegFieldType::Date);
    const int notes = add("Owner Notes", ECmnRegFieldType::MultilineText);
    const int breeder = add("Breeder Name", ECmnRegFieldType::Text);
    for (int i = 1; i <= 400; ++i) {
        // Founders, then litters of full siblings: 301-320 by 1 x 2, 321-340 by 301 x 302, and so on.
        const int litter = (i - 301) / 20;
        const int sire = i <= 300 ? 0 : litter == 0 ? 1 : 301 + 20 * (litter - 1);
        const int recNo = AddAnimal(*reg, QString("%1 %2").arg(i % 3 ? "Dog" : "Bitch of Moor").arg(i),
                                    i % 2 ? EBioSex::Male : EBioSex::Female, sire, sire ? sire + 1 : 0);
        SetAnimalValue(*reg, recNo, kBioBirthField, DateValue(1 + i % 28, 1 + i % 12, 2000 + i % 20));
        if (i % 9 == 0)
            SetAnimalValue(*reg, recNo, kBioDeathField, DateValue(1 + i % 27, 1 + i % 11, 2021));
        if (i % 11 == 0)
            SetAnimalValue(*reg, recNo, kBioTitleField, "CH");
        if (i % 13 == 0)
            SetAnimalValue(*reg, recNo, kBioNameSuffixField, "JW");
        SetAnimalValue(*reg, recNo, colour, i > 300 ? "black, \"tan\"" : "black");
        SetAnimalValue(*reg, recNo, score, i % 5);
        SetAnimalValue(*reg, recNo, weight, i > 300 ? 12.5 + i % 3 : double(20 + i % 9));
        SetAnimalValue(*reg, recNo, eyes, i % 2 == 0);
        SetAnimalValue(*reg, recNo, coat, QString(i % 3 ? "Smooth" : "Rough, wire"));
        SetAnimalValue(*reg, recNo, share, float(i % 4) / 4);
        SetAnimalValue(*reg, recNo, shown, DateValue(1 + i % 28, 1 + i % 12, 2010 + i % 10));
        SetAnimalValue(*reg, recNo, notes, i > 300 ? "two\nlines, \"quoted\"" : "calm");
        SetAnimalValue(*reg, recNo, breeder, "Kennel Moor");
    }
    return reg;
}

void TickEveryColumnAndFinish(QWizard& wizard)
{
    GoToLastPage(wizard);
    ClickButton(*wizard.currentPage(), "Set All");
    Finish(wizard);
}

/// A column as a delimited table holds it: its label and the cells of every animal.
using CExportedColumn = std::pair<QString, QStringList>;

QList<CExportedColumn> ExportedColumns(const CBioReg& reg)
{
    const QList<int> ids = CCmnRegExportCols::Candidates(reg);
    const QList<CCmnExportDataStyle> styles = reg.ExportDataStyles(ids);
    QList<CExportedColumn> columns;
    for (const int id : ids)
        columns.append({reg.FieldLabel(id), {}});
    for (const int recNo : reg.RecordIds()) {
        const QList<CCmnExportDatum> row = reg.ExportDataRow(recNo, ids, styles);
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const CCmnExportDatum& cell = row.value(i);
            columns[i].second << (styles.value(i).IsNumeric() ? cell.value : cell.displayText);
        }
    }
    return columns;
}

/// The first animal whose cell differs, or the whole column where there is none of that label.
std::string FirstDifference(const CExportedColumn& meant, const QList<CExportedColumn>& imported)
{
    const auto same = std::ranges::find(imported, meant.first, &CExportedColumn::first);
    if (same == imported.end())
        return "no column " + meant.first.toStdString();
    for (qsizetype i = 0; i < meant.second.size(); ++i) {
        if (meant.second[i] != same->second.value(i))
            return QString("%1, animal %2: '%3' came back as '%4'")
                .arg(meant.first)
                .arg(i + 1)
                .arg(meant.second[i], same->second.value(i))
                .toStdString();
    }
    return "same cells";
}

} // namespace

TEST_F(TableCorpus, OwnExportWithEveryColumn_ImportsAsTheSamePedigree_InEveryDelimitedChoice)
{
    const auto original = RegisterOfEveryFieldType();
    const QList<CExportedColumn> meant = ExportedColumns(*original);
    for (const auto& [name, format] : DelimitedExportChoices()) {
        SCOPED_TRACE(name.toStdString());
        const QString table = folder.filePath("every-column-" + name);
        Export(*original, table, format, TickEveryColumnAndFinish);
        ASSERT_GT(ReadFile(table).indexOf("Dog 301"), kCorpusSampleBytes);

        const QString copy = folder.filePath("copy-" + name);
        ASSERT_TRUE(QFile::copy(table, copy));
        const SReading reading = ImportOnAutomatic(copy, false);
        ASSERT_TRUE(opened.document) << qPrintable(opened.error);
        SCOPED_TRACE(QString("read with separator '%1', %2 header; %3")
                         .arg(reading.separator, reading.header ? "with" : "without", reading.note)
                         .toStdString());
        EXPECT_EQ(opened.messages, QStringList());
        if (Reg().RecordCount() != original->RecordCount()) {
            ADD_FAILURE() << Reg().RecordCount() << " animals came back of " << original->RecordCount();
            continue;
        }
        // Every column comes back with the same cells: under its label where the table has a header line, and as a
        // field of its own where it has none, since a title or a date of death then cannot be told from a user field.
        const QList<CExportedColumn> imported = ExportedColumns(Reg());
        const bool header = !format || format->header;
        std::vector<std::string> lost;
        for (const CExportedColumn& column : meant) {
            const bool found = std::ranges::any_of(imported, [&](const CExportedColumn& candidate) {
                return candidate.second == column.second && (!header || candidate.first == column.first);
            });
            if (!found)
                lost.push_back(FirstDifference(column, imported));
        }
        EXPECT_EQ(lost, std::vector<std::string>());
        if (header) {
            QStringList labels;
            for (const auto& [label, cells] : imported) {
                if (std::ranges::find(meant, label, &CExportedColumn::first) == meant.end())
                    labels << label;
            }
            EXPECT_EQ(labels, QStringList()) << "columns that the table does not have";
        }
    }
}
