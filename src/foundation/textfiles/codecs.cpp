#include "foundation/textfiles/codecs.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr uchar kFirstMarkByte = 0xE0;
constexpr uchar kLastMarkByte = 0xFB;
constexpr uchar kFirstUpperByte = 0xA0;

// clang-format off
/// The characters of the bytes from A0 on; 0 where ANSEL has none and the byte stands for itself.
constexpr std::array<char16_t, 96> kUpperHalf = {
    0,      0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, // A0
    0x00B7, 0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, 0,
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA, // B0
    0x0131, 0x00A3, 0x00F0, 0,      0x01A1, 0x01B0, 0,      0,
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0,      // C0
    0,      0,      0,      0,      0,      0,      0,      0x00DF,
    0,      0,      0,      0,      0,      0,      0,      0,      // D0
    0,      0,      0,      0,      0,      0,      0,      0,
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307, // E0
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310,
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326, // F0
    0x031C, 0x032E, 0xFE22, 0xFE23, 0,      0,      0,      0,
};

/// How a mark is shown when it joins no letter.
constexpr std::pair<char16_t, char16_t> kSpacingForms[] = {
    {0x0300, 0x0060}, {0x0301, 0x00B4}, {0x0302, 0x005E}, {0x0303, 0x007E}, {0x0304, 0x00AF},
    {0x0306, 0x02D8}, {0x0307, 0x02D9}, {0x0308, 0x00A8}, {0x030A, 0x02DA}, {0x030B, 0x02DD},
    {0x030C, 0x02C7}, {0x0327, 0x00B8}, {0x0328, 0x02DB}, {0x0333, 0x2017},
};

/// The nearest that ANSEL has to some characters it lacks.
constexpr std::pair<char16_t, const char*> kApproximations[] = {
    {0x017F, "f"},     {0x1E9B, "\xE7" "f"}, {0x01B7, "Z"},      {0x0292, "z"},      {0x01EE, "\xE9Z"},
    {0x01EF, "\xE9z"}, {0x01F1, "DZ"},       {0x01F3, "dz"},     {0x01C4, "\xE9" "DZ"}, {0x01C6, "\xE9" "dz"},
    {0x030F, "\xE1"},  {0x0311, "\xE3"},     {0x032D, "\xF9"},
    {0x00A8, "\xE8 "}, {0x00AF, "\xE5 "},    {0x00B4, "\xE2 "},  {0x00B8, "\xF0 "},  {0x02C7, "\xE9 "},
    {0x02D8, "\xE6 "}, {0x02D9, "\xE7 "},    {0x02DA, "\xEA "},  {0x02DB, "\xF1 "},  {0x2017, "\xF5 "},
    {0x0385, "\xE8 "}, {0x037A, "\xF0 "},    {0x1FBD, "\xE7 "},  {0x1FC0, "\xE4 "},  {0x02DD, "\""},
    {0x203E, "\xF6"},
};
// clang-format on

/// Two marks are written outer first, except on these letters.
constexpr std::u16string_view kInnerMarkFirst = u"ǙǚṎṏṤṥṺṻẨẩẪẫẲẳỂểỄễỔổỖỗ";

constexpr char16_t kLineBelow = 0x0331;
constexpr char16_t kUnderscore = 0x0332;

struct SRange
{
    char16_t first;
    char16_t last;
};

constexpr SRange kPrecomposedLetters[] = {{0x00C0, 0x01F7}, {0x01FA, 0x0217}, {0x1E00, 0x1EFF}};

bool IsMarkByte(uchar byte)
{
    return byte >= kFirstMarkByte && byte <= kLastMarkByte;
}

char16_t CharacterOfByte(uchar byte)
{
    const char16_t character = byte >= kFirstUpperByte ? kUpperHalf[byte - kFirstUpperByte] : 0;
    return character != 0 ? character : byte;
}

char16_t SpacingForm(char16_t character)
{
    const auto* found = std::ranges::find(kSpacingForms, character, &std::pair<char16_t, char16_t>::first);
    return found == std::end(kSpacingForms) ? character : found->second;
}

/// Both directions of the conversion, the accented letters derived from Unicode's decompositions.
class CAnselTables
{
public:
    static const CAnselTables& Instance()
    {
        static const CAnselTables tables;
        return tables;
    }

    /// Empty for a character that is dropped.
    QByteArray Encode(QChar character) const { return m_bytes.value(character); }
    /// The letter that one or two marks and a base letter make; null when there is none.
    QChar Compose(const QByteArray& bytes) const { return m_letters.value(bytes); }

private:
    CAnselTables()
    {
        for (int byte = 1; byte <= 0xFF; ++byte) {
            if (byte < 0x80 || (byte >= kFirstUpperByte && kUpperHalf[byte - kFirstUpperByte] != 0))
                m_bytes.insert(CharacterOfByte(byte), QByteArray(1, char(byte)));
        }
        for (const auto& [character, bytes] : kApproximations)
            m_bytes.insert(character, bytes);
        for (const SRange& range : kPrecomposedLetters) {
            for (char16_t letter = range.first; letter <= range.last; ++letter)
                AddPrecomposed(letter);
        }
    }

    void AddPrecomposed(QChar letter)
    {
        const QString parts = QString(letter).normalized(QString::NormalizationForm_D).replace(kLineBelow, kUnderscore);
        const QChar base = parts.front();
        if (parts.size() < 2 || m_bytes.contains(letter) || !(base.unicode() < 0x80 || base.toUpper() == u'Æ'))
            return;

        const QByteArray inner = Encode(parts[1]);
        const QByteArray outer = parts.size() > 2 ? Encode(parts[2]) : QByteArray();
        const QByteArray innerFirst = inner + outer + Encode(base);
        const QByteArray outerFirst = outer + inner + Encode(base);
        m_bytes.insert(letter,
                       kInnerMarkFirst.find(letter.unicode()) != std::u16string_view::npos ? innerFirst : outerFirst);

        const auto isAnselMark = [](QChar mark) { return std::ranges::count(kUpperHalf, mark.unicode()) > 0; };
        if (!std::all_of(parts.begin() + 1, parts.end(), isAnselMark))
            return; // only approximated, so never decoded
        for (const QByteArray& bytes : {innerFirst, outerFirst}) {
            if (!m_letters.contains(bytes))
                m_letters.insert(bytes, letter);
        }
    }

    QHash<QChar, QByteArray> m_bytes;
    QHash<QByteArray, QChar> m_letters;
};

QString DecodeAnsel(const QByteArray& bytes)
{
    const CAnselTables& tables = CAnselTables::Instance();
    QString text;
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        if (!IsMarkByte(bytes[i])) {
            text += CharacterOfByte(bytes[i++]);
            continue;
        }
        const qsizetype length = i + 1 < bytes.size() && IsMarkByte(bytes[i + 1]) ? 3 : 2;
        const QChar letter = tables.Compose(bytes.mid(i, length));
        text += letter.isNull() ? QChar(SpacingForm(CharacterOfByte(bytes[i]))) : letter;
        i += letter.isNull() ? 1 : length;
    }
    return text;
}

QByteArray ReleaseMarks(QTextCodec::ConverterState& state)
{
    QByteArray marks;
    while (state.remainingChars > 0)
        marks += char(state.state_data[--state.remainingChars]);
    return marks;
}

/// No letter takes more than two marks.
void HoldBackMarks(QByteArray& bytes, QTextCodec::ConverterState& state)
{
    while (state.remainingChars < 2 && !bytes.isEmpty() && IsMarkByte(bytes.back())) {
        state.state_data[state.remainingChars++] = uchar(bytes.back());
        bytes.chop(1);
    }
}

/// The length of the UTF-8 sequence that begins at `from`: 0 where the bytes there are none, and -1 where the end of
/// the bytes cuts one that is valid so far.
qsizetype Utf8SequenceAt(QByteArrayView bytes, qsizetype from)
{
    CCmnUtf8Check check;
    for (qsizetype i = from; i < bytes.size(); ++i) {
        if (!check.Add(uchar(bytes[i])))
            return 0;
        if (check.Complete())
            return i - from + 1;
    }
    return -1;
}

/// Where a decoder keeps whether the last byte was one of the other set, and whether its input ended within a run of
/// bytes beyond ASCII that it has begun to read.
constexpr int kFlagsSlot = 3;
constexpr uint kAfterOther = 1;
constexpr uint kWithinRun = 2;
/// The bytes that a decoder holds until more arrive: those of a sequence that the end of one call's bytes cuts, or of
/// a whole run of bytes beyond ASCII, where it is no longer than this. They stand in the slots before the flags.
constexpr int kMostHeldBytes = kFlagsSlot * int(sizeof(uint));

uchar* HeldBytes(QTextCodec::ConverterState& state)
{
    return reinterpret_cast<uchar*>(state.state_data);
}

void HoldBytes(QByteArrayView bytes, QTextCodec::ConverterState& state)
{
    for (const char byte : bytes)
        HeldBytes(state)[state.remainingChars++] = uchar(byte);
}

QByteArray ReleaseHeldBytes(QTextCodec::ConverterState& state)
{
    const QByteArray bytes(reinterpret_cast<const char*>(HeldBytes(state)), state.remainingChars);
    state.remainingChars = 0;
    return bytes;
}

/// Each of the bytes is part of a valid UTF-8 sequence; the last one may be cut where `cut`.
bool IsUtf8Throughout(QByteArrayView bytes, bool cut)
{
    for (qsizetype i = 0; i < bytes.size();) {
        const qsizetype sequence = Utf8SequenceAt(bytes, i);
        if (sequence < 0)
            return cut;
        if (sequence == 0)
            return false;
        i += sequence;
    }
    return true;
}

/// Of the characters that a codec may give for a byte alone.
bool IsControlOrPrivate(QChar character)
{
    return (character.unicode() >= 0x80 && character.unicode() <= 0x9F) ||
           character.category() == QChar::Other_PrivateUse;
}

} // namespace

CCmnUnreadBytes::CCmnUnreadBytes(const QTextCodec* codec)
{
    for (int byte = 0x80; codec && byte <= 0xFF; ++byte) {
        // A line feed ends any character, and is one of its own.
        const char bytes[] = {char(byte), '\n'};
        const QString read = codec->toUnicode(bytes, 2);
        if (read.size() == 2 && read.back() == u'\n' && IsControlOrPrivate(read.front()) &&
            !m_lonely.contains(read.front()))
            m_lonely += read.front();
    }
}

bool CCmnUnreadBytes::In(QStringView text) const
{
    // Most cells are ASCII throughout, which this tells at the speed of memory.
    char16_t any = 0;
    for (const QChar character : text)
        any |= character.unicode();
    if (any < 0x80)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text[i];
        if (character.unicode() < 0x80)
            continue;
        if (character == QChar::ReplacementCharacter || m_lonely.contains(character))
            return true;
        if (character.isHighSurrogate() && !(i + 1 < text.size() && text[i + 1].isLowSurrogate()))
            return true;
        if (character.isLowSurrogate() && !(i > 0 && text[i - 1].isHighSurrogate()))
            return true;
    }
    return false;
}

CCmnAnselCodec* CCmnAnselCodec::Instance()
{
    static auto* const codec = new CCmnAnselCodec;
    return codec;
}

QString CCmnAnselCodec::convertToUnicode(const char* bytes, int length, ConverterState* state) const
{
    QByteArray input(bytes, length);
    if (state) {
        input.prepend(ReleaseMarks(*state));
        HoldBackMarks(input, *state);
    }
    return DecodeAnsel(input);
}

QByteArray CCmnAnselCodec::convertFromUnicode(const QChar* characters, int length, ConverterState* state) const
{
    if (state)
        state->remainingChars = 0;
    QByteArray bytes;
    bytes.reserve(qsizetype(2) * length);
    for (const QChar character : QStringView(characters, length))
        bytes += CAnselTables::Instance().Encode(character);
    return bytes;
}

CCmnAsciiCodec* CCmnAsciiCodec::Instance()
{
    static auto* const codec = new CCmnAsciiCodec;
    return codec;
}

QString CCmnAsciiCodec::convertToUnicode(const char* bytes, int length, ConverterState*) const
{
    return QString::fromLatin1(bytes, length);
}

QByteArray CCmnAsciiCodec::convertFromUnicode(const QChar* characters, int length, ConverterState* state) const
{
    if (state)
        state->remainingChars = 0;
    return QStringView(characters, length).toLatin1();
}

bool CCmnUtf8Check::AddBeyondAscii(uchar byte)
{
    bool valid = true;
    if (m_due > 0) {
        const bool continues = byte >= m_lowest && byte <= m_highest;
        m_lowest = 0x80;
        m_highest = 0xBF;
        if (continues) {
            --m_due;
            return true;
        }
        m_due = 0;
        valid = false; // the sequence before it was cut
    }
    if (byte < 0x80)
        return valid;
    if (byte < 0xC2 || byte > 0xF4)
        return false;
    m_due = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
    m_lowest = byte == 0xE0 ? 0xA0 : byte == 0xF0 ? 0x90 : 0x80;
    m_highest = byte == 0xED ? 0x9F : byte == 0xF4 ? 0x8F : 0xBF;
    return valid;
}

CCmnMixedUtf8Codec::CCmnMixedUtf8Codec(const char* name, int mib, const char* other)
    : m_name(name), m_mib(mib), m_other(QTextCodec::codecForName(other)),
      m_wordsInOther(std::string_view(other) != "windows-1252" && std::string_view(other) != "macintosh")
{
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const char single = char(byte);
        const QString character = m_other->toUnicode(&single, 1);
        m_upperHalf[byte - 0x80] =
            character.isEmpty() ? char16_t(QChar::ReplacementCharacter) : character.front().unicode();
    }
}

const std::vector<CCmnMixedUtf8Codec*>& CCmnMixedUtf8Codec::All()
{
    // The numbers are stored nowhere; the names are, in the settings of an import.
    static const std::vector<CCmnMixedUtf8Codec*> codecs = [] {
        constexpr const char* kOthers[] = {
            "windows-1252", "macintosh",  "windows-1251", "KOI8-R",     "ISO-8859-5",   "windows-1250", "ISO-8859-2",
            "windows-1253", "ISO-8859-7", "windows-1254", "ISO-8859-9", "windows-1257", "ISO-8859-13",  "ISO-8859-4",
        };
        // After ANSEL's and ASCII's.
        int mib = kCmnOwnCodecsFirstMib + 2;
        std::vector<CCmnMixedUtf8Codec*> all;
        for (const char* other : kOthers)
            all.push_back(new CCmnMixedUtf8Codec(("UTF-8/" + QByteArray(other)).constData(), mib++, other));
        return all;
    }();
    return codecs;
}

CCmnMixedUtf8Codec* CCmnMixedUtf8Codec::With(const QTextCodec& other)
{
    const auto found = std::ranges::find(All(), &other, &CCmnMixedUtf8Codec::m_other);
    return found == All().end() ? nullptr : *found;
}

QString CCmnMixedUtf8Codec::convertToUnicode(const char* bytes, int length, ConverterState* state) const
{
    return Decode(QByteArrayView(bytes, length), state, nullptr);
}

QString CCmnMixedUtf8Codec::ToUnicode(QByteArrayView bytes, ConverterState* state, QList<qsizetype>& otherAt) const
{
    return Decode(bytes, state, &otherAt);
}

QString CCmnMixedUtf8Codec::Decode(QByteArrayView bytes, ConverterState* state, QList<qsizetype>* otherAt) const
{
    const uint flags = state ? state->state_data[kFlagsSlot] : 0;
    bool afterOther = (flags & kAfterOther) != 0;
    bool withinRun = (flags & kWithinRun) != 0;
    QByteArray input = state ? ReleaseHeldBytes(*state) : QByteArray();
    input.append(bytes);
    QString text;
    text.reserve(input.size());
    qsizetype utf8Start = 0; // the valid UTF-8 since the last byte of the other set
    const auto readInOther = [&](qsizetype& i, qsizetype end) {
        text += QString::fromUtf8(QByteArrayView(input).sliced(utf8Start, i - utf8Start));
        if (otherAt)
            otherAt->append(text.size());
        for (; i < end; ++i)
            text += QChar(m_upperHalf[uchar(input[i]) - 0x80]);
        afterOther = true;
        utf8Start = i;
    };
    const auto hold = [&](qsizetype from, bool within) {
        text += QString::fromUtf8(QByteArrayView(input).sliced(utf8Start, from - utf8Start));
        HoldBytes(QByteArrayView(input).sliced(from), *state);
        state->state_data[kFlagsSlot] = (afterOther ? kAfterOther : 0) | (within ? kWithinRun : 0);
        return text;
    };
    for (qsizetype i = 0; i < input.size();) {
        if (uchar(input[i]) < 0x80) {
            afterOther = withinRun = false;
            ++i;
            continue;
        }
        // A word of the other set may begin with bytes that make a valid sequence by chance, as вё does in KOI8-R:
        // a run of bytes beyond ASCII that is not UTF-8 throughout is read in the other set.
        if (m_wordsInOther && !std::exchange(withinRun, true)) {
            const qsizetype run =
                std::find_if(input.cbegin() + i, input.cend(), [](char b) { return uchar(b) < 0x80; }) - input.cbegin();
            const bool cut = run == input.size() && state;
            if (cut && run - i <= kMostHeldBytes)
                return hold(i, false);
            if (!IsUtf8Throughout(QByteArrayView(input).sliced(i, run - i), cut)) {
                readInOther(i, run);
                continue;
            }
        }
        const qsizetype sequence = Utf8SequenceAt(input, i);
        if (sequence > 0 && !(afterOther && m_wordsInOther)) {
            i += sequence;
            continue;
        }
        if (sequence < 0 && state)
            return hold(i, true);
        readInOther(i, i + std::max<qsizetype>(sequence, 1));
    }
    if (state)
        state->state_data[kFlagsSlot] = (afterOther ? kAfterOther : 0) | (withinRun ? kWithinRun : 0);
    return text + QString::fromUtf8(QByteArrayView(input).sliced(utf8Start));
}

QByteArray CCmnMixedUtf8Codec::convertFromUnicode(const QChar* characters, int length, ConverterState* state) const
{
    if (state)
        state->remainingChars = 0;
    return QStringView(characters, length).toUtf8();
}
