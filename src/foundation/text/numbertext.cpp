#include "foundation/text/numbertext.h"

#include "foundation/text/fill.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr qint64 kKilobyte = 1024;
constexpr qint64 kMegabyte = kKilobyte * kKilobyte;

const QString& NounFor(qint64 count, const QString& singular, const QString& plural)
{
    return count == 1 || plural.isEmpty() ? singular : plural;
}

QStringView WithoutSign(const QString& text)
{
    const QStringView trimmed = QStringView(text).trimmed();
    return trimmed.startsWith(u'-') || trimmed.startsWith(u'+') ? trimmed.mid(1) : trimmed;
}

qsizetype CountDigits(QStringView text)
{
    return std::count_if(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

QString CmnIntToText(int number)
{
    return QString::number(number);
}

QString CmnInt64ToText(qint64 number)
{
    return QString::number(number);
}

QString CmnThousandsText(int number)
{
    return CmnThousandsText64(number);
}

QString CmnThousandsText64(qint64 number)
{
    if (number < 1000)
        return QString::number(number);
    return CmnThousandsText64(number / 1000) + u',' + CmnZeroPaddedText64(number % 1000, 3);
}

QString CmnCountText(int count, const QString& singular, const QString& plural)
{
    return CmnCountText64(count, singular, plural);
}

QString CmnCountText64(qint64 count, const QString& singular, const QString& plural)
{
    return CmnThousandsText64(count) + u' ' + NounFor(count, singular, plural);
}

QString CmnPartCountText(int part, int total, const QString& singular, const QString& plural)
{
    return CmnPartCountText64(part, total, singular, plural);
}

QString CmnPartCountText64(qint64 part, qint64 total, const QString& singular, const QString& plural)
{
    if (part == total)
        return CmnCountText64(part, singular, plural);
    return CmnFill("%1/%2 %3", CmnThousandsText64(part), CmnThousandsText64(total), NounFor(part, singular, plural));
}

QString CmnDoubleToText(double value, int decimals)
{
    return QString::number(value, 'f', decimals < 0 ? 3 : decimals);
}

QString CmnPercentText(double fraction, int decimals)
{
    return CmnDoubleToText(fraction * 100.0, decimals < 0 ? 2 : decimals) + u'%';
}

QString CmnByteSizeText(quint64 bytes)
{
    if (bytes >= kMegabyte)
        return CmnDoubleToText(double(bytes) / kMegabyte, 2) + "Mb";
    if (bytes >= kKilobyte)
        return QString::number(bytes / kKilobyte) + "Kb";
    return bytes == 1 ? "1 byte" : QString::number(bytes) + " bytes";
}

QString CmnMegabyteText(qint64 bytes)
{
    constexpr double kAboutATenth = 104856;
    return CmnDoubleToText((double(bytes) + kAboutATenth) / kMegabyte, 1) + "Mb";
}

QString CmnZeroPaddedText(int number, int width)
{
    return CmnZeroPaddedText64(number, width);
}

QString CmnZeroPaddedText64(qint64 number, int width)
{
    return QString::number(number).rightJustified(width, u'0');
}

QString CmnRomanNumeralText(int number)
{
    static constexpr const char* kPlaces[][10] = {
        {"", "i", "ii", "iii", "iv", "v", "vi", "vii", "viii", "ix"},
        {"", "x", "xx", "xxx", "xl", "l", "lx", "lxx", "lxxx", "xc"},
        {"", "c", "cc", "ccc", "cd", "d", "dc", "dcc", "dccc", "cm"},
        {"", "m", "mm", "mmm", "m(v)", "(v)", "(v)m", "(v)mm", "(v)mmm", "m(x)"},
    };
    if (number < 1)
        return {};
    QString numeral;
    for (const auto& digits : kPlaces) {
        numeral.prepend(digits[number % 10]);
        number /= 10;
    }
    return numeral;
}

QString CmnLetterCounterText(int counter)
{
    constexpr qint64 kLetters = 26;
    if (counter < 1)
        return {};
    if (counter <= kLetters)
        return QChar(u'a' + counter - 1);

    qint64 firstNumber = 1; // 1, 10, 100...: the codes of the shorter forms number 26 times as many
    while (counter > kLetters * firstNumber * 10)
        firstNumber *= 10;
    const qint64 offset = counter - kLetters * firstNumber - 1;
    const qint64 perLetter = 9 * firstNumber;
    return QChar(int(u'a' + offset / perLetter)) + QString::number(firstNumber + offset % perLetter);
}

QString CmnNumberedName(const QString& name, qint64 count, qint64 index)
{
    return count < 2 ? name : name + CmnFill(" #%1", index + 1);
}

QString CmnPositionText(qint64 count, qint64 index)
{
    return count < 2 ? QString() : CmnFill("%1/%2", index + 1, count);
}

QString CmnTimesText(qint64 times)
{
    if (times == 0)
        return "none";
    return times == 1 ? "once" : CmnFill("%1 times", times);
}

QString CmnBoolText(bool value)
{
    return value ? "True" : "False";
}

bool CmnBoolFromText(const QString& text, bool* ok)
{
    static const QStringList kYes = {"T", "TRUE", "YES", "Y", "1"};
    static const QStringList kNo = {"F", "FALSE", "NO", "N", "0"};
    const QString word = text.trimmed().toUpper();
    const bool yes = kYes.contains(word);
    if (ok)
        *ok = yes || kNo.contains(word);
    return yes;
}

bool CmnIsIntegerText(const QString& text)
{
    const QStringView number = WithoutSign(text);
    return !number.isEmpty() && CountDigits(number) == number.size();
}

bool CmnIsDecimalText(const QString& text)
{
    const QStringView number = WithoutSign(text);
    const qsizetype digits = CountDigits(number);
    return digits > 0 && number.size() == digits + (number.contains(u'.') ? 1 : 0);
}

QString CmnJoinIntList(const QList<int>& numbers, const QString& separator)
{
    QStringList texts;
    for (const int number : numbers)
        texts += QString::number(number);
    return texts.join(separator);
}

QString CmnJoinIntVector(const QVector<int>& numbers, const QString& separator)
{
    return CmnJoinIntList(numbers, separator);
}

QList<int> CmnSplitIntList(const QString& text, const QString& separator)
{
    QList<int> numbers;
    for (const QString& part : text.split(separator)) {
        bool ok = false;
        if (const int number = part.toInt(&ok); ok)
            numbers += number;
    }
    return numbers;
}

QVector<int> CmnSplitIntVector(const QString& text, const QString& separator)
{
    return CmnSplitIntList(text, separator);
}
