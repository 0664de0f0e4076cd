#include "foundation/text/datetimetext.h"

QDate CmnParseYyyymmdd(const QString& text)
{
    const bool separated = text.size() == 10 && text[4] == text[7] && (text[4] == u':' || text[4] == u'/');
    if (!separated && text.size() != 8)
        return {};
    // A part that is no number reads as 0, which no valid date holds.
    return QDate(text.left(4).toInt(), text.mid(separated ? 5 : 4, 2).toInt(), text.right(2).toInt());
}

QString CmnDateText(QDate date)
{
    return date.toString("dd/MM/yyyy");
}

QString CmnTimeText(QTime time)
{
    return time.toString("hh:mm:ss");
}

QString CmnDateTimeText(const QDateTime& dateTime)
{
    return CmnDateText(dateTime.date()) + u'-' + CmnTimeText(dateTime.time());
}

QString CmnCurrentDateText()
{
    return CmnDateText(QDate::currentDate());
}

QString CmnCurrentTimeText()
{
    return CmnTimeText(QTime::currentTime());
}

QString CmnCurrentDateTimeText()
{
    return CmnDateTimeText(QDateTime::currentDateTime());
}
