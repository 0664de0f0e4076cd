#include "foundation/bytes/hextext.h"

namespace {

int DigitValue(QChar digit)
{
    const int code = digit.unicode();
    if (code < 'A')
        return code - '0';
    return code - (code < 'a' ? 'A' : 'a') + 10;
}

} // namespace

quint8 CmnHexPairToByte(QChar high, QChar low)
{
    return quint8(16 * DigitValue(high) + DigitValue(low));
}

void CmnByteToHexPair(quint8 byte, QChar& high, QChar& low)
{
    constexpr char16_t kDigits[] = u"0123456789abcdef";
    high = kDigits[byte / 16];
    low = kDigits[byte % 16];
}

QString CmnBytesToHexText(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

QByteArray CmnHexTextToBytes(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size() / 2);
    for (qsizetype i = 0; i + 1 < text.size(); i += 2)
        bytes += char(CmnHexPairToByte(text[i], text[i + 1]));
    return bytes;
}
