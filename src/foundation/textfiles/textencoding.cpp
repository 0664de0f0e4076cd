#include "foundation/textfiles/textencoding.h"

#include "foundation/text/lettercase.h"
#include "foundation/textfiles/codecs.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

struct SMark
{
    const char* charset;
    const char* bytes;
};

/// Deduction takes the first name of a mark.
constexpr SMark kMarks[] = {
    {"UTF-16", "\xFF\xFE"},
    {"UTF-16LE", "\xFF\xFE"},
    {"UTF-16BE", "\xFE\xFF"},
    {"UTF-8", "\xEF\xBB\xBF"},
};

/// Of the zeros on one side of the byte pairs of UTF-16, at most this share may stand on the other side, for the
/// characters whose low byte is zero, such as U+0100 and U+4E00.
constexpr qsizetype kZerosOnTheOtherSidePerMille = 100;

/// Names for Qt's codecs, as the character-set box lists them.
constexpr char kWindowsLatin[] = "windows-1252";
constexpr char kMacRoman[] = "macintosh";

constexpr char32_t kCarriageReturn = 0x0D;
constexpr char32_t kLineFeed = 0x0A;

/// UTF-32 or UTF-16 of the byte order that the bytes show without a mark, or null. Text of other character sets holds
/// no zero bytes, while these hold some in each character of the Latin letters, digits, separators and line endings,
/// always at the same places of the character: UTF-32 in its two high bytes of every character, and UTF-16 in the high
/// byte of at least half of the characters, and in the low byte only of a few.
const char* UnmarkedUnicode(QByteArrayView bytes)
{
    qsizetype zeros[4] = {0, 0, 0, 0};
    for (qsizetype index = 0; index < bytes.size(); ++index)
        zeros[index % 4] += bytes[index] == '\0' ? 1 : 0;
    const auto all = [&bytes](int place) { return (bytes.size() + 3 - place) / 4; }; // bytes at that place
    const auto most = [&](int place) { return 2 * zeros[place] >= all(place); };
    if (bytes.size() >= 4 && zeros[3] == all(3) && most(2) && !most(0))
        return "UTF-32LE";
    if (bytes.size() >= 4 && zeros[0] == all(0) && most(1) && !most(3))
        return "UTF-32BE";
    const qsizetype even = zeros[0] + zeros[2];
    const qsizetype odd = zeros[1] + zeros[3];
    const qsizetype pairs = bytes.size() / 2;
    const auto fewBeside = [](qsizetype few, qsizetype many) {
        return few * 1000 <= many * kZerosOnTheOtherSidePerMille;
    };
    if (odd > 0 && 2 * odd >= pairs && fewBeside(even, odd))
        return "UTF-16LE";
    if (even > 0 && 2 * even >= pairs && fewBeside(odd, even))
        return "UTF-16BE";
    return nullptr;
}

int UnitSizeOf(const QString& charset)
{
    if (charset.startsWith("UTF-32"))
        return 4;
    return charset.startsWith("UTF-16") || charset.startsWith("UTF16") ? 2 : 1;
}

} // namespace

QString CCmnTextEncoding::ToString() const
{
    return QStringList{charset, lineEnding, QString::number(byteOrderMark)}.join(u',');
}

bool CCmnTextEncoding::FromString(const QString& text)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 3)
        return false;
    *this = {parts[0], parts[1], parts[2].toInt() != 0};
    return true;
}

void CCmnTextEncoding::FromByteArray(const QByteArray& bytes)
{
    CCmnTextEncodingScan scan;
    scan.Add(bytes);
    *this = scan.Result();
}

void CCmnTextEncodingScan::Add(QByteArrayView bytes)
{
    if (!std::exchange(m_started, true))
        Decide(bytes);
    if (m_unitSize == 1) {
        for (const char byte : bytes) {
            CountUnit(uchar(byte));
            CheckUtf8(uchar(byte));
        }
        return;
    }
    for (const char byte : bytes) {
        m_partialUnit += byte;
        if (m_partialUnit.size() < m_unitSize)
            continue;
        char32_t unit = 0;
        for (int i = 0; i < m_unitSize; ++i)
            unit |= char32_t(uchar(m_partialUnit[m_bigEndian ? m_unitSize - 1 - i : i])) << (8 * i);
        m_partialUnit.clear();
        CountUnit(unit);
    }
}

void CCmnTextEncodingScan::Decide(QByteArrayView first)
{
    const SMark* mark = std::ranges::find_if(kMarks, [&](const SMark& m) { return first.startsWith(m.bytes); });
    m_byteOrderMark = mark != std::end(kMarks);
    const char* unmarked = m_byteOrderMark ? nullptr : UnmarkedUnicode(first);
    m_charset = m_byteOrderMark ? mark->charset : (unmarked ? unmarked : CCmnTextEncoding::kLocale);
    m_unitSize = UnitSizeOf(m_charset);
    m_bigEndian = m_charset.endsWith("BE");
}

/// A CR at the very end is not counted: the bytes may have been cut before its LF.
void CCmnTextEncodingScan::CountUnit(char32_t unit)
{
    if (std::exchange(m_afterReturn, false)) {
        if (unit == kLineFeed) {
            ++m_pairs;
            return;
        }
        ++m_returns;
    }
    if (unit == kCarriageReturn)
        m_afterReturn = true;
    else if (unit == kLineFeed)
        ++m_feeds;
}

/// As Qt's decoder reads UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF. A sequence that the end of
/// the bytes cuts is not held against them.
void CCmnTextEncodingScan::CheckUtf8(uchar byte)
{
    if (m_notUtf8)
        return;
    bool valid = true;
    if (m_due > 0) {
        valid = byte >= m_lowest && byte <= m_highest;
        --m_due;
        m_lowest = 0x80;
        m_highest = 0xBF;
    } else if (byte >= 0x80) {
        valid = byte >= 0xC2 && byte <= 0xF4;
        m_due = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : 1;
        m_lowest = byte == 0xE0 ? 0xA0 : byte == 0xF0 ? 0x90 : 0x80;
        m_highest = byte == 0xED ? 0x9F : byte == 0xF4 ? 0x8F : 0xBF;
    }
    if (!valid) {
        m_notUtf8 = true;
        m_returnsBeforeNotUtf8 = m_returns + m_pairs + (m_afterReturn ? 1 : 0);
        m_feedsBeforeNotUtf8 = m_feeds + m_pairs;
    }
}

CCmnTextEncoding CCmnTextEncodingScan::Result() const
{
    const qsizetype pairs = m_pairs;
    const qsizetype returns = m_returns;
    const qsizetype feeds = m_feeds;
    QString lineEnding = CCmnTextEncoding::kLocale;
    if (pairs > std::max(returns, feeds))
        lineEnding = "CRLF";
    else if (returns > std::max(pairs, feeds))
        lineEnding = "CR";
    else if (feeds > std::max(pairs, returns))
        lineEnding = "LF";
    QString charset = m_charset;
    if (m_notUtf8 && charset == CCmnTextEncoding::kLocale)
        charset = lineEnding == "CR" ? kMacRoman : kWindowsLatin;
    return {charset, CmnTextCodecForEncodingName(charset) ? lineEnding : CCmnTextEncoding::kLocale, m_byteOrderMark};
}

qint64 CCmnTextEncodingScan::FirstLineNotUtf8() const
{
    if (!m_notUtf8 || m_charset != CCmnTextEncoding::kLocale)
        return 0;
    return 1 + (Result().lineEnding == "CR" ? m_returnsBeforeNotUtf8 : m_feedsBeforeNotUtf8);
}

QString CCmnTextEncoding::Description() const
{
    const QString name = charset == kLocale ? CmnTextCodecNameForEncodingName(charset) : charset;
    const bool showMark = byteOrderMark && charset.contains("UTF");
    return "Charset: " + name + (showMark ? " (with BOM)" : "") +
           ", line endings: " + CmnLineEndingLabel(CmnLineEndingFromName(lineEnding));
}

QTextCodec* CmnTextCodecForEncodingName(const QString& charset)
{
    if (charset == CCmnTextEncoding::kLocale)
        return QTextCodec::codecForLocale();
    if (CmnCompareNoCase(charset, "ANSEL"))
        return CCmnAnselCodec::Instance();
    if (CmnCompareNoCase(charset, "ASCII")) // Qt would answer with its own seven-bit codec
        return CCmnAsciiCodec::Instance();
    return QTextCodec::codecForName(CmnTextCodecNameForEncodingName(charset).toLatin1());
}

QString CmnTextCodecNameForEncodingName(const QString& charset)
{
    if (charset == CCmnTextEncoding::kLocale) {
        const QTextCodec* codec = QTextCodec::codecForLocale();
        return codec ? QString::fromLatin1(codec->name().constData()) : QString();
    }
    return charset == "UTF-16" ? "UTF-16LE" : charset;
}

QByteArray CmnByteOrderMarkForCharset(const QString& charset)
{
    const SMark* mark = std::ranges::find_if(kMarks, [&](const SMark& m) { return charset == m.charset; });
    return mark == std::end(kMarks) ? QByteArray() : QByteArray(mark->bytes);
}
