#include "support/legacy/recordwriter.h"

#include "support/legacy/bytewriter.h"

/// Each list holds field ids in stored order. After "@n", they are stored from version n on. An id with
/// letters after a colon is stored by those species only: see SpeciesLetter().
struct CLegacyRecordWriter::SKind
{
    static const SKind& Of(bool quenmark, bool animals);

    int marker;
    int newestVersion;
    int firstVersionWithInts;
    const char *bools, *texts, *dates, *times, *amounts, *refs, *ints, *tokenFields;
};

const CLegacyRecordWriter::SKind& CLegacyRecordWriter::SKind::Of(bool quenmark, bool animals)
{
    static constexpr SKind kOrvanelAnimal{
        0x81,
        13,
        6,
        "17 18:cvdghr 39:bg @5 92 @6 383 384 385 386 387 @7 420 @8 421 @9 425 426 431:d 433:d",
        "15 2 3 4 40 64 65 69:c 82 83 84 66:bcvdgmhr 70:cvdgmhrt 72:cvdgmhrt 74:cvdgmrt 55:d 56:d 46:dmt 5 16 19 20 "
        "41 47 48 49 50 61 32 33:bvgmhrt 34:gh 35:g 36:bvgmrt 37:bvghr 38:bg @1 85 @0 63 43 44 71:cvdgmhrt "
        "73:cvdgmhrt 75:cvdgmrt 76:cvdgrt 77:cvdgrt 78:bg 79:bgm 80:bg @2 86:bvgmrt @0 67 68 57:d 58:d 60:d 81:c 62 "
        "21 @3 87 @4 88:d 89 90 91 @6 376 377 @7 414:c 415:c 93 416:vmrt 417:vmrt 418 419 @9 427 428 429 430:dmt @10 "
        "435 @11 440 463 462 @12 464 56:c 46:c 57:c 69:d 34:d 86:d 478:d @13 479:cdgh",
        "59:d 30 31 52 54 42 45 @6 378 379 380 381 382 @9 432:d 434:d @11 436 438",
        "@11 437 439",
        "22 23 @6 388 389 390 391 392",
        "27 28 29:b 25 24 26 51 53 @11 458 459 460 461",
        "@6 393 394 395 396 397",
        "15 19 41 44 64 65 93 66:bcvdgmhr 70:cvdgmhrt 72:cvdgmhrt 74:cvdgmrt 86:bvdgmrt 78:bg 82 83 84 20 32 38:bg 47"
        " 48 49 61 62 63 85 2 3 4 376 377 88:d 414:c 415:c 462"};
    static constexpr SKind kOrvanelContact{
        0x82,
        9,
        6,
        "105 106:bcvdmrt 107:cd 108:bcvdmrt 109 110 111 112 113 115 114 116 @2 121:bcvdmrt @3 122 123 124 @4 125 363 "
        "364 365 366 367 @6 383 384 385 386 387",
        "96 95 94 97:cdmt 98 2 3 4 101 102 104 5 99 100 103 @1 117:bcvdmrt 118 119 120:bcvdmrt @5 370 @6 371 372 373 "
        "374 376 377 @7 97:bvhr @8 422 423 424:bcvdmhrt @9 440 463",
        "@5 368 369 @6 378 379 380 381 382 @9 436 438",
        "@9 437 439",
        "@6 388 389 390 391 392",
        "",
        "@6 393 394 395 396 397",
        "103 117:bcvdmrt 118 119 120:bcvdmrt 370 2 3 4 376 377 371 372 373 374"};
    static constexpr SKind kQuenmarkAnimal{
        0x81,
        1,
        1,
        "@1 39 40 12 13 14 15 16",
        "@1 34 2 3 4 53 36 38:c 35 37 41 48 49:g 50:g 51:g 56:d 57:d 55:d 60:d 61 54:dg 62:g 42 32 5 6 31 33",
        "@1 47 7 8 9 10 11 27 29",
        "@1 28 30",
        "@1 17 18 19 20 21",
        "@1 45 46 44 43",
        "@1 22 23 24 25 26",
        "34 41 2 3 4 5 6"};
    static constexpr SKind kQuenmarkContact{0x82,
                                            1,
                                            1,
                                            "@1 75 76 77 12 13 14 15 16",
                                            "@1 65 64 63 66:cd 67:cd 68 2 3 4 71 72 74 32 69 70 73 5 6 31 33",
                                            "@1 7 8 9 10 11 27 29",
                                            "@1 28 30",
                                            "@1 17 18 19 20 21",
                                            "",
                                            "@1 22 23 24 25 26",
                                            "73 2 3 4 5 6"};
    if (quenmark)
        return animals ? kQuenmarkAnimal : kQuenmarkContact;
    return animals ? kOrvanelAnimal : kOrvanelContact;
}

namespace {

char SpeciesLetter(const QByteArray& configuration)
{
    static const QMap<QByteArray, char> letters{{"bird", 'b'},    {"cat", 'c'},     {"cavy", 'v'},  {"dog", 'd'},
                                                {"generic", 'g'}, {"hamster", 'm'}, {"horse", 'h'}, {"rabbit", 'r'},
                                                {"rat", 't'},     {"qmcat", 'c'},   {"qmdog", 'd'}, {"qmgeneric", 'g'}};
    return letters.value(configuration);
}

const QList<int>& FieldsOfVersion(const char* list, char species, int version)
{
    static QMap<std::tuple<const char*, char, int>, QList<int>> parsed;
    if (parsed.contains({list, species, version}))
        return parsed[{list, species, version}];
    QList<int>& fields = parsed[{list, species, version}];
    int from = 0;
    for (const QByteArray& word : QByteArray(list).split(' ')) {
        const QByteArrayList parts = word.split(':');
        if (word.startsWith('@'))
            from = word.mid(1).toInt();
        else if (!word.isEmpty() && from <= version && (parts.size() == 1 || parts[1].contains(species)))
            fields += parts[0].toInt();
    }
    return fields;
}

struct SBits
{
    void Add(quint32 value, int width)
    {
        for (; width > 0; --width, ++count) {
            if (count % 8 == 0)
                bytes += '\0';
            bytes.back() |= char((value >> (width - 1) & 1) << (7 - count % 8));
        }
    }

    QByteArray bytes;
    int count = 0;
};

template<class Value, class Encode>
QByteArray Section(const QList<int>& fields, const QMap<int, Value>& values, Encode encode)
{
    SBits presence;
    QByteArray stored;
    for (const int field : fields) {
        presence.Add(values.contains(field), 1);
        if (values.contains(field))
            stored += encode(field, values[field]);
    }
    return presence.bytes + stored;
}

QByteArray BoolSection(const QList<int>& fields, const QMap<int, bool>& values)
{
    SBits bits;
    for (const int field : fields)
        bits.Add(values.contains(field) ? 1 + values[field] : 0, 2);
    return bits.bytes;
}

QByteArray RefSection(const QList<int>& fields, const QMap<int, int>& ids)
{
    SBits bits;
    for (const int field : fields)
        bits.Add(ids.contains(field) << 20 | ids.value(field), ids.contains(field) ? 21 : 1);
    return bits.bytes;
}

QByteArray EncodeDate(int, const SLegacyDate& date)
{
    return LittleEndian(date.year, 2) + (date.year ? LittleEndian(date.day | date.month << 8, 2) : QByteArray());
}

QByteArray EncodeInt(int, int value)
{
    const quint32 sign = value < 0 ? 0x80 : 0;
    const auto size = quint32(std::abs(qint64(value)));
    if (size < 32)
        return LittleEndian(sign | size, 1);
    if (size < 8192)
        return LittleEndian(sign | 0x40 | size % 32 | size / 32 << 8, 2);
    return LittleEndian(sign | 0x60, 1) + LittleEndian(size, 4);
}

QByteArray Packed(const QByteArray& text)
{
    SBits bits;
    for (const char c : text)
        bits.Add(c == ' ' ? 0 : c == '-' ? 63 : c >= 'a' ? c - 'a' + 27 : c >= 'A' ? c - 'A' + 1 : c - '0' + 53, 6);
    return char(text.size() + 1) + bits.bytes;
}

QByteArray TwelveBitTokens(const QList<int>& tokens)
{
    QByteArray bytes;
    for (qsizetype index = 0; index < tokens.size(); index += 2) {
        const int odd = tokens.value(index + 1);
        const int three = tokens[index] << 4 | odd >> 8 | (odd & 0xFF) << 16;
        bytes += LittleEndian(three, index + 1 < tokens.size() ? 3 : 2);
    }
    return bytes;
}

} // namespace

CLegacyRecordWriter::CLegacyRecordWriter(const QByteArray& configuration, bool animals)
    : m_kind(SKind::Of(configuration.startsWith("qm"), animals)), m_species(SpeciesLetter(configuration)),
      m_tokenFields(FieldsOfVersion(m_kind.tokenFields, m_species, 0))
{}

QByteArray CLegacyRecordWriter::Encode(const SLegacyRecord& record)
{
    const int version = record.version < 0 ? m_kind.newestVersion : record.version;
    const auto fields = [&](const char* list) { return FieldsOfVersion(list, m_species, version); };
    QByteArray bytes =
        LittleEndian(m_kind.marker | version << 8 | 1 << 16, version >= m_kind.firstVersionWithInts ? 3 : 2);
    bytes += BoolSection(fields(m_kind.bools), record.bools);
    bytes += Section(fields(m_kind.texts), record.texts, std::bind_front(&CLegacyRecordWriter::EncodeText, this));
    bytes += Section(fields(m_kind.dates), record.dates, EncodeDate);
    bytes += Section(fields(m_kind.times), record.minutes, [](int, int time) { return LittleEndian(time + 1, 2); });
    bytes +=
        Section(fields(m_kind.amounts), record.amounts, [](int, quint32 sum) { return '\1' + LittleEndian(sum, 4); });
    bytes += RefSection(fields(m_kind.refs), record.refs);
    bytes += Section(fields(m_kind.ints), record.ints, EncodeInt);
    if (record.damage)
        record.damage(bytes);
    return bytes;
}

QByteArray CLegacyRecordWriter::EncodeText(int field, const SLegacyText& text)
{
    if (m_tokenFields.contains(field))
        return EncodeTokens(field, text);
    if (text.form == ELegacyTextForm::Packed)
        return Packed(text.bytes);
    if (text.form == ELegacyTextForm::LongRaw || text.bytes.size() > 126)
        return '\xFF' + LittleEndian(text.bytes.size(), 4) + text.bytes;
    return char(128 + text.bytes.size()) + text.bytes;
}

QByteArray CLegacyRecordWriter::EncodeTokens(int field, const SLegacyText& text)
{
    using enum ELegacyTextForm;
    if (text.form == Untokenized)
        return '\xA0' + LittleEndian(text.bytes.size(), 2) + text.bytes;

    const bool narrow = text.form == Tokens8 || text.form == Tokens8WithGaps;
    const bool withGaps = text.form == Tokens8WithGaps || text.form == Tokens16WithGaps;
    QList<int> tokens;
    QByteArray coded;
    int gap = 0;
    for (const QByteArray& word : text.bytes.split(' ')) {
        if (!word.isEmpty()) {
            if (withGaps && !tokens.isEmpty())
                coded += char(gap);
            tokens += Token(field, word);
            coded += LittleEndian(tokens.last(), narrow ? 1 : 2);
            gap = 0;
        }
        ++gap;
    }
    if (text.form == Tokens12)
        return char(0x80 + tokens.size()) + TwelveBitTokens(tokens);
    return char((narrow ? 0 : 0x40) + (withGaps ? 0x20 : 0) + tokens.size()) + coded;
}

int CLegacyRecordWriter::Token(int field, const QByteArray& word)
{
    if (!m_tokens.contains({field, word})) {
        m_tokens.insert({field, word}, int(m_words[field].size()));
        m_words[field] += word;
    }
    return m_tokens.value({field, word});
}
