#include "foundation/textfiles/textencoding.h"

#include "foundation/text/lettercase.h"
#include "foundation/textfiles/codecs.h"

#include <QStringList>

#include <algorithm>
#include <string_view>
#include <utility>

namespace {

struct SMark
{
    const char* charset;
    std::string_view bytes;
};

/// UTF-32's marks, which begin with UTF-16's or with zeros, are read before those; the files written take none.
constexpr SMark kUnicode32Marks[] = {
    {"UTF-32LE", std::string_view("\xFF\xFE\x00\x00", 4)},
    {"UTF-32BE", std::string_view("\x00\x00\xFE\xFF", 4)},
};

/// Deduction takes the first name of a mark.
constexpr SMark kMarks[] = {
    {"UTF-16", "\xFF\xFE"},
    {"UTF-16LE", "\xFF\xFE"},
    {"UTF-16BE", "\xFE\xFF"},
    {"UTF-8", "\xEF\xBB\xBF"},
};

/// Of the line ends that tell UTF-16 without a mark.
constexpr qsizetype kLeastLinesOfUnits = 2;
/// UTF-16 of one byte order holds its line ends as units of that order, and at most this share of them as units of
/// the other, or as zero characters.
constexpr qsizetype kOtherUnitsPerLineEnd = 10;

/// Names for Qt's codecs, as the character-set box lists them.
constexpr char kWindowsLatin[] = "windows-1252";
constexpr char kMacRoman[] = "macintosh";

/// Of a line that the letters detector is given; no table's row reaches it, and the rest of a longer line is not
/// needed.
constexpr qsizetype kMostHeldLineBytes = 1 << 16;
/// The lines for the letters detector are gathered to blocks of this size, for each block costs it the same again.
constexpr qsizetype kLettersBlockBytes = 1 << 16;

/// Of a UTF-8 sequence after its first byte.
constexpr qsizetype kMostContinuationBytes = 3;

constexpr char32_t kCarriageReturn = 0x0D;
constexpr char32_t kLineFeed = 0x0A;

/// What the byte pairs of a text hold as units of UTF-16 of one byte order: a zero byte and a byte of ASCII.
struct SUnitsOfLines
{
    qsizetype lineEnds = 0;
    qsizetype separators = 0;
    qsizetype zeros = 0; ///< of two zero bytes, which no table holds
};

/// Of UTF-16 whose low byte is the first where `low` is 0, the second where it is 1.
SUnitsOfLines UnitsOfLines(QByteArrayView bytes, int low)
{
    SUnitsOfLines units;
    for (qsizetype index = 0; index + 1 < bytes.size(); index += 2) {
        if (bytes[index + 1 - low] != '\0')
            continue;
        const char unit = bytes[index + low];
        units.lineEnds += unit == '\n' || unit == '\r' ? 1 : 0;
        units.separators += unit == ',' || unit == ';' || unit == '\t' || unit == '|' ? 1 : 0;
        units.zeros += unit == '\0' ? 1 : 0;
    }
    return units;
}

/// Whatever its letters, UTF-16 ends its lines with units, a zero byte and a CR or LF, at the places of its byte order,
/// and separates its cells so; zero bytes elsewhere tell nothing, as 一 (U+4E00) has one on the other side. Eight-bit
/// text holds no such units, unless it pads its lines with zeros: then it holds them in both orders, and zeros.
bool Utf16ByItsLines(const SUnitsOfLines& order, const SUnitsOfLines& other)
{
    const qsizetype notOfTheOrder = other.lineEnds + order.zeros;
    if (order.lineEnds == 0)
        return order.separators >= kLeastLinesOfUnits && other.separators == 0 && notOfTheOrder == 0;
    return order.lineEnds >= kLeastLinesOfUnits && notOfTheOrder * kOtherUnitsPerLineEnd <= order.lineEnds;
}

/// UTF-32 or UTF-16 of the byte order that the bytes show without a mark, or null. Text of other character sets holds
/// no zero bytes, while UTF-32 holds two in every character, in its two high bytes, and UTF-16 holds its line ends as
/// units of one byte.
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
    const SUnitsOfLines little = UnitsOfLines(bytes, 0);
    const SUnitsOfLines big = UnitsOfLines(bytes, 1);
    if (Utf16ByItsLines(little, big))
        return "UTF-16LE";
    return Utf16ByItsLines(big, little) ? "UTF-16BE" : nullptr;
}

/// A byte that changes nothing of what the scan has found, unless a line ending or a sequence is under way.
bool IsPlainAscii(uchar byte)
{
    return byte < 0x80 && byte != kCarriageReturn && byte != kLineFeed;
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
        // Where the block before ends within a sequence, its bytes at the start of this one would make the line look
        // as if it were not UTF-8.
        const QByteArrayView start = bytes.first(std::min<qsizetype>(bytes.size(), kMostContinuationBytes));
        const qsizetype cutSequence = m_notUtf8 || m_utf8.Complete() ? 0 : std::ranges::find_if(start, [](char b) {
                                                                               return (uchar(b) & 0xC0) != 0x80;
                                                                           }) - start.begin();
        for (const char* at = bytes.begin(); at != bytes.end(); ++at) {
            if (Settled()) {
                at = std::find_if(at, bytes.end(), [](char byte) { return !IsPlainAscii(uchar(byte)); });
                if (at == bytes.end())
                    break;
            }
            CountUnit(uchar(*at));
            CheckUtf8(uchar(*at));
        }
        // The blocks before the first byte that is no UTF-8 hold no line of another set; a UTF-8 file costs the
        // detector nothing.
        if (m_notUtf8 && m_charset == CCmnTextEncoding::kLocale)
            m_otherLines.Add(bytes.sliced(cutSequence));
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
    const auto marked = [&](const SMark& m) {
        return first.startsWith(QByteArrayView(m.bytes.data(), m.bytes.size()));
    };
    const SMark* mark = std::ranges::find_if(kUnicode32Marks, marked);
    if (mark == std::end(kUnicode32Marks))
        mark = std::ranges::find_if(kMarks, marked);
    if (mark == std::end(kMarks))
        mark = nullptr;
    m_byteOrderMark = mark != nullptr;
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

/// A sequence that the end of the bytes cuts is not held against them.
void CCmnTextEncodingScan::CheckUtf8(uchar byte)
{
    m_feedLines.Add(byte);
    m_returnLines.Add(byte);
    if (m_notUtf8 || m_utf8.Add(byte))
        return;
    m_notUtf8 = true;
    m_returnsBeforeNotUtf8 = m_returns + m_pairs + (m_afterReturn ? 1 : 0);
    m_feedsBeforeNotUtf8 = m_feeds + m_pairs;
}

void CCmnTextEncodingScan::CLines::AddTelling(uchar byte)
{
    if (byte != uchar(m_end)) {
        m_valid = m_check.Add(byte) && m_valid;
        m_beyondAscii = m_beyondAscii || byte >= 0x80;
        return;
    }
    if (m_beyondAscii)
        Count(m_charsets, m_line, m_valid && m_check.Complete());
    ++m_line;
    m_check = {};
    m_valid = true;
    m_beyondAscii = false;
}

SCmnLineCharsets CCmnTextEncodingScan::CLines::Result() const
{
    SCmnLineCharsets charsets = m_charsets;
    if (m_beyondAscii)
        Count(charsets, m_line, m_valid);
    return charsets;
}

void CCmnTextEncodingScan::CLines::Count(SCmnLineCharsets& charsets, qint64 line, bool utf8)
{
    qint64& first = utf8 ? charsets.firstUtf8Line : charsets.firstOtherLine;
    ++(utf8 ? charsets.utf8Lines : charsets.otherLines);
    first = first == 0 ? line : first;
}

void CCmnTextEncodingScan::COtherLines::Add(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const auto end = std::find(bytes.begin(), bytes.end(), '\n');
        if (end == bytes.end()) {
            Check(bytes);
            m_line += bytes.first(std::min(bytes.size(), std::max<qsizetype>(kMostHeldLineBytes - m_line.size(), 0)));
            return;
        }
        const QByteArrayView line = bytes.first(end - bytes.begin() + 1);
        Check(line);
        EndLine(line);
        bytes = bytes.sliced(line.size());
    }
}

void CCmnTextEncodingScan::COtherLines::Check(QByteArrayView part)
{
    for (const char byte : part) {
        if (uchar(byte) >= 0x80 || !m_check.Complete()) {
            m_valid = m_check.Add(uchar(byte)) && m_valid;
            m_beyondAscii = m_beyondAscii || uchar(byte) >= 0x80;
        }
    }
}

void CCmnTextEncodingScan::COtherLines::EndLine(QByteArrayView end)
{
    if (m_beyondAscii && !(m_valid && m_check.Complete())) {
        Pass(m_line);
        Pass(end);
    }
    m_line.clear();
    m_check = {};
    m_valid = true;
    m_beyondAscii = false;
}

void CCmnTextEncodingScan::COtherLines::Pass(QByteArrayView line) const
{
    m_lines += line;
    if (m_lines.size() >= kLettersBlockBytes) {
        m_letters.Add(m_lines);
        m_lines.clear();
    }
}

std::optional<SCmnLettersCharset> CCmnTextEncodingScan::COtherLines::Result() const
{
    // The last line, where no LF ends it.
    if (m_beyondAscii && !m_valid)
        Pass(std::exchange(m_line, {}));
    m_letters.Add(std::exchange(m_lines, {}));
    return m_letters.Result();
}

bool CCmnTextEncodingScan::Settled() const
{
    return !m_afterReturn && (m_notUtf8 || m_utf8.Complete()) && m_feedLines.Complete() && m_returnLines.Complete();
}

QString CCmnTextEncodingScan::LineEndingName() const
{
    if (m_pairs > std::max(m_returns, m_feeds))
        return "CRLF";
    if (m_returns > std::max(m_pairs, m_feeds))
        return "CR";
    return m_feeds > std::max(m_pairs, m_returns) ? "LF" : CCmnTextEncoding::kLocale;
}

CCmnTextEncoding CCmnTextEncodingScan::Result() const
{
    const QString lineEnding = LineEndingName();
    QString charset = m_charset;
    if (m_notUtf8 && charset == CCmnTextEncoding::kLocale) {
        const bool macintosh = lineEnding == "CR";
        std::optional<SCmnLettersCharset> letters = ReadByItsLetters();
        const SCmnLineCharsets lines = LineCharsets();
        // A set of several bytes a character cannot stand between UTF-8 lines: where they are the most, the other
        // lines are read as before.
        if (letters && !CCmnMixedUtf8Codec::With(*QTextCodec::codecForName(letters->charset.toLatin1())) &&
            lines.utf8Lines > lines.otherLines)
            letters.reset();
        const QTextCodec* other = QTextCodec::codecForName(letters ? letters->charset.toLatin1()
                                                                   : QByteArray(macintosh ? kMacRoman : kWindowsLatin));
        const CCmnMixedUtf8Codec* mixed = CCmnMixedUtf8Codec::With(*other);
        charset = QString::fromLatin1(mixed && lines.utf8Lines > (letters ? lines.otherLines : 0) ? mixed->name()
                                                                                                  : other->name());
    }
    return {charset, CmnTextCodecForEncodingName(charset) ? lineEnding : CCmnTextEncoding::kLocale, m_byteOrderMark};
}

SCmnLineCharsets CCmnTextEncodingScan::LineCharsets() const
{
    if (m_unitSize != 1)
        return {};
    return LineEndingName() == "CR" ? m_returnLines.Result() : m_feedLines.Result();
}

std::optional<SCmnLettersCharset> CCmnTextEncodingScan::ReadByItsLetters() const
{
    // Lines that end with CR alone come from the Macs of old, whose sets the letters are not told by.
    if (!m_notUtf8 || m_charset != CCmnTextEncoding::kLocale || LineEndingName() == "CR")
        return {};
    return m_otherLines.Result();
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

QString CmnCharsetTitle(const QString& charset)
{
    for (const CCmnMixedUtf8Codec* mixed : CCmnMixedUtf8Codec::All()) {
        if (CmnCompareNoCase(charset, QString::fromLatin1(mixed->name())))
            return "UTF-8 and " + CmnCharsetTitle(QString::fromLatin1(mixed->Other().name()));
    }
    if (charset == kMacRoman)
        return "Mac Roman";
    // IBM850 and IBM437 are the code pages of DOS.
    if (charset.size() == 6 && charset.startsWith("IBM"))
        return "DOS code page " + charset.mid(3);
    // Windows-1250, -1251, -1252 and the others, as Windows itself writes them.
    return charset.startsWith("windows-") ? "Windows-" + charset.mid(8) : charset;
}

QTextCodec* CmnTextCodecForEncodingName(const QString& charset)
{
    if (charset == CCmnTextEncoding::kLocale)
        return QTextCodec::codecForLocale();
    if (CmnCompareNoCase(charset, "ANSEL"))
        return CCmnAnselCodec::Instance();
    if (CmnCompareNoCase(charset, "ASCII")) // Qt would answer with its own seven-bit codec
        return CCmnAsciiCodec::Instance();
    for (CCmnMixedUtf8Codec* mixed : CCmnMixedUtf8Codec::All()) {
        if (CmnCompareNoCase(charset, QString::fromLatin1(mixed->name())))
            return mixed;
    }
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
    return mark == std::end(kMarks) ? QByteArray() : QByteArray(mark->bytes.data(), qsizetype(mark->bytes.size()));
}
