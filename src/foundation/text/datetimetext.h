#pragma once

#include <QDateTime>
#include <QString>

/// Reads "20100131", "2010/01/31" or "2010:01:31"; anything else gives a null date.
QDate CmnParseYyyymmdd(const QString& text);

/// "31/01/2010", "23:59:00" and "31/01/2010-23:59:00", whatever the locale.
QString CmnDateText(QDate date);
QString CmnTimeText(QTime time);
QString CmnDateTimeText(const QDateTime& dateTime);

QString CmnCurrentDateText();
QString CmnCurrentTimeText();
QString CmnCurrentDateTimeText();
