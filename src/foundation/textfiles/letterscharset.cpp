#include "foundation/textfiles/letterscharset.h"

#include <QTextCodec>

#include <uchardet/uchardet.h>

#include <algorithm>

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

/// The letters beyond ASCII that the languages written in a set's letters use, in lower case. Where all the letters of
/// a text stand in one of these, the text could be of that language; a text of several languages may be of none.
constexpr const char16_t* kCentralEuropeanAlphabets[] = {
    u"áéíóöőúüű",         // Hungarian, first
    u"áčďéěíňóřšťúůýž",   // Czech
    u"áäčďéíĺľňóôŕšťúýž", // Slovak
    u"ąćęłńóśźż",         // Polish
    u"čćđšž",             // Croatian, Bosnian, Slovene
    u"ăâîşţ",             // Romanian
};
constexpr const char16_t* kWesternAlphabets[] = {
    u"àâæçéèêëîïôœùûüÿ", // French
    u"äöüß",             // German
    u"áéíñóúü",          // Spanish
    u"áàâãçéêíóôõúü",    // Portuguese
    u"àèéìíîòóùú",       // Italian
    u"àçèéíïòóúü",       // Catalan
    u"áéèëïóöü",         // Dutch
    u"åæøé",             // Danish, Norwegian
    u"åäöé",             // Swedish
    u"áæðéíóöúýþ",       // Icelandic
    u"áæðíóøúý",         // Faroese
    u"äåöšž",            // Finnish
    u"äõöüšž",           // Estonian
};
/// Characters that Unicode takes for letters, but that stand beside numbers and units rather than in words.
constexpr char16_t kNotOfWords[] = u"ªºµ";

/// Fewer bytes beyond ASCII than this tell the detector too little to name a set.
constexpr int kMinUpperBytes = 24;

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

bool IsLetter(const QString& character)
{
    return character.size() == 1 && character.front().isLetter() && !QStringView(kNotOfWords).contains(character);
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
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (const uchar byte = uchar(bytes[i]); byte >= 0x80) {
            m_upperBytes.set(byte - 0x80);
            ++m_upperByteCount;
            if (i > 0 && i + 1 < bytes.size() && IsOfWord(bytes[i - 1]) && IsOfWord(bytes[i + 1]))
                m_withinWords.set(byte - 0x80);
        }
    }
    // Plain ASCII tells nothing of the letters.
    if (m_upperByteCount > before && m_detector && !m_named)
        uchardet_handle_data(m_detector.get(), bytes.data(), size_t(bytes.size()));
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
    if (IsOfScript(named, cyrillic))
        return SCmnLettersCharset{QString::fromLatin1(Choose(*named, cyrillic.charsets)->name()), cyrillic.name};
    const bool namedCentral = IsOfScript(named, kCentralEuropean);
    if (!CentralEuropeanByLanguage().value_or(namedCentral))
        return {};
    const QTextCodec& central = namedCentral ? *named : *QTextCodec::codecForName(*kCentralEuropean.charsets.begin());
    return SCmnLettersCharset{QString::fromLatin1(Choose(central, kCentralEuropean.charsets)->name()),
                              kCentralEuropean.name};
}

/// The detector weighs how often letters follow each other, which a table that repeats a few names in every row
/// misleads: it takes a Hungarian herd for a Western one, or an Icelandic one for Central European. Where the Central
/// European and the Western sets read some of the text's bytes as different letters, a Western reading whose letters
/// are all of one language is taken where no Central European reading is so, and a Hungarian reading where the Western
/// one is not. Only Hungarian, unless Windows-1252 reads some of the letters as signs, as the ł of Polish as ³: the
/// letters of a Western kennel's imports from several countries, such as è and ø, may read as those of a Central
/// European language, č and ř, while Hungarian differs from Western only in ő and ű.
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
    const auto central = [&](std::span<const char16_t* const> alphabets) {
        return std::ranges::any_of(kCentralEuropean.charsets, [&](const char* charset) {
            const QTextCodec* codec = QTextCodec::codecForName(charset);
            return codec && OfOneLanguage(*codec, *western, alphabets);
        });
    };
    const bool westernLanguage = OfOneLanguage(*western, *windows, kWesternAlphabets);
    if (westernLanguage && !central(kCentralEuropeanAlphabets))
        return false;
    const bool signs = ReadsLettersAsSigns(*western, *windows);
    if (!westernLanguage && central(signs ? kCentralEuropeanAlphabets : std::span(kCentralEuropeanAlphabets).first(1)))
        return true;
    return {};
}

bool CCmnLettersCharsetDetector::OfOneLanguage(const QTextCodec& codec, const QTextCodec& other,
                                               std::span<const char16_t* const> alphabets) const
{
    if (ReadsLettersAsSigns(codec, other))
        return false;
    QString letters;
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const QString character = m_upperBytes.test(byte - 0x80) ? Character(codec, byte) : QString();
        if (IsLetter(character))
            letters += character.toLower();
    }
    return std::ranges::any_of(alphabets, [&letters](const char16_t* alphabet) {
        return std::ranges::all_of(letters,
                                   [alphabet](QChar letter) { return QStringView(alphabet).contains(letter); });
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
