#pragma once

#include <QByteArray>
#include <QString>

// Hexadecimal text is written in lower case and read in either. Other characters give meaningless bytes, no error.

quint8 CmnHexPairToByte(QChar high, QChar low);
void CmnByteToHexPair(quint8 byte, QChar& high, QChar& low);

QString CmnBytesToHexText(const QByteArray& bytes);
/// A last unpaired digit is ignored.
QByteArray CmnHexTextToBytes(const QString& text);
