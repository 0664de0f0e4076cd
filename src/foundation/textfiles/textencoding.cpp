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
    charset = byteOrderMark ? mark->charset : kLocale;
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
