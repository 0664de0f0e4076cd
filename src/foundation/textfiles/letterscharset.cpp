#include "foundation/textfiles/letterscharset.h"

#include <QTextCodec>

#include <uchardet/uchardet.h>

#include <algorithm>
#include <functional>

/// The letters beyond ASCII that a language uses, in lower case, and where it puts those of them that it puts in few
/// places. Where all the letters of a text stand in one of these, as the language puts them, the text could be of that
/// language; a text of several languages may be of none, while each of its words is of one.
struct SCmnLanguageLetters
{
    /// A letter stands before one of the followers, or where they hold a space, at the end of a word.
    struct SPlacement
    {
        char16_t letter;
        const char16_t* followers;
    };

    const char16_t* letters;
    std::span<const SPlacement> placements = {};
};

namespace {

/// The sets whose letters the detector tells apart from Western ones, by the script of their letters, the Windows set
/// first. It names one set of a script as readily as another of the same, such as Windows-1250 for ISO-8859-2.
struct SScript
{
    const char* name;
    std::initializer_list<const char*> charsets;
};

const SScript kScripts[] = {
    {"Cyrillic", {"windows-1251", "KOI8-R", "ISO-8859-5"}},
    {"Central European", {"windows-1250", "ISO-8859-2"}},
};

const SScript& kCentralEuropean = kScripts[1];
constexpr char kWindowsLatin[] = "windows-1252";

/// Its nasal vowels end a word or stand before a vowel or an ending, as in Simões, Leões, João, mãe, irmãzinha: never
/// before another consonant, as the ő of Győző or the ă of Bălan do.
constexpr SCmnLanguageLetters::SPlacement kPortuguesePlacements[] = {{u'ã', u"eiosz "}, {u'õ', u"e"}};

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
    {u"áæðéíóöúýþ"},                           // Icelandic
    {u"áæðíóøúý"},                             // Faroese
    {u"äåöšž"},                                // Finnish
    {u"äõöüšž"},                               // Estonian
};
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

bool IsOfScript(const QTextCodec* codec, const SScript& script)
{
    return codec && std::ranges::any_of(script.charsets, [codec](const char* charset) {
               return QTextCodec::codecForName(charset) == codec;
           });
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
            if (word[i] == placement.letter && !QStringView(placement.followers).contains(next))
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
    if (!m_detector || m_upperByteCount < kMinUpperBytes)
        return {};
    if (!m_named) {
        uchardet_data_end(m_detector.get());
        m_named = QString::fromLatin1(uchardet_get_charset(m_detector.get()));
    }
    const QTextCodec* named = QTextCodec::codecForName(m_named->toLatin1());
    const SScript& cyrillic = kScripts[0];
    // The detector names Mac Cyrillic, or even UTF-8, for some Russian herds in Windows-1251 that repeat a few names;
    // Western and Central European words, which hold Latin letters, are spelt in no Cyrillic set.
    const QTextCodec* spelt = OnlySpelling(cyrillic.charsets, kCyrillicAlphabets, true);
    if (IsOfScript(named, cyrillic) || spelt)
        return SCmnLettersCharset{
            QString::fromLatin1(spelt ? spelt->name() : Choose(*named, cyrillic.charsets)->name()), cyrillic.name};
    const bool namedCentral = IsOfScript(named, kCentralEuropean);
    if (!CentralEuropeanByLanguage().value_or(namedCentral))
        return {};
    const QTextCodec& central = namedCentral ? *named : *QTextCodec::codecForName(*kCentralEuropean.charsets.begin());
    return SCmnLettersCharset{QString::fromLatin1(ChooseCentralEuropean(central)->name()), kCentralEuropean.name};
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

/// Of the sets of the script, the one that reads the most of the bytes as letters; on a tie the named one, or the
/// Windows set where it reads every byte as the named one does.
const QTextCodec* CCmnLettersCharsetDetector::Choose(const QTextCodec& named,
                                                     std::initializer_list<const char*> charsets) const
{
    const QTextCodec* best = &named;
    int bestLetters = Letters(named);
    for (const char* charset : charsets) {
        const QTextCodec* codec = QTextCodec::codecForName(charset);
        if (const int letters = codec ? Letters(*codec) : 0; letters > bestLetters) {
            best = codec;
            bestLetters = letters;
        }
    }
    const QTextCodec* windows = QTextCodec::codecForName(*charsets.begin());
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
