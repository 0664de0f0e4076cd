#include "foundation/text/commalist.h"

QStringList CmnSplitCommaList(const QString& text)
{
    QStringList items = text.split(',');
    if (items.last().isEmpty())
        items.removeLast();
    return items;
}

QStringList CmnSplitCommaList(const char* text)
{
    constexpr int kLongestItem = 9;
    QStringList items = CmnSplitCommaList(QString::fromLatin1(text));
    for (QString& item : items)
        item.truncate(kLongestItem);
    return items;
}
