#include "support/legacy/filewriter.h"

namespace {

class CFileWriter : public CLegacyByteWriter
{
public:
    explicit CFileWriter(const SLegacyDatabase& database)
        : m_database(database), m_orvanel(!database.configuration.startsWith("qm")),
          m_showings(m_orvanel && database.configuration != "generic" && database.configuration != "horse")
    {
        Header();
        Registers();
    }

private:
    int Version(int newest) const { return std::max(0, newest - m_database.age); }

    void Header()
    {
        const int version = Version(12);
        Word(0xFD13).Word(version).String(m_database.configuration);
        if (version >= 1)
            DWord(7);
        if (m_orvanel)
            Word(0).Byte(1).DWord(1001).Byte(0).String("INV");
        if (m_orvanel && version >= 2)
            Byte(1).Byte(2);
        if (version >= 3)
            String(QByteArray(300, 'h'));
        if (version >= 4)
            Byte(version % 2 == 0);
        if (version >= 4 && version % 2 == 0)
            Pairs();
        if (m_orvanel && version == 12)
            Highlights();
    }

    void Highlights()
    {
        DWord(3).Word(0).String("old").Word(1).String("newer").DWord(1).DWord(2).String("font");
        Word(2).String("newest").DWord(1).DWord(2).String("font").DWord(1).Word(0);
        Selection(false);
        Word(0).DWord(1).DWord(2).DWord(3);
    }

    void Registers()
    {
        const int version = Version(6);
        Word(0xFD0C).Word(version);
        Groups(version, m_orvanel ? 9 : 0, version == 6);
        if (m_orvanel && version >= 5)
            Byte(0).Byte(9).Byte(1).DWord(3).Run("abc").Byte(1).DWord(0);
        Register(0, m_database.contacts);
        Register(1, m_database.animals);
        for (int type = 2; m_orvanel && type < 8 + m_showings; ++type)
            Register(type, {});
        if (m_orvanel)
            Word(0xFFFF).DWord(2).String("Black").String("Blue");
        if (version >= 3)
            DWord(5);
        if (version >= 4)
            Pairs();
    }

    void Register(int type, const QList<SLegacyRecord>& records)
    {
        CLegacyRecordWriter encoder(m_database.configuration, type == 1);
        QMap<int, QByteArray> encoded;
        for (const SLegacyRecord& record : records)
            encoded[record.id] = encoder.Encode(record);

        const int version = Version(m_orvanel ? 6 : 5);
        const bool full = type <= 1;
        Word(0xFD05).Word(version).DWord(99);
        IdMap(encoded.keys());
        if (m_orvanel)
            Tags(version);
        Clusters(encoded);
        Word(full);
        if (full)
            Index(type == 1);
        Pairs(type == 1 ? m_database.animalSettings : QMap<QByteArray, QByteArray>());
        Searches(version, full);
        FieldList(encoder.Words().keys());
        for (const QByteArrayList& words : encoder.Words())
            TokenStore(words);
        Groups(version, 5, version >= 5);
        if (version >= 2)
            Pairs();
        if (version >= 4)
            TransientState(type == 1);
    }

    void IdMap(const QList<int>& ids)
    {
        const int highest = ids.isEmpty() ? -1 : ids.last();
        QByteArray bits((highest + 32) / 32 * 4, '\0');
        for (const int id : ids)
            bits[id / 8] |= char(1 << id % 8);
        Byte(0x8E)
            .Byte(0)
            .Open()
            .DWord(ids.size())
            .DWord(0)
            .DWord(bits.size() / 4 - 1)
            .DWord(highest)
            .Run(bits)
            .Close();
    }

    void Tags(int version)
    {
        if (version == 6)
            ItemVector(4, "tags").DWord(1).Byte(1).DWord(2).Byte(0);
        IdMap({3});
        if (version == 6)
            Byte(0xA7).Byte(0).DWord(1).Byte(0xA6).Byte(0).String("For sale").DWord(1).Byte(2).DWord(3).Byte(4);
    }

    void Clusters(const QMap<int, QByteArray>& records)
    {
        for (auto next = records.begin(); next != records.end();) {
            const int number = next.key() / 32;
            QByteArray data;
            QList<qsizetype> offsets{0};
            for (int id = number * 32; id < number * 32 + 32; ++id) {
                const bool used = next != records.end() && next.key() == id;
                offsets += data.append(used ? 4 + id % 2 * 4 : 0, '\x55').size();
                offsets += data.append(used ? *next++ : QByteArray()).size();
            }
            Cluster(number, offsets, data);
        }
    }

    void Cluster(int number, const QList<qsizetype>& offsets, const QByteArray& data)
    {
        const int sizeCode = (data.size() > 0xFF) + (data.size() > 0xFFFF);
        DWord(number).Word(0xFD07).Word(Version(1)).Open().Byte(sizeCode);
        for (const qsizetype offset : offsets)
            Run(LittleEndian(offset, 1 << sizeCode));
        if (m_orvanel && Version(1) == 1)
            Run(QByteArray("0123").repeated(16));
        Close().Word(0xFD04).Word(0).Open().DWord(data.size()).Run(data).Close();
    }

    void Index(bool withItems)
    {
        const int version = Version(m_orvanel ? 4 : 3);
        Byte(0x8D).Byte(version).Word(0xFD09).Word(0).ItemVector(4, "abcdefgh").Open().Word(1);
        SortOrder();
        Selection(true);
        String("By name").String("");
        if (version >= 1)
            String("third");
        Columns(version >= 3);
        DWord(1).DWord(2);
        if (m_orvanel)
            Word(1);
        if (m_orvanel && version < 4)
            DWord(1).Byte(1).Open().DWord(33).DWord(128).Run("12345678").Close();
        Word(5).Word(withItems);
        if (withItems)
            ItemVector(3, "abcdef");
        DWord(1).Word(2);
        if (version >= 2)
            DWord(3);
        Close();
    }

    void Searches(int version, bool full)
    {
        Selection(false);
        if (full)
            Match(2, 0x8B, 0).Byte(1);
        else
            Byte(0x8F).Byte(0).Byte(0);
        for (int list = 0; version > 2 && list < 1 + m_orvanel; ++list) {
            DWord(full);
            if (!full)
                continue;
            Word(Version(1)).String("Champions");
            Selection(false);
            Word(0xFD11).Word(0).Byte(0x87).Byte(0).Word(0);
            Columns(Version(1) == 1);
        }
    }

    CLegacyByteWriter& Compare(int kind, int marker)
    {
        return Byte(0x90).Byte(0).Byte(kind).Byte(0x83).Byte(0).Word(15).Byte(1).Byte(marker).Byte(0);
    }

    void SortOrder()
    {
        Word(0xFD11).Word(0).Byte(0x87).Byte(0).Word(8);
        Compare(1, 0x84).DWord(0x01020304);
        Compare(2, 0x86);
        Compare(3, 0x85); // goes on with the next two
        Compare(3, 0x85);
        Compare(2, 0x86);
        Compare(4, 0x93);
        Compare(5, 0x91);
        Compare(6, 0x9D);
        Compare(7, 0x9A);
        Compare(8, 0xA2);
    }

    CLegacyByteWriter& Match(int kind, int marker, int version)
    {
        return Byte(0x8F).Byte(0).Byte(kind).Byte(0x88).Byte(Version(1)).Word(15).Byte(1).Byte(marker).Byte(version);
    }

    void Selection(bool everyKind)
    {
        Word(0xFD12).Word(0).Byte(0x8C).Byte(0).Word(everyKind ? 11 : 0);
        if (everyKind) {
            Match(1, 0x89, Version(1)).DWord(0x01020304).String("Rex");
            Match(3, 0x8A, 0); // goes on with the next
            Match(2, 0x8B, 0).Byte(1);
            Match(4, 0x94, 0).Byte(1).DWord(100);
            Match(4, 0x94, 1).Byte(1).Byte(0).Byte(1).DWord(100);
            Match(4, 0x94, 1).Byte(1).Byte(0).Byte(0);
            Match(5, 0x92, 0).Byte(1).Word(1999).Byte(12).Byte(31);
            Match(5, 0x92, 1).Byte(1).Byte(0).Byte(1).Word(1999).Byte(12).Byte(31);
            Match(5, 0x92, 1).Byte(1).Byte(0).Byte(0);
            Match(6, 0x9E, 0).Byte(1).Word(1440);
            Match(7, 0x9B, 0).DWord(4);
            Match(8, 0xA3, 0).Byte(1).DWord(5);
        }
        DWord(1);
    }

    void Columns(bool asDefinitions)
    {
        const int highestField = m_showings ? 480 : 477;
        if (asDefinitions)
            DWord(1).Word(0xFD17).Word(0).DWord(highestField).String("Title").String("40");
        else
            FieldList({15, highestField});
    }

    void FieldList(const QList<int>& fields)
    {
        Byte(1).Word(fields.size());
        for (const int field : fields)
            Word(m_showings || field < 154 ? field : field - 3);
        Word(1);
    }

    void Pairs(const QMap<QByteArray, QByteArray>& pairs = {{"key", "value"}})
    {
        Word(pairs.size());
        for (const auto& [key, value] : pairs.asKeyValueRange())
            String(key).String(value);
    }

    void Groups(int version, int countOfVersion0, bool withSwitch)
    {
        if (withSwitch)
            Byte(m_orvanel);
        if (withSwitch && !m_orvanel)
            return;
        if (version > 0)
            Word(2);
        for (int group = 0; group < (version > 0 ? 2 : countOfVersion0); ++group) {
            Pairs();
            if (Version(12) > 1)
                Word(group % 2).Word(1).String("width").DWord(80);
            if (Version(12) > 1 && group % 2)
                Pairs();
        }
    }

    void TransientState(bool ofAnimals)
    {
        Byte(0xA4).Byte(0).Open().Close();
        if (!ofAnimals)
            return;
        Byte(0xA5).Byte(0).Open().Word(0xFD09).Word(0).ItemVector(4, "abcd").Word(0xFD09).Word(0).ItemVector(4, "");
        if (m_orvanel)
            Byte(1).DWord(9).Run("\xFF\x01").DWord(9);
        Close();
    }

    const SLegacyDatabase& m_database;
    const bool m_orvanel;
    const bool m_showings;
};

constexpr const char* kZoe = "Zo\xEB";
constexpr const char* kSarka = "\x8A\xE1rka";

} // namespace

SLegacyFile WriteLegacyFile(const SLegacyDatabase& database)
{
    return CFileWriter(database).File();
}

SLegacyDatabase OrvanelKennel()
{
    return {
        .animals = {{.id = 0,
                     .texts = {{15, kZoe}, {40, "KC/123"}},
                     .bools = {{17, false}},
                     .dates = {{30, {2004, 3, 7}}},
                     .refs = {{27, 70}, {28, 5}, {25, 33}}},
                    {.id = 5, .texts = {{15, kSarka}}, .bools = {{17, false}}, .dates = {{30, {2000, 2, 0}}}},
                    {.id = 70, .texts = {{15, "Rex"}, {83, "Ch."}}, .bools = {{17, true}}, .dates = {{30, {1999}}}}},
        .contacts = {{.id = 33, .texts = {{94, "Mrs"}, {95, "Ann"}, {96, "O'Neill"}}}},
    };
}

SLegacyDatabase QuenmarkKennel()
{
    return {
        .configuration = "qmdog",
        .animals = {{.id = 0,
                     .texts = {{34, kZoe}, {53, "KC/123"}},
                     .bools = {{39, false}},
                     .dates = {{47, {2004, 3, 7}}},
                     .refs = {{45, 70}, {46, 5}, {44, 33}}},
                    {.id = 5, .texts = {{34, kSarka}}, .bools = {{39, false}}, .dates = {{47, {2000, 2, 0}}}},
                    {.id = 70, .texts = {{34, "Rex"}, {35, "Ch."}}, .bools = {{39, true}}, .dates = {{47, {1999}}}}},
        .contacts = {{.id = 33, .texts = {{63, "Mrs"}, {64, "Ann"}, {65, "O'Neill"}}}},
    };
}
