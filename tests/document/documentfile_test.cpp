#include "document/file/documentfile.h"

#include "document/documents.h"
#include "document/newfile/fieldchoice.h"
#include "forms/themes/genericdata.h"
#include "foundation/settings/mappedfolders.h"
#include "foundation/text/fill.h"
#include "support/animals.h"
#include "support/datafiles.h"
#include "support/files.h"
#include "support/memorylimit.h"
#include "support/printers.h"

#include <csignal>
#include <optional>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kEndMarker = QByteArray::fromHex("55329fde");

QByteArray Deflate(const QByteArray& content)
{
    return qCompress(content, 6).mid(sizeof(quint32));
}

/// The inflated file of a document without animals.
QByteArray ContentWithTable(const CmnByteArrayHash& table)
{
    QByteArray content;
    CCmnDataStream stream(&content);
    stream << quint32(0x70640398) << qint32(1);
    NewAnimalRegister()->Write(stream);
    stream << table << quint32(0x55329fde);
    return content;
}

class DocumentFile : public testing::Test
{
protected:
    QStringList Files() const { return QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); }

    SOpenedDocument Open(const QByteArray& file) const
    {
        WriteFile(m_path, file);
        return OpenDocumentFile(m_path);
    }

    /// Opens, within so many bytes more of address space, a file of ChangedSettings() whose settings table holds these
    /// entries besides: each a key, and a value of so many mebibytes of zeros.
    SLimitedRun OpenWithSettingsOfZeros(const QList<std::pair<QString, int>>& entries, qint64 growth) const
    {
        const CmnByteArrayHash settings = ChangedSettings().ToHash();
        QByteArray head;
        CCmnDataStream stream(&head);
        stream << quint32(0x70640398) << qint32(1);
        NewAnimalRegister()->Write(stream);
        stream << qint32(settings.size() + entries.size());
        for (auto entry = settings.cbegin(); entry != settings.cend(); ++entry)
            stream << entry.key() << entry.value();
        std::vector<SContentPiece> pieces{{head}};
        for (const auto& [key, mebibytes] : entries) {
            QByteArray entry;
            CCmnDataStream entryStream(&entry);
            entryStream << key << quint32(mebibytes << 20);
            pieces.push_back({entry, mebibytes});
        }
        pieces.push_back({kEndMarker});
        WriteDeflatedContent(m_path, pieces);
        return RunWithinAddressSpace(growth, [this] {
            const SOpenedDocument opened = OpenDocumentFile(m_path);
            if (!opened.document)
                return opened.error.toUtf8();
            return QByteArray(opened.settings == ChangedSettings() ? "opened as saved" : "opened otherwise");
        });
    }

    QTemporaryDir m_folder;
    QString m_path = m_folder.filePath("k.ped");
    CDocument m_document;
};

} // namespace

TEST_F(DocumentFile, NewFileIsPlainZlibBetweenItsMarkers)
{
    CDocumentSettings settings;
    CDocumentSettingsParamsForNewDocument().ApplyToDocumentSettings(&settings);
    m_document.SetModified(true);
    ASSERT_EQ(SaveDocumentFile(m_path, m_document, settings).error, "");
    EXPECT_EQ(Files(), QStringList{"k.ped"});
    EXPECT_EQ(m_document.Path(), m_path);
    EXPECT_FALSE(m_document.IsModified());

    const QByteArray content = InflatedContent(ReadFile(m_path));
    EXPECT_EQ(content.left(10), QByteArray::fromHex("70640398 00000001 6300"));
    EXPECT_EQ(content.right(4), kEndMarker);

    const SOpenedDocument opened = OpenDocumentFile(m_path);
    EXPECT_EQ(opened.error + opened.notice, "");
    EXPECT_EQ(opened.settings.fields.UserFields().Names().join(','),
              "Additional Titles,Breed,Breeder,Color,Microchip,Notes,Owner,Reg. No.");
    // An opened file takes the program's own template for new user fields.
    CDocumentSettings expected = settings;
    expected.fields.AssignDefaultUserField(CDocumentSettings().fields);
    EXPECT_TRUE(opened.settings == expected);
}

TEST_F(DocumentFile, ANameThatClaimsGigabytes_IsRefusedAtOnce_WithinAMemoryLimit_HoweverMuchTheStreamHolds)
{
    // The name's length claims 2 GiB, and 2.1 GiB of zeros follow inside the stream, which deflate to 2 MB.
    AddAnimal(*m_document.Reg(), "Rex");
    ASSERT_EQ(SaveDocumentFile(m_path, m_document, {}).error, "");
    WriteDeflatedContent(m_path, WithNamesOfZeros(InflatedContent(ReadFile(m_path)), {"Rex"}, 0x7ffffff0, 2100));

    static constexpr qint64 kGrowth = 300'000'000;
    const SLimitedRun run = RunWithinAddressSpace(kGrowth, [this] {
        const SOpenedDocument opened = OpenDocumentFile(m_path);
        return (opened.document ? "opened" : opened.error).toUtf8();
    });
    ASSERT_FALSE(run.ranOutOfMemory) << "the opening ran out of memory";
    ASSERT_FALSE(run.failed) << qPrintable(run.failure);
    EXPECT_EQ(run.output, "File is corrupted");
    EXPECT_LT(run.peakGrowthKilobytes, 50'000);
}

TEST_F(DocumentFile, AFileThatNeedsMoreMemoryThanIsLeft_EndsItsOpeningWithAMessage)
{
    // 64 names of 8 MiB each, sound but for their size, need 512 MiB; the address space may grow by 300 MB.
    static constexpr int kAnimals = 64;
    static constexpr int kNameMebibytes = 8;
    static constexpr qint64 kGrowth = 300'000'000;
    QStringList names;
    for (int animal = 1; animal <= kAnimals; ++animal)
        AddAnimal(*m_document.Reg(), names.emplace_back(QString("Animal %1").arg(animal, 2, 10, QChar('0'))));
    ASSERT_EQ(SaveDocumentFile(m_path, m_document, {}).error, "");
    WriteDeflatedContent(
        m_path, WithNamesOfZeros(InflatedContent(ReadFile(m_path)), names, kNameMebibytes << 20, kNameMebibytes));

    const SLimitedRun run = RunWithinAddressSpace(kGrowth, [this] {
        const SOpenedDocument opened = OpenDocumentFile(m_path);
        return (opened.document ? "opened" : opened.error).toUtf8();
    });
    ASSERT_FALSE(run.ranOutOfMemory) << "the opening ran out of memory";
    ASSERT_FALSE(run.failed) << qPrintable(run.failure);
    EXPECT_EQ(run.output, "The memory ran out while the file was read, so it was not opened. Close other programs "
                          "and open it again.");
}

TEST_F(DocumentFile, ATextAsLongAsADataFileHolds_IsSavedWhole_AndALongerOne_IsRefusedKeepingTheGoodFile)
{
    CBioReg& reg = *m_document.Reg();
    const int notes = AddUserField(reg, "Notes", CCmnRegFieldConf(ECmnRegFieldType::MultilineText));
    const int rex = AddAnimal(reg, "Rex");
    const auto textOf = [&](const CBioReg& in, int fieldId) {
        const CBioRegRecord& animal = *in.FindRecord(rex);
        return fieldId == kBioNameField ? animal.name : animal.Value(fieldId, ECmnDataType::String).toString();
    };
    const auto setText = [&](int fieldId, qsizetype length) {
        EditAnimal(reg, rex, [&](CBioRegRecord& animal) {
            const QString text(length, 'x');
            if (fieldId == kBioNameField)
                animal.name = text;
            else
                animal.SetValue(fieldId, ECmnDataType::String, text);
        });
        m_document.SetModified(true);
    };
    struct SCase
    {
        int fieldId;
        QString refusal;
    };
    const SCase cases[] = {
        {notes, "The file was not saved, because the Notes of the dog 'Rex' holds 8,388,609 characters, and a data "
                "file holds no more than 8,388,608 in one text. Shorten it, and save again."},
        {kBioNameField, "The file was not saved, because the Name of the dog '" + QString(40, 'x') +
                            "...' holds 8,388,609 characters, and a data file holds no more than 8,388,608 in one "
                            "text. Shorten it, and save again."},
    };
    for (const auto& [fieldId, refusal] : cases) {
        setText(fieldId, kCmnMostTextCharacters);
        ASSERT_EQ(SaveDocumentFile(m_path, m_document, {}).error, "");
        const QByteArray good = ReadFile(m_path);
        const SOpenedDocument opened = OpenDocumentFile(m_path);
        ASSERT_EQ(opened.error, "");
        EXPECT_EQ(textOf(*opened.document->Reg(), fieldId), QString(kCmnMostTextCharacters, 'x'));

        setText(fieldId, kCmnMostTextCharacters + 1);
        EXPECT_EQ(SaveDocumentFile(m_path, m_document, {}).error, refusal);
        EXPECT_EQ(Files(), QStringList{"k.ped"});
        EXPECT_TRUE(ReadFile(m_path) == good);
        EXPECT_TRUE(m_document.IsModified());
        setText(fieldId, 3);
    }
}

TEST_F(DocumentFile, SettingsLargerThanADataFileHolds_AreRefusedBeforeTheGoodFileIsTouched)
{
    ASSERT_EQ(SaveDocumentFile(m_path, m_document, {}).error, "");
    const QByteArray good = ReadFile(m_path);
    CDocumentSettings settings;
    CCmnTheme theme = settings.themes->DefaultItem();
    auto logo = std::make_unique<CCmnThemedFormBoxGenericDataElt>("LOGO");
    logo->value.picture.pic.m_bytes = QByteArray(kCmnMostByteArrayBytes, 'p');
    theme.AddElt(std::move(logo));
    settings.themes->Add("With a logo", theme);
    m_document.SetModified(true);

    const QString error = SaveDocumentFile(m_path, m_document, settings).error;
    EXPECT_TRUE(error.startsWith("The file was not saved, because its settings take 268,4")) << qPrintable(error);
    EXPECT_TRUE(error.endsWith(" bytes, and a data file holds no more than 268,435,456. Remove some pictures from the "
                               "themes and the forms, and save again."))
        << qPrintable(error);
    EXPECT_EQ(Files(), QStringList{"k.ped"});
    EXPECT_TRUE(ReadFile(m_path) == good);
    EXPECT_TRUE(m_document.IsModified());
}

TEST_F(DocumentFile, SettingsValuesThatNoPartReads_ArePassedOverWithoutBeingHeld)
{
    // 300 MiB unknown to this version, where the address space may grow by 200 MB.
    const SLimitedRun run = OpenWithSettingsOfZeros(
        {{"FROM A LATER VERSION", 100}, {"AND ANOTHER", 100}, {"AND A THIRD", 100}}, 200'000'000);
    ASSERT_FALSE(run.ranOutOfMemory) << "the opening ran out of memory";
    ASSERT_FALSE(run.failed) << qPrintable(run.failure);
    EXPECT_EQ(run.output, "opened as saved");
    EXPECT_LT(run.peakGrowthKilobytes, 50'000);
}

TEST_F(DocumentFile, SettingsValuesThatPartsRead_HoldNoMoreTogetherThanOneArrayMay)
{
    // 300 MiB, where the parts may hold 256 MiB together and the address space may grow by 300 MB (twice that under
    // the sanitizer, whose copies of a growing array the reading of 150 MiB would not fit in otherwise).
    const qint64 growth = kTestsUnderAddressSanitizer ? 600'000'000 : 300'000'000;
    const SLimitedRun run = OpenWithSettingsOfZeros({{"BIOREGRECORDANIPEDFORMCONF", 150}, {"THEMES", 150}}, growth);
    ASSERT_FALSE(run.ranOutOfMemory) << "the opening ran out of memory";
    ASSERT_FALSE(run.failed) << qPrintable(run.failure);
    EXPECT_EQ(run.output, "File is corrupted");
}

TEST_F(DocumentFile, AnEmbeddedPhotoAsLargeAsADataFileHolds_IsSavedWhole_AndALargerOne_IsRefusedKeepingTheGoodFile)
{
    CBioReg& reg = *m_document.Reg();
    AddAnimal(reg, "Bella");
    const int rex = AddAnimal(reg, "Rex");
    // A photo whose camera wrote junk after the image: only its size matters here.
    const auto embed = [&](qint64 bytes) {
        EditAnimal(reg, rex, [&](CBioRegRecord& animal) { animal.photo.Edit().m_bytes = QByteArray(bytes, '\xd9'); });
        m_document.SetModified(true);
    };

    embed(kCmnMostByteArrayBytes);
    ASSERT_EQ(SaveDocumentFile(m_path, m_document, {}).error, "");
    const QByteArray good = ReadFile(m_path);
    SOpenedDocument opened = OpenDocumentFile(m_path);
    ASSERT_EQ(opened.error, "");
    EXPECT_EQ(opened.document->Reg()->FindRecord(rex)->photo->m_bytes.size(), kCmnMostByteArrayBytes);
    opened = {};

    embed(kCmnMostByteArrayBytes + 1);
    EXPECT_EQ(SaveDocumentFile(m_path, m_document, {}).error,
              "The file was not saved, because the photo of the dog 'Rex' takes 268,435,457 bytes, and a data file "
              "holds no more than 268,435,456 in one photo. Replace it with a smaller one, and save again.");
    EXPECT_EQ(Files(), QStringList{"k.ped"});
    EXPECT_TRUE(ReadFile(m_path) == good);
    EXPECT_TRUE(m_document.IsModified());
}

TEST_F(DocumentFile, FileOfVersion31StillOpens)
{
    const SOpenedDocument opened = OpenDocumentFile(SourcePath("tests/fixtures/kennel-3.1.ped"));
    ASSERT_EQ(opened.error + opened.notice, "");
    opened.document->ApplyDocumentSettings(opened.settings, true);
    const CBioReg& reg = *opened.document->Reg();
    ASSERT_EQ(reg.RecordIds(), (QList{1, 2, 4}));

    const CBioRegRecord& pup = *reg.FindRecord(4);
    EXPECT_EQ(reg.RecordFullName(pup.sire), "Ch. Ashgrove Major");
    EXPECT_EQ(reg.RecordName(pup.dam), "Zoë of Ashgrove");
    EXPECT_EQ(pup.sex, EBioSex::Female);
    EXPECT_EQ(QVariant::fromValue(pup.DateOfBirth()), DateValue(29, 2, 2020));
    EXPECT_EQ(pup.Value(reg.FieldLabelToID("Coat"), ECmnDataType::String).toString(), "Wire");
    EXPECT_EQ(pup.photo->m_bytes, "photo");

    EXPECT_TRUE(opened.settings.general.embedPhotos);
    EXPECT_EQ(opened.settings.printParams->printerName, "Office");
    EXPECT_EQ(opened.settings.themes->CurrentName(), "Show");
    EXPECT_EQ(opened.settings.coverSheet->Orientation, QPageLayout::Portrait);
    EXPECT_EQ(opened.settings.pedigree->GenerationCount(), 5);
    EXPECT_TRUE(opened.settings.trialMating->HasDamPic);
}

TEST_F(DocumentFile, DamagedFilesAreRefusedWithTheirReason)
{
    const QByteArray content = ContentWithTable(CDocumentSettings().ToHash());
    const QByteArray file = Deflate(content);
    const auto patched = [](QByteArray bytes, qsizetype at, const char* hex) {
        const QByteArray patch = QByteArray::fromHex(hex);
        return bytes.replace(at, patch.size(), patch);
    };
    const qsizetype tableStart = ContentWithTable({}).size() - 8;
    const QString invalid = "Invalid file format - file does not appear to be a Tarvix file";
    const QString corrupted = "File is corrupted";
    const QString later = "Unsupported file version.\n\nPossibly you are trying to open a Tarvix data file";
    const std::tuple<const char*, QByteArray, QString> cases[] = {
        {"empty", "", invalid},
        {"text", "Name,Sire,Dam\n", invalid},
        {"not compressed", content, invalid},
        {"other marker", Deflate(patched(content, 3, "99")), invalid},
        {"version 2", Deflate(patched(content, 4, "00000002")), later},
        {"version -1", Deflate(patched(content, 4, "ffffffff")), later},
        {"cut at the start", file.left(8), corrupted},
        {"cut in half", file.left(file.size() / 2), corrupted},
        {"cut in the checksum", file.chopped(1), corrupted},
        {"wrong checksum", patched(file, file.size() - 4, "00000000"), corrupted},
        {"no table", Deflate(content.left(tableStart)), corrupted},
        {"huge table", Deflate(patched(content, tableStart, "7fffffff")), corrupted},
        {"other end marker", Deflate(patched(content, content.size() - 1, "00")), corrupted},
    };
    for (const auto& [name, bytes, error] : cases) {
        const SOpenedDocument opened = Open(bytes);
        EXPECT_TRUE(opened.error.startsWith(error)) << name << ": " << opened.error;
        EXPECT_FALSE(opened.document) << name;
    }
    EXPECT_EQ(Open(Deflate(patched(content, 4, "00000000"))).error, "");
    EXPECT_TRUE(OpenDocumentFile(m_folder.filePath("none.PED")).error.startsWith("Unable to open file"));
}

TEST_F(DocumentFile, AnythingAfterTheEndMarker_MakesTheFileDamaged_AndACompleteCopyBesideIsOffered)
{
    AddAnimal(*m_document.Reg(), "Rex");
    ASSERT_EQ(SaveDocumentFile(m_path, m_document, {}).error, "");
    const QByteArray sound = ReadFile(m_path);
    const QByteArray content = InflatedContent(sound);
    const QByteArray after[] = {QByteArray(1 << 16, '\0'), QByteArray(1, '\0'), kEndMarker};
    for (const QByteArray& extra : after) {
        const QByteArray damaged = Deflate(content + extra);
        const SOpenedDocument opened = Open(damaged);
        EXPECT_EQ(opened.error, "File is corrupted") << extra.size();
        EXPECT_FALSE(opened.document);

        // Beside a complete copy, that copy is offered; as a copy itself, it is none that is complete.
        WriteFile(m_path + "_1", sound);
        EXPECT_TRUE(Open(damaged).error.startsWith("File is corrupted\n\nA save of 'k.ped' was cut short, and left a "
                                                   "complete copy of it as 'k.ped_1'."));
        QFile::remove(m_path);
        WriteFile(m_path + "_1", damaged);
        EXPECT_TRUE(OpenDocumentFile(m_path).error.endsWith("what it left is not complete: 'k.ped_1'."));
        QFile::remove(m_path + "_1");
    }
}

TEST_F(DocumentFile, OnlyAFileOrALinkToOne_IsOpened_AndAnythingElseIsRefusedAtOnce)
{
    AddAnimal(*m_document.Reg(), "Rex");
    ASSERT_EQ(SaveDocumentFile(m_path, m_document, {}).error, "");
    const QString fifo = m_folder.filePath("fifo");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo), 0666), 0);
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("folder.ped"));
    const std::pair<QString, const char*> links[] = {
        {m_path, "linked.ped"}, {fifo, "fifo.ped"}, {fifo, "fifo.csv"}, {"/dev/zero", "zero.ped"}};
    for (const auto& [target, name] : links)
        ASSERT_TRUE(QFile::link(target, m_folder.filePath(name)));
    const QStringList before = Files();

    const std::pair<QString, const char*> refused[] = {
        {m_folder.filePath("folder.ped"), "a folder"},   {"/dev/null", "a device"},
        {m_folder.filePath("zero.ped"), "a device"},     {m_folder.filePath("fifo.ped"), "a named pipe"},
        {m_folder.filePath("fifo.csv"), "a named pipe"},
    };
    for (const auto& [path, kind] : refused) {
        CFifoWatchdog watchdog(fifo);
        const SOpenedDocument opened = OpenDocumentFile(path);
        EXPECT_FALSE(watchdog.Stop()) << qPrintable(path) << " waited for somebody to write into the pipe";
        EXPECT_EQ(opened.error, CmnFill("Unable to open file (%1), it is %2, not a file", path, kind));
        EXPECT_FALSE(opened.document) << qPrintable(path);
    }

    const SOpenedDocument linked = OpenDocumentFile(m_folder.filePath("linked.ped"));
    ASSERT_EQ(linked.error, "");
    EXPECT_EQ(linked.document->Path(), m_folder.filePath("linked.ped"));
    EXPECT_EQ(linked.document->Reg()->RecordName(1), "Rex");
    EXPECT_EQ(Files(), before);
}

TEST_F(DocumentFile, UnreadablePartOpensWithAWarningAndAllOtherParts)
{
    CmnByteArrayHash table = ChangedSettings().ToHash();
    table["PRINTPARAMS"].chop(3);
    table["FROM A LATER VERSION"] = "x";
    const SOpenedDocument opened = Open(Deflate(ContentWithTable(table)));
    ASSERT_TRUE(opened.document);
    EXPECT_TRUE(opened.notice.contains("in their place: page setup.")) << opened.notice;

    CDocumentSettings expected = ChangedSettings();
    *expected.printParams = {};
    EXPECT_TRUE(opened.settings == expected);
}

TEST_F(DocumentFile, MoreThan200UserFieldsAreRefusedWhateverElseIsWrong)
{
    QStringList names;
    while (names.size() < 200)
        names << QString::number(names.size());
    EXPECT_EQ(Open(Deflate(ContentWithTable(SettingsWithFields(names).ToHash()))).error, "");

    CmnByteArrayHash table = SettingsWithFields(names << "one more").ToHash();
    EXPECT_TRUE(Open(Deflate(ContentWithTable(table))).error.contains("Tarvix has a maximum of 200"));
    table["GENERAL"] = "x";
    EXPECT_TRUE(Open(Deflate(ContentWithTable(table).chopped(2))).error.contains("maximum of 200"));
}

TEST_F(DocumentFile, FullDiskKeepsTheOldFileAndTheDocumentUnsaved)
{
    // As the program does at its start, so that a write past the limit fails as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // A small file reaches the disk only when the compressor closes, a large one long before.
    for (const int photoSize : {0, 400'000}) {
        WriteFile(m_path, "old");
        EditAnimal(*m_document.Reg(), AddAnimal(*m_document.Reg(), "Rex"), [&](CBioRegRecord& record) {
            std::minstd_rand random;
            while (record.photo->m_bytes.size() < photoSize)
                record.photo.Edit().m_bytes += char(random());
        });
        m_document.SetModified(true);

        const QString error = (CFileSizeLimit(100), SaveDocumentFile(m_path, m_document, {}).error);
        EXPECT_TRUE(error.startsWith("Write error")) << error;
        EXPECT_EQ(Files(), QStringList{"k.ped"});
        EXPECT_EQ(ReadFile(m_path), "old");
        EXPECT_TRUE(m_document.IsModified());
        EXPECT_EQ(m_document.Path(), "");
    }
}

TEST_F(DocumentFile, MissingFile_OpensTheNewestCompleteCopyThatAnInterruptedSaveLeft)
{
    const auto fileWith = [this](const QString& name) {
        CDocument document;
        AddAnimal(*document.Reg(), name);
        EXPECT_EQ(SaveDocumentFile(m_path, document, {}).error, "");
        return ReadFile(m_path);
    };
    const QByteArray rex = fileWith("Rex");
    const QByteArray bella = fileWith("Bella");
    const QByteArray cut = bella.chopped(10);
    struct SCase
    {
        std::optional<QByteArray> newer;
        std::optional<QByteArray> older;
        QString opened; ///< The animal, or nothing where the file is not opened.
        QString message;
        QStringList afterOpening;
        QStringList afterSaving;
    };
    const SCase cases[] = {
        {bella,
         {},
         "Bella",
         "left the file as 'k.ped_1'.\n\nThat copy is complete. It is open now, and is 'k.ped' again.",
         {"k.ped"},
         {"k.ped"}},
        {{}, rex, "Rex", "left the file as 'k.ped_2'.\n\nThat copy is complete.", {"k.ped"}, {"k.ped"}},
        {cut,
         rex,
         "Rex",
         "two other names.\n\nThe newer copy, 'k.ped_1', is not complete, and the next save replaces it.\n\nThe "
         "older copy, 'k.ped_2', is complete. It is open now, and is 'k.ped' again.",
         {"k.ped", "k.ped_1"},
         {"k.ped"}},
        {"", rex, "Rex", "The older copy, 'k.ped_2', is complete.", {"k.ped", "k.ped_1"}, {"k.ped"}},
        {cut,
         {},
         "",
         "Unable to open file (k.ped)\n\nA save of this file was cut short, and what it left is not "
         "complete: 'k.ped_1'.",
         {"k.ped_1"},
         {}},
        {cut, rex.chopped(1), "", "not complete: 'k.ped_1' and 'k.ped_2'.", {"k.ped_1", "k.ped_2"}, {}},
    };
    for (const SCase& expected : cases) {
        for (const QString& name : Files())
            QFile::remove(m_folder.filePath(name));
        if (expected.newer)
            WriteFile(m_path + "_1", *expected.newer);
        if (expected.older)
            WriteFile(m_path + "_2", *expected.older);

        const SOpenedDocument opened = OpenDocumentFile(m_path);
        const QString message = QString(opened.error + opened.notice).remove(m_folder.path() + "/");
        EXPECT_TRUE(message.contains(expected.message)) << qPrintable(message);
        EXPECT_EQ(Files(), expected.afterOpening) << qPrintable(expected.message);
        if (!opened.document) {
            EXPECT_EQ(expected.opened, "");
            continue;
        }
        EXPECT_EQ(opened.document->Path(), m_path);
        EXPECT_EQ(opened.document->Reg()->RecordName(1), expected.opened);
        EXPECT_EQ(SaveDocumentFile(m_path, *opened.document, opened.settings).error, "");
        EXPECT_EQ(Files(), expected.afterSaving);
    }
}

TEST_F(DocumentFile, ALinkAtTheNameOfACopy_IsNotTakenForTheCopy)
{
    const QString other = m_folder.filePath("other.ped");
    AddAnimal(*m_document.Reg(), "Rex");
    ASSERT_EQ(SaveDocumentFile(other, m_document, {}).error, "");
    const QByteArray before = ReadFile(other);
    ASSERT_TRUE(QFile::link(other, m_path + "_1"));

    EXPECT_TRUE(OpenDocumentFile(m_path).error.startsWith("Unable to open file"));
    CDocument fresh;
    EXPECT_EQ(SaveDocumentFile(m_path, fresh, {}).error, "");
    EXPECT_EQ(Files(), (QStringList{"k.ped", "other.ped"}));
    EXPECT_TRUE(ReadFile(other) == before);
}

TEST_F(DocumentFile, ALongName_IsSavedAfterInterruptions_WithTheCopiesKeptUnderNamesThatFit)
{
    // 249 characters; and a name of two-byte characters where a cut by bytes would fall inside one.
    const QString names[] = {QString(245, 'k') + ".ped", QString(61, 'k') + QString(94, QChar(0xe9)) + ".ped"};
    const qsizetype longest = ::pathconf(QFile::encodeName(m_folder.path()).constData(), _PC_NAME_MAX);
    for (const QString& name : names) {
        const QString path = m_folder.filePath(name);
        const QString base = name.chopped(4);
        ASSERT_EQ(SaveDocumentFile(path, m_document, {}).error, "");
        for (const QString label : {" (older copy).ped", " (older copy 2).ped"}) {
            const QByteArray older = "older" + label.toUtf8();
            WriteFile(path + "_2", older);
            const SSaveResult saved = SaveDocumentFile(path, m_document, {});
            ASSERT_EQ(saved.error, "");
            EXPECT_TRUE(saved.warning.contains("What it left is kept under another name")) << saved.warning;

            const QStringList files = Files();
            const auto kept = std::ranges::find_if(files, [&](const QString& file) { return file.endsWith(label); });
            ASSERT_NE(kept, files.end()) << label;
            const QByteArray bytes = QFile::encodeName(*kept);
            EXPECT_LE(bytes.size(), longest);
            EXPECT_GT(bytes.size(), longest - 2);
            EXPECT_FALSE(QString::fromUtf8(bytes).contains(QChar::ReplacementCharacter)) << *kept;
            EXPECT_TRUE(base.startsWith(kept->chopped(label.size())));
            EXPECT_TRUE(ReadFile(m_folder.filePath(*kept)) == older);
        }
        EXPECT_EQ(Files().size(), 3);
        for (const QString& file : Files())
            QFile::remove(m_folder.filePath(file));
    }
}

TEST_F(DocumentFile, SavesAndOpensThroughAFolderMapping)
{
    WriteFile(m_path, "old");
    CmnMappedFolderSettings()->AddMapping("/moved/away", m_folder.path());
    AddAnimal(*m_document.Reg(), "Rex");
    EXPECT_EQ(SaveDocumentFile("/moved/away/k.ped", m_document, {}).error, "");
    EXPECT_EQ(Files(), QStringList{"k.ped"});

    const SOpenedDocument opened = OpenDocumentFile("/moved/away/k.ped");
    ASSERT_EQ(opened.error, "");
    EXPECT_EQ(opened.document->Path(), "/moved/away/k.ped");
    EXPECT_EQ(opened.document->Reg()->RecordName(1), "Rex");
}
