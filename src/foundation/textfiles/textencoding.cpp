#include "foundation/textfiles/textencoding.h"

#include "foundation/text/lettercase.h"
#include "foundation/textfiles/codecs.h"

#include <QStringList>

#include <algorithm>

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

/// UTF-32 or UTF-16 of the byte order that the bytes show without a mark, or null. Text of other character sets holds
/// no zero bytes, while these hold some in each character of the Latin letters, digits, separators and line endings,
/// always at the same places of the character: UTF-32 in its two high bytes of every character, and UTF-16 in the high
/// byte of at least half of the characters, and never in a low byte.
const char* UnmarkedUnicode(const QByteArray& bytes)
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
    if (even == 0 && odd > 0 && 2 * odd >= pairs)
        return "UTF-16LE";
    if (odd == 0 && even > 0 && 2 * even >= pairs)
        return "UTF-16BE";
    return nullptr;
}

/// A final CR is not counted: the sample may have been cut before its LF.
QString CommonestLineEnding(const QString& text)
{
    const qsizetype pairs = text.count(QStringLiteral("\r\n"));
    const qsizetype returns = text.count(u'\r') - pairs - (text.endsWith(u'\r') ? 1 : 0);
    const qsizetype feeds = text.count(u'\n') - pairs;
    if (pairs > std::max(returns, feeds))
        return "CRLF";
    if (returns > std::max(pairs, feeds))
        return "CR";
    return feeds > std::max(pairs, returns) ? "LF" : CCmnTextEncoding::kLocale;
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
    const SMark* mark = std::ranges::find_if(kMarks, [&](const SMark& m) { return bytes.startsWith(m.bytes); });
    byteOrderMark = mark != std::end(kMarks);
    const char* unmarked = byteOrderMark ? nullptr : UnmarkedUnicode(bytes);
    charset = byteOrderMark ? mark->charset : (unmarked ? unmarked : kLocale);
    const QTextCodec* codec = CmnTextCodecForEncodingName(charset);
    lineEnding = codec ? CommonestLineEnding(codec->toUnicode(bytes)) : kLocale;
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
