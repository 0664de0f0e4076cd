#pragma once

#include <QList>
#include <QString>

// Numbers as text and back. Nothing here depends on the locale: the decimal point is "." and groups part with ",".

QString CmnIntToText(int number);
QString CmnInt64ToText(qint64 number);

/// "1,234,567". Negative numbers are not grouped.
QString CmnThousandsText(int number);
QString CmnThousandsText64(qint64 number);

/// "1 animal", "12,345 animals". Without a plural every count takes the singular.
QString CmnCountText(int count, const QString& singular, const QString& plural = {});
QString CmnCountText64(qint64 count, const QString& singular, const QString& plural = {});

/// "2/3 animals", the noun following the part; the plain count text when the part is the total.
QString CmnPartCountText(int part, int total, const QString& singular, const QString& plural = {});
QString CmnPartCountText64(qint64 part, qint64 total, const QString& singular, const QString& plural = {});

/// Fixed-point text; negative decimals mean 3.
QString CmnDoubleToText(double value, int decimals = -1);
/// 0.125 gives "12.50%"; negative decimals mean 2.
QString CmnPercentText(double fraction, int decimals = -1);

/// "1 byte", "12 bytes", "3Kb", "1.50Mb".
QString CmnByteSizeText(quint64 bytes);
/// Megabytes with one decimal, a tenth added so that nothing shows as zero: "0.1Mb".
QString CmnMegabyteText(qint64 bytes);

QString CmnZeroPaddedText(int number, int width);
QString CmnZeroPaddedText64(qint64 number, int width);

/// The last four digits as a lower-case numeral, with "(v)" for 5000 and "(x)" for 10000. Empty below 1.
QString CmnRomanNumeralText(int number);
/// Counts a..z, a1..z9, a10..z99 and so on from 1. Empty below 1.
QString CmnLetterCounterText(int counter);

/// "Photo #2" for index 1; the name alone when there are fewer than two.
QString CmnNumberedName(const QString& name, qint64 count, qint64 index);
/// "3/10" for index 2; empty when there are fewer than two.
QString CmnPositionText(qint64 count, qint64 index);
/// "none", "once", "2 times".
QString CmnTimesText(qint64 times);

/// "True" or "False".
QString CmnBoolText(bool value);
/// Reads T, TRUE, YES, Y, 1 and F, FALSE, NO, N, 0 in any case; any other text gives false and clears `ok`.
bool CmnBoolFromText(const QString& text, bool* ok = nullptr);

/// Whether the trimmed text is an optional sign and ASCII digits.
bool CmnIsIntegerText(const QString& text);
/// The same with an optional "." before, among or after the digits. No exponent.
bool CmnIsDecimalText(const QString& text);

QString CmnJoinIntList(const QList<int>& numbers, const QString& separator);
QString CmnJoinIntVector(const QVector<int>& numbers, const QString& separator);
/// Parts that are not numbers are skipped.
QList<int> CmnSplitIntList(const QString& text, const QString& separator);
QVector<int> CmnSplitIntVector(const QString& text, const QString& separator);
