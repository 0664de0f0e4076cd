#include "legacy/entities/kinds.h"
#include "legacy/reader/configflags.h"
#include "legacy/reader/criteria.h"
#include "legacy/reader/doc.h"
#include "legacy/reader/textvalue.h"
#include "support/legacy/filewriter.h"
#include "support/printers.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

using CArchive = CBioLegacyDataImport_Archive;
using enum EBioLegacyItem;

/// Whether `read` succeeds on these bytes.
template<class Read>
bool Reads(QByteArray bytes, Read read)
{
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    CArchive archive(device);
    return read(archive);
}

template<class Read>
bool ReadsHex(const char* hex, Read read)
{
    return Reads(QByteArray::fromHex(hex), read);
}

template<class T>
bool ReadsInto(const QByteArray& bytes, T&& object)
{
    return Reads(bytes, [&](CArchive& archive) { return object.Read(archive); });
}

bool Opens(const QByteArray& bytes)
{
    return ReadsInto(bytes, CBioLegacyDataImport_OvDoc());
}

/// In the order of the sections of a record.
QList<int> FieldCounts(EBioLegacyEntType kind, int version = -1)
{
    const CBioLegacyDataImport_EntSchema& schema = BioLegacyDataImport_SchemaOfType(kind);
    QList<int> counts;
    for (int type = 0; type < kBioLegacyFieldTypeCount; ++type)
        counts +=
            int(schema.FieldsOfVersion(EBioLegacyFieldType(type), version < 0 ? schema.Format().maxVersion : version)
                    .size());
    return counts;
}

CBioLegacyDataImport_Ent VetRecord(const QByteArray& hex)
{
    BioLegacyDataImport_FillConfigFlags("dog");
    CBioLegacyDataImport_Ent entity;
    entity.ReadRecord(QByteArray::fromHex(hex), BioLegacyDataImport_SchemaOfType(EBioLegacyEntType::VetRec), {});
    return entity;
}

/// "?" for a value that is refused or leaves bytes over.
QByteArray DecodedText(const char* hex, const CBioLegacyDataImport_TokenStore* tokens)
{
    const QByteArray stored = QByteArray::fromHex(hex);
    CBioLegacyRecordBytes bytes(stored);
    const auto value = BioLegacyDataImport_ReadTextVal(bytes, tokens);
    return value && bytes.AtEnd() ? value->text : "?";
}

/// Every text, date and reference tells the field that it was written for.
SLegacyRecord LabelledRecord(int version)
{
    SLegacyRecord record{.id = version, .version = version};
    for (int field = 1; field <= kBioLegacyMaxField; ++field) {
        record.texts[field] = QByteArray::number(field).data();
        record.dates[field] = {field};
        record.refs[field] = field;
    }
    return record;
}

void ExpectLabelledRecords(CBioLegacyDataImport_Reg& reg)
{
    reg.ForEachEnt([&](int version, const CBioLegacyDataImport_Ent& entity) {
        ASSERT_TRUE(entity.IsComplete()) << version;
        const auto fields = [&](EBioLegacyFieldType type) { return reg.Schema().FieldsOfVersion(type, version); };
        for (const int field : fields(EBioLegacyFieldType::Text)) {
            const auto* value = entity.Value<CBioLegacyDataImport_TextFieldVal>(field);
            EXPECT_TRUE(value && value->text.toInt() == field) << version << ": " << field;
        }
        for (const int field : fields(EBioLegacyFieldType::Date)) {
            const auto* value = entity.Value<CBioLegacyDataImport_DateFieldVal>(field);
            EXPECT_TRUE(value && value->year == field) << version << ": " << field;
        }
        for (const int field : fields(EBioLegacyFieldType::Ref)) {
            const auto* value = entity.Value<CBioLegacyDataImport_RefFieldVal>(field);
            EXPECT_TRUE(value && value->entityId == field) << version << ": " << field;
        }
    });
}

} // namespace

TEST(LegacyArchive, Blocks_CloseWithTheKnownChecksums)
{
    const auto run = [](CArchive& archive) { return archive.ReadBlock([&] { return archive.SkipBytes(9); }); };
    const auto numbers = [](CArchive& archive) {
        return archive.ReadBlock([&] { return archive.Skip({Word, DWord}); });
    };
    EXPECT_TRUE(Reads("123456789\xFF\x57", run));
    EXPECT_FALSE(Reads("123456789\x89\x21", run)); // CRC-16/KERMIT
    EXPECT_TRUE(ReadsHex("3412 78563412 E453", numbers));
    EXPECT_FALSE(ReadsHex("3412 78563412 E454", numbers));
}

TEST(LegacyArchive, Strings_HaveThreeLengthFormsAndALimit)
{
    for (const int length : {0, 254, 255, 65'533, 65'534, 1'000'000, 1'000'001}) {
        const QByteArray text = QByteArray("abc").repeated(length).left(length);
        const bool read = Reads(CLegacyByteWriter().String(text).File().bytes, [&](CArchive& archive) {
            QByteArray string;
            return archive.ReadString(string) && string == text;
        });
        EXPECT_EQ(read, length <= 1'000'000) << length;
    }
    EXPECT_FALSE(
        Reads("\xFF\xFE\xFF" + QByteArray(70'000, 'a'), [](CArchive& archive) { return archive.Skip({String}); }));
}

TEST(LegacyArchive, Text_LosesItsEscapesAndEndsAtAZeroByte)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a{b}c{d}e", "ace"}, {"ab{c", "ab"}, {"{a{b}c}", "c}"}, {"x}y", "x}y"}};
    for (const auto& [stored, stripped] : cases) {
        EXPECT_EQ(BioLegacyDataImport_ToQString(stored, true), stripped);
        EXPECT_EQ(BioLegacyDataImport_ToQString(stored, false), stored);
    }
    EXPECT_EQ(BioLegacyDataImport_ToQString(QByteArray("\x80 5\0tail", 8)), "€ 5");
}

TEST(LegacyArchive, TimeOfDay_NamesWhatIsOutOfRange)
{
    const auto outcome = [](unsigned hour, unsigned minute) {
        int minutes = 0;
        QString error;
        return BioLegacyDataImport_SetTimeOfDay(minutes, hour, minute, &error) ? QString::number(minutes) : error;
    };
    EXPECT_EQ((QStringList{outcome(23, 59), outcome(24, 60), outcome(0, 60)}),
              (QStringList{"1439", "Invalid hour", "Invalid minute"}));
}

TEST(LegacyContainers, HugeCounts_AreRefused)
{
    QList<QByteArray> strings;
    EXPECT_FALSE(ReadsHex("FFFF FFFFFFFF 00", [&](CArchive& archive) { return archive.ReadStringVector(strings); }));
    EXPECT_FALSE(ReadsHex("01 FFFFFFFF 00", CBioLegacyDataImport_ByteBuffer::Read));
    EXPECT_FALSE(ReadsInto(QByteArray::fromHex("04FD 0000 FFFFFFFF 0000"), CBioLegacyDataImport_DataBlob()));
    // In 32 bits, these bit counts would round up to no bytes at all.
    EXPECT_FALSE(ReadsHex("01 FFFFFFFF 00000000", CBioLegacyDataImport_BOOLArray::Read));
    EXPECT_FALSE(Reads(CLegacyByteWriter().Byte(1).Open().DWord(~0u).DWord(128).Close().File().bytes,
                       CBioLegacyDataImport_BitSet::Read));
}

TEST(LegacyContainers, ItemVector_MustHaveAConsistentHeader)
{
    // Items per block, item size, count, block bytes, full blocks, items in the last block, blocks.
    const auto reads = [](std::array<quint32, 7> header, int bytes) {
        CLegacyByteWriter writer;
        writer.Word(0xFD01).Word(0).Open().Word(0);
        for (const quint32 number : header)
            writer.DWord(number);
        return ReadsInto(writer.Run(QByteArray(bytes, 'x')).Close().File().bytes, CBioLegacyDataImport_ItemVector());
    };
    EXPECT_TRUE(reads({0, 0, 0, 0, 0, 0, 0}, 0));
    EXPECT_TRUE(reads({2, 4, 5, 8, 2, 1, 3}, 20));
    EXPECT_TRUE(reads({0x3FFFFFFF, 4, 1, 0xFFFFFFFF, 0, 1, 1}, 4));
    EXPECT_FALSE(reads({2, 4, 5, 8, 2, 9, 3}, 20));
    EXPECT_FALSE(reads({2, 4, 4, 8, 2, 0, 1}, 16));
    EXPECT_FALSE(reads({0, 8, 1, 4, 0, 1, 1}, 8));
    EXPECT_FALSE(reads({1, 0x10000, 0x10000, 0x10000, 0x10000, 0, 0x10000}, 0));
}

TEST(LegacyText, EveryStoredForm_Decodes)
{
    QByteArrayList words;
    for (int token = 0; token < 0xD00; ++token)
        words += QByteArray::number(token, 16);
    CBioLegacyDataImport_TokenStore tokens;
    ASSERT_TRUE(ReadsInto(CLegacyByteWriter().TokenStore(words).File().bytes, tokens));

    const std::pair<const char*, const char*> tokenCoded[] = {{"00", ""},
                                                              {"03 050007", "5 0 7"},
                                                              {"22 050307", "5   7"},
                                                              {"E2 050007", "57"},
                                                              {"42 0201 0300", "102 3"},
                                                              {"62 0201 02 0300", "102  3"},
                                                              {"82 ABCDEF", "cda bef"},
                                                              {"83 ABCDEF 1002", "cda bef 21"},
                                                              {"A0 0300 616263", "abc"},
                                                              {"05 010203", "?"},
                                                              {"41 000D", "?"},
                                                              {"A0 0400 616263", "?"}};
    for (const auto& [hex, text] : tokenCoded)
        EXPECT_EQ(DecodedText(hex, &tokens), text) << hex;

    const std::pair<const char*, const char*> others[] = {{"00", ""},
                                                          {"01", ""},
                                                          {"80", ""},
                                                          {"06 05B035FC", "Aa 0-"},
                                                          {"05 05B0", "?"},
                                                          {"82 6162", "ab"},
                                                          {"83 6162", "?"},
                                                          {"FF 02000000 6162", "ab"},
                                                          {"FF FFFFFFFF 61", "?"}};
    for (const auto& [hex, text] : others)
        EXPECT_EQ(DecodedText(hex, nullptr), text) << hex;
}

TEST(LegacyText, Tokens_StayInsideTheHeap)
{
    const QByteArray index = QByteArray::fromHex("0000 0100 FFFF");
    CLegacyByteWriter writer;
    writer.Word(0xFD02).Word(0).Word(3).ItemVector(2, index).ItemVector(2, index).ItemVector(4, "\xF0xyz");
    CBioLegacyDataImport_TokenStore tokens;
    ASSERT_TRUE(ReadsInto(writer.File().bytes, tokens));
    EXPECT_EQ(DecodedText("01 00", &tokens), "xyz");
    EXPECT_EQ(DecodedText("01 01", &tokens), "?");
    EXPECT_EQ(DecodedText("01 02", &tokens), "?");
}

TEST(LegacyFieldList, IsRenumberedWithoutShowings_AndBounded)
{
    const QByteArray stored = QByteArray::fromHex("01 0200 9900 9A00 0000");
    const QByteArray highest = QByteArray::fromHex("01 0100 E001 0100");
    CBioLegacyDataImport_FieldArray list;
    BioLegacyDataImport_FillConfigFlags("dog");
    EXPECT_TRUE(ReadsInto(highest, list));
    EXPECT_TRUE(ReadsInto(stored, list));
    EXPECT_EQ(list.Ids(), (QList{153, 154}));

    BioLegacyDataImport_FillConfigFlags("horse");
    EXPECT_FALSE(ReadsInto(highest, list));
    EXPECT_TRUE(ReadsInto(stored, list));
    EXPECT_EQ((QList{list.IndexOf(157), list.IndexOf(154), list.IndexOf(65'538), list.IndexOf(-1)}),
              (QList{1, -1, -1, -1}));
}

TEST(LegacyCriteria, Nesting_IsBounded)
{
    const auto nested = [](int depth, const char* last) {
        const QByteArray hex = QByteArray("900003 8300 0F00 01 8500").repeated(depth) + last;
        return ReadsHex(hex, [](CArchive& archive) { return BioLegacyDataImport_ReadFieldCompareData(archive, true); });
    };
    EXPECT_TRUE(nested(10, "900002 8300 0F00 01 8600"));
    EXPECT_FALSE(nested(100'000, "900002 8300 0F00 01 8600"));
    EXPECT_TRUE(nested(0, "900000"));
    EXPECT_FALSE(nested(1, "900000"));
    EXPECT_FALSE(nested(0, "900009"));
}

TEST(LegacyIdMap, FollowsItsWords_NotItsHighestId)
{
    const auto stored = [](int count, int highestId) {
        CLegacyByteWriter writer;
        writer.Byte(0x8E).Byte(0).Open().DWord(count).DWord(0).DWord(2).DWord(highestId);
        return writer.Run(QByteArray::fromHex("08000080 00000000 40000000")).Close().File().bytes;
    };
    for (const int highestId : {-1, 3, 0xFFFFF}) {
        CBioLegacyDataImport_RegMap map;
        ASSERT_TRUE(ReadsInto(stored(3, highestId), map));
        BioLegacyDataImport_IdIterator ids(map);
        EXPECT_EQ((QList{ids.First(), ids.Next(), ids.Next(), ids.Next()}), (QList{3, 31, 70, kBioLegacyNoEntity}));
    }
    EXPECT_FALSE(ReadsInto(stored(4, 70), CBioLegacyDataImport_RegMap()));
}

TEST(LegacyRecord, DecodesEachSection)
{
    const auto record = VetRecord("970301 9000 0000 80D4070703 80A005 80010A000032 800028 8005");
    EXPECT_TRUE(record.IsComplete());
    EXPECT_TRUE(record.Value<CBioLegacyDataImport_BOOLFieldVal>(249)->value);
    EXPECT_FALSE(record.Value<CBioLegacyDataImport_BOOLFieldVal>(250)->value);
    EXPECT_EQ(*record.Value<CBioLegacyDataImport_DateFieldVal>(246), (SBioLegacyDate{2004, 3, 7}));
    EXPECT_EQ(record.Value<CBioLegacyDataImport_TimeOfDayFieldVal>(437)->minutes, 1439);
    EXPECT_EQ(record.Value<CBioLegacyDataImport_CurrencyFieldVal>(248)->amount, 0x3200000Au);
    EXPECT_EQ(record.Value<CBioLegacyDataImport_RefFieldVal>(244)->entityId, 5);
    EXPECT_EQ(record.FieldVal(245), nullptr);

    const std::pair<const char*, std::optional<int>> ints[] = {
        {"05", 5}, {"85", -5}, {"20", {}}, {"4102", 65}, {"6000CA9A3B", {}}, {"E000000080", INT_MIN}};
    for (const auto& [hex, expected] : ints) {
        const auto withInt = VetRecord(QByteArray("970301 0000 0000 00 00 00 00 80") + hex);
        const auto* value = withInt.Value<CBioLegacyDataImport_IntFieldVal>(393);
        EXPECT_TRUE(withInt.IsComplete()) << hex;
        EXPECT_EQ(value ? std::optional(value->value) : std::nullopt, expected) << hex;
    }
}

TEST(LegacyRecord, ThatFails_KeepsOnlyWhatWasDecodedInFull)
{
    const auto cut = VetRecord("970301 0000 0000 E0 D4070703 D407");
    EXPECT_FALSE(cut.IsComplete());
    EXPECT_NE(cut.FieldVal(246), nullptr);
    EXPECT_EQ(cut.FieldVal(378), nullptr);
    EXPECT_EQ(cut.FieldVal(379), nullptr);

    EXPECT_TRUE(VetRecord("970300 0000 0000 00 00 00 00").IsComplete()); // no Int section: nothing is lost
    for (const char* hex : {"", "980301 0000 0000 00 00 00 00 00", "970401", "970302 0000 0000 00 00 00 00 00",
                            "970300 0000 0000 00 00 00 00 00", "970301 0000 0000 00 80A105 00 00 00"})
        EXPECT_FALSE(VetRecord(hex).IsComplete()) << hex;
}

TEST(LegacySchemas, EveryConfiguration_HasItsFieldsAndRegisters)
{
    struct SCase
    {
        const char* name;
        int registers;
        QList<int> animal;
        QList<int> contact;
        QList<int> showing;
    };
    const SCase cases[] = {
        {"bird", 9, {12, 55, 13, 2, 7, 12, 5}, {26, 31, 9, 2, 5, 0, 5}, {20, 24, 10, 2, 7, 6, 5}},
        {"qmcat", 2, {7, 18, 8, 2, 5, 4, 5}, {8, 20, 7, 2, 5, 0, 5}},
        {"cat", 9, {12, 63, 13, 2, 7, 11, 5}, {27, 31, 9, 2, 5, 0, 5}, {46, 24, 10, 2, 7, 8, 5}},
        {"cavy", 9, {12, 61, 13, 2, 7, 11, 5}, {26, 31, 9, 2, 5, 0, 5}, {17, 24, 10, 2, 7, 6, 5}},
        {"dog", 9, {14, 68, 16, 2, 7, 11, 5}, {27, 31, 9, 2, 5, 0, 5}, {44, 24, 10, 2, 7, 10, 5}},
        {"qmdog", 2, {7, 22, 8, 2, 5, 4, 5}, {8, 20, 7, 2, 5, 0, 5}},
        {"generic", 8, {13, 66, 13, 2, 7, 11, 5}, {23, 27, 9, 2, 5, 0, 5}},
        {"hamster", 9, {11, 61, 13, 2, 7, 11, 5}, {26, 31, 9, 2, 5, 0, 5}, {23, 24, 10, 2, 7, 5, 5}},
        {"horse", 8, {12, 55, 13, 2, 7, 11, 5}, {23, 29, 9, 2, 5, 0, 5}},
        {"rabbit", 9, {12, 61, 13, 2, 7, 11, 5}, {26, 31, 9, 2, 5, 0, 5}, {17, 24, 10, 2, 7, 6, 5}},
        {"qmgeneric", 2, {7, 22, 8, 2, 5, 4, 5}, {8, 18, 7, 2, 5, 0, 5}},
        {"rat", 9, {11, 61, 13, 2, 7, 11, 5}, {26, 31, 9, 2, 5, 0, 5}, {23, 24, 10, 2, 7, 5, 5}},
    };
    for (const SCase& expected : cases) {
        SCOPED_TRACE(expected.name);
        CBioLegacyDataImport_OvDoc doc;
        ASSERT_TRUE(ReadsInto(WriteLegacyFile({.configuration = expected.name}).bytes, doc));
        EXPECT_EQ(doc.RegCount(), expected.registers);
        EXPECT_EQ(FieldCounts(EBioLegacyEntType::Animal), expected.animal);
        EXPECT_EQ(FieldCounts(EBioLegacyEntType::Contact), expected.contact);
        if (!expected.showing.isEmpty()) {
            EXPECT_EQ(FieldCounts(EBioLegacyEntType::Showing), expected.showing);
        }
    }
    EXPECT_FALSE(Opens(WriteLegacyFile({.configuration = "DOG"}).bytes));
}

TEST(LegacySchemas, EveryConfigurationAndVersion_PutsEachValueInItsField)
{
    for (const QByteArray configuration : kLegacyConfigurations) {
        SCOPED_TRACE(configuration.data());
        const bool quenmark = configuration.startsWith("qm");
        SLegacyDatabase database{.configuration = configuration};
        for (int version = 0; version <= (quenmark ? 1 : 13); ++version)
            database.animals += LabelledRecord(version);
        database.contacts = database.animals.mid(0, 10);
        CBioLegacyDataImport_OvDoc doc;
        ASSERT_TRUE(ReadsInto(WriteLegacyFile(database).bytes, doc));
        ExpectLabelledRecords(doc.GetReg(EBioLegacyEntType::Animal));
        ExpectLabelledRecords(doc.GetReg(EBioLegacyEntType::Contact));
    }
}

TEST(LegacySchemas, OlderVersions_HaveTheirOwnFields)
{
    using enum EBioLegacyEntType;
    BioLegacyDataImport_FillConfigFlags("bird");
    const auto showingFlags = [](int version) {
        return BioLegacyDataImport_SchemaOfType(Showing).FieldsOfVersion(EBioLegacyFieldType::BOOL, version).mid(10, 5);
    };
    EXPECT_EQ(showingFlags(5), (QList{205, 211, 224, 225, 190}));
    EXPECT_EQ(showingFlags(10), (QList{205, 190, 211, 224, 225}));
    EXPECT_EQ(FieldCounts(Showing, 8), (QList{20, 20, 8, 0, 7, 6, 5}));
    EXPECT_EQ(FieldCounts(Contact, 6), (QList{26, 25, 7, 0, 5, 0, 5}));
    EXPECT_EQ(FieldCounts(Contact, 7), (QList{26, 26, 7, 0, 5, 0, 5}));

    BioLegacyDataImport_FillConfigFlags("cat");
    EXPECT_EQ(BioLegacyDataImport_SchemaOfType(Animal).FieldsOfVersion(EBioLegacyFieldType::Text, 12).last(9),
              (QList{429, 435, 440, 463, 462, 464, 56, 46, 57}));
}

TEST(LegacyFile, CutAnywhere_OrWithAChecksummedByteChanged_IsRefused)
{
    for (const SLegacyDatabase& database : {OrvanelKennel(), QuenmarkKennel()}) {
        const SLegacyFile file = WriteLegacyFile(database);
        ASSERT_TRUE(Opens(file.bytes));
        for (qsizetype size = 0; size < file.bytes.size(); ++size)
            ASSERT_FALSE(Opens(file.bytes.left(size))) << size;
        for (const SLegacyBlock& block : file.blocks) {
            for (const qsizetype position : block.summed + QList{block.checksumAt, block.checksumAt + 1}) {
                QByteArray changed = file.bytes;
                changed[position] ^= char(1 + position % 255);
                ASSERT_FALSE(Opens(changed)) << position;
            }
        }
    }
}

TEST(LegacyFile, WithBadOffsetsUnderAGoodChecksum_IsRefused)
{
    const SLegacyFile file = WriteLegacyFile(QuenmarkKennel());
    const qsizetype offsets = file.bytes.indexOf(QByteArray::fromHex("07FD 0100 00")) + 5;
    const auto opensWith = [&](int index, int value) {
        SLegacyFile changed = file;
        changed.bytes[offsets + index] = char(value);
        changed.RepairChecksums();
        return Opens(changed.bytes);
    };
    EXPECT_TRUE(opensWith(3, 2)); // spoils one record, not the file
    EXPECT_FALSE(opensWith(-1, 3));
    EXPECT_FALSE(opensWith(3, 200));
    EXPECT_FALSE(opensWith(64, 200));
}

TEST(LegacyRegister, TrimsItsCache_OldestClustersFirst)
{
    SLegacyDatabase database{.configuration = "qmdog"};
    for (int id = 0; id <= 20'000; ++id)
        database.animals.append({.id = id, .version = 0});
    CBioLegacyDataImport_OvDoc doc;
    ASSERT_TRUE(ReadsInto(WriteLegacyFile(database).bytes, doc));
    CBioLegacyDataImport_Reg& animals = doc.GetReg(EBioLegacyEntType::Animal);

    for (int id = 1; id <= 20'000; ++id)
        animals.GetEnt(id);
    animals.TrimEntityCache();
    EXPECT_NE(animals.PeekEnt(32), nullptr);

    animals.GetEnt(0); // its cluster is now the newest
    animals.TrimEntityCache();
    EXPECT_NE(animals.PeekEnt(1), nullptr);
    EXPECT_EQ(animals.PeekEnt(32), nullptr);
    EXPECT_EQ(animals.PeekEnt(10'047), nullptr);
    EXPECT_NE(animals.PeekEnt(10'048), nullptr);
    EXPECT_TRUE(animals.GetEnt(32)->IsComplete());
}
