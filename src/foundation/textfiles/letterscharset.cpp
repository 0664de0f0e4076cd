#include "foundation/textfiles/letterscharset.h"

#include <QTextCodec>

#include <uchardet/uchardet.h>

#include <algorithm>
#include <functional>
#include <vector>

/// The letters beyond ASCII that a language uses, in lower case, and where it puts those of them that it puts in few
/// places. Where all the letters of a text stand in one of these, as the language puts them, the text could be of that
/// language; a text of several languages may be of none, while each of its words is of one.
struct SCmnLanguageLetters
{
    /// A letter stands before one of the followers, or where they hold a space, at the end of a word; or, where they
    /// are none, only at the start of a word.
    struct SPlacement
    {
        char16_t letter;
        const char16_t* followers = nullptr;
    };

    const char16_t* letters;
    std::span<const SPlacement> placements = {};
};

/// The sets whose letters the detector tells apart from Western ones, by the script of their letters, the Windows set
/// first. It names one set of a script as readily as another of the same, such as Windows-1250 for ISO-8859-2.
struct SCmnScript
{
    const char* name;
    std::initializer_list<const char*> charsets;
};

namespace {

const SCmnScript kCyrillic = {"Cyrillic", {"windows-1251", "KOI8-R", "ISO-8859-5", "IBM866"}};
const SCmnScript kCentralEuropean = {"Central European", {"windows-1250", "ISO-8859-2"}};
const SCmnScript kGreek = {"Greek", {"windows-1253", "ISO-8859-7"}};
const SCmnScript kTurkish = {"Turkish", {"windows-1254", "ISO-8859-9"}};
const SCmnScript kBaltic = {"Baltic", {"windows-1257", "ISO-8859-13", "ISO-8859-4"}};
/// The code pages of DOS, whose letters beyond ASCII stand at other bytes than those of Windows-1252.
const SCmnScript kDos = {kCmnDosScript, {"IBM850", "IBM437"}};
constexpr char kWindowsLatin[] = "windows-1252";

/// A character set of one or two bytes a character, or of four in GB18030, that the detector names by the frequencies
/// of the characters of its language, and the codec that reads it: Windows-949 for EUC-KR, whose superset it is.
struct SEastAsianSet
{
    const char* named;
    const char* charset;
    const char* script;
    CCmnMultiByteCheck::ESet check;
};

constexpr SEastAsianSet kEastAsianSets[] = {
    {"SHIFT_JIS", "Shift_JIS", "Japanese", CCmnMultiByteCheck::ShiftJis},
    {"EUC-JP", "EUC-JP", "Japanese", CCmnMultiByteCheck::EucJp},
    {"GB18030", "GB18030", "Chinese", CCmnMultiByteCheck::Gb18030},
    {"GBK", "GBK", "Chinese", CCmnMultiByteCheck::Gb18030},
    {"GB2312", "GBK", "Chinese", CCmnMultiByteCheck::Gb18030},
    {"BIG5", "Big5", "Chinese", CCmnMultiByteCheck::Big5},
    {"EUC-KR", "windows-949", "Korean", CCmnMultiByteCheck::Uhc},
    {"UHC", "windows-949", "Korean", CCmnMultiByteCheck::Uhc},
    {"CP949", "windows-949", "Korean", CCmnMultiByteCheck::Uhc},
};

/// Its nasal vowels end a word or stand before a vowel or an ending, as in Simões, Leões, João, mãe, irmãzinha: never
/// before another consonant, as the ő of Győző or the ă of Bălan do.
constexpr SCmnLanguageLetters::SPlacement kPortuguesePlacements[] = {{u'ã', u"eiosz "}, {u'õ', u"e"}};

/// Its þ begins a word, as in Þór and Þoka, where the ş of Turkish, which Windows-1252 reads as þ, stands anywhere, as
/// in Şimşek.
constexpr SCmnLanguageLetters::SPlacement kIcelandicPlacements[] = {{u'þ'}};

constexpr SCmnLanguageLetters kCentralEuropeanAlphabets[] = {
    {u"áéíóöőúüű"},         // Hungarian, first
    {u"áčďéěíňóřšťúůýž"},   // Czech
    {u"áäčďéíĺľňóôŕšťúýž"}, // Slovak
    {u"ąćęłńóśźż"},         // Polish
    {u"čćđšž"},             // Croatian, Bosnian, Slovene
    {u"ăâîşţ"},             // Romanian
};
constexpr SCmnLanguageLetters kWesternAlphabets[] = {
    {u"àâæçéèêëîïôœùûüÿ"},                     // French
    {u"äöüß"},                                 // German
    {u"áéíñóúü"},                              // Spanish
    {u"áàâãçéêíóôõúü", kPortuguesePlacements}, // Portuguese
    {u"àèéìíîòóùú"},                           // Italian
    {u"àçèéíïòóúü"},                           // Catalan
    {u"áéèëïóöü"},                             // Dutch
    {u"åæøé"},                                 // Danish, Norwegian
    {u"åäöé"},                                 // Swedish
    {u"áæðéíóöúýþ", kIcelandicPlacements},     // Icelandic
    {u"áæðíóøúý"},                             // Faroese
    {u"äåöšž"},                                // Finnish
    {u"äõöüšž"},                               // Estonian
};
/// The dotted İ is i and a combining dot in lower case.
constexpr SCmnLanguageLetters kTurkishAlphabets[] = {{u"âçğıîi\u0307öşûü"}};
constexpr SCmnLanguageLetters kBalticAlphabets[] = {
    {u"ąčęėįšųūž"},   // Lithuanian
    {u"āčēģīķļņšūž"}, // Latvian
    {u"äõöüšž"},      // Estonian
};
constexpr SCmnLanguageLetters kGreekAlphabets[] = {{u"αβγδεζηθικλμνξοπρστυφχψωάέήίόύώϊϋΐΰς"}};
constexpr SCmnLanguageLetters kCyrillicAlphabets[] = {
    {u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя"}, // Russian
    {u"абвгґдеєжзиіїйклмнопрстуфхцчшщьюя"}, // Ukrainian
    {u"абвгдеёжзійклмнопрстуўфхцчшыьэюя"},  // Belarusian
    {u"абвгдежзийклмнопрстуфхцчшщъьюя"},    // Bulgarian
    {u"абвгдђежзијклљмнњопрстћуфхцчџш"},    // Serbian
    {u"абвгдѓежзѕијклљмнњопрстќуфхцчџш"},   // Macedonian
};
/// Characters that Unicode takes for letters, but that stand beside numbers and units rather than in words.
constexpr char16_t kNotOfWords[] = u"ªºµ";

/// Fewer bytes beyond ASCII than this tell the detector too little to name a set.
constexpr int kMinUpperBytes = 24;
/// The words that the letters of languages are checked in: more tell nothing new, and a longer one is no name.
constexpr qsizetype kMostWords = 4096;
constexpr qsizetype kMostWordBytes = 64;

bool IsOfScript(const QTextCodec* codec, const SCmnScript& script)
{
    return codec && std::ranges::any_of(script.charsets, [codec](const char* charset) {
               return QTextCodec::codecForName(charset) == codec;
           });
}

/// The codecs of the sets that fit, in the order of the script.
std::vector<const QTextCodec*> Fitting(const SCmnScript& script, const std::function<bool(const QTextCodec&)>& fits)
{
    std::vector<const QTextCodec*> codecs;
    for (const char* charset : script.charsets) {
        if (const QTextCodec* codec = QTextCodec::codecForName(charset); codec && fits(*codec))
            codecs.push_back(codec);
    }
    return codecs;
}

SCmnLettersCharset Named(const QTextCodec& codec, const SCmnScript& script)
{
    return {QString::fromLatin1(codec.name()), script.name};
}

/// A Latin letter, or a byte beyond ASCII.
bool IsOfWord(char byte)
{
    return uchar(byte) >= 0x80 || QChar::isLetter(uchar(byte));
}

bool IsLetter(QChar character)
{
    return character.isLetter() && !QStringView(kNotOfWords).contains(character);
}

bool IsLetter(const QString& character)
{
    return character.size() == 1 && IsLetter(character.front());
}

/// The letters beyond ASCII of a word as a set reads it, in lower case; nothing where it reads as a sign a character
/// that stands before a letter of the word, other than a mark that opens it, as ¿ does, or one that stands beside
/// numbers and units, as the º of ºC does, but not of ºtefan. After its letters a word may hold any sign, as m³ does.
std::optional<QString> WordLetters(QStringView word)
{
    const auto first = std::ranges::find_if(word, [](QChar c) { return IsLetter(c); }) - word.begin();
    const auto last =
        word.size() -
        (std::ranges::find_if(word.rbegin(), word.rend(), [](QChar c) { return IsLetter(c); }) - word.rbegin());
    QString letters;
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar character = word[i];
        const bool beforeUnit =
            QStringView(kNotOfWords).contains(character) && !(i + 1 < word.size() && word[i + 1].isLower());
        const bool opening = i < first && (character.isPunct() || beforeUnit);
        if (character.unicode() < 0x80 || i >= last || opening)
            continue;
        if (!IsLetter(character))
            return {};
        letters += character.toLower();
    }
    return letters;
}

/// All its letters are beyond ASCII, and of one case, or only the first is a capital. A set that puts the capitals of
/// another at the bytes of its small letters, as KOI8-R and Windows-1251 do, reads such a word in both cases at once.
bool IsOfItsOwnScript(QStringView word)
{
    QString letters;
    for (const QChar character : word) {
        if (IsLetter(character))
            letters += character;
    }
    const QStringView rest = QStringView(letters).sliced(std::min<qsizetype>(letters.size(), 1));
    return std::ranges::none_of(letters, [](QChar c) { return c.unicode() < 0x80; }) &&
           (std::ranges::none_of(rest, [](QChar c) { return c.isUpper(); }) ||
            std::ranges::none_of(letters, [](QChar c) { return c.isLower(); }));
}

/// A letter beyond ASCII stands between two letters of the other case, as the š of GRšNWALD does.
bool BreaksItsCase(QStringView word)
{
    for (qsizetype i = 1; i + 1 < word.size(); ++i) {
        const QChar before = word[i - 1];
        const QChar after = word[i + 1];
        if (word[i].unicode() >= 0x80 && IsLetter(word[i]) && IsLetter(before) && IsLetter(after) &&
            before.isUpper() == after.isUpper() && word[i].isUpper() != before.isUpper())
            return true;
    }
    return false;
}

constexpr char16_t kVowels[] = u"aeiouyæøœ";

/// Also an accented one, as é and ő.
bool IsVowel(const QString& character)
{
    return IsLetter(character) &&
           QStringView(kVowels).contains(character.normalized(QString::NormalizationForm_D).front().toLower());
}

bool IsConsonant(const QString& character)
{
    return IsLetter(character) && !IsVowel(character);
}

bool IsAsciiConsonant(char byte)
{
    return uchar(byte) < 0x80 && IsConsonant(QString(QChar(byte)));
}

bool AllIn(QStringView letters, const SCmnLanguageLetters& alphabet)
{
    return std::ranges::all_of(letters, [&](QChar letter) { return QStringView(alphabet.letters).contains(letter); });
}

/// The word, in lower case, puts each letter of the alphabet's placements where its language does.
bool Placed(QStringView word, const SCmnLanguageLetters& alphabet)
{
    for (const SCmnLanguageLetters::SPlacement& placement : alphabet.placements) {
        for (qsizetype i = 0; i < word.size(); ++i) {
            const QChar next = i + 1 < word.size() && IsLetter(word[i + 1]) ? word[i + 1] : QChar(u' ');
            const bool placed = placement.followers ? QStringView(placement.followers).contains(next)
                                                    : i == 0 || !IsLetter(word[i - 1]);
            if (word[i] == placement.letter && !placed)
                return false;
        }
    }
    return true;
}

QString Character(const QTextCodec& codec, int byte)
{
    const char single = char(byte);
    return codec.toUnicode(&single, 1);
}

} // namespace

void CCmnMultiByteCheck::Add(QByteArrayView bytes)
{
    for (const char byte : bytes) {
        if (!m_valid)
            return;
        if (m_due > 0)
            m_valid = Trail(uchar(byte));
        else if (uchar(byte) >= 0x80)
            m_valid = Lead(uchar(byte));
    }
}

bool CCmnMultiByteCheck::Lead(uchar byte)
{
    const auto in = [byte](int low, int high) { return byte >= low && byte <= high; };
    m_lead = byte;
    m_fourByte = false;
    switch (m_set) {
    case ShiftJis:
        // A1 to DF are the half-width katakana, of one byte.
        m_due = in(0xA1, 0xDF) ? 0 : 1;
        return in(0x81, 0x9F) || in(0xA1, 0xFC);
    case EucJp: m_due = byte == 0x8F ? 2 : 1; return byte == 0x8E || byte == 0x8F || in(0xA1, 0xFE);
    default: m_due = 1; return in(0x81, 0xFE);
    }
}

bool CCmnMultiByteCheck::Trail(uchar byte)
{
    const auto in = [byte](int low, int high) { return byte >= low && byte <= high; };
    --m_due;
    switch (m_set) {
    case ShiftJis: return in(0x40, 0x7E) || in(0x80, 0xFC);
    case EucJp: return m_lead == 0x8E ? in(0xA1, 0xDF) : in(0xA1, 0xFE);
    case Gb18030:
        if (m_fourByte)
            return m_due % 2 == 0 ? in(0x30, 0x39) : in(0x81, 0xFE);
        if (in(0x30, 0x39)) {
            m_fourByte = true;
            m_due = 2;
            return true;
        }
        return in(0x40, 0x7E) || in(0x80, 0xFE);
    case Big5: return in(0x40, 0x7E) || in(0xA1, 0xFE);
    default: return in(0x41, 0x5A) || in(0x61, 0x7A) || in(0x81, 0xFE);
    }
}

void CCmnLettersCharsetDetector::SDelete::operator()(uchardet* detector) const
{
    uchardet_delete(detector);
}

CCmnLettersCharsetDetector::CCmnLettersCharsetDetector() : m_detector(uchardet_new()) {}

CCmnLettersCharsetDetector::~CCmnLettersCharsetDetector() = default;

void CCmnLettersCharsetDetector::Add(QByteArrayView bytes)
{
    const qint64 before = m_upperByteCount;
    qsizetype wordEnd = 0; // of the last word gathered
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (const uchar byte = uchar(bytes[i]); byte >= 0x80) {
            m_upperBytes.set(byte - 0x80);
            ++m_upperByteCount;
            if (i > 0 && i + 1 < bytes.size() && IsOfWord(bytes[i - 1]) && IsOfWord(bytes[i + 1]))
                m_withinWords.set(byte - 0x80);
            if (i >= wordEnd)
                wordEnd = AddWord(bytes, i);
        }
    }
    for (CCmnMultiByteCheck& check : m_multiByte)
        check.Add(bytes);
    // Plain ASCII tells nothing of the letters.
    if (m_upperByteCount > before && m_detector && !m_named)
        uchardet_handle_data(m_detector.get(), bytes.data(), size_t(bytes.size()));
}

qsizetype CCmnLettersCharsetDetector::AddWord(QByteArrayView bytes, qsizetype at)
{
    qsizetype start = at;
    while (start > 0 && IsOfWord(bytes[start - 1]))
        --start;
    qsizetype end = at + 1;
    while (end < bytes.size() && IsOfWord(bytes[end]))
        ++end;
    if (m_words.size() < kMostWords && end - start <= kMostWordBytes) {
        // Most words are there already, and are looked for without a copy.
        if (const QByteArray word = QByteArray::fromRawData(bytes.data() + start, end - start); !m_words.contains(word))
            m_words.insert(QByteArray(word.constData(), word.size()));
    }
    return end;
}

std::optional<SCmnLettersCharset> CCmnLettersCharsetDetector::Result() const
{
    // Telling words, however few.
    if (const QTextCodec* dos = Dos())
        return Named(*dos, kDos);
    if (!m_detector || m_upperByteCount < kMinUpperBytes)
        return {};
    if (!m_named) {
        uchardet_data_end(m_detector.get());
        m_named = QString::fromLatin1(uchardet_get_charset(m_detector.get()));
    }
    const QTextCodec* named = QTextCodec::codecForName(m_named->toLatin1());
    // The detector names Mac Cyrillic, or even UTF-8, for some Russian herds in Windows-1251 that repeat a few names;
    // Western and Central European words, which hold Latin letters, are spelt in no Cyrillic set.
    const QTextCodec* spelt = OnlySpelling(kCyrillic.charsets, kCyrillicAlphabets, true);
    if (IsOfScript(named, kCyrillic))
        return Named(spelt ? *spelt : *Choose(*named, kCyrillic.charsets), kCyrillic);
    if (std::optional<SCmnLettersCharset> eastAsian = EastAsian())
        return eastAsian;
    // Greek words without an accented vowel read as Cyrillic ones too.
    const QTextCodec* greek = SpeltInGreek(named);
    if (greek && (IsOfScript(named, kGreek) || !spelt))
        return Named(*greek, kGreek);
    if (spelt)
        return Named(*spelt, kCyrillic);
    // Where the detector names a Turkish or Baltic set that the letters show, each word may read as one of a Central
    // European language too, as the ş, ı and ğ of Şimşek, Yıldız and Ağa are the ţ, ý and đ of Romanian, Czech and
    // Croatian.
    if (IsOfScript(named, kTurkish) || IsOfScript(named, kBaltic)) {
        if (std::optional<SCmnLettersCharset> latin = OtherLatin(named))
            return latin;
    }
    const std::optional<bool> central = CentralEuropeanByLanguage();
    const bool namedCentral = IsOfScript(named, kCentralEuropean);
    if (!central.value_or(false)) {
        if (std::optional<SCmnLettersCharset> latin = OtherLatin(named))
            return latin;
        if (central || !namedCentral)
            return {};
    }
    const QTextCodec& centralCodec =
        namedCentral ? *named : *QTextCodec::codecForName(*kCentralEuropean.charsets.begin());
    return Named(*ChooseCentralEuropean(centralCodec), kCentralEuropean);
}

/// A file of DOS spells each of its words in the letters of a Western language and in one case, or with a capital
/// first; Windows-1252 reads the same bytes as control characters and signs, such as the ‚ and Š of Num‚ro and PŠre, or
/// as letters of the other case, such as the š of GRšNWALD. A Western file of Windows-1252 reads so in DOS, as the
/// ³ of M³ller or the Þ of HÚlÞne.
const QTextCodec* CCmnLettersCharsetDetector::Dos() const
{
    const QTextCodec* western = QTextCodec::codecForName(kWindowsLatin);
    const auto spells = [this](const QTextCodec& codec) {
        return EachWordOfALanguage(codec, kWesternAlphabets) && !BreaksTheCaseOfAWord(codec);
    };
    if (!western || m_words.isEmpty() || spells(*western))
        return nullptr;
    const std::vector<const QTextCodec*> spelling = Fitting(kDos, spells);
    return spelling.empty() ? nullptr : Choose(*spelling.front(), spelling);
}

bool CCmnLettersCharsetDetector::BreaksTheCaseOfAWord(const QTextCodec& codec) const
{
    return std::ranges::any_of(m_words,
                               [&codec](const QByteArray& word) { return BreaksItsCase(codec.toUnicode(word)); });
}

/// Western text is built of valid characters of most of these sets too, as the é and e of Renée make one of two bytes;
/// but each of its words is spelt in the letters of a Western language, and the characters of these sets are not.
std::optional<SCmnLettersCharset> CCmnLettersCharsetDetector::EastAsian() const
{
    const SEastAsianSet* set = std::ranges::find_if(kEastAsianSets, [this](const SEastAsianSet& s) {
        return m_named->compare(QLatin1String(s.named), Qt::CaseInsensitive) == 0;
    });
    if (set == std::end(kEastAsianSets) || !m_multiByte[set->check].Valid())
        return {};
    const QTextCodec* codec = QTextCodec::codecForName(set->charset);
    const QTextCodec* western = QTextCodec::codecForName(kWindowsLatin);
    if (!codec || !western || EachWordOfALanguage(*western, kWesternAlphabets))
        return {};
    return SCmnLettersCharset{QString::fromLatin1(codec->name()), set->script};
}

const QTextCodec* CCmnLettersCharsetDetector::SpeltInGreek(const QTextCodec* named) const
{
    const std::vector<const QTextCodec*> spelling =
        Fitting(kGreek, [this](const QTextCodec& codec) { return EachWordOfALanguage(codec, kGreekAlphabets, true); });
    if (spelling.empty())
        return nullptr;
    return Choose(std::ranges::count(spelling, named) ? *named : *spelling.front(), spelling);
}

/// Where the letters are those of both, as the Š and ū of Šarūnas are the Ğ and û of Turkish, the detector decides.
std::optional<SCmnLettersCharset> CCmnLettersCharsetDetector::OtherLatin(const QTextCodec* named) const
{
    const std::pair<const SCmnScript*, std::span<const SCmnLanguageLetters>> scripts[] = {
        {&kTurkish, kTurkishAlphabets}, {&kBaltic, kBalticAlphabets}};
    std::vector<SCmnLettersCharset> fitting;
    for (const auto& [script, alphabets] : scripts) {
        const QTextCodec* codec = ByLanguage(*script, alphabets, named);
        if (codec && IsOfScript(named, *script))
            return Named(*codec, *script);
        if (codec)
            fitting.push_back(Named(*codec, *script));
    }
    if (fitting.size() != 1)
        return {};
    return fitting.front();
}

/// Turkish and the Baltic languages differ from Western ones in a few letters at the same bytes, as ş, ğ and ı are þ,
/// ð and ý in Windows-1252 and ū is û. A Romanian herd whose only letters beyond ASCII are â, î and ţ reads as Turkish
/// too, with ş for ţ: there the detector decides.
const QTextCodec* CCmnLettersCharsetDetector::ByLanguage(const SCmnScript& script,
                                                         std::span<const SCmnLanguageLetters> alphabets,
                                                         const QTextCodec* named) const
{
    const QTextCodec* western = QTextCodec::codecForName(kWindowsLatin);
    const QTextCodec* windows = QTextCodec::codecForName(*script.charsets.begin());
    if (!western || !windows ||
        Fitting(script, [&](const QTextCodec& codec) { return !ReadsAlike(codec, *western); }).empty())
        return nullptr;
    std::vector<const QTextCodec*> fitting;
    if (!OfOneLanguage(*western, *windows, kWesternAlphabets))
        fitting = Fitting(script, [&](const QTextCodec& codec) { return OfOneLanguage(codec, *western, alphabets); });
    if (fitting.empty() && !EachWordOfALanguage(*western, kWesternAlphabets))
        fitting = Fitting(script, [&](const QTextCodec& codec) { return EachWordOfALanguage(codec, alphabets); });
    const bool centralToo = !Fitting(kCentralEuropean, [&](const QTextCodec& codec) {
                                 return OfOneLanguage(codec, *western, kCentralEuropeanAlphabets);
                             }).empty();
    if (fitting.empty() || (centralToo && !IsOfScript(named, script)))
        return nullptr;
    return Choose(std::ranges::count(fitting, named) ? *named : *fitting.front(), fitting);
}

/// Windows-1250 and ISO-8859-2 put some letters at different bytes, as ą and š: the one whose letters are of one
/// language, or else that spells each word in one, where the other does not; else as Choose() does.
const QTextCodec* CCmnLettersCharsetDetector::ChooseCentralEuropean(const QTextCodec& named) const
{
    const QTextCodec* western = QTextCodec::codecForName(kWindowsLatin);
    const auto ofOneLanguage = [&](const QTextCodec& codec) {
        return western && OfOneLanguage(codec, *western, kCentralEuropeanAlphabets);
    };
    if (const QTextCodec* codec = OnlyOne(kCentralEuropean.charsets, ofOneLanguage))
        return codec;
    if (const QTextCodec* codec = OnlySpelling(kCentralEuropean.charsets, kCentralEuropeanAlphabets))
        return codec;
    return Choose(named, kCentralEuropean.charsets);
}

const QTextCodec* CCmnLettersCharsetDetector::OnlySpelling(std::initializer_list<const char*> charsets,
                                                           std::span<const SCmnLanguageLetters> alphabets,
                                                           bool ownScript) const
{
    return OnlyOne(charsets, [&](const QTextCodec& codec) { return EachWordOfALanguage(codec, alphabets, ownScript); });
}

const QTextCodec* CCmnLettersCharsetDetector::OnlyOne(std::initializer_list<const char*> charsets,
                                                      const std::function<bool(const QTextCodec&)>& fits)
{
    const QTextCodec* found = nullptr;
    for (const char* charset : charsets) {
        const QTextCodec* codec = QTextCodec::codecForName(charset);
        if (codec && fits(*codec)) {
            if (found)
                return nullptr;
            found = codec;
        }
    }
    return found;
}

/// The detector weighs how often letters follow each other, which a table that repeats a few names in every row
/// misleads: it takes a Hungarian herd for a Western one, or an Icelandic one for Central European. Where the Central
/// European and the Western sets read some of the text's bytes as different letters, a Western reading whose letters
/// are all of one language is taken where no Central European reading is so, and a Hungarian reading where the Western
/// one is not. Only Hungarian, unless Windows-1252 reads some of the letters as signs, as the ł of Polish as ³, or
/// spells some word in the letters of no Western language, as the Ľ, ş and ă of Ľubka, Puşa and Bălan as ¼ubka, Puºa
/// and Bãlan: the letters of a Western kennel's imports from several countries, such as è and ø, may read as those of
/// a Central European language, č and ř, while Hungarian differs from Western only in ő and ű, and each of the
/// kennel's names is of one Western language. Where both readings are of one language, Portuguese is taken where its
/// words put its õ as it does, before e, which Hungarian puts anywhere but there; and the reading that has a vowel
/// between two consonants where the other has a third consonant, as Père is to Pčre.
std::optional<bool> CCmnLettersCharsetDetector::CentralEuropeanByLanguage() const
{
    const QTextCodec* western = QTextCodec::codecForName(kWindowsLatin);
    const QTextCodec* windows = QTextCodec::codecForName(*kCentralEuropean.charsets.begin());
    const bool differ = std::ranges::any_of(kCentralEuropean.charsets, [&](const char* charset) {
        const QTextCodec* central = QTextCodec::codecForName(charset);
        return central && western && !ReadsAlike(*central, *western);
    });
    if (!differ || !windows)
        return {};
    const auto central = [&](const auto& ofLanguages) {
        return std::ranges::any_of(kCentralEuropean.charsets, [&](const char* charset) {
            const QTextCodec* codec = QTextCodec::codecForName(charset);
            return codec && ofLanguages(*codec);
        });
    };
    const auto ofOneLanguage = [&](std::span<const SCmnLanguageLetters> alphabets) {
        return [&, alphabets](const QTextCodec& codec) { return OfOneLanguage(codec, *western, alphabets); };
    };
    const bool westernLanguage = OfOneLanguage(*western, *windows, kWesternAlphabets);
    const bool centralLanguage = central(ofOneLanguage(kCentralEuropeanAlphabets));
    if (westernLanguage && !centralLanguage)
        return false;
    const bool signs = ReadsLettersAsSigns(*western, *windows);
    if (!westernLanguage &&
        central(ofOneLanguage(signs ? kCentralEuropeanAlphabets : std::span(kCentralEuropeanAlphabets).first(1))))
        return true;
    const auto eachWord = [this](const QTextCodec& codec) {
        return EachWordOfALanguage(codec, kCentralEuropeanAlphabets);
    };
    if (!EachWordOfALanguage(*western, kWesternAlphabets) && central(eachWord))
        return true;
    if (!westernLanguage || !centralLanguage)
        return {};
    if (OfOneLanguage(*western, *windows, kWesternAlphabets, true))
        return false;
    const bool westernVowels = VowelsBetweenConsonants(*western, *windows);
    if (westernVowels != VowelsBetweenConsonants(*windows, *western))
        return !westernVowels;
    return {};
}

bool CCmnLettersCharsetDetector::VowelsBetweenConsonants(const QTextCodec& codec, const QTextCodec& other) const
{
    return std::ranges::any_of(m_words, [&](const QByteArray& word) {
        for (qsizetype i = 1; i + 1 < word.size(); ++i) {
            const uchar byte = uchar(word[i]);
            if (byte >= 0x80 && IsAsciiConsonant(word[i - 1]) && IsAsciiConsonant(word[i + 1]) &&
                IsVowel(Character(codec, byte)) && IsConsonant(Character(other, byte)))
                return true;
        }
        return false;
    });
}

bool CCmnLettersCharsetDetector::OfOneLanguage(const QTextCodec& codec, const QTextCodec& other,
                                               std::span<const SCmnLanguageLetters> alphabets, bool placing) const
{
    if (ReadsLettersAsSigns(codec, other))
        return false;
    QString letters;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const QString character = m_upperBytes.test(byte - 0x80) ? Character(codec, byte) : QString();
        if (IsLetter(character))
            letters += character.toLower();
    }
    return std::ranges::any_of(alphabets, [&](const SCmnLanguageLetters& alphabet) {
        const bool placed = std::ranges::any_of(
            alphabet.placements, [&letters](const auto& placement) { return letters.contains(placement.letter); });
        return AllIn(letters, alphabet) && (placed || !placing) && PlacedAsIn(codec, alphabet);
    });
}

bool CCmnLettersCharsetDetector::EachWordOfALanguage(const QTextCodec& codec,
                                                     std::span<const SCmnLanguageLetters> alphabets,
                                                     bool ownScript) const
{
    return std::ranges::all_of(m_words, [&](const QByteArray& bytes) {
        const QString word = codec.toUnicode(bytes);
        const std::optional<QString> letters = WordLetters(word);
        if (!letters || (ownScript && !IsOfItsOwnScript(word)))
            return false;
        const QString lower = word.toLower();
        return std::ranges::any_of(alphabets, [&](const SCmnLanguageLetters& alphabet) {
            return AllIn(*letters, alphabet) && Placed(lower, alphabet);
        });
    });
}

bool CCmnLettersCharsetDetector::PlacedAsIn(const QTextCodec& codec, const SCmnLanguageLetters& alphabet) const
{
    return alphabet.placements.empty() || std::ranges::all_of(m_words, [&](const QByteArray& word) {
               return Placed(codec.toUnicode(word).toLower(), alphabet);
           });
}

bool CCmnLettersCharsetDetector::ReadsLettersAsSigns(const QTextCodec& codec, const QTextCodec& other) const
{
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const QString character = m_withinWords.test(byte - 0x80) ? Character(codec, byte) : QString();
        if (!character.isEmpty() && !QStringView(kNotOfWords).contains(character) && !IsLetter(character) &&
            IsLetter(Character(other, byte)))
            return true;
    }
    return false;
}

const QTextCodec* CCmnLettersCharsetDetector::Choose(const QTextCodec& named,
                                                     std::initializer_list<const char*> charsets) const
{
    std::vector<const QTextCodec*> codecs;
    for (const char* charset : charsets)
        codecs.push_back(QTextCodec::codecForName(charset));
    return Choose(named, codecs);
}

/// Of the sets, the one that reads the most of the bytes as letters; on a tie the named one, or the first set, the
/// Windows one, where it reads every byte as the named one does.
const QTextCodec* CCmnLettersCharsetDetector::Choose(const QTextCodec& named,
                                                     std::span<const QTextCodec* const> codecs) const
{
    const QTextCodec* best = &named;
    int bestLetters = Letters(named);
    for (const QTextCodec* codec : codecs) {
        if (const int letters = codec ? Letters(*codec) : 0; letters > bestLetters) {
            best = codec;
            bestLetters = letters;
        }
    }
    const QTextCodec* windows = codecs.empty() ? nullptr : codecs.front();
    return best == &named && windows && ReadsAlike(named, *windows) ? windows : best;
}

int CCmnLettersCharsetDetector::Letters(const QTextCodec& codec) const
{
    int letters = 0;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const QString character = m_upperBytes.test(byte - 0x80) ? Character(codec, byte) : QString();
        letters += character.size() == 1 && character.front().isLetter() ? 1 : 0;
    }
    return letters;
}

bool CCmnLettersCharsetDetector::ReadsAlike(const QTextCodec& one, const QTextCodec& other) const
{
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        if (m_upperBytes.test(byte - 0x80) && Character(one, byte) != Character(other, byte))
            return false;
    }
    return true;
}
