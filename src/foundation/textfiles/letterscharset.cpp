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

/// Fewer bytes beyond ASCII than this tell the detector too little to name a set.
constexpr int kMinUpperBytes = 24;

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
    for (const char byte : bytes) {
        if (uchar(byte) >= 0x80) {
            m_upperBytes.set(uchar(byte) - 0x80);
            ++m_upperByteCount;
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
    for (const SScript& script : kScripts) {
        const bool ofScript = named && std::ranges::any_of(script.charsets, [named](const char* charset) {
                                  return QTextCodec::codecForName(charset) == named;
                              });
        if (ofScript)
            return SCmnLettersCharset{QString::fromLatin1(Choose(*named, script.charsets)->name()), script.name};
    }
    return {};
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
